#pragma once

#include <memory>

#include "minigames/battle/BattleRules.h"
#include "shell/Screen.h"

// An enemy on the field: a speech bubble with its line, its talent and its health.
class BoxBattleBubble : public Component {
public:
    void SetData(std::shared_ptr<const NpcData> enemy, int slot);
    // Takes the first card of the hand, and returns the damage that it did.
    float Injured();

private:
    void Bind(Binder& bind) override;
    void InitUI();
    void RestUI();

    Ref<Image> ImgName;
    Ref<Text> TxtPro;
    Ref<Text> TxtDes;
    Ref<Node> ImgPro;
    Ref<Node> ImgPoint1;
    Ref<Node> ImgPoint2;
    Ref<Node> ImgBg;
    std::shared_ptr<const NpcData> data;
    int index = 0;
};
