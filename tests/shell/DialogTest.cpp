/*
 * Opens the game's common dialogs over the home screen and checks their text, size, position and
 * the moment they go. It also covers the rows of the item source dialog, screens loaded by name,
 * the order in which closing screens give music back, and the size of the UI on other displays.
 * The tests share a fixture that has already entered home, except the last, which starts a game of
 * its own for each display.
 */
#include "data/config/Tables.h"
#include "shell/ShellFixture.h"
#include "shell/UIUtil.h"
#include "shell/dialogs/BareScreens.h"
#include "shell/dialogs/UIAlert.h"
#include "shell/dialogs/UIGetItemWay.h"
#include "shell/dialogs/UIIntroduction.h"
#include "shell/dialogs/UIMessageBox.h"
#include "shell/dialogs/UIToast.h"
#include "shell/login/ModuleLogin.h"
#include "shell/sound/AudioManager.h"
#include "shell/sound/ModuleSound.h"

namespace {

struct DialogTest : ShellFixture {
    DialogTest() { EnterHome(); }
};

TEST_F(DialogTest, AnAlertClosesBeforeItsActionAndAToastAfter) {
    int cancelled = 0;
    const AlertData second{.Tips = "no such key", .OnCancelCalback = [&] { ++cancelled; }};
    UIMgr::Open<UIAlert>(
        AlertData{.Tips = "fight_desc", .OnSureCalback = [&] { UIMgr::Open<UIAlert>(second); }});
    EXPECT_EQ(TextAt("UIAlert/TxtDes"), GameUtil::GetCfgString("fight_desc"));
    game.Tap("UIAlert/BtnSure");
    EXPECT_EQ(TextAt("UIAlert/TxtDes"), "no such key");
    game.Tap("UIAlert/BtnClose");
    EXPECT_EQ(cancelled, 1);

    bool wasOpen = false;
    // A toast runs its action while it is still open, the reverse of the alert. With two buttons
    // the confirming one stands right of the middle, and alone it stands at 0.
    Toast::Show(ToastType::OKAndCancel, "两个", {}, [&] { wasOpen = UIMgr::IsOpen<UIToast>(); });
    EXPECT_GT(game.Until("UIToast/BtnYes")->LocalPosition().x, 0);
    game.Tap("UIToast/BtnNo");
    EXPECT_TRUE(wasOpen);
    game.Gone("UIToast");
    Toast::Show(ToastType::OK, "一个");
    EXPECT_EQ(game.Until("UIToast/BtnYes")->LocalPosition().x, 0);
    EXPECT_FALSE(Driver::Find("UIToast/BtnNo"));
}

TEST_F(DialogTest, TheHelpPanelFitsItsTextAndComesBackWhileItIsClosing) {
    UIMgr::Open<UIIntroduction>("no such key");
    EXPECT_EQ(TextAt("UIIntroduction/TxtDes"), "");
    // The panel does not shrink below this height, even with no text at all.
    EXPECT_EQ(game.Until("UIIntroduction/ImgBg")->Height(), 427);
    game.Tap("UIIntroduction/BtnClose");
    // The closing is still under way when the panel is opened again, so the old close must not
    // take the new text with it.
    game.Wait(0.3f);

    // With 0 as second argument the string itself is shown, not looked up as a key. Its 23 lines
    // make the panel outgrow its minimum height.
    UIMgr::Open<UIIntroduction>(std::string(22, '\n') + "end", 0);
    game.Wait(1);
    const Node* panel = game.Until("UIIntroduction/ImgBg", 0);
    EXPECT_FLOAT_EQ(panel->Height(), panel->GetComponent<Text>("TxtDes")->PreferredHeight() + 240);
    // The bottom of the UI lies at -667, half of 1334, and the panel is kept 10 above it.
    EXPECT_NEAR(panel->WorldRect().min.y, -667 + 10, 0.01);
}

TEST_F(DialogTest, AMessageIsSizedByItsCharactersAndGoesByItself) {
    MessageBox::Show("一二三四五六七八九十");
    // Ten characters at 30 each give 300. Counting UTF-8 bytes would give three times that. The
    // background adds 100 to the width and 60 to the height.
    EXPECT_EQ(game.Until("UIMessageBox/Text")->Size(), (Vec2{300, 60}));
    EXPECT_EQ(game.Until("UIMessageBox/Image")->Size(), (Vec2{400, 120}));
    game.Wait(2.9f);
    EXPECT_TRUE(UIMgr::IsOpen<UIMessageBox>());
    game.Gone("UIMessageBox", 0.2f);
}

TEST_F(DialogTest, TipsFloatUpSideBySideAndAreDestroyed) {
    UIUtil::ShowTips("一");
    const Ref first = game.Until("BoxTips", 0);
    game.Wait(0.4f);
    UIUtil::ShowTips("二");
    game.Wait(0.25f);
    // The first tip is 0.65 s old and has risen by about 100. A tenth of a second later it is
    // destroyed, while the second, 0.4 s younger, is still shown.
    EXPECT_NEAR(first->LocalPosition().y, 100, 2);
    game.Wait(0.1f);
    EXPECT_TRUE(first.Expired());
    EXPECT_EQ(TextAt("BoxTips"), "二");
}

TEST_F(DialogTest, ItemSourcesKeepTheirPlacesAndWhatIsMissingIsLeftOut) {
    using namespace StaticConfig;
    // The const is cast away to rewrite the row's source list in place, so the dialog reads each
    // case from the table itself.
    auto& item = const_cast<CfgItemTypeItem&>(*Kestrel::Config::GetItem<CfgItemType>(3001));
    const auto rowsFor = [&](int id) {
        // The dialog is closed first so that each call starts it afresh with its own item.
        UIMgr::Close<UIGetItemWay>();
        UIMgr::Open<UIGetItemWay>(id);
        std::vector<float> rows;
        for (const Node* row : game.Until("UIGetItemWay/Ways")->Children()) {
            if (row->IsActive() && row->Name() == "ShopItem") rows.push_back(row->LocalPosition().y);
        }
        EXPECT_EQ(Driver::Find("TxtNoWay") != nullptr, rows.empty());
        return rows;
    };
    const std::pair<const char*, std::vector<float>> cases[] = {
        {"1;;4", {100, -160}}, {"1;2;4", {100, -30, -160}}, {"", {}}, {"x;999;", {}}, {"2;4", {100, -30}}};
    for (const auto& [sources, rows] : cases) {
        item.GetWayType = sources;
        EXPECT_EQ(rowsFor(item.ID), rows) << sources;
    }
    EXPECT_EQ(TextAt("UIGetItemWay/IconName"), item.Name);
    EXPECT_THAT(rowsFor(424242), testing::IsEmpty());
    EXPECT_EQ(TextAt("UIGetItemWay/IconName"), "");

    rowsFor(item.ID);
    // The last case, "2;4", is still in force, so the second button belongs to source 4, which
    // leads to the shop.
    game.Tap("UIGetItemWay/BtnGo[1]");
    game.Until("UIShop");
}

TEST_F(DialogTest, ScreensWithoutARowComeFromTheBundlesNamedLikeThem) {
    UIMgr::Open<UIItemNpc>();
    UIMgr::Open<UIRoot>();
    UIMgr::Open<UITest>();
    game.Until("Common/UIRoot");
    game.Until("UIItemNpc/Button");
    game.Until("UITest");

    // A rank-up marked as waiting is shown once the other screens have closed, and goes without a
    // tap.
    Module<ModuleLogin>().IsRankUpWaitOpen = true;
    for (const char* screen : {"UIItemNpc", "UIRoot", "UITest"}) UIMgr::Close(screen);
    game.Until("UIRankUp");
    game.Gone("UIRankUp", 3);
}

TEST_F(DialogTest, ClosingScreensGiveTheMusicBackAndClicksOverlap) {
    ModuleSound& sound = Module<ModuleSound>();
    const auto playing = [&] {
        game.Frames(3);
        return AudioManager::Instance()->CurrentMusicClip()->Name();
    };
    for (const int id : {SoundId::World, SoundId::Battle, SoundId::World}) sound.PlaySound(id);
    EXPECT_EQ(playing(), "bgm_world");
    // Stress was never started, so removing it changes nothing in the list. It does make the last
    // entry play, which is Battle, because World kept its first place when started again.
    sound.RemoveMusicId(SoundId::Stress);
    EXPECT_EQ(playing(), "bgm_battle") << "an id that is started again keeps its old place";
    sound.RemoveMusicId(SoundId::Battle);
    EXPECT_EQ(playing(), "bgm_world");
    sound.RemoveMusicId(SoundId::World);
    EXPECT_EQ(playing(), "bgm_home");

    AudioManager::Instance()->StopBGM();
    sound.RePlayMusic();
    PlayClickSound();
    PlayClickSound();
    game.Frames(3);
    EXPECT_TRUE(AudioManager::Instance()->IsMusicPlaying());
    // Two clicks in quick succession get a source each, so the second does not cut off the first.
    EXPECT_EQ(AudioManager::Instance()->SoundFxPool().size(), 2u);
}

TEST(UIUtil, TheRealSizeGrowsAlongTheSideThatTheDisplayHasMoreOf) {
    for (const auto& [display, real] :
         {std::pair<Vec2, Vec2>{{1080, 2340}, {750, 1625}}, {{768, 1024}, {1000.5f, 1334}}}) {
        const Driver game({.screenSize = display});
        EXPECT_NEAR(UIUtil::GetUIRealWidth(), real.x, 0.01);
        EXPECT_NEAR(UIUtil::GetUIRealHeight(), real.y, 0.01);
    }
}

}  // namespace
