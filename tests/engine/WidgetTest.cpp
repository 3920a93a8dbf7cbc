/*
 * Puts widgets built from markup through taps, presses, keys and typed text, and checks both what
 * they report and where things end up. Input is posted as events, or through the scene's tap,
 * press, move and release, which take positions in canvas units from the centre. Posted events and
 * changed texts take effect when a frame runs, so a frame has to come between a change and the
 * check of its layout. The expected sizes follow from Chinese characters as wide as their font
 * size.
 */
#include "engine/core/Strings.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/engine/TestScene.h"

using namespace engine;
using Kind = InputEvent::Kind;

namespace {

TEST(Pointer, ATapGoesToTheTopmostThingThatCanBeHit) {
    // Each cover is built after a button at the centre and so lies over it. The second value says
    // whether a tap at the centre still reaches that button.
    const std::pair<std::string, bool> covers[] = {
        {R"(<Image color="white" size="200"/>)", true},
        {R"(<Node touch="true" size="200"/>)", false},
        {R"(<Button size="200" interactable="false"/>)", false},
        {R"(<Node clip="true" size="50" pos="90 0"><Button size="500"/></Node>)", true},
        {R"(<Button sprite="circle" size="200" pos="95 95" hitAlpha="0.1"/>)", true},
        {R"(<Button sprite="circle" size="200" pos="20 20" hitAlpha="0.1"/>)", false},
        {R"(<Button size="200" layer="5"/>)", true},
    };
    for (const auto& [cover, passes] : covers) {
        TestScene scene;
        bool clicked = false;
        scene.Build(R"(<Button size="100"/>)")->GetComponent<Button>()->onClick.Add([&] { clicked = true; });
        scene.Build(cover);
        scene.Tap({});
        EXPECT_EQ(clicked, passes) << cover;
    }
}

TEST(Pointer, WhatStopsTakingInputLetsGoOfTheKeyboardAndOfAPressUnderWay) {
    TestScene scene;
    Node* screen = scene.Build(R"(<InputField size="300 60"><Text name="Text"/></InputField>)");
    int edits = 0;
    screen->GetComponent<InputField>()->onValueChanged.Add([&](const std::string&) { ++edits; });
    scene.Tap({});
    // The tap has given the field the keyboard, and this press is still down when input is turned
    // off. Its release must not give the keyboard back.
    scene.Press({});
    screen->SetTakesInput(false);
    scene.Release();
    Input::Post({.kind = Kind::Text, .text = "a"});
    scene.Frames();
    EXPECT_EQ(Input::Focused(), nullptr);
    EXPECT_EQ(edits, 0);
}

TEST(Text, BreaksChineseWithoutStartingALineOnPunctuation) {
    TestScene scene;
    const TextLayout layout("你好世界，再见", {.fontSize = 30}, 120);
    ASSERT_EQ(layout.lines.size(), 2u);
    // Four characters fit in 120, but then the comma would start the second line. So the fourth
    // character goes down with it, and the line begins at 3.
    EXPECT_EQ(layout.lines[1].begin, 3u);
    // Where not even one character fits, each line still takes one, so the breaking always comes
    // to an end.
    EXPECT_EQ(TextLayout("abcdefghijklmnop", {}, 1).lines.size(), 16u);
}

// Flags once made the line breaker abort the game.
TEST(Text, BreaksBetweenFlagsAndNeverWithinOne) {
    TestScene scene;
    const TextLayout layout("🇨🇳🇯🇵🇰🇷", {.fontSize = 30}, 80);
    ASSERT_EQ(layout.lines.size(), 3u);
    // Positions count code points, and a flag is made of two, so the lines begin at 2 and 4 and
    // not at 1 and 2.
    EXPECT_EQ(layout.lines[1].begin, 2u);
    EXPECT_EQ(layout.lines[2].begin, 4u);
}

TEST(Text, LeavesNoCharacterStrandedAtTheEndOfAParagraph) {
    TestScene scene;
    // Twelve characters fit in a line. Filling the first line would leave one character and its
    // full stop for the last, so it ends at 10 instead. In the third case four characters are left
    // over, which is enough, and the line is filled.
    const std::pair<const char*, size_t> kFirstLines[] = {
        {"一二三四五六七八九十甲乙丙。", 10},
        {"一二三四五六七八九十甲乙丙。\n下一段很长", 10},
        {"一二三四五六七八九十甲乙丙丁戊己。", 12},
    };
    for (const auto& [words, length] : kFirstLines)
        EXPECT_EQ(TextLayout(words, {.fontSize = 30}, 360).lines[0].end, length) << words;
}

TEST(Text, TagsColourItAndAnythingElseIsShownAsItIs) {
    TestScene scene;
    auto* text = scene.Build(R"(<Text fontSize="30"/>)")->GetComponent<Text>();
    text->SetText("甲 <color=#FF0000>乙</color>\n<x>" + EscapeMarkup("<b>"));
    EXPECT_EQ(text->PlainText(), "甲 乙\n<x><b>");
    const Mesh& mesh = text->GetMesh();
    // Two characters and twice three for the unknown and the escaped tag. The space and the line
    // break have no quad.
    ASSERT_EQ(mesh.QuadCount(), 8);
    // Four vertices a quad: the second quad, from vertex 4, is the coloured character, and vertex
    // 8 begins the text after the closing tag.
    EXPECT_EQ(mesh.vertices[4].color, Color32(Color::Hex(0xFF0000)));
    EXPECT_EQ(mesh.vertices[8].color, Color32());
    text->SetVisibleCharacters(3);
    // The space counts as a visible character though it draws nothing, so three characters make
    // two quads.
    EXPECT_EQ(text->GetMesh().QuadCount(), 2);
}

TEST(Layout, AColumnGrowsWithTheTextInIt) {
    TestScene scene;
    const Node* column = scene.Build(R"(
        <Column size="140 0" fit="height" fill="true" padding="10" spacing="5" pivot="top">
          <Text name="A" fontSize="30" fit="height" text="一二三四"/>
          <Node active="false" size="99"/>
          <Node name="B" size="20"/>
        </Column>)");
    scene.Frames();
    // The padding leaves 120 of the width, room for four characters, so the text is one line of
    // 36. The hidden node takes neither room nor spacing.
    EXPECT_EQ(column->Height(), 10 + 36 + 5 + 20 + 10);
    column->GetComponent<Text>("A")->SetText("一二三四五");
    scene.Frames();
    EXPECT_EQ(column->Height(), 10 + 78 + 5 + 20 + 10);
    // The pivot is at the top, so B's middle is 10 + 78 + 5 + 10 below it.
    EXPECT_EQ(column->Get("B")->LocalPosition(), (Vec2{0, -103}));
}

TEST(Layout, AGroupThatStretchesFollowsItsParentsSize) {
    TestScene scene;
    Node* parent = scene.Build(R"(
        <Node size="100"><Node stretch="both">
          <Row stretch="both" align="left"><Node name="A" size="20"/></Row>
        </Node></Node>)");
    // The row is laid out once at the old size, so that the later check fails if it does not
    // follow the new one.
    scene.Frames();
    parent->SetWidth(300);
    scene.Frames();
    // The left edge is at -150, and A's middle is half its width of 20 further in.
    EXPECT_EQ(parent->Get("A")->WorldPosition().x, -140);
}

TEST(Toggle, AGroupKeepsExactlyOneOn) {
    TestScene scene;
    const Node* group = scene.Build(R"(
        <ToggleGroup><Toggle name="A" on="true" size="90"/><Toggle name="B" pos="100 0" size="90"/></ToggleGroup>)");
    std::string heard;
    for (const std::string name : {"A", "B"}) {
        group->GetComponent<Toggle>(name)->onValueChanged.Add(
            [&, name](bool on) { heard += name + (on ? "+" : "-"); });
    }
    scene.Tap({100, 0});
    // A tap on the toggle that is already on changes nothing and tells nobody, so the group is
    // never left with none on.
    scene.Tap({100, 0});
    EXPECT_EQ(heard, "A-B+");
}

TEST(InputField, ComposesEditsAndKeepsToItsLimit) {
    TestScene scene;
    const Node* node =
        scene.Build(R"(<InputField size="300 60" limit="5"><Text name="Text" stretch="both"/></InputField>)");
    auto* field = node->GetComponent<InputField>();
    std::string ended;
    field->onEndEdit.Add([&](const std::string& text) { ended = text; });
    scene.Tap({});
    Input::Post({.kind = Kind::Composition, .text = "hai"});
    scene.Frames();
    EXPECT_EQ(field->GetText(), "");
    // What is being composed is shown in the label but is no part of the field's text until it is
    // committed.
    EXPECT_EQ(node->GetComponent<Text>("Text")->PlainText(), "hai");

    Input::Post({.kind = Kind::Text, .text = "海风"});
    Input::Post({.kind = Kind::Key, .key = Key::Left});
    Input::Post({.kind = Kind::Key, .key = Key::Backspace});
    // One character is left in the field and the cursor is before it, so four more fit: the emoji
    // and the three of the tag. The line break is dropped and does not count.
    Input::Post({.kind = Kind::Text, .text = "😀\n<b>too long"});
    scene.Tap({0, 500});
    EXPECT_EQ(ended, "😀<b>风");
    // The label shows typed markup letter by letter and does not obey it.
    EXPECT_EQ(node->GetComponent<Text>("Text")->PlainText(), ended);

    // The limit counts what the eye counts, and a full field still takes the rest of its last character.
    field->SetText("一二三四👨\u200d👩\u200d👧五");
    EXPECT_EQ(field->GetText(), "一二三四👨\u200d👩\u200d👧");
    field->SetText("abcde\u0301f");
    EXPECT_EQ(field->GetText(), "abcde\u0301");
}

TEST(Choosers, ADropdownAndASliderFollowTheFinger) {
    TestScene scene;
    auto* dropdown = scene
                         .Build(R"(
        <Dropdown size="200 60" label="">
          <Templates><ListView name="List" size="200 150"><Templates>
            <Button name="Option" size="200 50" label=""/>
          </Templates></ListView></Templates>
        </Dropdown>)")
                         ->GetComponent<Dropdown>();
    dropdown->SetOptions({"a", "b", "c"});
    scene.Tap({});
    // The list hangs from the dropdown's lower edge at -30, and the third option's middle is 100 +
    // 25 below that.
    scene.Tap({0, -155});
    EXPECT_EQ(dropdown->Value(), 2);
    dropdown->SetOptions({"a", "b"});
    // The value was 2, which no longer exists, so it falls back to the last option.
    EXPECT_EQ(dropdown->Value(), 1);

    auto* slider =
        scene.Build(R"(<Slider size="200 40"><Node name="Fill"/></Slider>)")->GetComponent<Slider>();
    scene.Press({-90, 0});
    scene.Move({50, 0});
    // The finger is 150 from the left end, at -100, of a slider 200 wide.
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    EXPECT_FLOAT_EQ(slider->GetNode()->Get("Fill")->Width(), 150);
}

}  // namespace
