/*
 * Exercises stages, modules, timers and events by letting their callbacks write to one shared
 * Journal and comparing its text. The order of the entries is what most of these tests are about.
 * Taking the text empties it, so a later check sees just what was written since. The timer table
 * counts firings directly, without the Journal.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "framework/core/Global.h"
#include "framework/core/ModuleMgr.h"
#include "framework/core/StageMgr.h"
#include "framework/events/EventMgr.h"
#include "support/engine/TestRun.h"

using namespace Kestrel;
namespace Log = engine::Log;

namespace {

// Init sets the text when the singleton is first used, so the first text taken in a test starts
// with "init". The tests rely on a Journal that is fresh for each of them.
struct Journal : Singleton<Journal> {
    void Init() override { text = "init"; }
    static void Write(const std::string& entry) { Instance().text += " " + entry; }
    static std::string Take() { return std::exchange(Instance().text, ""); }
    std::string text;
};

template <char Letter>
struct Stage : StageBase {
    void OnReady() override {
        // Stage B holds back its entry until the test sets IsReady through the static pointer, of
        // which each Letter has its own.
        IsReady = Letter != 'B';
        waiting = this;
        IsWorkFinish = false;
    }
    void OnEnter() override { Journal::Write({'+', Letter}); }
    void OnExit() override { Journal::Write({'-', Letter}); }
    static inline StageBase* waiting;
};

template <char Letter>
struct Counter : ModuleBase {
    void OnUpdate() override { Journal::Write(Letter + std::to_string(++updates)); }
    int updates = 0;
};

struct Listener : engine::Object {
    void Hear(int number) { Journal::Write(std::to_string(number)); }
    void Silence() { EventMgr::Off(1, this, &Listener::Hear); }
};

TEST(StageMgr, EntersAStageOnceItIsReadyAndThenExitsTheOld) {
    TestRun run;
    Global::Instance().Context = engine::Node::Create("Entry")->AddComponent<ScriptBase>();
    StageMgr::AddStage<Stage<'A'>>();
    StageMgr::AddStage<Stage<'B'>>();
    EXPECT_ANY_THROW(StageMgr::AddStage<Stage<'A'>>());
    EXPECT_TRUE(StageMgr::IsStageWorkFinish());

    StageMgr::ChangeStage<Stage<'A'>>();
    StageMgr::ChangeStage<Stage<'A'>>();
    StageMgr::ChangeStage<Stage<'Z'>>();
    StageMgr::ChangeStage<Stage<'B'>>();
    // The repeated change to A and the change to Z, which was never added, leave no trace. B is
    // waiting, so A has not been left yet.
    run.Frames(3);
    EXPECT_EQ(Journal::Take(), "init +A");
    EXPECT_FALSE(StageMgr::IsStageWorkFinish());

    Stage<'B'>::waiting->IsReady = true;
    run.Frames();
    // The new stage enters before the old one exits.
    EXPECT_EQ(Journal::Take(), " +B -A");
}

TEST(ModuleMgr, AReplacedModuleKeepsItsPlace) {
    TestRun run;
    EXPECT_ANY_THROW(Module<Counter<'a'>>());
    ModuleMgr::AddModule<Counter<'a'>>();
    ModuleMgr::AddModule<Counter<'b'>>();
    ModuleMgr::OnUpdate();
    ModuleMgr::AddModule<Counter<'a'>>();
    ModuleMgr::OnUpdate();
    // The second a1 comes from a new object whose count starts over, and it still runs ahead of b,
    // which goes on to b2.
    EXPECT_EQ(Journal::Take(), "init a1 b1 a1 b2");
}

TEST(Timers, FireOnceForEveryIntervalThatPassed) {
    struct Case {
        float interval;
        int repeatCount;
        std::vector<float> frames;
        int firings;
    };
    // An interval of 0 does not fire at once: 0.9 seconds bring nothing. Time left over is carried
    // on, so 1.2 seconds at 0.5 fire twice and leave 0.2, which 0.35 more completes for a third
    // firing but 0.25 does not. A long frame is capped by the repeat count, and a count of 0 or -2
    // never fires.
    const Case cases[] = {{0, 1, {0.9f}, 0},    {0, 1, {0.9f, 0.2f, 5}, 1},
                          {0.5f, 3, {2, 2}, 3}, {0.5f, kForever, {1.2f, 0.25f}, 2},
                          {0.5f, 0, {9}, 0},    {0.5f, kForever, {1.2f, 0.35f}, 3},
                          {0.5f, -2, {9}, 0},   {-1, kForever, {1}, 0}};
    for (const Case& c : cases) {
        Log::Capture log;
        TimerList timers;
        int firings = 0;
        timers.Start(
            "t", c.interval, [&] { ++firings; }, c.repeatCount);
        for (const float seconds : c.frames) timers.Tick(seconds);
        EXPECT_EQ(firings, c.firings) << c.interval << " x " << c.repeatCount;
        EXPECT_EQ(log.Has(Log::Level::Error, "\"t\""), c.interval < 0);
    }
}

TEST(Timers, CancelTakesTheOldestOfANameAndHidingDropsThemAll) {
    TestRun run;
    auto* script = engine::Node::Create("A")->AddComponent<ScriptBase>();
    script->StartTimer("t", 1, [] { Journal::Write("old"); });
    // By the time this fires, the older "t" is gone, so the callback cancels its own timer while
    // it runs and "new" is written once.
    script->StartTimer(
        "t", 1, [=] { Journal::Write("new"), script->CancelTimer("t"); }, kForever);
    script->StartTimer("late", 9, [] { Journal::Write("late"); });
    script->CancelTimer("t");
    run.Step(3);
    script->GetNode()->SetActive(false);
    // Showing the node again does not bring "late" back, although the next step goes well past its
    // 9 seconds.
    script->GetNode()->SetActive(true);
    run.Step(20);
    EXPECT_EQ(Journal::Take(), "init new");
}

TEST(EventMgr, FiresTheChainAsItStoodAndChecksTheArgument) {
    TestRun run;
    auto listener = std::make_unique<Listener>();
    EventMgr::On(1, listener.get(), &Listener::Silence);
    EventMgr::On(1, listener.get(), &Listener::Hear);
    EventMgr::On(1, listener.get(), &Listener::Hear);
    EventMgr::FireEvent(1, 7);
    EventMgr::FireEvent(1, 8);
    // Silence runs first and takes Hear off, yet both entries still hear the 7, because the firing
    // works on the chain as it was. One Off removes both registrations, so the 8 reaches neither.
    EXPECT_EQ(Journal::Take(), "init 7 7");

    EventMgr::On(2, listener.get(), &Listener::Hear);
    EXPECT_THAT([] { EventMgr::FireEvent(2, "text"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("event 2")));
    // The handler is bound to the object's lifetime: firing after its end calls nothing, and the
    // event counts as having no handlers.
    listener.reset();
    EventMgr::FireEvent(2, 9);
    EXPECT_FALSE(EventMgr::HasEvent(2));
    EXPECT_EQ(Journal::Take(), "");
}

}  // namespace
