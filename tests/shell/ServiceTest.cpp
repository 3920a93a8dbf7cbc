/*
 * Runs the game against an HTTP server on loopback and a fake advert kit, and checks which
 * requests leave, how they are signed, and how videos are loaded, shown and paid for. The server's
 * handler appends requests to a list under a mutex; Take polls that list and removes its match, so
 * the next Take finds a later one. The reply to the config request decides whether adverts start,
 * and tests call the kit's stored listeners by hand to play load and close events. The offline
 * test uses no server and expects no web address in the log.
 */
#include "engine/core/Clock.h"
#include "engine/core/Md5.h"
#include "kits/Kits.h"
#include "shell/ShellFixture.h"
#include "shell/advert/ModuleAD.h"
#include "shell/report/VoskSdk.h"
#include "support/engine/ScopedSetting.h"
#include "support/engine/TestServer.h"

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

namespace {

constexpr char kKey[] = "0123456789abcdef0123456789abcdef";
// Of the two video units the first is the one to be loaded, so "unit-7" is expected and "other" is
// passed over.
constexpr char kConfig[] = R"({"code":1,"data":{"ad_position":{"video":[{"id":"unit-7"},{"id":"other"}]}}})";

// The maker's service on loopback, set up before the game starts.
struct Service {
    Service() {
        const auto record = [this](const httplib::Request& request, httplib::Response& response) {
            // The handler runs on a thread of the server, so the lock guards both `requests` and
            // `config`, which a test may swap. Recording and answering happen under the same lock.
            const std::scoped_lock held(mutex);
            requests.push_back(request);
            if (request.path == "/game/config") response.body = config;
        };
        server.Get(".*", record).Post(".*", record);
        // The address is known only once the server has started, which is why `address` is an
        // optional filled in last.
        address.emplace("PELZORA_SERVICE_URL", server.Start());
    }

    // Waits, in real time, for a request that has `part` in its address, and takes it.
    httplib::Request Take(std::string_view part) {
        // 5000 tries of 2 ms give about ten seconds before it throws. The lock is taken after the
        // sleep, so the handler can get in between tries.
        for (int tries = 0; tries < 5000; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            const std::scoped_lock held(mutex);
            for (auto request = requests.begin(); request != requests.end(); ++request) {
                // The target is still encoded, so callers search for text such as 1003%22, where
                // the encoded quote marks the end of the id.
                if (request->target.find(part) == std::string::npos) continue;
                // Copied first, because erase destroys the element the iterator points to.
                const httplib::Request taken = *request;
                requests.erase(request);
                return taken;
            }
        }
        throw std::runtime_error("no request for " + std::string(part));
    }

    // The mutex, list and reply are declared before the server and so outlive it; its handler uses
    // all three.
    std::mutex mutex;
    std::vector<httplib::Request> requests;
    std::string config = kConfig;
    TestServer server;
    std::optional<ScopedSetting> address;
    ScopedSetting key{"PELZORA_SIGN_KEY", kKey};
};

// Answers only when the test calls a listener.
struct FakeAdvertKit : AdvertKit {
    void Init(const std::string&, const std::string&) override { ++inits; }
    void Load(const std::string& unit, const std::string& user, bool, LoadListener listener) override {
        loads.push_back(unit + " for " + user);
        // A further Load replaces the stored listener, so a test always calls the latest one.
        loading = std::move(listener);
    }
    void Show(Video, ShowListener listener) override { showing = std::move(listener); }
    void ShowNotice(const std::string& text) override { notices.push_back(text); }

    int inits = 0;
    std::vector<std::string> loads, notices;
    LoadListener loading;
    ShowListener showing;
};

// Service has to be the first base: its server and settings are then up before ShellFixture builds
// the game, and are taken down after it.
struct ServiceTest : Service, ShellFixture {
    ServiceTest() {
        // A space, a plus and a non-ASCII character make the plain id differ from its encoded
        // form, a+b%2B%E6%B5%B7.
        GameUtil::SetLocalStorageItem(LoginKeys::kOpenId, std::string("a b+海"));
        Kits::Instance().advert.reset(adverts);
    }

    void AwaitAdverts() {
        ASSERT_TRUE(game.WaitFor(
            [&] {
                // The server answers in real time while WaitFor advances the game, so each check
                // sleeps a little to let the reply arrive.
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                return adverts->inits > 0;
            },
            60));
    }

    void ShowVideo() {
        Module<ModuleAD>().ShowVideoRewardAd([this] { ++rewards; }, 12);
    }

    FakeAdvertKit* adverts = new FakeAdvertKit;
    int rewards = 0;
    Log::Capture log;
};

TEST_F(ServiceTest, ALoginSendsItsReportsSignedOverThePlainOpenId) {
    EnterHome();
    EXPECT_EQ(Take("1003%22").get_param_value("event_params"), R"({"id":"1003","openid":null})");
    EXPECT_THAT(Take("1002%22").target, HasSubstr(R"(%22openid%22:%22a+b%2B%E6%B5%B7%22)"));
    EXPECT_EQ(Take("1004%22").get_param_value("event_name"), "event");

    const httplib::Request report = Take("openid_report");
    const std::string time = report.get_param_value("time");
    // The signature is the MD5 of the plain query text with the key appended. The address carries
    // the encoded open id instead, and channel_identify and device stay outside the signed text.
    const std::string sign = engine::Md5Hex("game_identify=qrmvdeso&openid=a b+海&time=" + time + kKey);
    EXPECT_EQ(report.target, "/game/openid_report?game_identify=qrmvdeso&openid=a+b%2B%E6%B5%B7&time=" +
                                 time + "&sign=" + sign + "&channel_identify=&device=");
    EXPECT_NEAR(std::stoll(time), engine::Clock::NowMs() / 1000, 2);
    EXPECT_EQ(Take("config").target, "/game/config?game_identify=qrmvdeso&time=" + time);
    EXPECT_FALSE(log.Has(Log::Level::Info, kKey));

    // The online report covers one minute: none is logged after a wait of 57 s, exactly one after
    // 30 s more, and its logout_time is login_time plus 60.
    game.Wait(57);
    EXPECT_FALSE(log.Has(Log::Level::Info, "online_time"));
    game.Wait(30);
    EXPECT_EQ(log.Count(Log::Level::Info, "online_time"), 1);
    // The doubled braces survive the first format as {}, which is then filled twice: with the
    // encoded id for the address and the plain id for the signature.
    const std::string span =
        fmt::format("game_identify=qrmvdeso&login_time={0}&logout_time={1}&openid={{}}&time={1}", time,
                    std::stoll(time) + 60);
    EXPECT_EQ(Take("online_time").target,
              "/game/online_time?" + fmt::format(fmt::runtime(span), "a+b%2B%E6%B5%B7") +
                  "&sign=" + engine::Md5Hex(fmt::format(fmt::runtime(span), "a b+海") + kKey));
}

TEST_F(ServiceTest, OnlyAGoodConfigurationStartsTheAdverts) {
    // Each reply falls short in one way: empty, not JSON, not an object, a code given as text, no
    // data, no video unit, or code 0 beside a usable unit.
    for (const char* reply : {"", "<html>", "[1]", R"({"code":"1"})", R"({"code":1})",
                              R"({"code":1,"data":{"ad_position":{"video":[]}}})",
                              R"({"code":0,"data":{"ad_position":{"video":[{"id":"unit"}]}}})"}) {
        VoskSdk::Instance().ParamConfig(reply);
    }
    // Without adverts a request to show one does nothing at all: no notice, no report.
    ShowVideo();
    EXPECT_EQ(adverts->inits, 0);
    EXPECT_EQ(adverts->rewardUnitId, "");
    EXPECT_THAT(adverts->notices, IsEmpty());
    EXPECT_FALSE(log.Has(Log::Level::Info, "event_name=video"));

    EnterHome();
    AwaitAdverts();
    EXPECT_THAT(adverts->loads, ElementsAre("unit-7 for a b+海"));
}

TEST_F(ServiceTest, AHugeReplyIsDroppedUnread) {
    // The reply begins with a usable configuration and is padded with 1,048,576 blanks, so its
    // size is the only ground for dropping it.
    config = kConfig + std::string(1 << 20, ' ');
    EnterHome();
    // The handler records the request and copies the reply under one lock, so once Take returns,
    // the swap below can no longer change the first answer.
    Take("config");
    {
        const std::scoped_lock held(mutex);
        config = kConfig;
    }
    VoskSdk::Instance().ReqGetConfig();
    AwaitAdverts();
    for (const auto& line : log.Lines()) EXPECT_LT(line.text.size(), 10'000u);
}

TEST_F(ServiceTest, AClosedVideoPaysAMomentLaterEvenIfTheAdvertsWereRestartedMeanwhile) {
    VoskSdk::Instance().ParamConfig(kConfig);
    adverts->loading.onCached();
    ShowVideo();
    EXPECT_EQ(Take("video").get_param_value("event_params"), R"({"id":"12","openid":null,"finish":"0"})");
    // The new configuration arrives while the video is showing. It causes the second load, yet the
    // listener of the running video has to stay valid.
    VoskSdk::Instance().ParamConfig(kConfig);

    adverts->showing.onOther("skipped");
    adverts->showing.onClosed();
    EXPECT_EQ(Take("video").get_param_value("event_params"), R"({"id":"112","openid":null,"finish":"1"})");
    // After 0.25 s the reward is still unpaid and the loads stand at 2; a second later they are at
    // 1 and 3.
    game.Wait(0.25f);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(adverts->loads.size(), 2u);
    game.Wait(1);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(adverts->loads.size(), 3u);
}

TEST_F(ServiceTest, AFailedLoadIsTriedThreeMoreTimesAndThenOnlyWhenThePlayerAsks) {
    VoskSdk::Instance().ParamConfig(kConfig);
    ShowVideo();
    EXPECT_EQ(adverts->loads.size(), 1u) << "a load is under way already";
    // A failure may call Load at once and so overwrite `loading`; calling a copy keeps the running
    // listener alive. The first load and three retries make 4, and the fourth failure adds none.
    for (int i = 0; i < 4; ++i) AdvertKit::LoadListener(adverts->loading).onFailed(20001, "no fill");
    EXPECT_EQ(adverts->loads.size(), 4u);

    // With the retries used up, this request starts the fifth load. Both requests so far met no
    // cached video, hence two notices, two reports and no reward.
    ShowVideo();
    game.Wait(1);
    EXPECT_EQ(adverts->loads.size(), 5u);
    EXPECT_THAT(adverts->notices,
                ElementsAre("广告暂未准备好，请稍候再试。", "广告暂未准备好，请稍候再试。"));
    EXPECT_EQ(log.Count(Log::Level::Info, R"("finish":"0")"), 2);
    EXPECT_EQ(rewards, 0);
}

using Offline = ShellFixture;

TEST_F(Offline, NothingLeavesTheMachineAndThePlaceholderCardPaysTheReward) {
    const Log::Capture log;
    EnterHome();
    int rewards = 0;
    // Two views in a row show that the card can be used again and that each closing pays once.
    for (int view = 1; view <= 2; ++view) {
        Module<ModuleAD>().ShowVideoRewardAd([&] { ++rewards; }, 4);
        game.Tap("UIAdvertPlaceholder/BtnClose");
        game.Wait(0.5f);
        EXPECT_EQ(rewards, view);
    }
    EXPECT_TRUE(log.Has(Log::Level::Info, "file://"));
    EXPECT_FALSE(log.Has(Log::Level::Info, "http://") || log.Has(Log::Level::Info, "https://"));
}

}  // namespace
