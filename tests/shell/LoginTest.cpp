/*
 * Drives the started game through its title screen: the percent count, the consent gate, the
 * login, the anti-addiction answer and the entry into the home screen. Tests that steer the
 * outcome swap in fake kits, where the login result is ready-made and the rules answer is held
 * back until the test gives it. What follows is read from the node tree, the captured log and
 * ModuleLogin's userInfo. The fakes have to be in place before the start button is pressed.
 */
#include <filesystem>
#include <set>

#include "data/config/Tables.h"
#include "data/rules/ServerHelp.h"
#include "engine/core/Jobs.h"
#include "engine/net/Url.h"
#include "engine/platform/Browser.h"
#include "kits/Kits.h"
#include "shell/ShellFixture.h"
#include "shell/login/ModuleLogin.h"
#include "shell/login/UILogin.h"
#include "shell/login/UIPrivacy.h"
#include "support/engine/ScopedSetting.h"

using engine::Future;
using Log::Level;

namespace {

constexpr char kToken[] = "a-very-secret-token";

// Wraps a ready result or a TapException in a job, so the caller gets it through a Future. Both
// arguments are captured by copy, so a later change to the fake's `failure` affects later calls
// only.
template <class T>
Future<KitAnswer<T>> Answer(T value, std::optional<int> failure) {
    return engine::Jobs::Run([=]() -> KitAnswer<T> {
        if (failure) return std::make_exception_ptr(TapException(*failure, "refused"));
        return value;
    });
}

struct FakeLoginKit : LoginKit {
    void Init(const std::string&) override { ++inits; }
    Future<KitAnswer<AccessToken>> Login() override {
        ++logins;
        return Answer(AccessToken{kToken}, failure);
    }
    Future<KitAnswer<LoginProfile>> FetchProfile() override {
        return Answer(LoginProfile{"id-1", "小海"}, failure);
    }
    bool Keep(const std::string&) override { return true; }

    std::optional<int> failure;
    int inits = 0, logins = 0;
};

// Answers only when the test calls `answer`.
struct FakeAntiAddictionKit : AntiAddictionKit {
    void Init(const AntiAddictionConfig&, Callback callback) override { answer = std::move(callback); }
    // One entry per call, so the length of the list tells how often the rules check was begun.
    void Startup(const std::string& user) override { users.push_back(user); }
    void EnterGame() override {}

    Callback answer;
    std::vector<std::string> users;
};

struct LoginTest : ShellFixture {
    // reset makes Kits the owner of both fakes; `login` and `rules` only observe them and must not
    // be deleted here.
    void UseFakeKits() {
        Kits::Instance().login.reset(login = new FakeLoginKit);
        Kits::Instance().antiAddiction.reset(rules = new FakeAntiAddictionKit);
    }

    FakeLoginKit* login = nullptr;
    FakeAntiAddictionKit* rules = nullptr;
    Log::Capture log;
};

TEST_F(LoginTest, CountsInFivesAndHasLoadedBeforeItGetsToAHundred) {
    // Runs through 5, 10 and so on to 95, and each value has to turn up within 0.07 s, so the
    // count can neither skip a step nor stall. The start button must stay away all the while.
    for (int percent = 5; percent < 100; percent += 5) {
        EXPECT_TRUE(game.WaitFor([&] { return TextAt("TxtPro") == fmt::format("{}%", percent); }, 0.07f))
            << percent;
        EXPECT_FALSE(Driver::Find("UILogin/Button"));
    }
    EXPECT_TRUE(log.Has(Level::Info, "iswork is finish"));
    // Loading has finished by 95%, and no handle to the config bundle is left by then.
    EXPECT_FALSE(ResMgr::GetAssetBundle("config"));
    game.Until("UILogin/Button", 0.07f);
    EXPECT_TRUE(UIMgr::getUI<UILogin>()->IsLoadingFinish());
}

// Links all of the built content except one bundle into a temporary folder, so that just this one
// fails to load. The count still reaches 100%, but the button is withheld.
TEST(StartUp, ABundleThatCannotBeLoadedIsNamedAndKeepsTheStartButtonAway) {
    namespace fs = std::filesystem;
    // Declared before the game and so destroyed after it, since the game uses this folder as its
    // content.
    const engine::TempFolder content;
    for (const auto& entry : fs::directory_iterator(engine::Paths::BuiltContent())) {
        const fs::path name = entry.path().filename();
        if (name != "effect_weight") fs::create_symlink(entry.path(), content.Path() / name);
    }
    // Capturing begins before the game is built, so errors from its very start are caught too.
    const Log::Capture log;
    Driver game({.contentFolder = content.Path()});
    game.Wait(3);
    EXPECT_TRUE(log.Has(Level::Error, "effect_weight"));
    EXPECT_EQ(Driver::TextOf(game.Until("TxtPro")), "100%");
    EXPECT_FALSE(Driver::Find("UILogin/Button"));
}

TEST_F(LoginTest, ATapThatBeatsTheConsentScreenDoesNotLogIn) {
    game.Until("UILogin/Button");
    // The fixture has stored consent as 1. Taking it back once the button is up makes the tap open
    // UIPrivacy instead of logging in.
    GameUtil::SetLocalStorageItem(LoginKeys::kConsent, 0);
    PressStart();
    EXPECT_TRUE(Driver::Find("UIPrivacy"));
    EXPECT_EQ(Module<ModuleLogin>().userInfo, nullptr);
}

TEST_F(LoginTest, TheStartButtonWorksAgainAfterACancelAndAfterARefusal) {
    UseFakeKits();
    login->failure = TapException::kCancelled;
    PressStart();
    EXPECT_TRUE(log.Has(Level::Info, "encounter exception:80002 message:refused"));
    EXPECT_TRUE(log.Has(Level::Info, "登录取消"));
    // A cancelled login surfaces as exactly one unhandled error, beside the two info lines.
    EXPECT_EQ(log.Count(Level::Unhandled), 1);
    EXPECT_THAT(rules->users, testing::IsEmpty());

    login->failure.reset();
    PressStart();
    // This press falls while the rules answer is still outstanding and must not begin another
    // check, so `users` holds "id-1" once.
    PressStart();
    EXPECT_THAT(rules->users, testing::ElementsAre("id-1"));
    EXPECT_TRUE(log.Has(Level::Info, "TapTap 登录成功 accessToken"));
    // The success is logged, but the token itself must not appear in the info lines.
    EXPECT_FALSE(log.Has(Level::Info, kToken));

    // An answer that refuses play leaves no userInfo. The next press begins a new check, so
    // `users` grows from one to two, while `logins` stays at 2: one cancelled, one successful.
    rules->answer(1030, "not at this hour");
    EXPECT_EQ(Module<ModuleLogin>().userInfo, nullptr);
    PressStart();
    EXPECT_EQ(rules->users.size(), 2u);
    EXPECT_EQ(login->logins, 2) << "the stored open id spares a third";
    EXPECT_EQ(login->inits, 1);
}

TEST_F(LoginTest, TheTitleLingersHalfASecondAndASecondLoginChangesNothing) {
    UseFakeKits();
    PressStart();
    rules->answer(AntiAddictionKit::kMayPlay, "");
    // The waits add up to 0.45 s and then 0.55 s, which brackets the half second for which title
    // and home are open together.
    game.Wait(0.45f);
    EXPECT_TRUE(Driver::Find("UIHome") && UIMgr::IsOpen<UILogin>());
    game.Wait(0.1f);
    EXPECT_FALSE(UIMgr::IsOpen<UILogin>());

    // Copied by value, so that a change made by the second answer shows up against it.
    const UserInfo before = *Module<ModuleLogin>().userInfo;
    const size_t stacks = ServerHelp::GetItemsByPlayerId(before.ID).size();
    // With UIHome closed by hand, a second entry into the stage would open it again and fail the
    // check below.
    UIMgr::Close("UIHome");
    rules->answer(AntiAddictionKit::kMayPlay, "");
    game.Wait(2);
    EXPECT_FALSE(Driver::Find("UIHome")) << "the stage was entered again";
    EXPECT_EQ(Module<ModuleLogin>().userInfo->ID, before.ID);
    EXPECT_EQ(Module<ModuleLogin>().userInfo->Coin, before.Coin);
    EXPECT_EQ(ServerHelp::GetItemsByPlayerId(before.ID).size(), stacks);
    EXPECT_EQ(log.Count(Level::Error) + log.Count(Level::Unhandled), 0);
}

TEST_F(LoginTest, TheLocalProfileFindsItsPlayerAgainEvenWithoutTheStoredOpenId) {
    EnterHome();
    const std::string player = Module<ModuleLogin>().userInfo->ID;
    // Emptying the open id before the restart shows that the player is found by something other
    // than this stored value.
    GameUtil::SetLocalStorageItem(LoginKeys::kOpenId, std::string());
    game.Restart(100);
    EnterHome();
    EXPECT_EQ(Module<ModuleLogin>().userInfo->ID, player);
}

TEST_F(LoginTest, ThePolicyLinksOpenTheShippedPagesOrTheMakersHost) {
    game.Until("UILogin/Button");
    UIMgr::Open<UIPrivacy>();
    game.Tap("BtnPrivacy");
    game.Tap("BtnUser");
    // The setting holds from here to the end of the test, so the first two taps resolve to local
    // pages and only the third goes to the host.
    const ScopedSetting host("PELZORA_WEB_URL", "http://maker.test");
    game.Tap("BtnUser");

    const auto& opened = engine::Browser::Opened();
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_THAT(engine::ReadFile(engine::Url::ToPath(opened[0])).value_or(""),
                testing::HasSubstr("<h1>隐私政策"));
    EXPECT_THAT(engine::ReadFile(engine::Url::ToPath(opened[1])).value_or(""),
                testing::HasSubstr("<h1>用户协议"));
    // The page name 用户协议 in percent-encoded UTF-8, three bytes to a character: 用 becomes
    // %E7%94%A8.
    EXPECT_EQ(opened[2], "http://maker.test/%E7%94%A8%E6%88%B7%E5%8D%8F%E8%AE%AE.html");
    EXPECT_FALSE(game.Find("UIToast"));
}

TEST(PolicyLinks, WithoutABrowserATipSaysWhereThePageCanBeRead) {
    Driver game(engine::RunOptions{.browser = false});
    game.Until("UILogin/Button");
    UIMgr::Open<UIPrivacy>();
    const ScopedSetting host("PELZORA_WEB_URL", "http://maker.test");
    game.Tap("BtnPrivacy");
    // The tip is meant for reading, so the address appears in plain characters here, not
    // percent-encoded.
    EXPECT_THAT(
        Driver::TextOf(game.Until("UIToast/TextDesc")),
        testing::AllOf(testing::HasSubstr("浏览器"), testing::HasSubstr("http://maker.test/隐私政策.html")));
    game.Tap("UIToast/BtnYes");
    game.Gone("UIToast");
    EXPECT_TRUE(game.Find("UIPrivacy"));
}

TEST(ShownWeight, IsCutToOneDecimalButNeverHidesASmallFraction) {
    for (const auto& [weight, shown] :
         {std::pair{200.0, 200.0f}, {198.05, 198.1f}, {198.0, 198.0f}, {198.866, 198.8f}, {150.19, 150.1f}}) {
        EXPECT_EQ(ModuleLogin::ShownWeight(weight), shown) << weight;
    }
}

TEST_F(LoginTest, RandomNamesUseEveryRowButTheLast) {
    game.Until("UILogin/Button");
    const auto surnames = Kestrel::Config::GetDataInfo<StaticConfig::CfgSurname>();
    const auto names = Kestrel::Config::GetDataInfo<StaticConfig::CfgName>();
    std::set<std::string> allowed, drawn;
    for (const auto& surname : surnames.first(surnames.size() - 1)) {
        for (const auto& name : names.first(names.size() - 1)) allowed.insert(surname.Surname + name.Name);
    }
    // Twenty draws for each allowed name: if the draw is even, a given name is missed with a
    // chance of about e^-20, so a gap points to the drawing and not to bad luck. The equality also
    // fails if a last row is ever used.
    for (size_t i = 0; i < allowed.size() * 20; ++i) drawn.insert(Module<ModuleLogin>().GetRandomName());
    EXPECT_EQ(drawn, allowed);
}

TEST_F(LoginTest, APlayerWithoutClothesIsDrawnInTheFirst) {
    EnterHome();
    ModuleLogin& module = Module<ModuleLogin>();
    module.userInfo->ClothId = 0;
    ASSERT_NE(module.GetPlayerDrawCfgByType(2), nullptr);
    EXPECT_EQ(module.GetPlayerDrawCfgByType(2)->Order, 2);
    // The lookup is not a pure read: it turns a ClothId of 0 into 1 and stores that in userInfo.
    EXPECT_EQ(module.userInfo->ClothId, 1);
    EXPECT_EQ(module.GetPlayerDrawCfgByType(999), nullptr);
}

}  // namespace
