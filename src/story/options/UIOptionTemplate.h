#pragma once

#include <array>

#include "shell/Screen.h"
#include "story/options/OptionRules.h"
#include "story/script/StoryRecords.h"

// The two buttons of a story's choice. One is taken, once, for each showing.
class UIOptionTemplate : public Component {
public:
    // Plays the branch steps of these identities.
    using BranchAction = std::function<void(const std::vector<std::string>&)>;

    // Tips of the rewards will go under `tipParent`, where they outlive this widget.
    void SetData(const Def::ConfigOption& cfg, std::string identy, Node* tipParent);
    void SetOptionCalback(BranchAction action) { OptionCalback = std::move(action); }
    void InitUI();

protected:
    void Bind(Binder& bind) override;
    void OnEnable() override;
    void Start() override;

private:
    struct Choice {
        Ref<Button> button;
        Ref<Text> label;
        Ref<Image> lock;
    };

    Choice& ChoiceNumbered(int number) { return choices[number == 1 ? 0 : 1]; }
    void UpdateUI();
    void OnClick(int number);
    // True when every condition is met. Otherwise an alert lists those that are not.
    static bool DoParams(const std::vector<OptionParam>& params);
    void OnUnlock(int number);
    void PlayBranch(int number);

    std::array<Choice, 2> choices;
    Def::ConfigOption configOption;
    std::string stroyIdenty;
    Ref<Node> MiddleRight;
    BranchAction OptionCalback;
    ChoiceRecord record;
    bool isTaken = false;
    // Runs from each showing until the buttons take taps.
    Tween settling;
};
