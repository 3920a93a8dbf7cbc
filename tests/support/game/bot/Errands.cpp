/*
 * Carries out single errands by touching the screens, and reads the game's data to tell where to
 * touch and when to stop. Most errands begin at home, open a screen, work on it and close it
 * again. ReadStory, EnterBattle, Fight and AnswerArrows begin on the screen of their activity
 * instead, so that both the longer errands and the bot's guided steps can use them. Long
 * activities are polled: a small step is repeated until it reports the end, with kLongestActivity
 * as the limit.
 */
#include "support/game/bot/Errands.h"

#include "data/config/Tables.h"
#include "data/phone/PhoneManage.h"
#include "data/rules/ItemsManager.h"
#include "data/rules/ServerHelp.h"
#include "data/rules/TalentRules.h"
#include "data/rules/WeightManage.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "hub/goods/ModuleGoods.h"
#include "hub/mainline/MainlineLauncher.h"
#include "hub/mainline/ModuleMainline.h"
#include "hub/shop/ModuleShop.h"
#include "hub/task/ModuleTask.h"
#include "hub/world/UIWorld.h"
#include "minigames/battle/ModuleBattle.h"
#include "minigames/creation/ModuleCreation.h"
#include "minigames/dig/DigBoard.h"
#include "minigames/dig/DigStore.h"
#include "minigames/exercise/ExerciseRules.h"
#include "shell/Screen.h"
#include "shell/login/ModuleLogin.h"
#include "support/game/TestStory.h"

using namespace StaticConfig;
using Kestrel::Config;

namespace {

constexpr float kCharactersPerSecond = 6;
constexpr float kSecondsPerArrow = 0.5f;
constexpr float kSecondsPerCell = 0.5f;
// No story, battle, exercise or chat lasts anything like this long.
constexpr float kLongestActivity = 900;
constexpr const char* kShopTabs[] = {"道具", "器材", "食物"};

// In a path, a quoted part picks a node by the text it shows instead of by its name.
std::string Showing(std::string_view text) { return fmt::format("\"{}\"", text); }

std::string NameOf(int itemId) { return Showing(Config::GetItem<CfgItemType>(itemId)->Name); }

bool IsGray(std::string_view path) { return Driver::Find(path)->GetComponent<Image>()->IsGray(); }

// The key that answers the first arrow without a result; null between rounds.
const char* KeyToPress() {
    // An arrow's direction is known only by the name of its sprite. A name that is not listed here
    // makes at() throw.
    static const std::map<std::string, const char*> keys = {{"duanlian_btn_08", "UpBtn"},
                                                            {"duanlian_btn_09", "RightBtn"},
                                                            {"duanlian_btn_06", "DownBtn"},
                                                            {"duanlian_btn_07", "LeftBtn"}};
    const Node* round = Driver::Find("UIExercisePlay/TopicTitle");
    for (const Node* arrow : round ? round->Children() : std::vector<Node*>()) {
        if (arrow->IsShown() && !arrow->FindChild("result"))
            return keys.at(arrow->GetComponent<Image>()->GetSprite()->Name());
    }
    return nullptr;
}

// The board gives nothing away, so it is dug from one corner to the other.
const Node* FirstCover() { return Driver::Find("UIInspire/SpareParts")->Child(0); }

// The card that lies on top of the hand.
const Node* FirstCard() {
    const Node* top = nullptr;
    for (const Node* child : Driver::Find("UIBattleStart/BottomCenter")->Children()) {
        // No early exit: the last card among the children is the one on top.
        if (child->Name() == "BoxBattleItem") top = child;
    }
    return top;
}

// The bubble that the first card hurts most, going by the badge that it wears.
const Node* BestTarget() {
    // Needs a card in the battle, since front() has nothing to give on an empty list. Fight asks
    // IsFighting before it comes here.
    const auto& work = *Config::GetItem<CfgWorksType>(Module<ModuleBattle>().GetInBattleItemIds().front());
    const std::map<std::string, int> effects = {{"zdxt_frame_06", work.StoryAdd},
                                                {"zdxt_frame_05", work.WriteAdd},
                                                {"zdxt_frame_04", work.EmotionAdd},
                                                {"zdxt_frame_03", work.LogicAdd}};
    const Node* first = Driver::Find("UIBattleStart/BoxBattleBubble");
    const Node* second = Driver::Find("UIBattleStart/BoxBattleBubble[1]");
    // With a single bubble left, it is compared with itself. When both would be hurt equally, the
    // first is taken.
    return std::ranges::max(first, second ? second : first, {}, [&](const Node* bubble) {
        return effects.at(bubble->GetComponent<Image>("ImgName")->GetSprite()->Name());
    });
}

}  // namespace

int Errands::Amount(int itemId) { return ServerHelp::GetItemsManager().GetAmount(itemId); }

int Errands::Progress() { return Module<ModuleLogin>().userInfo->Mainline; }

void Errands::Start() {
    game.Until("UILogin/Button");
    hands.Look();
    if (Hands::Front() == "UIPrivacy") {
        hands.Tap("UIPrivacy/BtnChoose");
        hands.Tap("UIPrivacy/BtnAgree");
    }
    hands.Tap("UILogin/Button");
    game.Gone("UILogin");
    hands.Await("the first screen", [] { return !Hands::Front().empty(); });
}

void Errands::ReadStory() {
    std::string read;
    const auto readOn = [&] {
        hands.Look();
        if (!TestStory::IsPlaying()) return true;
        if (Hands::CanTap("BoxName/BtnRandom")) {
            hands.Tap("BoxName/BtnRandom");
            hands.Tap("BoxName/BtnSure");
        } else if (Hands::CanTap("BtnOption1")) {
            hands.Tap("BtnOption1");
        } else if (const std::string line = TestStory::Line(); line != std::exchange(read, line)) {
            // Reached only for a line that was not there the round before, because exchange stores
            // the line and hands back the previous one. A line of 60 characters waits 60 / 6 - 0.7
            // = 9.3 seconds; the next round finds it unchanged and taps on.
            game.Wait(static_cast<float>(engine::Utf16Length(line)) / kCharactersPerSecond - 0.7f);
        } else {
            game.Tap(engine::Screen::Size() * Vec2{0.5f, 0.75f});
        }
        return false;
    };
    hands.Await("the story's end", readOn, kLongestActivity);
}

void Errands::EnterBattle() {
    hands.Open("UIBattleCostTips/BtnSure", "UIBattle");
    hands.Tap("UIBattle/BtnRecommend");
    hands.Open("UIBattle/BtnStart", "UIBattleStart");
}

void Errands::SetAutomaticBattle(bool automatic) {
    // The button switches back and forth, so it is tapped only when the battle is not yet in the
    // wanted state.
    if (Module<ModuleBattle>().IsAuto() != automatic) hands.Tap("UIBattleStart/btnAuto");
}

void Errands::Fight(bool byHand) {
    SetAutomaticBattle(!byHand);
    const auto playOne = [&] {
        hands.Look();
        if (byHand && Module<ModuleBattle>().IsFighting())
            game.Drag(Driver::Middle(FirstCard()), Driver::Middle(BestTarget()));
        // Any other screen in front ends the fight, won or lost. Callers that care look for
        // UIBattleFailure afterwards.
        return Hands::Front() != "UIBattleStart";
    };
    hands.Await("the battle's end", playOne, kLongestActivity);
}

void Errands::AnswerArrows() {
    const auto answerOne = [&] {
        game.Wait(kSecondsPerArrow);
        // Between rounds there is no key to press, and the loop just waits for the next arrows or
        // the settlement.
        if (const char* key = KeyToPress()) game.Tap(Driver::Middle(Driver::Find(key)));
        return Driver::Find("UIExercisePlay/Settlement") != nullptr;
    };
    hands.Await("the exercise's end", answerOne, kLongestActivity);
    hands.Look();
    hands.Tap("UIExercisePlay/BtnDone");
    game.Gone("UIExercisePlay");
}

void Errands::PlayNextStep(bool byHand) {
    // Needs an unfinished main line, or there is no next row to read. The row is fetched before
    // playing, as a finished step moves Progress on.
    const auto& step = *Config::GetItem<CfgMainlineType>(Progress() + 1);
    hands.Open("UIHome/BtnOut", "UIWorld");
    hands.Tap("UIWorld/" + UIMgr::getUI<UIWorld>()->GetCurPlace()->Name());
    // At a place with a function of its own, a selection comes between the world and the step.
    if (Config::GetItem<CfgMapScene>(step.MapSceneId)->SceneFunc > 0)
        hands.Tap("UIWorldSelection/BtnMainline");
    if (IsStory(step)) {
        hands.AwaitScreen("UIStoryPlay");
        ReadStory();
    } else {
        EnterBattle();
        Fight(byHand);
        // A loss is not reported: the caller sees it by Progress standing still.
        if (Hands::Front() == "UIBattleFailure") hands.Tap("UIBattleFailure/Mask");
    }
    hands.Open("UIWorld/BtnOut", "UIHome");
}

void Errands::PickFromChapters(int step) {
    const auto& row = *Config::GetItem<CfgMainlineType>(step);
    hands.Open("UIHome/BtnStroy", "UIMainLine");
    hands.Look();
    // Chapters stay unfolded from one opening to the next, and push the later ones out of view.
    const auto& chapters = Module<ModuleMainline>().TreeViewItemCountMgr;
    for (int index = 0; index < row.Chapter; ++index) {
        // A tap folds or unfolds a chapter, so only those in the wrong state are tapped. For
        // chapter 3, indexes 0 and 1 must be folded and index 2 unfolded. Later chapters lie below
        // and are left as they are.
        if (chapters.IsTreeItemExpand(index) != (index + 1 == row.Chapter))
            hands.Tap(fmt::format("UIMainLine/mButton[{}]", index));
    }
    hands.ScrollTo("UIMainLine/ScrollView", Showing(row.StoryName));
    hands.Tap("UIMainLine/" + Showing(row.StoryName));
}

void Errands::Replay(int step, int times) {
    PickFromChapters(step);
    hands.Open("UIBattleCostTips/BtnSure", "UIBattle");
    hands.Tap("UIBattle/BtnRecommend");
    hands.Open("UIBattle/BtnContinuous", "UIBattleContinuous");
    hands.Tap("UIBattleContinuous/InputField");
    game.Type(std::to_string(times));
    hands.Open("UIBattleContinuous/BtnSure", "UIBattleStart");
    // The loop below plays no cards, so the battles have to run by themselves.
    SetAutomaticBattle(true);
    const auto isOver = [&] {
        // A lost battle stops at its own screen and needs a tap to get back to the main line,
        // where the run is over.
        if (Hands::Front() == "UIBattleFailure") hands.Open("UIBattleFailure/Mask", "UIMainLine");
        return Hands::Front() == "UIMainLine";
    };
    hands.Await("the run's end", isOver, kLongestActivity);
    hands.Close("UIMainLine");
}

void Errands::Exercise(int sportId, bool byHand) {
    hands.Open("UIHome/BtnExercise", "UIExercise");
    const std::vector<SportItem> sports = ExerciseRules::GetSport(0);
    // The boxes are numbered from 0 in the order of this list, so the third exercise in it is
    // started from box2. The id must be in the list.
    const auto start =
        fmt::format("box{}/BtnStart", std::ranges::find(sports, sportId, &SportItem::id) - sports.begin());
    hands.ScrollTo("UIExercise/ScrollRectItemList", start);

    // The help screen comes in between only when the player owns gear. There, the first piece is
    // chosen unless one already is.
    const bool hasGear = !Module<ModuleGoods>().GetHelpItems().empty();
    hands.Open(start, hasGear ? "UIExerciseHelp" : "UIExerciseDetail");
    if (hasGear && !Driver::Find("UIExerciseHelp/ImgChoose")) hands.Tap("UIExerciseHelp/BoxItem");
    hands.Open(byHand ? "BtnManual" : "BtnAutomatic", "UIExercisePlay");
    // Waits for the settlement first, or AnswerArrows would press keys while the exercise plays
    // itself. After that, AnswerArrows is over in one round and only leaves the screen.
    if (!byHand) game.Until("UIExercisePlay/Settlement", kLongestActivity);
    AnswerArrows();
    hands.Close("UIExercise");
}

void Errands::Eat(int foodId) {
    hands.Open("UIHome/BtnRelax", "UIStress");
    hands.ScrollTo("UIStress/ScrollRect", NameOf(foodId));
    hands.Open("UIStress/" + NameOf(foodId), "UIStressFoodTips");
    hands.Tap("UIStressFoodTips/BtnSure");
    // The meal has to be seen before its end is awaited, since Gone alone could be met before it
    // has begun.
    game.Until("UIStress/BoxEat");
    game.Gone("UIStress/BoxEat");
    // The scales have their say when the meal is over.
    game.Wait(2);
    hands.Close("UIStress");
}

void Errands::Study(const std::function<int()>& choose) {
    constexpr const char* kTabs[] = {"BtnGushi", "BtnWenbi", "BtnQinggan", "BtnLuoji"};
    hands.Open("UIHome/BtnAbility", "UIAbility");
    // Works from the last material to the first, and stays on one until none of it is left. An
    // index means the same material in kMaterials and among the boxes on the screen.
    for (int index = std::ssize(TalentRules::kMaterials) - 1; index >= 0;) {
        if (Amount(TalentRules::kMaterials[index]) == 0) {
            --index;
            continue;
        }
        // `choose` is asked again for each round, because the last one may have changed which
        // talent is weakest. It must return an id from Gushi to Gushi + 3: Gushi + 2 opens
        // BtnQinggan.
        hands.Tap(fmt::format("UIAbility/{}", kTabs[choose() - TalentId::Gushi]));
        hands.Tap(fmt::format("UIAbility/BoxItem[{}]/GoodsItemUI", index));
        // A gray button ends the whole study, and the remaining materials are kept.
        if (IsGray("UIAbility/BtnUpAll")) break;
        hands.Tap("UIAbility/BtnUpAll");
    }
    hands.Close("UIAbility");
}

void Errands::TakeGift() {
    hands.Open("UIHome/BtnShop", "UIShop");
    hands.Tap("UIShop/ScrollRectItemList1/BtnGet");
    hands.Look();
    hands.Close("UIShop");
}

bool Errands::Buy(int itemId, int times) {
    for (int tab = 0; tab < std::ssize(kShopTabs); ++tab) {
        // The tab's index is also the offset of its shop type, so kShopTabs must stay in the order
        // of the types.
        for (const ShopItem& slot : Module<ModuleShop>().GetShopDataByType(ShopType::kFirstExchange + tab)) {
            const auto& good = *Config::GetItem<CfgShopType>(slot.id);
            if (good.GoodsItem != itemId) continue;
            // With 100 coins, a price of 30, 5 wanted and 1 purchase left, the count is min(5, 3,
            // 1) = 1. All this is settled from the data before the shop is opened, so a purchase
            // that cannot be made touches no screen.
            const int affordable = Amount(good.CostItem) / static_cast<int>(slot.UnitPrice(good.CostItemNum));
            const int count = std::min({times, affordable, good.BuyTimes - slot.buyNumber});
            if (count < 1) return false;

            hands.Open("UIHome/BtnShop", "UIShop");
            hands.Tap("UIShop/TgExchange");
            hands.Tap("UIShop/ScrollRectTab/" + Showing(kShopTabs[tab]));
            hands.ScrollTo("UIShop/ScrollRectItemList2", NameOf(itemId));
            hands.Open("UIShop/ScrollRectItemList2/" + NameOf(itemId), "UIShopTips");
            // The dialog starts at one, so a count of 3 takes two taps.
            for (int more = 1; more < count; ++more) hands.Tap("UIShopTips/BtnInc");
            hands.Open("UIShopTips/BtnSure", "UIBattleSuccess");
            hands.Close("UIShop");
            return true;
        }
    }
    return false;
}

void Errands::ClaimTasks() {
    hands.Open("UIHome/BtnTask", "UIDailyTask");
    // Asks the rewards themselves, not the button, whether there is more to claim.
    while (Module<ModuleTask>().BeExistRewardAllActivePoint())
        hands.Tap("UIDailyTask/" + Showing("一键领取"));
    hands.Look();
    hands.Close("UIDailyTask");
}

void Errands::Dig(int refills) {
    namespace Preferences = engine::Preferences;
    hands.Open("UIHome/BtnInspiration", "UIInspire");
    hands.Look();
    // The steps and the progress are read from the preferences, where the dig keeps them. Each
    // round moves to the next level, digs a cell or trades a refill for steps, in that order of
    // preference. With no steps and one refill, it buys once and digs until those steps are gone.
    while (Preferences::GetInt(DigStore::kSteps, 0) > 0 || refills > 0) {
        if (Preferences::GetInt(DigStore::kProgress, 0) == DigStore::kAllFound) {
            hands.Await("the next level", [] { return !IsGray("UIInspire/NextLevel"); });
            hands.Tap("UIInspire/NextLevel");
        } else if (Preferences::GetInt(DigStore::kSteps, 0) > 0) {
            game.Tap(Driver::Middle(FirstCover()));
            game.Wait(kSecondsPerCell);
        } else {
            // With no steps left, a tap on a cover brings up the purchase instead of digging.
            hands.Open("UIInspire/" + FirstCover()->Name(), "UIPurchaseSteps");
            hands.Open("UIPurchaseSteps/BtnEnergySure", "UIInspire");
            --refills;
        }
    }
    hands.Close("UIInspire");
}

bool Errands::LayLargestPart() {
    const auto& creation = Module<ModuleCreation>();
    const auto area = [](const LegoItem& part) { return part.size.columns * part.size.rows; };
    std::vector<LegoItem> parts = creation.GetLegoItems("");
    // Largest first, while there is still room for them; parts of equal area keep their order.
    std::ranges::stable_sort(parts, std::greater(), area);
    for (const LegoItem& part : parts) {
        const auto block = ShapeGrid::FirstFit(part.size, creation.GetCurMapData());
        // Parts of a single cell are not laid by hand: Create taps BtnCompose once the larger ones
        // are down.
        if (!block || area(part) == 1) continue;
        // Each size has its own tab, written with an x: a part of "2:3" is found under "2x3".
        hands.Tap("UICreation/ScrollRectTab/" + Showing(engine::ReplaceAll(part.cfg->Spec, ":", "x")));
        const Vec2 place = Driver::Find("UICreation/ImgContain")->LocalToWorld(block->Centre());
        const size_t free = creation.GetCurMapData().size();
        // Straight up first: a finger that sets off sideways scrolls the list.
        const Vec2 from = game.Aim("UICreation/Box"), to = Camera::Main()->WorldToScreen(place);
        game.Press(from);
        game.MoveTo({from.x, to.y});
        game.MoveTo(to);
        game.Release();
        // A part that was taken changes the number of cells in the map data. The same number as
        // before means that the drop missed.
        if (creation.GetCurMapData().size() == free)
            engine::Fail("a {} part was not taken at column {}, row {}", part.cfg->Spec, block->column,
                         block->row);
        return true;
    }
    return false;
}

void Errands::Create(bool byHand) {
    hands.Open("UIHome/BtnCreation", "UICreation");
    while (!Driver::Find("UICreation/AllDone")) {
        while (byHand && LayLargestPart()) continue;
        hands.Tap("UICreation/BtnCompose");
        // A board that is still not full after BtnCompose cannot be finished with the parts at
        // hand, so the errand stops here.
        if (!Module<ModuleCreation>().IsFull()) break;
        hands.Open("UICreation/BtnNext", "UINewCreationTips");
        hands.Open("UINewCreationTips/BtnSure", "UICreation");
    }
    hands.Close("UICreation");
}

void Errands::UsePhone() {
    hands.Open("UIHome/BtnChat", "UIPhone");
    int row = 0;
    for (const auto& [id, contact] : ServerHelp::GetPhoneManage().GetAdressData()) {
        // One topic is played per round. The contact is looked up again each time, because a chat
        // can change whether there is another new message.
        while (ServerHelp::GetPhoneManage().GetAdressCellById(id)->GetTopicCtrl().GetNewUnlockMessage()) {
            hands.Open(fmt::format("UIPhone/ItemChat[{}]", row), "UITopic");
            Chat();
            hands.Close("UITopic");
        }
        // The rows follow the order of the contacts, so one without messages counts as well.
        ++row;
    }
    hands.Tap("UIPhone/ToggleDyna");
    hands.ScrollTo("BoxDyna/List", "TogglePraise");
    // A second tap would take the praise back, so it is given only when the toggle is off.
    if (!Driver::Find("TogglePraise")->GetComponent<Toggle>()->IsOn()) hands.Tap("TogglePraise");
    hands.Close("UIPhone");
}

// The history button comes back when a topic has been played to its end.
void Errands::Chat() {
    const auto answer = [&] {
        hands.Look();
        // Takes the first choice that can be tapped, one per round, and then looks at the screen
        // anew. The end is checked only when there is nothing to choose.
        for (const char* choice : {"BoxTopicChoose/Choice", "BoxOptionChoose/Choice"}) {
            if (!Hands::CanTap(choice)) continue;
            hands.Tap(choice);
            return false;
        }
        return Hands::CanTap("UITopic/BtnHistory");
    };
    hands.Await("the chat's end", answer, kLongestActivity);
}
