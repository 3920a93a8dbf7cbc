#pragma once

#include <map>
#include <vector>

#include "minigames/dig/DigBoard.h"
#include "shell/Screen.h"

// The dig game: each tap on the sand costs a step, and a part that is laid bare flies into the bucket.
class UIInspire : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

    // Show and remove the game's banner, for a clip of the template to call.
    void LogoAnim();
    void ShowLogoImage() { logoEffect->DestroyChildren(); }

private:
    void InitAll();
    void ShowLevel();
    void ShowSteps();
    void InitLegoPartNum();
    void CreateBlock();
    void CreateLegoBlock(const DigBoard::Part& part);
    void SetSucces(bool value);
    void RefreshNextButton();
    void OfferNextLevel();

    void BlockClick(Node* block, int cell);
    void ShowBoom(const Node* block);
    void LegoFly(Node* picture);
    void judgeComplete();
    void StepRefresh(int steps);
    void OnBtnNextLevelClick();
    void OnBtnCloseClick();

    DigBoard board;
    // The pictures of the buried parts, by key cell.
    std::map<int, Ref<Node>> legoPos;
    std::vector<Tween> flights;
    Ref<Node> nextLevel;
    Ref<Node> spareParts;
    Ref<Node> legoParts;
    Ref<Node> logoEffect;
    Ref<Text> currentPass;
    Ref<Text> remainingStep;
    Ref<Text> legoPartNum;
    // The next level may be started.
    bool IsSucces = false;
};
