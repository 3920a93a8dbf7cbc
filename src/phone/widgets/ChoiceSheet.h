#pragma once

#include <string>

#include "shell/Screen.h"

// A sheet of buttons that slides up from the bottom edge: replies, topics or comments to pick one of.
class ChoiceSheet : public Component {
public:
    float Height() const { return mSheet->Height(); }

protected:
    void Bind(Binder& bind) override;

    void ClearUI() { mRect->DestroyChildren(); }
    void AddChoice(const std::string& caption, Action onPick);
    // Each plays the animator's state of that name. A sheet on its way out takes no more taps.
    void Show(std::string_view state);
    void Hide(std::string_view state);

private:
    Ref<Node> mSheet, mRect;
    TemplatePtr choiceTemplate;
};
