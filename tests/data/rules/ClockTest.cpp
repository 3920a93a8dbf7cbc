/*
 * Runs the game's clock against a local time service, and the energy rules against a clock the
 * tests move by hand. A test server plays the service on its own thread; the tests change its
 * answers through atomics, step the run so that requests fall due, and wait for the game's time to
 * follow. Later tests leave the server out and check calendar days, the end of the singleton and
 * how energy grows back from saved time stamps. In the fixtures the server's address has to be set
 * before the game asks for the time, and a held answer has to be let go before the server ends.
 */
#include <atomic>

#include "data/defs/EventDef.h"
#include "data/rules/EnergyManage.h"
#include "data/rules/TimeManage.h"
#include "data/util/GameUtil.h"
#include "engine/core/Log.h"
#include "support/data/TestPlayer.h"
#include "support/engine/ScopedSetting.h"
#include "support/engine/TestServer.h"

using engine::Clock;

namespace {

std::int64_t GameTime() { return TimeManage::Instance()->GetfCurSerTime(); }

struct TimeService : testing::Test {
    static constexpr std::int64_t kServiceTime = 1'800'000'000'000;
    static constexpr std::int64_t kYearsAhead = 2'500'000'000'000;  // 2049
    // Refused itself, so an accepted answer lies below it.
    static constexpr std::int64_t kLastMs = 4'922'899'200'000;      // 2126

    TimeService() {
        server.Get("/rest/api3.do", [this](const httplib::Request& request, httplib::Response& response) {
            EXPECT_EQ(request.get_param_value("api"), "mtop.common.getTimestamp");
            ++requests;
            while (holding) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            response.status = status;
            const std::string time = garbled ? "soon" : std::to_string(answer.load());
            response.set_content(R"({"v":"*","data":{"t":")" + time + R"("}})", "application/json");
        });
        // Set after the route is in place and before a test calls Init, so the first request
        // already reaches this server.
        address.emplace("PELZORA_TIME_URL", server.Start());
    }
    // The server is destroyed after this body, and a handler still spinning on holding would never
    // return.
    ~TimeService() override { holding = false; }

    bool AwaitTime(std::int64_t time) {
        return AwaitNetwork(run, [&] { return GameTime() == time; });
    }

    // Written by the test and read on the server's thread, hence atomic; declared before the
    // server so that they outlive it.
    std::atomic<int> requests = 0, status = 200;
    std::atomic<std::int64_t> answer = kServiceTime;
    std::atomic<bool> holding = false, garbled = false;
    TestServer server;
    std::optional<ScopedSetting> address;
    TestRun run;
};

TEST_F(TimeService, TheClockFollowsTheServiceAndNotTheDevice) {
    TimeManage::Instance()->Init();
    EXPECT_EQ(GameTime(), Clock::NowMs());
    ASSERT_TRUE(AwaitTime(kServiceTime));

    // The device jumps a day, but the game's time grows by the 20 s stepped alone.
    Clock::Skip(24 * 3600);
    run.Step(20);
    EXPECT_EQ(GameTime(), kServiceTime + 20'000);

    run.Step(0.5f);
    std::set<std::int64_t> seen;
    // The second request falls due after 20 s, so the time reads 20.5 s on until the answer sets
    // it back. insert gives the current reading's place even when it is a duplicate, and a time in
    // between would leave a third value in the set.
    ASSERT_TRUE(AwaitNetwork(run, [&] { return *seen.insert(GameTime()).first == kServiceTime; }));
    EXPECT_THAT(seen, testing::ElementsAre(kServiceTime, kServiceTime + 20'500))
        << "no jump in the answer's frame";
    EXPECT_EQ(requests, 2);
}

TEST_F(TimeService, AnErrorFallsBackToTheDevice) {
    TimeManage::Instance()->Init();
    ASSERT_TRUE(AwaitTime(kServiceTime));
    status = 503;
    // Past the 20 s between requests, so the next one meets the 503.
    run.Step(21);
    EXPECT_TRUE(AwaitTime(Clock::NowMs()));
}

TEST_F(TimeService, ASlowOrWrongServiceIsNotFlooded) {
    holding = garbled = true;
    engine::Log::Capture log;
    TimeManage::Instance()->Init();
    // Longer than the 20 s interval, yet an unanswered request keeps a second one from going out,
    // as the count of 1 below shows.
    run.Wait(25);
    holding = false;
    ASSERT_TRUE(AwaitNetwork(run, [&] { return log.Has(engine::Log::Level::Warning, "no time"); }));
    EXPECT_NEAR(GameTime(), Clock::NowMs(), 1);

    garbled = false;
    // The interval runs from the failed answer: 19 s later no request is due, and 2 s more, 21 in
    // all, bring the second.
    run.Wait(19);
    EXPECT_EQ(requests, 1);
    run.Step(2);
    ASSERT_TRUE(AwaitTime(kServiceTime));
    EXPECT_EQ(requests, 2);
}

// Years ahead may still be right, and the service is there to be believed over the device; before the game
// was made, or a century on, it cannot be.
TEST_F(TimeService, ATimeThatCannotBeRightIsRefusedWithAWarning) {
    for (const std::int64_t impossible : {std::int64_t{1}, std::int64_t{1'700'000'000'000}, kLastMs}) {
        answer = impossible;
        // New in each round, so a warning from the round before cannot pass for this one.
        engine::Log::Capture log;
        TimeManage::Instance()->Init();
        ASSERT_TRUE(AwaitNetwork(run, [&] {
            return log.Has(engine::Log::Level::Warning, "cannot be the time");
        })) << impossible;
        EXPECT_NEAR(GameTime(), Clock::NowMs(), 1);
        run.Step(21);
    }
    answer = kYearsAhead;
    EXPECT_TRUE(AwaitTime(kYearsAhead));
}

// The service answers one day while the device's calendar moves on.
struct GameDay : testing::Test {
    static constexpr int kDaySeconds = 24 * 3600;
    const std::int64_t serviceDay = Clock::FromLocal({2026, 5, 7, 13, 30});

    GameDay() {
        server.Get("/rest/api3.do", [this](const httplib::Request&, httplib::Response& response) {
            while (holding) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            response.set_content(R"({"data":{"t":")" + std::to_string(serviceDay) + R"("}})",
                                 "application/json");
        });
    }
    ~GameDay() override { holding = false; }

    bool AwaitClock() {
        return AwaitNetwork(player->run, [] { return TimeManage::Instance()->IsSet(); });
    }
    static std::map<int, int> Restocks() {
        return GameUtil::GetUserLocalStorageItem<std::map<int, int>>("time");
    }

    // Held from the start, so a test can look at the game before its day is known.
    std::atomic<bool> holding = true;
    TestServer server;
    ScopedSetting address{"PELZORA_TIME_URL", server.Start()};
    // Made by the test once the address is set, and declared last so that the run ends before the
    // server does.
    std::optional<TestPlayer> player;
};

TEST_F(GameDay, TasksAndShopsKeepTheServicesDayWhateverTheDevice) {
    player.emplace(TestPlayer::Tables{}, engine::RunOptions{.virtualClockMs = serviceDay});
    EXPECT_EQ(player->TaskCount(TaskType::login), 0) << "the login waits for the game's day";
    EXPECT_TRUE(ServerHelp::GetShopData().empty()) << "and so does the first stock";
    holding = false;
    ASSERT_TRUE(AwaitClock());
    EXPECT_EQ(player->TaskCount(TaskType::login), 1);
    // Called for its effect: with the clock set it makes the first stock and saves the record that
    // Restocks reads.
    ServerHelp::GetShopData();
    const std::map<int, int> restocks = Restocks();
    ASSERT_FALSE(restocks.empty());

    // The device reads 8 and then 9 May while the service stays on 7 May. The login count goes on
    // to 2 and 3 instead of starting again at 1, and an unchanged record means no new stock.
    for (int day = 1; day <= 2; ++day) {
        player->Restart(kDaySeconds);
        ASSERT_TRUE(AwaitClock());
        EXPECT_EQ(player->TaskCount(TaskType::login), 1 + day);
        ServerHelp::GetShopData();
        EXPECT_EQ(Restocks(), restocks);
    }
}

TEST(GameClock, DaysAreThoseOfTheLocalCalendar) {
    // POSIX counts west as positive, so this is UTC+8. It has to stand before the next line, where
    // FromLocal turns a local date into the run's start.
    const ScopedSetting zone("TZ", "CST-8");
    TestRun run({.virtualClockMs = Clock::FromLocal({2026, 5, 7, 0, 1})});
    const TimeManage& clock = *TimeManage::Instance();

    // Dates count, not hours: 23:59 today is 23 h 58 min away and the same day, 23:59 yesterday is
    // two minutes away and another.
    EXPECT_TRUE(clock.IsSameDay(Clock::FromLocal({2026, 5, 7, 23, 59})));
    EXPECT_FALSE(clock.IsSameDay(Clock::FromLocal({2026, 5, 6, 23, 59})));
    EXPECT_FALSE(clock.IsSameDay(Clock::FromLocal({2025, 5, 7, 0, 1})));
    EXPECT_EQ(clock.GetDaysToNowString(0), "");
    EXPECT_EQ(clock.GetDaysToNowString(GameTime()), "今天");
    EXPECT_EQ(clock.GetDaysToNowString(Clock::FromLocal({2026, 5, 6, 15})), "昨天");
    // 3 May 15:00 is 3 days and 9 h before, though four dates back, and reads as 3, so whole days
    // of 24 h are counted here. The last case, over 2300 days, stops at 999.
    EXPECT_EQ(clock.GetDaysToNowString(Clock::FromLocal({2026, 5, 3, 15})), "3天前");
    EXPECT_EQ(clock.GetDaysToNowString(Clock::FromLocal({2020, 1, 1})), "999天前");
}

TEST(GameClock, IsNotMadeAgainOnceDestroyed) {
    TestRun run;
    EXPECT_EQ(TimeManage::Instance()->GetNode()->Name(), "SingletonGO");
    SingletonHost::Instance()->Destroy();
    run.Frames();
    // Null rather than a new clock, so code that may run this late has to check for it.
    EXPECT_EQ(TimeManage::Instance(), nullptr);
}

struct Energy : testing::Test {
    TestPlayer player{{
        {"CfgGameConfig",
         R"({"DataInfo": [{"ID": 103, "Data": 50}, {"ID": 110, "Data": 10}, {"ID": 504, "Data": 300},
            {"ID": 505, "Data": 100}, {"ID": 506, "Data": 100}]})"},
        {"CfgSportsEnergy", R"({"DataInfo": [{"ID": 1, "LimitValue": 10}, {"ID": 2, "LimitValue": 12}]})"},
    }};

    // The step adds no time of its own, so the gap Recover sees is the one given.
    void RecoverAfter(double seconds) {
        Clock::Skip(seconds);
        player.run.Step(0);
        ServerHelp::GetEnergyManage().Recover();
    }
};

TEST_F(Energy, APointComesOnceMoreThanItsIntervalHasPassed) {
    EventLog events{EventDef::UpdateUserInfo};
    // Sets the first stamp, from which the 300 s are counted.
    RecoverAfter(0);
    RecoverAfter(300);
    EXPECT_EQ(player.Info().Energy, 50);
    EXPECT_EQ(events.Take().size(), 0u);

    // Now 599 s after the stamp: one point is due, and the stamp moves to the present, so the
    // other 299 s are not carried over.
    RecoverAfter(299);
    EXPECT_EQ(player.Info().Energy, 51);
    EXPECT_EQ(events.Take().size(), 1u);
    EXPECT_EQ(GameUtil::GetUserLocalStorageItem<std::int64_t>("recordTime1"), Clock::NowMs());
}

// As after a device clock set a year ahead and back, or one wrong reply of the time service.
TEST_F(Energy, AStampAheadOfTheClockCountsAsNow) {
    RecoverAfter(0);
    player.SetAmount(ItemId::Energy, 10);
    const std::int64_t yearAhead = Clock::NowMs() + 365LL * 24 * 3600 * 1000;
    GameUtil::SetUserLocalStorageItem("recordTime1", yearAhead);
    GameUtil::SetUserLocalStorageItem("recordTime2", yearAhead);
    // Left a year ahead, the stamps would make the time passed negative and hold recovery back
    // until the clock caught up.
    RecoverAfter(1);
    EXPECT_EQ(GameUtil::GetUserLocalStorageItem<std::int64_t>("recordTime1"), Clock::NowMs());
    EXPECT_EQ(GameUtil::GetUserLocalStorageItem<std::int64_t>("recordTime2"), Clock::NowMs());

    // 7200 s at 300 s a point give 24, and 10 + 24 stays below the cap of 100.
    RecoverAfter(2 * 3600);
    EXPECT_EQ(player.Info().Energy, 34);
}

TEST_F(Energy, TimeAwayAndTimeAtTheCapBothCount) {
    player.SetAmount(ItemId::Energy, 97);
    player.run.Frames();
    // 1200 s away are worth 4 points, and 97 + 4 stops at the cap of 100.
    player.Restart(20 * 60);
    player.run.Frames();
    EXPECT_EQ(player.Info().Energy, 100);
    EXPECT_EQ(player.Info().SportEnergy, 10);

    // The talent lifts the cap from 10 to 12. Two points within 1.1 s cannot come from that wait,
    // so the time spent at the old cap is what pays them.
    player.RaiseTalent(TalentId::Tineng, 2);
    player.run.Wait(1.1f);
    EXPECT_EQ(player.Info().SportEnergy, 12);
}

TEST_F(Energy, TheTickComesEverySecondButOnlyAfterLogin) {
    int ticks = 0;
    ServerHelp::Hooks().onlineTick = [&] { ++ticks; };
    player.run.Wait(2.5f);
    // Three in 2.5 s, as the first does not wait for a whole second.
    EXPECT_EQ(ticks, 3);

    // Restarts the run without the login that player.Restart() makes. The hook is set again so
    // that a stray tick would be counted.
    player.run.Restart();
    ServerHelp::Hooks().onlineTick = [&] { ++ticks; };
    TimeManage::Instance()->Init();
    player.run.Wait(2);
    EXPECT_EQ(ticks, 3);
}

}  // namespace
