#pragma once

#include "shell/Screen.h"

// Points a hand at its argument, a Ref<Node>, and lets touches reach nothing else. It never traps the player:
// it closes itself when the target goes away, or takes a tap and carries on as if there had been none.
class UIGuide : public UIBase, public engine::TouchFilter {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;
    bool AcceptsTouch(Vec2 screenPoint) override;

protected:
    void Update() override;

private:
    void MarkTarget();
    void PlaceHand(const Rect& area);
    bool HasRefusedTap();
    bool IsOutOfReach();

    Ref<Node> target;
    Ref<Camera> uiCamera;
    Ref<Node> EffectAni;
    Ref<Node> arm;
    Ref<Node> hand;
    Ref<Node> spotlight;
    int64_t openedInFrame = 0;
    bool pressedOnTarget = false;
    float secondsOutOfReach = 0;
};
