#pragma once

#include "shell/Screen.h"

// The little scene of the heroine at her meal. It hides itself when its clip has run.
class BoxEatAni : public Component {
public:
    void Play(int foodId);
    void HideAni() { GetNode()->SetActive(false); }

protected:
    void OnCreate() override;
};
