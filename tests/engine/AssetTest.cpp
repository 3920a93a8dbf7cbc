/*
 * Builds nodes from XML, loads bundles from files and folders, and paints scenes, checking the
 * resulting tree, the log and the draw list. Faulty input is expected to cost no more than the
 * faulty part: the rest still builds, loads or paints, and an error names the file. Log::Capture
 * is set up before the step that should report, since the counts are taken from it. The painter
 * tests compare whole draw lists or count vertices, four for each quad.
 */
#include "engine/assets/Bundle.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Strings.h"
#include "engine/render/Painter.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Text.h"
#include "support/engine/TestScene.h"

using namespace engine;
using Log::Level;

namespace {

TEST(Template, SaysOnlyWhatDiffersFromTheOneItUses) {
    TestScene scene;
    const Node* dialog = scene.Build(R"(
        <Node use="Dialog">
          <Set name="TxtTitle" text="标题"/>
          <Set name="BtnClose" remove="true"/>
          <Node name="Content"><Button name="Extra" style="primary" size="10 20" label="好"/></Node>
        </Node>)");
    EXPECT_EQ(dialog->GetComponent<Text>("TxtTitle")->GetText(), "标题");
    EXPECT_EQ(dialog->Find("BtnClose"), nullptr);
    // Extra is written under Content but must land beside the template's own Panel, so naming
    // Content reaches the node the template already has instead of adding another.
    EXPECT_EQ(dialog->Get("Extra")->Parent(), dialog->Get("Panel")->Parent());
    EXPECT_EQ(dialog->Get("Extra")->Size(), (Vec2{10, 20}));
    // A clone must carry the label's text along, not only the button.
    EXPECT_EQ(dialog->Get("Extra")->Clone(scene.canvas)->GetComponent<Text>("Label")->GetText(), "好");
}

TEST(Template, WhatIsWrongIsReportedWithItsFileAndLeftOut) {
    // Unknown tags and attributes, malformed values, names that lead nowhere, animation keys that
    // run backwards in time or lack a colon, and particle settings out of range.
    for (const char* xml :
         {R"(<Nonsense/>)", R"(<Node typo="1"/>)", R"(<Node pos="1 x"/>)", R"(<Image sprite="none"/>)",
          R"(<Node use="None"/>)", R"(<Node style="none"/>)", R"(<Node><Set name="X"/></Node>)",
          R"(<Node><Clip><Track property="x" keys="1:0 0:1"/></Clip></Node>)",
          R"(<Node><Clip><Track property="x" keys="0 1"/></Clip></Node>)",
          R"(<Node><Clip lop="true"/></Node>)", R"(<Particles sprite="circle" life="0"/>)",
          R"(<Particles sprite="circle" count="2000000000"/>)"}) {
        // A new scene and capture for each case keep one case's errors out of the next one's
        // count.
        TestScene scene;
        Log::Capture log;
        EXPECT_NE(scene.Build(xml), nullptr);
        // Frames and painting follow so that what is left of the node is also updated and drawn.
        // Neither may fail or add a second error.
        scene.Frames();
        DrawList list;
        Painter::PaintScene(list, {750, 1334});
        EXPECT_EQ(log.Count(Level::Error, "common/Test"), 1) << xml;
    }
    // XML that is not closed throws from Parse itself, with no node to fall back on.
    EXPECT_ANY_THROW(Template::Parse("<Node><Node>", "a/b"));
}

TEST(Template, OneThatUsesItselfIsReportedAndLeftEmpty) {
    const TempFolder content;
    // Two uses of itself would double the nodes at each level if nothing stopped them, yet one
    // report has to do for both.
    WriteFile(content.Path() + "/resources/loop.xml", R"(<Node><Node use="loop"/><Node use="loop"/></Node>)");
    TestRun run({.contentFolder = content.Path()});
    Log::Capture log;
    EXPECT_EQ(Bundles::Find<Template>("resources/loop")->Instantiate(nullptr)->ChildCount(), 0);
    EXPECT_EQ(log.Count(Level::Error, "resources/loop"), 1);
}

TEST(Bundle, ABrokenFileIsReportedByName) {
    const TempFolder content;
    const std::string whole = *ReadFile(Paths::BuiltContent() + "/common");
    // Half of a real bundle, so its beginning is right and its end is absent.
    WriteFile(content.Path() + "/cut", whole.substr(0, whole.size() / 2));
    std::string changed = whole;
    // Flips one bit 40 bytes past the first PZPX mark. The length stays the same, so the file does
    // not look cut.
    changed.at(changed.find("PZPX") + 40) ^= 1;
    WriteFile(content.Path() + "/changed", changed);
    // The next three begin as a PNG, XML or MP3 does and then break off, so the opening bytes
    // alone do not give them away.
    WriteFile(content.Path() + "/resources/bad.png", "\x89PNG and no more");
    WriteFile(content.Path() + "/resources/broken.xml", "<Node");
    WriteFile(content.Path() + "/resources/torn.mp3", "ID3 and no more");
    TestRun run({.contentFolder = content.Path()});
    Log::Capture log;

    // Load answers only as frames pass, so they have to run before the value is read; LoadNow
    // below answers at once.
    const Future<BundlePtr> cut = Bundles::Load("cut");
    run.Frames();
    EXPECT_EQ(cut.Value(), nullptr);
    EXPECT_EQ(Bundles::LoadNow("changed"), nullptr);
    // Only the sound is kept, as one that never plays.
    const auto& kept = Bundles::LoadNow("resources")->Assets();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_FALSE(std::dynamic_pointer_cast<AudioClip>(kept[0])->IsLoaded());
    // Bundles are looked for by the end of their path, single assets by bundle and name without
    // the extension.
    for (const char* name : {"/cut", "/changed", "resources/bad", "resources/broken", "resources/torn"})
        EXPECT_TRUE(log.Has(Level::Error, name)) << name;
}

TEST(Painter, AStillSceneGivesTheSameListAndWhatIsCoveredIsLeftOut) {
    TestScene scene;
    auto* text = scene.Build(R"(<Text text="海风"/>)")->GetComponent<Text>();
    DrawList first, second;
    Painter::PaintScene(first, {375, 667});
    // Frames pass between the two paintings, so anything that drifts with time in a still scene
    // would show as a difference.
    scene.Frames();
    Painter::PaintScene(second, {375, 667});
    EXPECT_EQ(first, second);

    text->SetText("海浪");
    Painter::PaintScene(second, {375, 667});
    EXPECT_NE(first, second);

    // An opaque picture over the whole canvas hides the text, so only its own four vertices may
    // remain.
    scene.Build(R"(<Image color="white" stretch="both" opaque="true"/>)");
    Painter::PaintScene(second, {375, 667});
    EXPECT_EQ(second[0].vertices.size(), 4u);
}

TEST(Painter, TextStillShowsAfterTheAtlasHasFilledUp) {
    TestScene scene;
    auto* text = scene.Build(R"(<Text fontSize="60" size="750 1334"/>)")->GetComponent<Text>();
    DrawList list;
    for (char32_t page = 0; page < 6; ++page) {
        std::u32string codes;
        // No character repeats: page 0 starts at U+4E00 and page 1 150 further on, which makes 900
        // different glyphs in all.
        for (char32_t i = 0; i < 150; ++i) codes += 0x4E00 + page * 150 + i;
        text->SetText(ToUtf8(codes));
        Painter::PaintScene(list, {750, 1334});
        ASSERT_EQ(list[0].batches.size(), 1u);
        EXPECT_EQ(list[0].batches[0].texture, Registry::Get<GlyphAtlas>().GetTexture());
        // 150 characters of four vertices each; a glyph lost when the atlas fills would lower the
        // number.
        EXPECT_EQ(list[0].vertices.size(), 600u);
    }
}

}  // namespace
