/*
 * Takes asset bundles and screens through their life: loading, opening, closing, reuse and
 * destruction. Host provides the context, the canvas and the mapping from screen names to bundles,
 * while its Entry component passes each frame on to UIMgr. Loads finish in later frames, so the
 * tests run frames or wait before they look at results. Errors raised in those frames show up in
 * the captured log and not as exceptions in the test. Two tests draw to an offscreen window,
 * because they check when textures reach the graphics card.
 */
#include <thread>

#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/platform/Window.h"
#include "engine/render/Texture.h"
#include "engine/ui/Input.h"
#include "framework/core/Global.h"
#include "framework/events/EventMgr.h"
#include "framework/resources/ResMgr.h"
#include "framework/screens/UIMgr.h"
#include "support/engine/TestScene.h"

using namespace Kestrel;
using engine::Node, engine::Ref;
namespace Log = engine::Log;

namespace {

// These two are named after the shared templates they are shown with: one has animations, one a background.
struct Page : UIBase {
    void OnClose() override {
        // The hook runs ahead of the base class, so a test can call UIMgr in the middle of a
        // close.
        if (whileClosing) whileClosing();
        UIBase::OnClose();
    }
    engine::Action whileClosing;
};

struct Popup : UIBase {
    void OnInit() override { calls += "init"; }
    void OnOpen(const Args& args) override {
        // Get throws when the argument is not an int, so a wrong argument leaves no entry in
        // calls.
        UIBase::OnOpen(args);
        calls += " open" + std::to_string(args.Get<int>(0));
    }
    std::string calls;
};

struct Dialog : UIBase {
    void OnInit() override { GetChildObject("NoSuchButton"); }
};

struct Missing : UIBase {};

// The popup, putting a picture of its own choosing on its template.
namespace choosing {
// It has the same unqualified name as the popup above and so is shown with the same template. The
// picture it returns from PicturesOnOpen is the one whose upload must be waited for, and OnOpen
// records whether that had happened.
struct Popup : UIBase {
    std::vector<engine::SpritePtr> PicturesOnOpen() const override { return {Chosen()}; }
    void OnOpen(const Args& args) override {
        UIBase::OnOpen(args);
        readyWhenOpened = Chosen()->texture->onCard > 0;
    }
    static engine::SpritePtr Chosen() { return ResMgr::GetSprite("common", "ring"); }
    bool readyWhenOpened = false;
};
}  // namespace choosing
using Chooser = choosing::Popup;

struct Entry : ScriptBase {
    // The screens depend on this call for their progress from frame to frame.
    void Update() override { UIMgr::OnUpdate(); }
};

struct Host : TestScene {
    explicit Host(engine::RunOptions options = {}) : TestScene(std::move(options)) {
        Global::Instance().Context = Node::Create("Entry")->AddComponent<Entry>();
        Global::Instance().UI2AB = {{"Page", "common"}, {"Popup", "common"}, {"Dialog", "common"}};
        UIMgr::CanvasCommon() = canvas;
    }
};

TEST(ResMgr, CountsEveryLoadAndClosesWithTheLastReference) {
    Host host;
    Log::Capture log;
    int calls = 0;
    ResMgr::LoadAsyncAB("common", [&] { ++calls; });
    ResMgr::LoadABResAsync<engine::Sprite>("common", "panel", [&](auto) { ++calls; });
    ResMgr::LoadABResAsync<engine::Template>("common", "panel", [](auto) { FAIL() << "no such template"; });
    ResMgr::LoadAsyncAB("nowhere", [] { FAIL() << "no such bundle"; });
    // Callbacks must not run inside the call that asks for the load, even when the bundle is the
    // same.
    EXPECT_EQ(calls, 0);
    host.Frames(2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(ResMgr::GetReferenceCount("common"), 4);
    EXPECT_TRUE(log.Has(Log::Level::Info, "load res failed"));
    EXPECT_TRUE(log.Has(Log::Level::Error, "nowhere"));

    ResMgr::UnLoadAB("common");
    // Giving back one load leaves others, so the sprite stays available. Passing true drops the
    // remaining ones together.
    EXPECT_NE(ResMgr::GetRes<engine::Sprite>("common", "panel"), nullptr);
    ResMgr::UnLoadAB("common", true);
    EXPECT_EQ(ResMgr::GetRes<engine::Sprite>("common", "panel"), nullptr);

    ResMgr::LoadAsyncABList({"config", "common", "item"}, [&] { calls += 10; });
    host.Frames(3);
    // The callback for the list runs once for its three bundles: 2 + 10 = 12.
    EXPECT_EQ(calls, 12);
}

TEST(UIMgr, AScreenIsLoadedOnceReusedWhileKeptAndThenDestroyed) {
    Host host;
    std::string closed;
    EventMgr::On(UIMgr::kCloseEvent, host.canvas.Get(), [&](const Arg& name) {
        closed = name.As<std::string>() + std::to_string(UIMgr::GetUIOpenCount());
    });
    // Close withdraws the first request while the template is still loading. The next Open counts,
    // and another one during the load is ignored, so the popup sees just the argument 1.
    UIMgr::Open<Popup>(0);
    UIMgr::Close<Popup>();
    UIMgr::Open<Popup>(1);
    UIMgr::Open<Popup>(2);
    EXPECT_ANY_THROW(UIMgr::getUI<Popup>());
    host.Wait(1);
    const Ref<Popup> popup = UIMgr::getUI<Popup>();
    EXPECT_EQ(host.canvas->ChildCount(), 1);

    UIMgr::Close<Popup>();
    // The event is sent when the screen no longer counts as open, but its node is still visible
    // for the closing animation. It must not take touches in that time.
    EXPECT_EQ(closed, "Popup0");
    EXPECT_TRUE(popup->GetNode()->IsShown());
    EXPECT_EQ(engine::Input::Raycast({375, 667}), nullptr);
    UIMgr::Open<Popup>(3);
    host.Wait(1);
    EXPECT_NE(engine::Input::Raycast({375, 667}), nullptr);

    UIMgr::Close<Popup>();
    host.Wait(29);
    UIMgr::Open<Popup>(4);
    // There is one init for three openings, because the closed screen is still kept after 29
    // seconds.
    EXPECT_EQ(popup->calls, "init open1 open3 open4");

    const int references = ResMgr::GetReferenceCount("common");
    UIMgr::Close<Popup>();
    // After 32 seconds the closed screen has been destroyed and has given back its one reference
    // to the bundle.
    host.Wait(32);
    EXPECT_FALSE(popup);
    EXPECT_EQ(ResMgr::GetReferenceCount("common"), references - 1);
}

TEST(UIMgr, AScreenIsBuiltOnlyOnceThePicturesItSetsAsItOpensAreOnTheCard) {
    Host host({.headless = false});
    engine::Window window({.size = engine::Vec2{150, 266}, .offscreen = true});
    ResMgr::LoadAsyncAB("common");
    host.Frames(2);
    // Only a window that has drawn frames has a picture to keep moving while a screen waits.
    window.Draw();
    // The test proves something only if loading the bundle has not already put the picture on the
    // card.
    ASSERT_EQ(Chooser::Chosen()->texture->onCard, 0);
    UIMgr::Open<Chooser>();
    // The upload takes real time, hence the sleep in each round. The limit of 300 frames keeps a
    // screen that never opens from hanging the test.
    for (int frames = 0; !UIMgr::IsOpen<Chooser>() && frames < 300; ++frames) {
        host.Frames();
        window.Draw();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(UIMgr::IsOpen<Chooser>());
    EXPECT_TRUE(UIMgr::getUI<Chooser>()->readyWhenOpened);
}

TEST(UIMgr, AScreenReopenedDuringItsCloseAnimationKeepsItsPlace) {
    Host host;
    UIMgr::Open<Popup>(0);
    host.Wait(1);
    UIMgr::Open<Page>();
    host.Wait(1);
    const Ref<Popup> popup = UIMgr::getUI<Popup>();

    UIMgr::Close<Popup>();
    ASSERT_TRUE(popup->GetNode()->IsShown());
    UIMgr::Open<Popup>(1);
    EXPECT_EQ(popup->calls, "init open0 open1");
    // The page was opened later, yet the popup stays the first child, so reopening does not move
    // it to the front.
    EXPECT_EQ(host.canvas->Child(0), popup->GetNode());
    host.Wait(1);
    // The end of the interrupted closing animation must not hide the screen that was opened again.
    EXPECT_TRUE(popup->GetNode()->IsShown());
}

TEST(UIMgr, AScreenCanNeitherReopenNorCloseItselfAgainWhileItCloses) {
    Host host;
    int closes = 0;
    EventMgr::On(UIMgr::kCloseEvent, host.canvas.Get(), [&](const Arg&) { ++closes; });
    UIMgr::Open<Page>();
    host.Wait(1);
    const Ref<Page> page = UIMgr::getUI<Page>();
    // The screen still counts as open here. Both calls have to be ignored, or the close would be
    // reported twice or the page would end up open.
    page->whileClosing = [] {
        EXPECT_TRUE(UIMgr::IsOpen<Page>());
        UIMgr::Close<Page>();
        UIMgr::Open<Page>();
    };
    UIMgr::Close<Page>();
    host.Wait(1);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(UIMgr::IsOpen<Page>());

    UIMgr::Open<Page>();
    // Its pictures are waited for, as they are in a window.
    EXPECT_FALSE(page->GetNode()->IsShown());
    host.Frames(2);
    EXPECT_TRUE(page->GetNode()->IsShown());
}

TEST(UIMgr, AMissingTemplateOrAWrongArgumentNamesTheScreen) {
    Host host;
    Log::Capture log;
    // Missing has no entry in the bundle mapping, so it is registered by hand with a path that
    // leads to no template. A second registration of the same type throws.
    UIMgr::AddUI<Missing>("No/Where", UILevel::Common, UIResType::Resource);
    EXPECT_ANY_THROW(UIMgr::AddUI<Missing>("Other", UILevel::Common, UIResType::Resource));
    UIMgr::Open<Missing>();
    UIMgr::Open<Popup>("text");
    host.Frames(3);
    EXPECT_TRUE(log.Has(Log::Level::Error, "can notfind uid obj name[Missing]"));
    EXPECT_TRUE(log.Has(Log::Level::Unhandled, "Popup expects int"));
}

TEST(UIMgr, AScreenThatCannotBeSetUpIsTakenAwayAgain) {
    Host host;
    Log::Capture log;
    UIMgr::Open<Dialog>();
    host.Frames(3);
    EXPECT_TRUE(log.Has(Log::Level::Unhandled, "NoSuchButton"));
    EXPECT_FALSE(UIMgr::IsOpen<Dialog>());
    // A failure in OnInit must also remove the node that was already put on the canvas.
    EXPECT_EQ(host.canvas->ChildCount(), 0);
}

TEST(ScreenAdapters, ClearTheNotchAndCoverTheDisplay) {
    struct Case {
        engine::Vec2 display;
        float top, left, background;
    };
    // The background factors fit a layout of 750 by 1334. For 1080 by 2160 the two scales are 1.44
    // and 1.6192, and the larger over the smaller is 1.1244. On its side, the display gives 3.12 /
    // 0.8096 = 3.8538, and the inset moves from the top to the left.
    for (const Case c : {Case{{1080, 2160}, 0, 0, 1.1244f},
                         {{1080, 2340}, 84.24f, 0, 1.2181f},
                         {{2340, 1080}, 0, 84.24f, 3.8538f}}) {
        Host host({.screenSize = c.display});
        UIMgr::Open<Page>(0);
        host.Wait(1);
        const Node* page = UIMgr::getUI<Page>()->GetNode();
        EXPECT_NEAR(page->FindChild("Content")->OffsetMax().y, -c.top, 0.01);
        EXPECT_NEAR(page->FindChild("Content")->OffsetMin().x, c.left, 0.01);
        EXPECT_NEAR(page->FindChild("BG")->Scale().y, c.background, 0.001);
    }
}

}  // namespace

TEST(UIMgr, TheScreensThatOneOpensHaveTheirLargestPicturesOnTheCardOnceThePlayerRestsThere) {
    Host host({.headless = false});
    engine::Window window({.size = engine::Vec2{150, 266}, .offscreen = true});
    const auto frames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            host.Frames();
            window.Draw();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    };
    UIMgr::Open<Popup>(0);
    frames(30);
    ASSERT_TRUE(UIMgr::IsOpen<Popup>());
    // The page's backdrop, which the popup does not show.
    const engine::TexturePtr backdrop = ResMgr::GetSprite("common", "backdrop")->texture;
    // Looking up the sprite must not upload its texture, or the checks below would prove nothing.
    ASSERT_EQ(backdrop->onCard, 0);

    UIMgr::PrepareAhead<Page>(*UIMgr::getUI<Popup>());
    // These frames are too few to count as rest, so the upload must not have begun to show yet.
    frames(30);
    EXPECT_EQ(backdrop->onCard, 0) << "only once the player rests";
    for (int frame = 0; frame < 300 && !backdrop->onCard; ++frame) frames(1);
    EXPECT_GT(backdrop->onCard, 0);
    // Preparing a screen loads its pictures without opening it.
    EXPECT_FALSE(UIMgr::IsOpen<Page>());
}
