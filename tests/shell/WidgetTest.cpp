/*
 * Checks small text and pointer components on nodes built from template strings inside the running
 * game. The text tests count mesh quads and compare single vertices, four in a row to a quad; the
 * pointer tests play presses and drags through the driver and look at what the handlers received
 * or where the node went. The fixture first waits for the title's start button, so loading is over
 * before a widget is built.
 */
#include "shell/ShellFixture.h"
#include "shell/widgets/ClickEvent.h"
#include "shell/widgets/DragEvent.h"
#include "shell/widgets/TextUnderLine.h"

using engine::Mesh;

namespace {

struct ShellWidgetTest : ShellFixture {
    ShellWidgetTest() { game.Until("UILogin/Button"); }

    Mesh MeshOf(std::string_view xml, const std::string& text) {
        Text* widget = Build(xml)->GetComponent<Text>();
        widget->SetText(text);
        // Lets frames pass after the text is set, so the mesh returned belongs to the new text.
        game.Frames();
        return widget->GetMesh();
    }
};

TEST_F(ShellWidgetTest, EveryGlyphIsStruckThroughAndNothingElse) {
    // A visible glyph needs two quads, its own and its strike; blanks, line breaks and tags need
    // none. The last text shows 1, 2 and 海, which makes 3 glyphs and 6 quads.
    for (const auto& [text, glyphs] :
         {std::pair{"", 0}, {" \n ", 0}, {"120", 3}, {"1 2\n<color=#00FF00>海</color> ", 3}}) {
        EXPECT_EQ(MeshOf("<DeleteLineText/>", text).QuadCount(), 2 * glyphs) << text;
    }
    const auto vertices = MeshOf("<DeleteLineText/>", "海").vertices;
    // Vertices 0 to 3 are the glyph and 4 to 7 its strike, so the strike is measured from the
    // glyph's own corners.
    EXPECT_EQ(vertices[4].position, vertices[3].position + (Vec2{-8, 15}));
    EXPECT_EQ(vertices[6].position, vertices[2].position + (Vec2{8, 10}));
    EXPECT_EQ(vertices[4].color, engine::Color32(Color{1, 0, 0, 1}));
}

TEST_F(ShellWidgetTest, EachLineIsUnderlinedUnlessTheGapIsTooWideToTell) {
    // At font size 30 a width of 100 holds three full characters (90), so seven wrap into three
    // lines: 7 glyphs and 3 underlines.
    constexpr char kThreeWide[] = R"(<TextUnderLine fontSize="30" size="100 300"/>)";
    EXPECT_EQ(MeshOf(kThreeWide, "海海海海海海海").QuadCount(), 7 + 3);
    EXPECT_EQ(MeshOf(kThreeWide, "<b>海</b> 海\n海 ").QuadCount(), 3 + 2);
    // With an empty line in between, the two rows yield a single underline, the exception in the
    // test's name.
    EXPECT_EQ(MeshOf(kThreeWide, "海\n\n海").QuadCount(), 2 + 1);

    auto* text = Build(R"(<TextUnderLine text="海 海"/>)")->GetComponent<TextUnderLine>();
    // At this position only the two glyph quads remain and no underline is drawn.
    text->SetUnderLinePos(9);
    EXPECT_EQ(text->GetMesh().QuadCount(), 2);

    const Log::Capture log;
    text->SetUnderLinePos(1);
    text->SpecialInit(99, 99);
    EXPECT_EQ(text->GetMesh().QuadCount(), 2);
    EXPECT_TRUE(log.Has(Log::Level::Error, "UnderLine property is Error!"));
}

TEST_F(ShellWidgetTest, LettersAreSpacedOutFromTheFirst) {
    const Mesh plain = MeshOf("<Text/>", "海风慢慢写");
    const Mesh spaced = MeshOf(R"(<Text with="ExpendText" textSpacing="3"/>)", "海风慢慢写");
    // Vertex 3 belongs to the first glyph, 4 opens the second and 19 closes the fifth, so a
    // spacing of 3 shifts them by 0, 3 and 4 × 3 = 12.
    for (const auto& [vertex, shift] : {std::pair{3, 0}, {4, 3}, {19, 12}}) {
        EXPECT_FLOAT_EQ(spaced.vertices[vertex].position.x, plain.vertices[vertex].position.x + shift);
    }
}

TEST_F(ShellWidgetTest, ACellFiresOnceWhenPulledUpOrDownAndHearsEveryRelease) {
    Node* cell = Build(R"(<ClickEvent size="100 100"/>)");
    int pulls = 0, releases = 0;
    cell->GetComponent<ClickEvent>()->OnPointerDownHandler = [&](Node*) { ++pulls; };
    cell->GetComponent<ClickEvent>()->OnPointerUpHandler = [&](Node*) { ++releases; };
    const Vec2 middle = Driver::Middle(cell);

    // About 30° off the horizontal, which is too flat to count as a pull.
    game.Drag(middle, middle + Vec2{173, 100});
    // Starts 200 to the side of a cell 100 wide, so outside it. It is no pull, yet its release is
    // among the three counted.
    game.Drag(middle + Vec2{200, 0}, middle + Vec2{0, 200});
    EXPECT_EQ(pulls, 0);
    game.Drag(middle, middle + Vec2{20, -200});
    EXPECT_EQ(pulls, 1);
    EXPECT_EQ(releases, 3);
}

TEST_F(ShellWidgetTest, ADraggedNodeKeepsItsGrabPointUnderTheFinger) {
    Node* card = Build(R"(<DragEvent size="200 200" pos="10 20"/>)");
    std::optional<Vec2> dropped;
    card->GetComponent<DragEvent>()->endDragHandle = [&](Node* node) { dropped = node->AnchoredPosition(); };
    const Vec2 grab = Driver::Middle(card) + Vec2{40, 40};
    game.Press(grab);
    game.MoveTo(grab + Vec2{50, 0});
    const Vec2 underWay = card->AnchoredPosition();
    game.MoveTo(grab + Vec2{150, -200});
    game.Release();
    ASSERT_TRUE(dropped);
    // Between the two moves the finger travels (150, -200) - (50, 0) = (100, -200), and the node
    // has to follow by the same amount.
    EXPECT_NEAR((*dropped - underWay - Vec2{100, -200}).Length(), 0, 0.01);
    // The grab is 40 off the centre; a node that jumped to the finger would have left its starting
    // y of 20.
    EXPECT_NEAR(underWay.y, 20, 0.01);
}

TEST_F(ShellWidgetTest, AClickEffectReplacesTheLastAndIsNotLeftOver) {
    Node* button = Build(R"(<Button name="Sparky" with="CommonClickEffect" size="100 100" objPos="5 6"/>)");
    game.Tap("Sparky");
    game.Tap("Sparky");
    // Two taps leave one child, so the second effect has replaced the first. Switching the node
    // off and on clears that one too.
    ASSERT_EQ(button->ChildCount(), 1);
    EXPECT_EQ(button->Get("Effect_dianji")->LocalPosition(), (Vec2{5, 6}));
    button->SetActive(false);
    button->SetActive(true);
    EXPECT_EQ(button->ChildCount(), 0);
}

}  // namespace
