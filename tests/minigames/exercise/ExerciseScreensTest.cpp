/*
 * Plays the exercise screens from the list through the start dialog and the game to the
 * settlement, and checks energy, experience, stress and help items on the way. The fixture adjusts
 * the tables, opens the list and offers the steps a test is built from: Start() pays and enters a
 * game, Answer() presses the key for one arrow, Finish() waits for the result. Further tests cover
 * late video rewards, double taps, the guide and the refusals.
 */
#include <gmock/gmock.h>

#include <set>

#include "data/config/GameConfig.h"
#include "data/config/Tables.h"
#include "data/defs/GameDef.h"
#include "data/rules/PlayerManage.h"
#include "data/rules/ServerHelp.h"
#include "data/util/GameUtil.h"
#include "hub/talent/ModuleTalent.h"
#include "minigames/exercise/UIExerciseDetail.h"
#include "minigames/exercise/UIExercisePlay.h"
#include "shell/UIUtil.h"
#include "shell/guide/ModuleGuide.h"
#include "shell/guide/UIGuide.h"
#include "shell/login/ModuleLogin.h"
#include "support/game/TestMinigame.h"

namespace {

using namespace StaticConfig;

constexpr int kTowel = 9001, kShoes = 9002;

// The game at its exercise list. Every round has three arrows, and only one whole round earns a grade.
struct ExerciseScreens : testing::Test, TestMinigame {
    ExerciseScreens() {
        auto& sport = Row<CfgSportEvent>(1);
        sport.EnergyCost = 10;
        // 30 experience for Tineng and 13 for Yili; the expected gains below all derive from these
        // two.
        sport.AddTalentValue = "3,30,|4,13,|";
        sport.PresValue = 20;
        sport.Animation = "sport_1_1,sport_1_2,sport_1_3,";
        Row<CfgSportEvent>(2).Condition = "7,2,|";
        Row<CfgDDRQuestRule>(4).Min = Row<CfgDDRQuestRule>(4).Max = 3;
        // A whole round of three right arrows scores 6, just enough for grade 1. A maximum of -1
        // keeps grade 3 from matching, as no score is that low.
        Row<CfgDDREvaluate>(1).Min = 6;
        Row<CfgDDREvaluate>(3).Max = -1;
        // Comes last, so that the list is drawn from the changed rows.
        Play("tap BtnExercise \n wait 1");
    }

    void Start(const char* button) {
        Tap("box0/BtnStart");
        Tap(button);
        Until("GameImg");
    }

    // Reads the arrow's picture to learn which key is right, since the rounds are random. An
    // unexpected picture makes at() throw and fails the test.
    void Answer(int arrow) {
        const std::map<std::string, std::string> keys = {{"duanlian_btn_08", "UpBtn"},
                                                         {"duanlian_btn_09", "RightBtn"},
                                                         {"duanlian_btn_06", "DownBtn"},
                                                         {"duanlian_btn_07", "LeftBtn"}};
        Tap(keys.at(Find(fmt::format("title_{}", arrow))->GetComponent<Image>()->GetSprite()->Name()));
    }

    void Finish() { Until("Settlement", 40); }

    // The path names the screen because the list beneath has nodes of the same name, such as
    // WillExp.
    static std::string Shown(const std::string& name) { return TextOf(Find("UIExercisePlay/" + name)); }
    static const UserInfo& Player() { return *Module<ModuleLogin>().userInfo; }
    static int Exp(int talent) { return Module<ModuleTalent>().GetTalentEntityById(talent).exp; }
};

TEST_F(ExerciseScreens, APerfectGamePaysOnceAndItsVideoAddsHalfOnce) {
    const int energy = Player().SportEnergy, stress = Player().StressValue;
    Start("BtnManual");
    EXPECT_EQ(Player().SportEnergy, energy - 10);
    for (const int arrow : {1, 2, 3}) {
        // Three arrows are centred with 130 between them, at -130, 0 and 130.
        EXPECT_EQ(Find(fmt::format("title_{}", arrow))->LocalPosition().x, 130 * (arrow - 2));
        Answer(arrow);
        EXPECT_TRUE(Find(fmt::format("title_{}/result", arrow)));
    }
    EXPECT_EQ(Shown("TxtDigit"), "3");

    Finish();
    EXPECT_TRUE(Find("Effect_pingjia_wanmei"));
    // Grade 1 turns 30 into 36.
    EXPECT_EQ(Shown("PhysicalStrengthExp"), "+36");
    EXPECT_EQ(Shown("ShapingExp"), "+0");
    EXPECT_EQ(Player().StressValue, stress + 19);

    Tap("BtnVideo");
    Tap("UIAdvertPlaceholder/BtnClose");
    Wait(1.5f);
    // Tapping the spot again must bring up no second advert and no second reward.
    Tap(Middle(Find("BtnVideo")));
    Wait(1);
    EXPECT_FALSE(Find("UIAdvertPlaceholder"));
    // The video adds half of the graded gain: 36 + 18 = 54, and 13 graded to 15 plus 7 makes 22.
    EXPECT_EQ(Shown("PhysicalStrengthExp"), "+54");
    EXPECT_EQ(Shown("WillExp"), "+22");
    EXPECT_EQ(Exp(TalentId::Tineng), 54);

    Tap("UIExercisePlay/BtnClose");
    Gone("UIExercisePlay");
    const int need = Module<ModuleTalent>().GetExpByUpLv(TalentId::Yili, 1);
    EXPECT_EQ(TextOf(Find("WillExp")), fmt::format("22/{}", need));
    // The percentage is cut to a whole number before it is scaled, so a full bar is 245 wide.
    EXPECT_FLOAT_EQ(Find("WillImg")->Width(), static_cast<float>(2200 / need) * 2.45f);
}

TEST_F(ExerciseScreens, AVideoRewardThatComesAfterLeavingIsPaidAndSparesTheNextGame) {
    Start("BtnAutomatic");
    Finish();
    Tap("BtnVideo");
    Tap("UIAdvertPlaceholder/BtnClose");
    // Closes the game and opens another before the reward has arrived; it must still be paid to
    // the player without marking the new game's video as used.
    UIUtil::Close<UIExercisePlay>();
    UIUtil::Open<UIExercisePlay>("4;", "2;", 0, true, 1, 0);
    EXPECT_EQ(Exp(TalentId::Yili), 13);
    Wait(1);
    // The earlier 13 plus half of it, rounded down to 6.
    EXPECT_EQ(Exp(TalentId::Yili), 19);
    EXPECT_THAT(TextOf(Find("UIExercise/WillExp")), testing::StartsWith("19/"));

    Finish();
    Tap("BtnVideo");
    Tap("UIAdvertPlaceholder/BtnClose");
    Wait(1);
    // The second game gains 2, and its own video adds 1.
    EXPECT_EQ(Shown("WillExp"), "+3");
}

TEST_F(ExerciseScreens, AScoreWithoutAGradeGivesOnlyStress) {
    const int stress = Player().StressValue;
    Start("BtnManual");
    Finish();
    // Nothing was pressed, so the score matches no grade and neither a picture nor experience is
    // given.
    EXPECT_EQ(Find("EvaluateImg")->ChildCount(), 0);
    EXPECT_EQ(Exp(TalentId::Tineng), 0);
    EXPECT_GT(Player().StressValue, stress);
}

TEST_F(ExerciseScreens, AHelpItemIsSpentOnTheResultAndOnlyWhenChosen) {
    // Short enough for the picker to be kept, with its choice, until the next game.
    Row<CfgGameConfig>(GameConfig::kExerciseSeconds).Data = 2;
    Play(fmt::format("give {} 1", kTowel));
    Play(fmt::format("give {} 1", kShoes));
    Tap("box0/BtnStart");
    // The second tap takes the choice back, so the towel must survive the game.
    for (const char* item : {"\"柔软毛巾\"", "\"柔软毛巾\""}) Tap(item);
    EXPECT_FALSE(Find("ImgChoose"));
    Tap("\"轻风跑鞋\"");
    Tap("BtnAutomatic");
    Finish();

    EXPECT_TRUE(Find("Effect_pingjia_youxiu"));
    // The shoes add 9 to Tineng's 30 and leave Yili's 13 alone.
    EXPECT_EQ(Exp(TalentId::Tineng), 39);
    EXPECT_EQ(Exp(TalentId::Yili), 13);
    EXPECT_EQ(Amount(kShoes), 0);
    EXPECT_EQ(Amount(kTowel), 1);

    // The choice of an item that has run out is forgotten, so the next of its kind is not spent unasked.
    Tap("BtnDone");
    // Opening the picker while no shoes are left is what clears the remembered choice; the new
    // pair comes only afterwards.
    Tap("box0/BtnStart");
    Tap("UIExerciseHelp/BtnClose");
    Play(fmt::format("give {} 1", kShoes));
    Start("BtnAutomatic");
    Finish();
    EXPECT_EQ(Amount(kShoes), 1);
}

TEST_F(ExerciseScreens, QuittingGivesNothingAndTheNextGameStartsAfresh) {
    const int stress = Player().StressValue;
    Start("BtnManual");
    Answer(1);
    Tap("UIExercisePlay/BtnClose");
    Tap("UIAlert/BtnSure");
    Gone("UIExercisePlay");
    EXPECT_EQ(Exp(TalentId::Tineng), 0);
    EXPECT_EQ(Player().StressValue, stress);

    Start("BtnManual");
    EXPECT_EQ(Shown("TxtDigit"), "0");
    EXPECT_FALSE(Find("title_1/result"));

    std::set<std::string> pictures;
    // Forty frames are enough for the animation to show each picture. The exact set also proves
    // that the trailing comma in the row adds no empty one.
    for (int frame = 0; frame < 40; ++frame) {
        for (const Node* picture : Find("PeopleAnim")->Children()) {
            if (picture->IsShown()) pictures.insert(picture->GetComponent<Image>()->GetSprite()->Name());
        }
        Frames();
    }
    EXPECT_EQ(pictures, (std::set<std::string>{"sport_1_1", "sport_1_2", "sport_1_3"}));
}

TEST_F(ExerciseScreens, ASecondTapOnTheStartButtonPaysNothing) {
    const int energy = Player().SportEnergy;
    Tap("box0/BtnStart");
    // The button is held directly so that both clicks reach it in the same frame, even if the
    // first one closes the dialog.
    const Ref<Button> start = Until("BtnManual")->GetComponent<Button>();
    start->onClick.Invoke();
    start->onClick.Invoke();
    EXPECT_EQ(Player().SportEnergy, energy - 10);
}

TEST_F(ExerciseScreens, ALevelGainedInPlayUnlocksTheCellBehindIt) {
    // Leaves Tineng one point short of level 2, which the condition "7,2,|" of the second exercise
    // asks for; the game's gain then crosses it.
    Module<ModuleTalent>().AddTalentExp(
        TalentId::Tineng, Module<ModuleTalent>().GetExpByUpLv(TalentId::Tineng, 1) - 1, Player().ID);
    EXPECT_FALSE(Find("box1/BtnStart"));
    Start("BtnAutomatic");
    Module<ModuleGuide>().SetCurStep(NewGuideType::story3);
    Finish();
    Wait(1);
    Tap("BtnDone");
    Wait(1);
    EXPECT_TRUE(Find("box1/BtnStart"));
    EXPECT_FALSE(Find("UIGuide")) << "redrawing the first cell must not set the guide on it again";
}

TEST_F(ExerciseScreens, TheGuideDoesNotMarkAListThatWasCoveredBeforeItsTimeCame) {
    Module<ModuleGuide>().SetCurStep(NewGuideType::story3);
    GameUtil::SetUserLocalStorageItem("excercisGuide", 1);
    Tap("\"体能\"");
    // Follows the tab change at once, so the dialog covers the list before the guide is due; the
    // wait then gives it time to appear wrongly.
    Tap("box0/BtnStart");
    Wait(1);
    EXPECT_TRUE(Find("UIExerciseDetail"));
    EXPECT_FALSE(Find("UIGuide"));
}

TEST_F(ExerciseScreens, ARefusalAtFullStressReleasesThePlayerFromTheGuide) {
    Module<ModuleGuide>().SetCurStep(NewGuideType::story3);
    ServerHelp::ExerciseAddPress(Module<ModuleLogin>().GetMaxStressVal());
    // With no wait the start is refused before the guide is up, with one second while it is
    // showing; both must end without a guide.
    for (const float secondsBeforeTap : {0.f, 1.f}) {
        Tap(secondsBeforeTap == 0 ? "\"体能\"" : "\"全部\"");
        Wait(secondsBeforeTap);
        EXPECT_EQ(UIMgr::IsOpen<UIGuide>(), secondsBeforeTap > 0);
        Tap("box0/BtnStart");
        Wait(1);
        EXPECT_FALSE(Find("UIGuide"));
    }
}

TEST_F(ExerciseScreens, NothingStartsWithoutEnergyOrSoundRowsOrUnderFullStress) {
    // Brings the energy to 9, one below the cost of 10.
    ServerHelp::AddItem(ItemId::SportEnergy, 9 - Player().SportEnergy, Player().ID);
    ServerHelp::GetPlayerManage().UpdateUserInfo();
    Tap("box0/BtnStart");
    Tap("BtnManual");
    Tap("UIGetItemWay/BtnClose");

    Log::Capture log;
    Row<CfgDDRQuestRule>(4).Min = 0;
    Tap("BtnAutomatic");
    Tap("UIExerciseDetail/BtnClose");
    UIMgr::Open<UIExerciseDetail>(77);
    Gone("UIExerciseDetail");
    // One error for the round rule with a minimum of 0, one for exercise 77, which has no row and
    // whose dialog closes by itself.
    EXPECT_EQ(log.Count(Log::Level::Error), 2);

    ServerHelp::ExerciseAddPress(Module<ModuleLogin>().GetMaxStressVal());
    Tap("box0/BtnStart");
    Until("\"当前压力过大，试着放松一下缓解压力。\"");
    Wait(1);
    EXPECT_FALSE(Find("UIExerciseDetail"));
    EXPECT_FALSE(Find("UIExercisePlay"));
    EXPECT_EQ(Player().SportEnergy, 9);
}

}  // namespace
