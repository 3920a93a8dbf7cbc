/*
 * Fills a bottom sheet with buttons cloned from one template, and plays its way in and out.
 * Choices go in before Show, which lays the sheet out anew and then starts the animation.
 */
#include "phone/widgets/ChoiceSheet.h"

#include "engine/ui/Layout.h"

void ChoiceSheet::Bind(Binder& bind) {
    bind("Sheet", mSheet);
    bind("Choices", mRect);
    bind("Choice", choiceTemplate);
}

void ChoiceSheet::AddChoice(const std::string& caption, Action onPick) {
    Node* button = choiceTemplate->Instantiate(mRect);
    button->GetComponentInChildren<Text>()->SetText(caption);
    button->GetComponent<Button>()->onClick.Add(std::move(onPick));
}

void ChoiceSheet::Show(std::string_view state) {
    GetNode()->SetActive(true);
    GetNode()->SetTakesInput(true);
    engine::Layout::Rebuild(mSheet);
    GetNode()->GetComponent<Animator>()->Play(state);
}

void ChoiceSheet::Hide(std::string_view state) {
    // During the way out input is already off, so a second call stops here and does not start the
    // animation again.
    if (!GetNode()->IsActive() || !GetNode()->TakesInput()) return;
    GetNode()->SetTakesInput(false);
    GetNode()->GetComponent<Animator>()->Play(state);
}
