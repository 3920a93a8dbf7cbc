#pragma once

#include "data/defs/OptionParam.h"
#include "shell/Screen.h"

// A card that slides in from the right to tell of one reward of a story's choice.
class RewardTip : public Component {
public:
    // The reward has been granted by now.
    virtual void SetData(const OptionParam& reward) = 0;

protected:
    void Bind(Binder& bind) override;
    void Show(const std::string& icon, const std::string& name, int value, Color gainColor);

private:
    Ref<Image> ImgIcon;
    Ref<Text> TxtName, TxtVal;
};

// The tip of an item.
class BoxStoryItemTips : public RewardTip {
public:
    void SetData(const OptionParam& reward) override;
};

// The tip of a talent, with the level and progress it has reached.
class BoxStoryTalentTips : public RewardTip {
public:
    static constexpr float maxProWidth = 174.77f;

    void SetData(const OptionParam& reward) override;

protected:
    void Bind(Binder& bind) override;

private:
    Ref<Text> TxtLv;
    Ref<Node> ImgPro;
};

// One below another, each a little later than the last. They go by themselves.
void ShowResult(const std::vector<OptionParam>& rewards, Node* parent);
