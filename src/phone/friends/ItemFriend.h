#pragma once

#include "engine/ui/Slider.h"
#include "shell/Screen.h"

struct FriendData;

// A friend's row. A star friend's also shows how close the two are.
class ItemFriend : public Component {
public:
    void SetFriend(const FriendData& source);

protected:
    void Bind(Binder& bind) override;
    // The slider is a gauge, not a control.
    void OnCreate() override { boxStar->SetTakesInput(false); }

private:
    Ref<Node> boxStar;
    Ref<Text> textName, textValue;
    Ref<engine::Slider> sliderVal;
};
