#pragma once

#include <memory>

#include "minigames/exercise/ExerciseRules.h"
#include "minigames/exercise/TalentGauge.h"

class ExerciseFigure;

// An exercise being played, and then its result. It goes through the popup queue, already paid for, with: the
// talent ids and their amounts (two texts, each entry followed by ';'), the stress, whether it plays itself,
// the exercise's id and the help item's id.
class UIExercisePlay : public UIBase, private ArrowGame::Listener {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

    void Automatic() { SetAutomatic(true); }
    void CancelAutomatic() { SetAutomatic(false); }

protected:
    void Update() override;

private:
    // What a graded game gave. A video that is being watched for it keeps it alive.
    struct Result {
        TalentGains AddData;
        bool LookVidoe = false;

        void GrantVideoBonus();
    };

    void StartGame() override;
    void RefreshQuestion(const std::deque<Direction>& round) override;
    void OnAnswered(int arrow, bool right) override;
    void GameEnd() override;

    void InitState();
    void StartPrepare(const ArrowGame::Rules& rules);
    void ShowSport(int sportId);
    void SetAutomatic(bool automatic);
    void ShowCountdown();
    void ShowTimeLeft();
    Node* Arrow(int number) const { return topicTitle->Get(fmt::format("title_{}", number)); }
    void PointAt(int arrow);
    void OnDirectionPressed(Node* key, Direction direction);

    void CalcScore(int grade);
    void InitValue();
    void OnBtnVideoClick();
    void OnBtnCloseClick();

    Ref<Node> prepareImg, prepareNum, gameImg, topicTitle, cursor, comboImg, processBar, imgOperate;
    Ref<Node> settlement, evaluateImg;
    Ref<Text> txtDigit;
    Ref<Button> btnVideo;
    Ref<ExerciseFigure> peopleAnim;
    std::array<TalentGauge, 4> gauges;

    std::optional<ArrowGame> game;  // none while the screen is closed
    TalentGains sportPromote;
    std::shared_ptr<Result> result;  // none until the grade, and after closing
    int PresValue = 0;
    int helpItemId = 0;
    // Owns whatever belongs to one opening: its motions, and the answer it awaits from the alert.
    std::optional<engine::Object> opening;
};
