/*
 * Builds hosts from the GOLive2dPre template over a private copy of a model folder, and checks
 * their layers, rendering, motions, failures and fetching. Tests damage or replace files in the
 * copy with Write, before making a host to see it fail, or after a load to prove that the file is
 * not read again. The scene, the folder and the log capture belong to the fixture, so each test
 * starts with fresh ones.
 */
#include "story/model/InitModel.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "framework/core/Global.h"
#include "support/engine/TestRun.h"

namespace {

using engine::Model;
using Log::Level;

// A scene with a main camera, and a copy of the heroine's model folder that a test may damage.
struct InitModelTest : testing::Test {
    // The members are initialised before this body runs, so the run and the folder already exist
    // when the camera and the copy are made.
    InitModelTest() {
        Node::Create("UICamera")->AddComponent<Camera>();
        std::filesystem::copy(engine::Paths::Content() + "/Story/Texture/Role/heroine", folder.Path(),
                              std::filesystem::copy_options::recursive);
    }

    InitModel* MakeHost() {
        Node* node = engine::Bundles::Find<engine::Template>("uistoryplay/GOLive2dPre")->Instantiate(nullptr);
        auto* host = node->GetComponent<InitModel>();
        host->SetData(folder.Path() + "/heroine.model3.json", engine::Texture::RenderTarget(750, 1334));
        return host;
    }

    void Write(const std::string& file, std::string_view text) {
        engine::WriteFile(folder.Path() + "/" + file, text);
    }

    // A motion given to SetAni begins when the host becomes active, so an already visible host has
    // to be hidden first.
    void Show(InitModel* host) {
        host->GetNode()->SetActive(false);
        host->GetNode()->SetActive(true);
        run.Frames(3);
    }

    // Null when the model could not be built; LayerOf therefore needs a host whose model has
    // loaded.
    static Model* ModelOf(InitModel* host) { return host->GetNode()->FindComponentInChildren<Model>(); }
    static int LayerOf(InitModel* host) { return ModelOf(host)->GetNode()->Layer(); }

    TestRun run;
    engine::TempFolder folder;
    Log::Capture log;
};

TEST_F(InitModelTest, HostsTakeLayersInTurnAndShareTheFirstWhenNoneIsLeft) {
    InitModel* first = MakeHost();
    EXPECT_EQ(LayerOf(first), 20);
    EXPECT_EQ(LayerOf(MakeHost()), 21);
    // Frees layer 20, but only once the frame below has run.
    first->GetNode()->Destroy();
    run.Frames();

    // Layers are handed out upwards, so the freed 20 is not taken until 31 has been. The last host
    // finds all twelve in use and shares 20.
    for (const int layer : {22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 20, 20})
        EXPECT_EQ(LayerOf(MakeHost()), layer);
}

TEST_F(InitModelTest, OnlyItsOwnCameraSeesTheModelStandingOnTheTexturesEdge) {
    Node* host = MakeHost()->GetNode();
    // Moving and scaling the host must not change the picture inside the texture, which is
    // measured below.
    host->SetAnchoredPosition({120, 300});
    host->SetScale(1.2336f);
    run.Frames();

    engine::DrawList passes;
    engine::Painter::PaintScene(passes, {750, 1334});
    ASSERT_EQ(passes.size(), 2u);
    EXPECT_TRUE(passes[1].vertices.empty());

    // Starts as a single point inside the expected figure, which spans about y 574 to 1334, so the
    // point itself does not widen the result.
    Rect figure{{375, 1000}, {375, 1000}};
    for (const engine::Vertex& vertex : passes[0].vertices) figure.Include(vertex.position);
    EXPECT_NEAR(figure.Center().x, 375, 5);
    EXPECT_NEAR(figure.max.y, 1334, 10);
    EXPECT_NEAR(figure.Size().y, 760, 30);
}

TEST_F(InitModelTest, AMotionStartsWhenTheHostIsShownAndIsReadOnlyOnce) {
    Write("Animation/lean.motion3.json",
          R"({"Curves": [{"Target": "Parameter", "Id": "Lean", "Segments": [0, 0, 0, 2, 20]}]})");
    InitModel* host = MakeHost();
    host->SetAni("lean", true);
    run.Wait(1);
    EXPECT_EQ(ModelOf(host)->ValueOf("Lean"), 0);

    Show(host);
    // Looping every 2 seconds, the motion is 1 second into its second round after 3 seconds, hence
    // about 10.
    run.Wait(3);
    EXPECT_NEAR(ModelOf(host)->ValueOf("Lean"), 10, 1);

    // Emptying the file would cause an error on a second read; the motion must come from what was
    // loaded before. Without the loop it stays at its final 20.
    Write("Animation/lean.motion3.json", "");
    host->SetAni("lean", false);
    Show(host);
    EXPECT_LT(ModelOf(host)->ValueOf("Lean"), 1);
    run.Wait(3);
    EXPECT_EQ(ModelOf(host)->ValueOf("Lean"), 20);
    EXPECT_EQ(log.Count(Level::Error), 0);
}

TEST_F(InitModelTest, AModelWhoseMotionIsUnreadableStillBreathesAndBlinks) {
    Write("Animation/joy.motion3.json", "{");
    InitModel* host = MakeHost();
    for (const char* motion : {"joy", "dance"}) {
        host->PlayAni(motion, true);
        run.Frames(3);
        EXPECT_EQ(log.Count(Level::Error, std::string(motion) + ".motion3.json"), 1);
    }

    // Each extreme starts at the opposite end, so the test passes whenever within the 200 frames
    // the breath and the blink occur.
    float deepestBreath = 0, narrowestEyes = 1;
    for (int frame = 0; frame < 200; ++frame) {
        run.Frames();
        deepestBreath = std::max(deepestBreath, ModelOf(host)->ValueOf("Breath"));
        narrowestEyes = std::min(narrowestEyes, ModelOf(host)->ValueOf("EyeOpen"));
    }
    EXPECT_GT(deepestBreath, 0.9f);
    EXPECT_EQ(narrowestEyes, 0);
}

TEST_F(InitModelTest, AModelThatCannotBeBuiltIsReportedAndLeavesTheHostEmpty) {
    const std::pair<const char*, const char*> damages[] = {
        {"heroine.rig.json", R"({"Parts": [{"Image": {"Texture": 1, "Rect": [0, 0, 1, 1]}}]})"},
        {"heroine_layers.png", "no picture"},
        {"heroine.model3.json", R"({"FileReferences": {}})"}};
    for (const auto& [file, text] : damages) {
        // The capture lasts for the whole test, so it is emptied to count one error per round.
        log.Clear();
        Write(file, text);
        InitModel* host = MakeHost();
        // Asking for a motion must do no harm on a host that has no model.
        host->PlayAni("idle", true);
        run.Frames(3);
        EXPECT_EQ(ModelOf(host), nullptr) << file;
        EXPECT_EQ(log.Count(Level::Error, "heroine.model3.json"), 1) << file;
    }
}

TEST_F(InitModelTest, FetchingAheadFinishesOnlyWhenEveryFileHasCome) {
    Kestrel::Global::Instance().Context = Node::Create("Context")->AddComponent<ScriptBase>();
    InitModel* host = MakeHost();
    int finished = 0;
    host->PreLoadRes({"heroine.rig.json", "absent.png"}, [&] { ++finished; });
    run.Frames(3);
    // The absent file holds the callback back for good: the count below is still exactly 1 after
    // the second call.
    EXPECT_EQ(finished, 0);

    host->PreLoadRes({"heroine.rig.json", "heroine.model3.json", "heroine_layers.png"}, [&] { ++finished; });
    run.Frames(3);
    EXPECT_EQ(finished, 1);
    // With the rig emptied on disk, loading can succeed only from the contents fetched above.
    Write("heroine.rig.json", "");
    EXPECT_NO_THROW(
        Model::Load(folder.Path() + "/heroine.model3.json", &InitModel::BuiltinLoadAssetAtPath1, nullptr));
}

}  // namespace
