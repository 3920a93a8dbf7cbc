/*
 * Runs one arrow game on screen, from the countdown through the rounds to the grade, and pays out
 * its experience and stress. OnOpen unpacks the arguments and builds an ArrowGame with this screen
 * as its listener. Update feeds it the frame time and the keys feed it directions, while its
 * callbacks redraw the round and finally reach GameEnd. CalcScore then grants the gains and keeps
 * them in a shared Result, which a video can enlarge once. The game, the result and the opening
 * object are dropped on closing, so code that may run later tests them first.
 */
#include "minigames/exercise/UIExercisePlay.h"

#include "data/config/Tables.h"
#include "data/defs/AlertData.h"
#include "data/defs/EventDef.h"
#include "data/defs/GameDef.h"
#include "data/rules/EffectGoods.h"
#include "data/rules/ServerHelp.h"
#include "data/util/StringUtil.h"
#include "engine/core/Clock.h"
#include "hub/talent/ModuleTalent.h"
#include "minigames/exercise/DirectionKey.h"
#include "minigames/exercise/ExerciseFigure.h"
#include "shell/UIUtil.h"
#include "shell/advert/ModuleAD.h"
#include "shell/dialogs/UIAlert.h"
#include "shell/report/VoskSdk.h"
#include "shell/sound/ModuleSound.h"

namespace {

constexpr const char* kFeedbackBundle = "effect_fankui";
constexpr const char* kGradeBundle = "effect_pingjia";
constexpr const char* kGradeEffects[] = {"Effect_pingjia_wanmei", "Effect_pingjia_youxiu",
                                         "Effect_pingjia_putong"};

struct DirectionLook {
    Direction direction;
    const char* button;
    const char* picture;
};
// RefreshQuestion takes its search result here as found, so a direction that a round can hold must
// have a row.
constexpr DirectionLook kDirections[] = {{Direction::Up, "UpBtn", "duanlian_btn_08"},
                                         {Direction::Right, "RightBtn", "duanlian_btn_09"},
                                         {Direction::Down, "DownBtn", "duanlian_btn_06"},
                                         {Direction::Left, "LeftBtn", "duanlian_btn_07"}};

constexpr float processBarTotalWidth = 428, kTimerBarHeight = 11;
constexpr float kBarWidthPerPercent = 2.12f, kBarHeight = 30;
constexpr float kSpentAlpha = 0.4f;
constexpr int kReportBase = 8000;
constexpr int kAdvertPlace = 4;

// Undoes the packing done by UIExerciseDetail::StartPlay. Entries pair up by position and the
// shorter text sets the number of gains: three ids with two amounts give two.
TalentGains ParsePromote(const std::string& talentText, const std::string& amountText) {
    std::vector<int> talents, amounts;
    StringUtil::StrToArr(talentText, talents, 1);
    StringUtil::StrToArr(amountText, amounts, 1);
    TalentGains gains;
    for (size_t i = 0; i < std::min(talents.size(), amounts.size()); ++i)
        gains.push_back({talents[i], amounts[i]});
    return gains;
}

void AddTalentExp(int talent, int amount) {
    Module<ModuleTalent>().AddTalentExp(talent, amount, ServerHelp::CurrentPlayerId());
}

// Nothing waits for the effects' bundles: an effect that has not arrived is left out.
void AddEffect(const char* bundle, const char* effect, Node* parent, const char* name) {
    if (!ResMgr::GetAssetBundle(bundle)) return;
    ResMgr::Instantiate(bundle, effect, parent)->SetName(name);
}

}  // namespace

void UIExercisePlay::OnInit() {
    // Requested this early to give the bundles the countdown and the rounds to arrive in.
    for (const char* bundle : {kFeedbackBundle, kGradeBundle}) ResMgr::LoadAsyncAB(bundle);

    prepareImg = GetChildObject("PrepareImg");
    prepareNum = GetChildObject("PrepareNum");
    gameImg = GetChildObject("GameImg");
    topicTitle = GetChildObject("TopicTitle");
    cursor = GetChildObject("Cursor");
    comboImg = GetChildObject("ComboImg");
    processBar = GetChildObject("ProcessBar");
    imgOperate = GetChildObject("ImgOperate");
    settlement = GetChildObject("Settlement");
    evaluateImg = GetChildObject("EvaluateImg");
    txtDigit = GetComponent<Text>("TxtDigit");
    btnVideo = GetComponent<Button>("BtnVideo");
    peopleAnim = GetComponent<ExerciseFigure>("PeopleAnim");
    gauges = TalentGauge::FindAll(*this);

    for (const DirectionLook& look : kDirections) {
        DirectionKey* key = GetComponent<DirectionKey>(look.button);
        key->onPress.Add(
            [this, key, direction = look.direction] { OnDirectionPressed(key->GetNode(), direction); });
    }
    for (const char* button : {"BtnClose", "BtnDone"}) OnClick(button, [this] { OnBtnCloseClick(); });
    OnClick("BtnVideo", [this] { OnBtnVideoClick(); });
    Expose("Automatic", [this] { Automatic(); });
    Expose("CancelAutomatic", [this] { CancelAutomatic(); });
}

void UIExercisePlay::OnOpen(const Args& args) {
    UIBase::OnOpen(args);
    const auto rules = ExerciseRules::ReadArrowRules();
    if (!rules) return UIUtil::Close<UIExercisePlay>();

    sportPromote = ParsePromote(args.Get<std::string>(0), args.Get<std::string>(1));
    PresValue = args.Get<int>(2);
    const int sportId = args.Get<int>(4);
    helpItemId = args.Get<int>(5);

    opening.emplace();
    InitState();
    StartPrepare(*rules);
    // Has to follow StartPrepare, because SetAutomatic passes the flag on only when a game exists.
    SetAutomatic(args.Get<bool>(3));
    ShowSport(sportId);
    VoskSdk::Instance().ReqEventReport(std::to_string(sportId + kReportBase));
}

void UIExercisePlay::OnClose() {
    UIBase::OnClose();
    // Without a game, Update returns early, a key press reaches no round and the close button does
    // nothing.
    game.reset();
    result.reset();
    opening.reset();
    Module<ModuleSound>().RemoveMusicId(SoundId::Exercise);
}

// Puts back what an earlier opening changed, such as the settlement panel shown by GameEnd and the
// last combo number.
void UIExercisePlay::InitState() {
    prepareImg->SetActive(true);
    imgOperate->SetActive(true);
    gameImg->SetActive(false);
    settlement->SetActive(false);
    for (Node* digit : prepareNum->Children()) digit->SetActive(false);
    txtDigit->SetNumber(0);
}

void UIExercisePlay::StartPrepare(const ArrowGame::Rules& rules) {
    Module<ModuleSound>().PlaySound(SoundId::Exercise);
    // Listener is a private base, so the conversion has to be made here inside the class; emplace
    // could not make it itself.
    game.emplace(rules, false, static_cast<Listener&>(*this));
    ShowTimeLeft();
}

void UIExercisePlay::ShowSport(int sportId) {
    std::vector<std::string> peopleAnimArr;
    if (const auto* sport = Kestrel::Config::Expect<StaticConfig::CfgSportEvent>(sportId)) {
        GetComponent<Text>("TxtSport")->SetText(sport->Name);
        GetComponent<Image>("BG")->SetSprite(
            ResMgr::GetSprite(ExerciseRules::kBundle, sport->Icon + "_scene"));
        StringUtil::StrToArr(sport->Animation, peopleAnimArr, 1);
    }
    peopleAnim->SetPictures(peopleAnimArr);
}

void UIExercisePlay::SetAutomatic(bool automatic) {
    // The exposed Automatic and CancelAutomatic lead here too and can come when there is no game;
    // the sign, keys and hint change regardless.
    if (game) game->SetAutomatic(automatic);
    GetChildObject("AutoSign")->SetActive(automatic);
    GetChildObject("Keys")->SetAlpha(automatic ? 0.45f : 1);
    GetComponent<Text>("TxtHint")->SetText(automatic ? "跟着我的哨声，慢慢来！"
                                                     : "从左到右，按下箭头的方向！");
}

void UIExercisePlay::Update() {
    UIBase::Update();
    if (!game) return;

    const float seconds = engine::Clock::DeltaTime();
    // Asked before the game advances, so the figure moves in frames that begin in play and not
    // during the countdown.
    if (game->IsPlaying()) peopleAnim->Advance(seconds);
    game->Advance(seconds);
    // Tested again in case the advance has led to the screen being closed, which empties game.
    if (!game) return;
    if (game->IsCountingDown()) ShowCountdown();
    ShowTimeLeft();
}

void UIExercisePlay::ShowCountdown() {
    const std::string current = fmt::format("Num_{}", game->CountdownDigit());
    // For the digit 3 the child named "Num_3" is shown and its siblings are hidden.
    for (Node* digit : prepareNum->Children()) digit->SetActive(digit->Name() == current);
}

void UIExercisePlay::ShowTimeLeft() {
    // A time share of 0.5 gives a width of 214.
    processBar->SetSize({game->TimeShare() * processBarTotalWidth, kTimerBarHeight});
}

void UIExercisePlay::StartGame() {
    prepareImg->SetActive(false);
    gameImg->SetActive(true);
}

void UIExercisePlay::RefreshQuestion(const std::deque<Direction>& round) {
    for (Node* arrow : topicTitle->Children()) {
        arrow->SetActive(false);
        // These children are the "result" effects that OnAnswered attached; left in place, they
        // would mark the new round's arrows as answered.
        arrow->DestroyChildren();
    }
    // Arrows count from 1, to match the children "title_1", "title_2" and so on, and the numbers
    // that OnAnswered receives.
    int number = 0;
    for (const Direction direction : round) {
        const char* picture = std::ranges::find(kDirections, direction, &DirectionLook::direction)->picture;
        Node* arrow = Arrow(++number);
        arrow->SetActive(true);
        arrow->GetComponent<Image>()->SetSprite(ResMgr::GetSprite(ExerciseRules::kBundle, picture));
        arrow->SetLocalPosition({ExerciseRules::ArrowX(number, static_cast<int>(round.size())), 0});
        Tween::Sequence(this).Scale(arrow, 1.2f, 0.3f).Scale(arrow, 0.8f, 0.2f).Scale(arrow, 1, 0.2f);
    }
    PointAt(1);
}

void UIExercisePlay::PointAt(int arrow) {
    // OnAnswered asks for the arrow after the answered one, which does not exist at the end of a
    // round. When nothing is pending the cursor is hidden and that arrow is not looked up.
    const bool pending = !game->Pending().empty();
    cursor->SetActive(pending);
    if (pending) cursor->SetLocalX(Arrow(arrow)->LocalPosition().x);
}

void UIExercisePlay::OnDirectionPressed(Node* key, Direction direction) {
    // A key carries one click effect at a time, so quick presses do not pile them up.
    if (Node* earlier = key->FindChild("effect")) earlier->Destroy();
    AddEffect(kFeedbackBundle, "Effect_fankui_dianji", key, "effect");
    PlayClickSound();
    if (game) game->Press(direction);
}

void UIExercisePlay::OnAnswered(int arrow, bool right) {
    Module<ModuleSound>().PlaySound(right ? SoundId::Sport_correct : SoundId::Sport_wrong);
    txtDigit->SetNumber(game->Combo());
    comboImg->GetComponent<Animator>()->Play(right ? "Grow" : "Break");
    AddEffect(kFeedbackBundle, right ? "Effect_fankui_zq" : "Effect_fankui_sb", Arrow(arrow), "result");
    PointAt(arrow + 1);
}

void UIExercisePlay::GameEnd() {
    imgOperate->SetActive(false);
    gameImg->SetActive(false);
    settlement->SetActive(true);
    GetComponent<Text>("TxtScore")
        ->SetText(fmt::format("答对 {} 次　最高连击 {}", game->RightCount(), game->MaxCombo()));

    // The mode at the end of the game decides: an automatic game gets the fixed grade 2 whatever
    // its score.
    const int grade = game->IsAutomatic() ? ExerciseRules::kAutomaticGrade
                                          : ExerciseRules::GetResultEvaluate(game->Score());
    evaluateImg->DestroyChildren();
    // Grades start at 1 and the array at 0, so grade 2 shows the second effect. Grade 0, for a
    // score that no row covers, shows none, but CalcScore still runs.
    if (grade >= 1 && grade <= std::ssize(kGradeEffects)) {
        AddEffect(kGradeBundle, kGradeEffects[grade - 1], evaluateImg, kGradeEffects[grade - 1]);
    }
    CalcScore(grade);
}

void UIExercisePlay::CalcScore(int grade) {
    EffectGoods help;
    // The item gets its say only when one was chosen and ServerHelp accepts it. This waits for the
    // grade, so a player who quits early does not reach it.
    if (helpItemId != 0 && ServerHelp::UserHelpItem(helpItemId)) help.SetId(helpItemId);

    result = std::make_shared<Result>();
    for (const auto& [talent, base] : sportPromote) {
        // The grade is applied first and the help item works on that outcome. The same final
        // amount is granted and stored, so the panel and the video bonus start from what the
        // player really got.
        const int gain = help.GetTalentEffectVal(ExerciseRules::GradedGain(base, grade), talent);
        AddTalentExp(talent, gain);
        result->AddData.push_back({talent, gain});
    }
    // Read after the experience has been added, so that a level gained by this very game can
    // already lessen its stress.
    const int strength = Module<ModuleTalent>().GetTalentEntityById(TalentId::Tineng).lv;
    ServerHelp::ExerciseAddPress(help.GetPressEffectVal(ExerciseRules::StressOf(PresValue, strength)));
    InitValue();
    EventMgr::FireEvent(EventDef::RefreshLv);
}

void UIExercisePlay::InitValue() {
    constexpr float kGrowSeconds = 0.5f;
    // The video bonus calls this method a second time, perhaps while the gauges are still growing;
    // the old motions must not work against the new ones.
    Tween::Kill(&*opening);
    for (const TalentGauge& gauge : gauges) {
        // A talent that the exercise does not train has no entry, and its gauge shows "+0".
        const auto gain = std::ranges::find(result->AddData, gauge.talent, &TalentGain::talent);
        gauge.text->SetText(fmt::format("+{}", gain == result->AddData.end() ? 0 : gain->amount));
        gauge.Show(kBarWidthPerPercent, kBarHeight);
        gauge.base->SetScale(0);
        gauge.bar->SetScale(0);
        Tween::Sequence(&*opening).Scale(gauge.base, 1, kGrowSeconds).Scale(gauge.bar, 1, kGrowSeconds);
    }
    btnVideo->SetInteractable(!result->LookVidoe);
    btnVideo->GetNode()->SetAlpha(result->LookVidoe ? kSpentAlpha : 1);
}

// The reward comes a moment after the video, and is earned even if the screen has been left by then.
void UIExercisePlay::OnBtnVideoClick() {
    if (!result || result->LookVidoe) return;
    // The reward keeps the Result itself alive but holds the screen only by Ref. The gauges are
    // redrawn only if the screen still shows that same result, not that of a later game. LookVidoe
    // is tested again inside, as a second video may have been requested before the first one paid.
    const auto reward = [screen = Ref(this), watchedFor = result] {
        if (watchedFor->LookVidoe) return;
        watchedFor->GrantVideoBonus();
        if (screen && screen->result == watchedFor) screen->InitValue();
        EventMgr::FireEvent(EventDef::RefreshLv);
    };
    Module<ModuleAD>().ShowVideoRewardAd(reward, kAdvertPlace);
}

void UIExercisePlay::Result::GrantVideoBonus() {
    // Set before the events below are fired, so that whatever they trigger finds the bonus spent.
    // A gain of 25 then earns 12 more and is shown as 37, while a gain of 1 earns nothing and
    // fires no event.
    LookVidoe = true;
    for (auto& [talent, gain] : AddData) {
        const int bonus = ExerciseRules::VideoBonus(gain);
        if (bonus == 0) continue;
        AddTalentExp(talent, bonus);
        gain += bonus;
        EventMgr::FireEvent(EventDef::UpdateUserInfo);
    }
}

void UIExercisePlay::OnBtnCloseClick() {
    if (!game) return;
    PlayClickSound();
    if (game->IsOver()) return UIUtil::Close<UIExercisePlay>();

    Log::Info("游戏未结束");
    // The alert can outlast this opening. Its answer refers to the opening object and not to the
    // screen, so an answer that comes after OnClose does not close a later game.
    const Action quit = [asker = Ref(&*opening)] {
        PlayClickSound();
        if (asker) UIUtil::Close<UIExercisePlay>();
    };
    UIMgr::Open<UIAlert>(AlertData{.Tips = "退出后将无法获得本次锻炼经验，是否继续退出？",
                                   .IsKeyFromCfg = false,
                                   .OnSureCalback = quit});
}
