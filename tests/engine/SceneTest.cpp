/*
 * Drives scenes without waiting for real time: a test builds nodes, from code or from markup,
 * moves the clock on by frames or seconds, and then looks at the nodes and at what was recorded.
 * The frames count as sixtieths of a second, so 120 of them are two seconds. The tests lean on the
 * order within a frame, in which callbacks, tasks, tweens and clips run first and destroyed nodes
 * are freed at its end. Failures thrown inside callbacks and tasks do not reach the test but the
 * log, which is why some tests capture it.
 */
#include <gmock/gmock.h>

#include "engine/anim/Animator.h"
#include "engine/anim/Decorations.h"
#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "engine/model/Model.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "support/engine/TestScene.h"

using namespace engine;
using Log::Level;

namespace {

// Records its callbacks in one string shared by all probes, which outlives the scene and the test.
// A test can therefore still read it once the node is freed.
struct Probe : Component {
    static inline std::string calls;
    using Component::Expose;

    // Assigns where the others append, so each new probe starts the record afresh and nothing from
    // an earlier test is left in it.
    void OnCreate() override { calls = "create"; }
    void OnEnable() override { calls += " enable"; }
    void Start() override { calls += " start"; }
    void Update() override { calls += " update"; }
    void OnDisable() override { calls += " disable"; }
    void OnDestroy() override { calls += " destroy"; }
};

Task Count(int* counter) {
    // The count goes up after the wait, when the task is resumed, so the run up to the first wait
    // counts nothing and ten frames give 10.
    for (;; ++*counter) co_await NextFrame();
}

Task Throw() {
    // The wait makes the failure come in a later frame, out of a resumed task, and not out of
    // StartTask itself.
    co_await Seconds(0.1f);
    Fail("inner");
}

Task Nest(int* counter) {
    ++*counter;
    co_await Throw();
    // Is not reached: what Throw throws comes out of the co_await above and ends this task too, so
    // the counter stays at 1.
    ++*counter;
}

TEST(Scene, CallbacksComeInOrderAndFreeingWaitsForTheFrameToEnd) {
    TestScene scene;
    const Ref<Node> node = Node::Create("A", scene.canvas);
    node->AddComponent<Probe>();
    scene.Frames(2);
    node->Destroy();
    // Destroy takes the node out of its parent's reach at once, but the object lives on until the
    // frame ends, so the Ref still holds here.
    EXPECT_TRUE(node);
    EXPECT_EQ(scene.canvas->Find("A"), nullptr);
    scene.Frames();
    EXPECT_FALSE(node);
    EXPECT_EQ(Probe::calls, "create enable start update update disable destroy");
}

TEST(Scene, SiblingOrderMovesANodeAmongItsSiblingsAndLeavesTheRootAlone) {
    TestScene scene;
    Node* first = Node::Create("First", scene.canvas);
    Node* second = Node::Create("Second", scene.canvas);
    second->SetSiblingIndex(0);
    EXPECT_EQ(second->SiblingIndex(), 0);
    EXPECT_EQ(first->SiblingIndex(), 1);
    Node* root = engine::Scene::Root();
    root->SetSiblingIndex(5);
    EXPECT_EQ(root->SiblingIndex(), 0);
    EXPECT_EQ(engine::Scene::Root(), root);
}

TEST(Scene, PlacesFollowAnchorsPivotScaleAndRotation) {
    // The canvas is 750 units wide whatever the screen, so 1080 x 2340 pixels make it 2340 * 750 /
    // 1080 = 1625 units high.
    TestScene scene({.screenSize = {1080, 2340}});
    const Node* root = scene.Build(R"(
        <Node stretch="both" margin="10 20 30 40">
          <Node name="A" dock="top-left" pos="5 -5" size="100 50" scale="2" rotation="90"><Node name="B"/></Node>
        </Node>)");
    // The margin runs left, top, right, bottom: 750 - 10 - 30 = 710 across, and 20 + 40 = 60 off
    // the height.
    EXPECT_NEAR(root->Width(), 710, 0.01);
    EXPECT_NEAR(root->Height(), 1625 - 60, 0.01);
    // B sits at the middle of A, which is (50, -25) from A's top left corner. Scaled by 2 that is
    // (100, -50), and turned by 90 degrees anticlockwise (50, 100), the last terms of the two sums
    // below.
    const Vec2 b = root->Get("A/B")->WorldPosition();
    EXPECT_NEAR(b.x, -375 + 10 + 5 + 50, 0.01);
    EXPECT_NEAR(b.y, 812.5 - 20 - 5 + 100, 0.01);
    EXPECT_NEAR(Camera::Main()->WorldToScreen({375, 0}).x, 1080, 0.01);
    // The message has to name both the child that was looked for and the place of the markup, or a
    // wrong path would be hard to trace.
    EXPECT_THAT([&] { root->Get("C"); },
                testing::ThrowsMessage<std::runtime_error>(testing::ContainsRegex("\"C\".*common/Test")));
}

TEST(Scene, ATaskEndsWhenItsNodeIsHiddenAndItsFailureIsLogged) {
    TestScene scene;
    Log::Capture log;
    auto* owner = Node::Create("A")->AddComponent<Probe>();
    int frames = 0, steps = 0;
    owner->StartTask(Count(&frames));
    owner->StartTask(Nest(&steps));
    scene.Frames(10);
    // Hidden and shown again with no frame in between: the tasks end at the moment of hiding, and
    // showing the node does not take them up again, so frames is still 10 after ten more frames.
    owner->GetNode()->SetActive(false);
    owner->GetNode()->SetActive(true);
    scene.Frames(10);
    EXPECT_EQ(frames, 10);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(log.Count(Level::Unhandled, "inner"), 1);
}

TEST(Scene, AButtonMayDestroyItselfAndThrowInItsOwnClick) {
    TestScene scene;
    Log::Capture log;
    const Ref<Node> node = scene.Build(R"(<Button size="100"/>)");
    // The listener destroys the button while the button is still calling it, and then throws. The
    // button must outlive its own call, and the error must end in the log and not break the frame.
    node->GetComponent<Button>()->onClick.Add([&] {
        node->Destroy();
        Fail("oops");
    });
    scene.Tap({});
    EXPECT_FALSE(node);
    EXPECT_TRUE(log.Has(Level::Unhandled, "oops"));
}

TEST(Scene, ACallbackMayHideOrDestroyWhatIsBeingShown) {
    struct Meddler : Component {
        Action act;
        void OnEnable() override { act(); }
    };
    for (const bool destroys : {false, true}) {
        TestScene scene;
        Node* parent = scene.Build(R"(<Node active="false"><Node name="A"/><Node name="B"/></Node>)");
        // Set while the parent is hidden, because OnEnable calls act without asking whether there
        // is one.
        parent->Get("A")->AddComponent<Meddler>()->act = [=] {
            destroys ? parent->Destroy() : parent->SetActive(false);
        };
        parent->Get("B")->AddComponent<Probe>();
        parent->SetActive(true);
        scene.Frames(2);
        // A is enabled first and undoes the showing before B's turn. B then hears neither enable
        // nor disable, as the two come in pairs.
        EXPECT_EQ(Probe::calls, destroys ? "create destroy" : "create");
    }
}

TEST(Tween, StepsRunInTurnFromWhereTheTargetThenIs) {
    TestScene scene;
    Node* node = Node::Create("A");
    std::string calls;
    Tween::Sequence(node)
        .MoveX(node, 100, 1)
        .Then([&] { calls += "then "; })
        .MoveX(node, 300, 1)
        .Using(Ease::Linear)
        .With()
        .Fade(node, 0, 0.5f)
        .OnComplete([&] { calls += "done"; });
    // The first second goes to the first move. The half second left takes the second move halfway
    // from 100 to 300, which is 200 under linear easing, and is just enough for the fade that runs
    // beside it.
    scene.Step(1.5f);
    EXPECT_EQ(node->AnchoredPosition().x, 200);
    EXPECT_EQ(node->Alpha(), 0);
    scene.Step(5);
    EXPECT_EQ(node->AnchoredPosition().x, 300);
    EXPECT_EQ(calls, "then done");
}

TEST(Tween, CompleteAllSkipsActionsAndNothingOutlivesItsOwnerOrTarget) {
    TestScene scene;
    Node *kept = Node::Create("A"), *doomed = Node::Create("B");
    bool completed = false;
    // This sequence has no steps and would complete in the next frame, but its owner is destroyed
    // before that comes.
    Tween::Sequence(doomed).OnComplete([] { FAIL() << "outlived its owner"; });
    Tween::Sequence(kept)
        .Scale(doomed, 2, 1)
        .Shake(kept, 1, 10)
        .Then([] { FAIL() << "not skipped"; })
        .Scale(kept, 3, 1)
        .OnComplete([&] { completed = true; });
    doomed->Destroy();
    // After 80 frames, a second and a third, the sequence has not yet come to its Then, so
    // CompleteAll finds it under way. A step whose target is gone does not stop the ones after it.
    scene.Frames(80);
    Tween::CompleteAll();
    EXPECT_TRUE(completed);
    EXPECT_EQ(kept->Scale().x, 3);
    // Completing a shake has to take its offset away again, or the node would stay where the last
    // jolt left it.
    EXPECT_NEAR(kept->AnchoredPosition().Length(), 0, 0.001);
}

TEST(Animator, PlaysClipsSendsEventsAndPutsBackWhatItChanged) {
    TestScene scene;
    Node* node = scene.Build(R"(
        <Node pos="7 0">
          <Clip name="bob" auto="true" loop="true"><Track property="dx" keys="0:0 1:10" ease="linear"/></Clip>
          <Clip name="out" then="hide"><Track property="alpha" keys="0:1 2:0"/><Event time="2" call="Gone"/></Clip>
        </Node>)");
    int events = 0;
    // An event in a clip finds its action by the name under which a component of the node exposed
    // it. Probe makes Expose public so that the test can do this from outside.
    node->AddComponent<Probe>()->Expose("Gone", [&] { ++events; });
    auto* animator = node->GetComponent<Animator>();
    scene.Step(1.5f);
    // The loop is half a second into its second round, so dx is 5, and it is added to the 7 the
    // node was given.
    EXPECT_EQ(node->AnchoredPosition().x, 12);

    animator->SetTrigger("out");
    // The change of clip takes bob's offset away at once, before another frame runs.
    EXPECT_EQ(node->AnchoredPosition().x, 7);
    scene.Step(1);
    EXPECT_EQ(animator->NormalizedTime(), 0.5f);
    scene.Wait(3);
    EXPECT_EQ(events, 1);
    EXPECT_FALSE(node->IsActive());
    // The clip had faded the node to 0. It is put back to 1 when the clip ends, so the node is not
    // invisible when next shown.
    EXPECT_EQ(node->Alpha(), 1);
}

TEST(Decorations, AtRestALoopStepsAsOftenAsItsCostAllowsUpToEveryFrameAndEveryFrameAfterATouch) {
    TestScene scene;
    // 3600 units in 60 seconds are one unit a frame, so a distance can be compared with a number
    // of frames. The whole test takes some 21 seconds, so the loop does not wrap round and spoil
    // the difference.
    const Node* looping = scene.Build(R"(
        <Node><Clip name="bob" auto="true" loop="true"><Track property="dx" keys="0:0 60:3600" ease="linear"/></Clip></Node>)");
    const Node* once = scene.Build(R"(
        <Node><Clip name="in" auto="true"><Track property="dx" keys="0:0 60:3600" ease="linear"/></Clip></Node>)");
    struct Moves {
        int looping = 0, once = 0;
        // How far the looping one went from its first move in the two seconds to its last, against how far it
        // would have gone had it moved every frame.
        float distance = 0, expected = 0;
    };
    const auto twoSeconds = [&] {
        Moves moves;
        std::optional<std::pair<int, float>> first;
        for (int frame = 0; frame < 120; ++frame) {
            const float before[] = {looping->AnchoredPosition().x, once->AnchoredPosition().x};
            scene.Frames();
            const float x = looping->AnchoredPosition().x;
            // Has to come before the sum below, which reads first. At the first move itself the
            // distance is then 0.
            if (x != before[0] && !first) first = {frame, x};
            if (x != before[0])
                moves = {moves.looping + 1, moves.once, x - first->second,
                         static_cast<float>(frame - first->first)};
            moves.once += once->AnchoredPosition().x != before[1];
        }
        return moves;
    };
    scene.Wait(3);
    // What a step costs, and the moves in two seconds at rest: every frame where drawing is all but free, and
    // still one for the dearest.
    constexpr double kShare = Decorations::kShareAtRest;
    // The time between steps is the cost divided by the share, rounded up to whole frames. For
    // 0.04 s that is 2.4 frames, so 3, and 120 / 3 = 40 moves; for 0.24 s it is 14.4, so 15, and 8
    // moves.
    const std::pair<double, int> cases[] = {
        {1e-6, 120}, {kShare * 0.04, 40}, {kShare * 0.24, 8}, {kShare * 20, 1}};
    for (const auto& [cost, expected] : cases) {
        Decorations::StepCost(cost);
        // These two seconds are thrown away, since the first step in them may still be timed by
        // the cost before.
        twoSeconds();
        const Moves moves = twoSeconds();
        EXPECT_NEAR(moves.looping, expected, 1) << "for a step that costs " << cost << " s";
        // A clip that plays once is no decoration at rest and keeps moving every frame whatever a
        // step costs.
        EXPECT_EQ(moves.once, 120);
        EXPECT_NEAR(moves.distance, moves.expected, 0.01)
            << "a step at rest takes all the time since the last";
    }
    scene.Tap({0, 0});
    EXPECT_GE(twoSeconds().looping, 119) << "every frame for the two seconds after a touch";
}

TEST(Decorations, AtRestABlinkInALoopIsShownWhenTheStepsAreSparse) {
    // A blink every three seconds: shut from 2.07 to 2.12 s, half shut for about a tenth of a second.
    const std::string blink = "[0, 1, 0, 2, 1, 0, 2.07, 0, 2, 2.12, 0, 0, 2.22, 1, 0, 3, 1]";
    // Each fixture builds something that blinks and returns a function that tells whether the
    // blink is on show in the current frame.
    const std::function<std::function<bool()>(TestScene&)> fixtures[] = {
        // A model's idle motion, as a figure in a story has.
        [&](TestScene& scene) {
            auto* model = static_cast<Model*>(
                Node::Create("Figure", scene.canvas)
                    ->AddComponent(std::make_unique<Model>(
                        Rig::Parse(R"({"Parameters": [{"Id": "EyeOpen", "Default": 1, "Idle": )" + blink +
                                   "}]}"),
                        std::vector<TexturePtr>{})));
            return std::function([model] { return model->ValueOf("EyeOpen") < 0.5f; });
        },
        // A looping clip that shows a picture only briefly, as a glint does.
        [](TestScene& scene) {
            const Node* glint = scene
                                    .Build(R"(
                <Node><Node name="Glint"/><Clip name="glint" auto="true" loop="true" length="3">
                  <Track target="Glint" property="active" keys="0:0 2.07:1 2.12:0"/>
                </Clip></Node>)")
                                    ->Get("Glint");
            return std::function([glint] { return glint->IsActive(); });
        },
    };
    for (const auto& fixture : fixtures) {
        TestScene scene;
        const std::function<bool()> shown = fixture(scene);
        scene.Frames();
        // Drawing a step costs as much as a second of steps may, so that they come once a second.
        Decorations::StepCost(Decorations::kShareAtRest);
        scene.Wait(3);
        int seen = 0, longest = 0;
        for (int frame = 0, run = 0; frame < 60 * 12; ++frame) {
            scene.Frames();
            // Counts the frames in a row that show the blink. seen goes up at the first of each
            // row, so a long blink counts once.
            run = shown() ? run + 1 : 0;
            seen += run == 1;
            longest = std::max(longest, run);
        }
        EXPECT_EQ(seen, 4) << "each blink of twelve seconds is drawn";
        // With steps a second apart, a blink left until the next step would last about 60 frames.
        // At most 15, a quarter of a second, means that its end gets a step too.
        EXPECT_LE(longest, 15) << "the eyes open again at once";
    }
}

TEST(Animator, AClipThatHidesItsOwnNodeLeavesItHidden) {
    TestScene scene;
    // The first key hides the node at once, which stops the clip, so the key at one second never
    // shows it again.
    const Node* blinker = scene.Build(R"(
        <Node><Clip name="blink" auto="true"><Track property="active" keys="0:0 1:1"/></Clip></Node>)");
    Node* leaver = scene.Build(R"(
        <Node>
          <Clip name="out"><Track property="alpha" keys="0:1 1:0"/><Track property="active" keys="0:1 0.5:0"/></Clip>
        </Node>)");
    leaver->GetComponent<Animator>()->Play("out");
    scene.Wait(2);
    EXPECT_FALSE(blinker->IsActive());
    EXPECT_FALSE(leaver->IsActive());
    // The node was hidden halfway through its fade, and the fade is still undone.
    EXPECT_EQ(leaver->Alpha(), 1);
}

}  // namespace
