/*
 * Decides what the player does next, and leaves it to the errands to do it on the screen.
 * PlayVisit logs in, follows the guide while there is one, and then repeats Advance and Train
 * until neither gets any further. Progress, coins and energy are read from the game each time,
 * while `visit` holds what this day came to. Sleep counts from the arrival that PlayVisit notes,
 * so it belongs after a visit.
 */
#include "support/game/bot/Bot.h"

#include <ranges>

#include "data/config/GameConfig.h"
#include "data/config/Tables.h"
#include "data/rules/ServerHelp.h"
#include "data/rules/TalentRules.h"
#include "engine/core/Clock.h"
#include "engine/ui/Input.h"
#include "hub/goods/ModuleGoods.h"
#include "hub/mainline/MainlineLauncher.h"
#include "hub/mainline/ModuleMainline.h"
#include "hub/talent/ModuleTalent.h"
#include "hub/task/ModuleTask.h"
#include "hub/world/UIWorld.h"
#include "minigames/battle/ModuleBattle.h"
#include "minigames/exercise/ExerciseRules.h"
#include "shell/guide/ModuleGuide.h"
#include "shell/login/ModuleLogin.h"

using namespace StaticConfig;
using engine::Clock;
using Kestrel::Config;

namespace {

constexpr double kDaySeconds = 24 * 60 * 60;
// Longer than the home screen takes to bring its hand.
constexpr float kHandSeconds = 1.5f;
constexpr int kMostGuidedSteps = 500;
// The novelty wears off, and the rest play themselves.
constexpr int kExercisesByHand = 3;
constexpr int kTriesAtABattle = 2;
constexpr int kTowel = 9001, kNotes = 7002;
constexpr int kFavouriteFoods[] = {3005, 3008, 3003, 3001};
// Enough for tomorrow's food and study.
constexpr int kSpareCoins = 800;

ModuleGuide& Guide() { return Module<ModuleGuide>(); }

int Weakest(int firstTalent, int lastTalent) {
    // Compares the level first and then the exp: of two talents at level 3, the one with less exp
    // is picked. On a full tie the lower id wins.
    return std::ranges::min(std::views::iota(firstTalent, lastTalent + 1), {}, [](int talent) {
        const TalentEntity row = Module<ModuleTalent>().GetTalentEntityById(talent);
        return std::pair(row.lv, row.exp);
    });
}

// The hardest open exercise that can be paid for and trains the weaker of stamina and willpower.
const CfgSportEventItem* BestExercise() {
    const int talent = Weakest(TalentId::Tineng, TalentId::Yili);
    const CfgSportEventItem* best = nullptr;
    // The last match is kept, so it is the hardest one as long as GetSport lists the exercises
    // from easy to hard.
    for (const SportItem& sport : ExerciseRules::GetSport(talent)) {
        if (sport.unlock && sport.cfg->EnergyCost <= Errands::Amount(ItemId::SportEnergy)) best = sport.cfg;
    }
    return best;
}

// How often the battle can still be fought today.
int BattlesLeft(const CfgMainlineTypeItem& step) {
    // The smaller of two limits: with 2 of 3 fights left today and energy for 5, the answer is 2.
    // It divides by the energy cost, and both callers rule out stories first.
    return std::min(step.BattleMax - Module<ModuleBattle>().GetBattleTimesByMainlineId(step.ID),
                    Errands::Amount(ItemId::Energy) / step.EnergyCost);
}

const CfgMainlineTypeItem* LatestBattleWon() {
    for (const auto& step : Config::GetDataInfo<CfgMainlineType>() | std::views::reverse) {
        if (!IsStory(step) && step.ID <= Errands::Progress()) return &step;
    }
    return nullptr;
}

}  // namespace

// Takes the step ids to run from 1 without gaps, so that the last id equals the number of rows.
bool Bot::HasFinished() { return Errands::Progress() == std::ssize(Config::GetDataInfo<CfgMainlineType>()); }

float Bot::Minutes() const { return static_cast<float>(Clock::NowMs() - arrivedMs) / 60'000; }

// The time already played comes off the day: after a visit of 30 minutes, 84,600 seconds pass.
void Bot::Sleep() { game.Restart(kDaySeconds - Minutes() * 60); }

// --- The guide

void Bot::FollowGuide(int step, const std::function<bool()>& interfere) {
    for (int taken = 0; Guide().CurStep() < step; ++taken) {
        if (taken == kMostGuidedSteps)
            engine::Fail("the guide is stuck at step {}, with {} in front", Guide().CurStep(),
                         Hands::Front());
        game.Wait(kHandSeconds);
        if (!interfere || !interfere()) TakeGuidedStep();
    }
}

void Bot::TakeGuidedStep() {
    if (errands.hands.Acknowledge()) return;
    const std::string front = Hands::Front();
    if (front == "UIGuide") {
        const Vec2 point = Driver::Middle(game.Until("UIGuide/EffectDianji"));
        // Looked up before the tap, which may change what lies at that point.
        const Node* marked = engine::Input::Raycast(point);
        followed.push_back(fmt::format("{} {}", Guide().CurStep(), marked ? marked->Name() : "nothing"));
        game.Tap(point);
    } else if (front == "UIStoryPlay") {
        errands.ReadStory();
    } else if (front == "UIExercisePlay") {
        errands.AnswerArrows();
        ++visit.exercises;
    } else if (front == "UIBattleCostTips") {
        errands.EnterBattle();
    } else if (front == "UIBattleStart") {
        errands.Fight(isKeen);
    } else if (front == "UIBattleFailure") {
        errands.hands.Tap("UIBattleFailure/Mask");
    } else if (front == "UIHome" || front == "UIWorld") {
        GoOnUnprompted();
    } else if (front != "UIReduceWeightAni") {
        // Any other screen is left by its close button. UIReduceWeightAni gets no tap, and the
        // next round's wait lets it go on.
        errands.hands.Tap(front + "/BtnClose");
    }
}

// Plays the steps that are open, and then tries what is new at home.
void Bot::GoOnUnprompted() {
    const bool isStepOpen = Module<ModuleMainline>().CheckMainlineInfoById(Errands::Progress() + 1);
    // BtnOut leads from home to the world and from the world back home. So with a step open, the
    // player goes out and then taps its place; with none open, he comes home and tries creation if
    // its button is there, or else an exercise.
    std::string button = "BtnOut";
    if (Hands::Front() == "UIWorld" && isStepOpen) button = UIMgr::getUI<UIWorld>()->GetCurPlace()->Name();
    if (Hands::Front() == "UIHome" && !isStepOpen)
        button = Driver::Find("UIHome/BtnCreation") ? "BtnCreation" : "BtnExercise";
    unprompted.push_back(fmt::format("{} {}", Guide().CurStep(), button));
    errands.hands.Tap(Hands::Front() + "/" + button);
}

// --- A day

Bot::Visit Bot::PlayVisit() {
    visit = {};
    arrivedMs = Clock::NowMs();
    errands.Start();
    if (Guide().IsInGuid()) {
        FollowGuide(NewGuideType::end);
        errands.hands.Close("UICreation");
    }
    errands.TakeGift();
    errands.Buy(kTowel);
    Write();
    // Advance goes first, so Train has its turn only when the next step cannot be played now.
    // Rewards are claimed once no exercise can be paid for, and before Train spends anything on
    // more energy.
    do {
        if (Module<ModuleTask>().BeExistRewardAllActivePoint() && !BestExercise()) errands.ClaimTasks();
    } while (!HasFinished() && (Advance() || Train()));
    errands.UsePhone();

    visit.minutes = Minutes();
    visit.progress = Errands::Progress();
    return visit;
}

// Wins materials to study with, and digs for parts to make works of.
void Bot::Write() {
    const auto* battle = LatestBattleWon();
    if (battle && BattlesLeft(*battle) > 0) errands.Replay(battle->ID, BattlesLeft(*battle));
    // One refill if the energy covers its price twice: at a price of 10, 20 energy buys one and 19
    // buys none.
    errands.Dig(Errands::Amount(ItemId::Energy) >= 2 * GameConfig::Get(GameConfig::kDigEnergyPrice) ? 1 : 0);
    errands.Create(isKeen);
    Study();
}

void Bot::Study() {
    if (Errands::Amount(ItemId::Coin) > kSpareCoins) errands.Buy(kNotes, 3);
    errands.Study([] { return Weakest(TalentId::Gushi, TalentId::Luoji); });
}

bool Bot::Advance() {
    // This row exists only while the main line is unfinished, which PlayVisit checks just before
    // the call.
    const auto& step = *Config::GetItem<CfgMainlineType>(Errands::Progress() + 1);
    if (!Module<ModuleMainline>().CheckMainlineInfoById(step.ID)) return false;
    if (!IsStory(step)) {
        if (visit.battlesLost == kTriesAtABattle || BattlesLeft(step) < 1) return false;
        Study();
    }
    errands.PlayNextStep(isKeen);
    // Progress that has not moved means a lost battle. It still counts as having acted, and after
    // the second loss Advance turns battles down for the rest of the visit.
    if (Errands::Progress() < step.ID) ++visit.battlesLost;
    return true;
}

bool Bot::Train() {
    if (!BestExercise()) {
        if (!visit.minutesOfEnergy) visit.minutesOfEnergy = Minutes();
        // Bought energy counts as progress, so the loop comes round and tries an exercise again.
        // When nothing can be bought, the day is over.
        return errands.Buy(ItemId::SportEnergy, 2);
    }
    if (!Relax()) return false;
    // Exercises done under the guide count too, so they use up the three that a keen player does
    // by hand.
    errands.Exercise(BestExercise()->ID, isKeen && visit.exercises < kExercisesByHand);
    ++visit.exercises;
    return true;
}

// False when the stress is too high to exercise, and there is no food to be had.
bool Bot::Relax() {
    auto& login = Module<ModuleLogin>();
    while (login.userInfo->StressValue >= login.GetMaxStressVal()) {
        const auto buy = [this](int food) { return errands.Buy(food, 2); };
        // any_of stops at the first food that could be bought, so the favourites are tried in
        // order and one kind at most is bought.
        if (Module<ModuleGoods>().GetFoods().empty() && !std::ranges::any_of(kFavouriteFoods, buy))
            return false;
        errands.Eat(Module<ModuleGoods>().GetFoods().front().id);
    }
    return true;
}
