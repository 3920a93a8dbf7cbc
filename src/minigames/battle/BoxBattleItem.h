#pragma once

#include "minigames/battle/WorkItem.h"
#include "shell/Screen.h"

// A work's card: its score, icon and name, on the colour of its talent.
class BoxBattleItem : public Component, public engine::PressHandler {
public:
    static BoxBattleItem* Create(int workId, Node* parent);

    engine::Signal<> onPress;

    void SetData(const WorkItem& work);
    const SpritePtr& Icon() const { return ImgIcon->GetSprite(); }
    void OnPointerDown(const PointerEvent&) override { onPress.Invoke(); }

private:
    void Bind(Binder& bind) override;

    Ref<Image> ImgIcon;
    Ref<Text> TxtScore;
    Ref<Text> TxtName;
    Ref<Image> ImgBg;
};
