/*
 * Plays at random by looking at the live scene, choosing a point or a text with seeded dice, and
 * writing the choice as a playtest command. Act makes one such choice and GoHome makes them until
 * the home screen is on top; both act on the game only through Play, which records the command,
 * runs it and then calls Check. Check throws on logged errors, negative amounts or progress that a
 * restart changed, unless errors are tolerated.
 */
#include "shake/Shaker.h"

#include "data/defs/GameDef.h"
#include "data/rules/ItemsManager.h"
#include "data/rules/WeightManage.h"
#include "engine/core/Log.h"
#include "engine/render/Painter.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Input.h"
#include "framework/core/ModuleMgr.h"
#include "framework/screens/UIMgr.h"
#include "shell/login/ModuleLogin.h"

using namespace engine;
using Kestrel::UILevel, Kestrel::UIMgr;

namespace {

// Each entry ends up in one type command and so on one line of the record, which is why none may
// hold a line break. Among them are a number too large for 64 bits, markup, format marks and
// quotes.
constexpr const char* kThingsToType[] = {"",
                                         "   ",
                                         "小海",
                                         "3",
                                         "0",
                                         "-5",
                                         "99999999999999999999",
                                         "1.5",
                                         "O'Brien\"; DROP TABLE PlayerEntity;--",
                                         "<color=#FF0000><b>{:player}",
                                         "{0}{}%s",
                                         "😀🌊",
                                         "一个长得完全放不进任何输入框里面去的名字"};

void CollectTouchable(const Node* node, std::vector<const Node*>& found) {
    // A node that is inactive or takes no input shuts out everything below it as well.
    if (!node->IsActive() || !node->TakesInput()) return;
    if (node->FindComponent<PointerHandler>()) found.push_back(node);
    for (int i = 0; i < node->ChildCount(); ++i) CollectTouchable(node->Child(i), found);
}

// The screens on the common level that take input, the topmost last.
std::vector<Node*> Screens() {
    std::vector<Node*> screens = UIMgr::Canvas(UILevel::Common)->Children();
    std::erase_if(screens, [](const Node* screen) { return !screen->IsActive() || !screen->TakesInput(); });
    return screens;
}

bool IsHome() {
    std::vector<Node*> screens = Screens();
    // The guide may lie over the home screen and is looked past: UIHome under UIGuide is home,
    // UIHome under another screen is not.
    std::erase_if(screens, [](const Node* screen) { return screen->Name() == "UIGuide"; });
    return !screens.empty() && screens.back()->Name() == "UIHome";
}

}  // namespace

void Shaker::Play(const std::string& command) {
    // Recorded before it runs, so that a command that throws or crashes is the last line of the
    // replay.
    record.push_back(command);
    // A restart before the player is back in keeps what was taken at the one before.
    if (command.starts_with("restart") && Progress()) beforeRestart = Progress();
    script.Execute(command);
    Check();
}

// What the player has made of the game so far, which a restart must keep. Energy is left out, as it recovers
// while the game is closed.
std::optional<std::map<std::string, std::string>> Shaker::Progress() {
    const UserInfo* player = Kestrel::Module<ModuleLogin>().userInfo;
    if (!player) return std::nullopt;
    std::map<std::string, std::string> progress{
        {"the name", player->Name},
        {"the birthday", player->Birthday},
        {"the stress", std::to_string(player->StressValue)},
        {"the main line", std::to_string(player->Mainline)},
        {"the avatar", std::to_string(player->WeightImgID)},
    };
    for (const auto& [key, item] : ServerHelp::GetItemsManager().Held()) {
        // Leaving out amounts of 0 makes an item held at 0 equal to one that is not listed at all.
        if (item.itemId == ItemId::Energy || item.itemId == ItemId::SportEnergy || item.amount == 0) continue;
        progress[fmt::format("item {}", item.itemId)] = std::to_string(item.amount);
    }
    for (int talent = TalentId::Jianzhi; talent <= TalentId::Luoji; ++talent) {
        const TalentEntity& row = ServerHelp::GetWeightManage().GetTalentEntityById(talent, player->ID);
        progress[fmt::format("talent {}", talent)] = fmt::format("level {} and {} points", row.lv, row.exp);
    }
    return progress;
}

void Shaker::Check() {
    // Painted though nobody looks, so that the drawing code runs after each command, even when
    // errors are tolerated.
    Painter::PaintScene(drawList, Screen::Size());
    for (const Node* screen : Screens()) screensSeen.insert(screen->Name());
    if (tolerant) return;
    if (Log::Written(Log::Level::Unhandled) + Log::Written(Log::Level::Error) > 0)
        Fail("an error was logged");

    const UserInfo* player = Kestrel::Module<ModuleLogin>().userInfo;
    // After a restart there may be no player yet; beforeRestart then waits for a later Check.
    if (!player) return;
    // Compared once the player is back in, before anything can have changed.
    if (const auto before = std::exchange(beforeRestart, std::nullopt)) {
        const auto after = Progress();
        // This pass finds what was lost or changed: item 5 at 3 before and missing after fails as
        // 3 and nothing. The second pass finds what came from nowhere.
        for (const auto& [what, value] : *before) {
            const auto kept = after->find(what);
            if (kept == after->end() || kept->second != value)
                Fail("{} was {} before the restart and {} after", what, value,
                     kept == after->end() ? "nothing" : kept->second);
        }
        for (const auto& [what, value] : *after) {
            if (!before->contains(what)) Fail("{} was nothing before the restart and {} after", what, value);
        }
    }
    if (player->StressValue < 0) Fail("the stress is {}", player->StressValue);
    for (const auto& [key, item] : ServerHelp::GetItemsManager().Held()) {
        if (item.amount < 0) Fail("the player holds {} of item {}", item.amount, key);
    }
}

Vec2 Shaker::Anywhere() {
    // In thousandths of the display: 500 on a width of 750 is 375. Braces evaluate from left to
    // right, so x takes its roll before y, and a seed keeps giving the same points.
    const Vec2 part{static_cast<float>(Between(0, 1000)), static_cast<float>(Between(0, 1000))};
    return Screen::Size() * part / 1000;
}

Vec2 Shaker::Somewhere() {
    std::vector<const Node*> touchable;
    CollectTouchable(Scene::Root(), touchable);
    std::ranges::shuffle(touchable, dice);
    // Leaving is always on offer; were it taken as readily as anything else, nothing deep would be reached.
    const bool mayLeave = Chance(35);
    for (const Node* node : touchable) {
        if (node->Name() == "BtnClose" && !mayLeave) continue;
        // A node is chosen only if the raycast at its middle hits something inside it, so one
        // covered by another is passed over.
        const Vec2 point = Driver::Middle(node);
        const Node* hit = Input::Raycast(point);
        if (hit && hit->IsInside(node)) return point;
    }
    return Anywhere();
}

// The point is rounded as it becomes text, and the live game gets that same text, so a replay taps
// the very same place.
void Shaker::TapAt(Vec2 point) { Play(fmt::format("tapat {:.0f} {:.0f}", point.x, point.y)); }

void Shaker::DragFrom(Vec2 from) {
    const Vec2 to = Chance(50) ? Somewhere() : Anywhere();
    Play(fmt::format("dragat {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
}

void Shaker::Act() {
    // Shares of 1000. With a field in focus, 700 type and none tap. Without one, 580 tap once, 60
    // tap twice, 60 tap blindly, 80 drag and 216 wait. The last four are split between skip and
    // restart, so 10,000 actions bring about 20 restarts.
    const int roll = Between(0, 999);
    if (Input::Focused() && roll < 700) {
        Play(fmt::format("type {}", kThingsToType[Between(0, std::size(kThingsToType) - 1)]));
    } else if (roll < 580) {
        TapAt(Somewhere());
    } else if (roll < 640) {
        // A nervous finger: the second tap lands on whatever the first has brought up.
        const Vec2 point = Somewhere();
        TapAt(point);
        TapAt(point);
    } else if (roll < 700) {
        TapAt(Anywhere());
    } else if (roll < 780) {
        DragFrom(Somewhere());
    } else if (roll < 980) {
        Play(fmt::format("wait {}", Between(1, 60) / 100.0));
    } else if (roll < 996) {
        Play(fmt::format("wait {}", Between(1, 12)));
    } else if (roll < 998) {
        Play(fmt::format("skip {}", Between(30, 90'000)));
    } else {
        Play(fmt::format("restart {}", Chance(50) ? 0 : Between(60, 200'000)));
    }
}

bool Shaker::TryWayOut() {
    // The order matters, as only the first that can be reached is tapped; the topmost screen's
    // close button comes last.
    std::vector<std::string> ways = {"UIPrivacy/BtnAgree", "UILogin/Button", "UIAlert/BtnSure",
                                     "UIWorld/BtnOut"};
    if (const auto screens = Screens(); !screens.empty())
        ways.push_back(screens.back()->Name() + "/BtnClose");
    for (const std::string& way : ways) {
        const Node* node = Driver::Find(way);
        const std::optional<Vec2> point = node ? Driver::Reach(node) : std::nullopt;
        if (!point) continue;
        TapAt(*point);
        return true;
    }
    return false;
}

void Shaker::GoHome() {
    // The first story cannot be left, and takes some hundreds of taps.
    constexpr int kMostTries = 2500;
    // Each try is one command and a wait, so at most 5000 go into the record, and none when the
    // home screen is already on top.
    for (int tries = 0; !IsHome(); ++tries) {
        if (tries == kMostTries) Fail("the home screen cannot be reached");
        // Without a focused field, TryWayOut taps as it answers, so true means that this try is
        // spent. One try in four passes it by, so that a button leading in circles cannot hold the
        // player for good.
        if (Input::Focused()) {
            Play("type 小海");
        } else if (Chance(25) || !TryWayOut()) {
            // Sometimes the way on lies on a part of the map that has been dragged out of sight.
            if (Chance(80)) {
                TapAt(Somewhere());
            } else {
                DragFrom(Somewhere());
            }
        }
        Play("wait 0.3");
    }
}
