#pragma once

#include "shell/Screen.h"

// Counts from the old weight to the new, its two float arguments, and closes itself. Open it through UIUtil's
// queue.
class UIReduceWeightAni : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;

private:
    Ref<Text> txtWeight;
    Ref<Image> imgRole;
};
