/*
 * Finds the screen in front by walking the canvas, and builds each tap, wait and scroll on that.
 * The methods that wait for a path or screen go through Await, which looks again and again, clears
 * announcements on the way and throws when its glances run out.
 */
#include "support/game/bot/Hands.h"

#include <ranges>

#include "engine/scene/Scene.h"
#include "shell/Screen.h"

namespace {

constexpr float kGlanceSeconds = 0.1f;
constexpr int kSwipesToAnEnd = 6;

}  // namespace

std::string Hands::Front() {
    const std::vector<Node*> screens = UIMgr::Canvas(Kestrel::UILevel::Common)->Children();
    for (const Node* screen : screens | std::views::reverse) {
        if (screen->IsShown() && screen->FindComponent<UIBase>()) return screen->Name();
    }
    return "";
}

bool Hands::CanTap(std::string_view path) {
    const Node* node = Driver::Find(path);
    return node && Driver::Reach(node);
}

void Hands::Tap(std::string_view path) {
    Look();
    Await(path, [&] { return CanTap(path); });
    game.Tap(path);
}

void Hands::Open(std::string_view path, std::string_view screen) {
    Tap(path);
    AwaitScreen(screen);
}

void Hands::Close(const std::string& screen) {
    AwaitScreen(screen);
    Tap(screen + "/BtnClose");
    game.Gone(screen);
}

void Hands::ScrollTo(const std::string& list, const std::string& item) {
    Look();
    // The first six swipes go one way and the next six the other, so an item on either side is
    // met. It returns quietly even if none brought the item up; a Tap that follows is what throws.
    for (int swipes = 0; swipes < 2 * kSwipesToAnEnd && !CanTap(list + "/" + item); ++swipes) {
        const Vec2 from = game.Aim(list);
        const float reach = engine::Screen::Size().y / 5;
        game.Drag(from, from + Vec2{0, swipes < kSwipesToAnEnd ? reach : -reach});
    }
}

void Hands::Await(std::string_view what, const std::function<bool()>& condition, float seconds) {
    // Patience is counted in glances, 15 / 0.1 = 150 by default. Putting away an announcement also
    // costs one glance, though it takes over two seconds of game time.
    for (int glances = static_cast<int>(seconds / kGlanceSeconds); !condition(); --glances) {
        if (glances == 0) engine::Fail("waited in vain for {}, with {} in front", what, Front());
        if (!Acknowledge()) game.Wait(kGlanceSeconds);
    }
}

void Hands::AwaitScreen(std::string_view screen) {
    Await(screen, [&] { return Front() == screen; });
}

bool Hands::Acknowledge() {
    const std::string front = Front();
    if (front != "UIBattleSuccess" && front != "UINewPlace") return false;
    game.Wait(2 * kLookSeconds);
    // The announcement may have gone by itself during the wait, so the front is read again before
    // tapping.
    if (Front() == front) game.Tap(front);
    Look();
    return true;
}
