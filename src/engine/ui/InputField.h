#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/Input.h"

namespace engine {

class Text;

// One line of text that the player edits. What is typed is shown as it is, never read as markup.
class InputField : public Component, public ClickHandler {
public:
    Signal<const std::string&> onValueChanged;
    // On Enter, or when a touch goes elsewhere.
    Signal<const std::string&> onEndEdit;

    std::string GetText() const;
    // Cut to the field's limit.
    void SetText(std::string_view value);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Bind(Binder& bind) override;
    void OnCreate() override;
    void Update() override;
    void OnDisable() override;

private:
    friend class Input;

    void Handle(const InputEvent& event);
    void Press(Key key);
    void Insert(std::u32string_view typed);
    void EndEdit();
    void Show();

    Ref<Text> label;
    Ref<Node> placeholder;
    Ref<Node> caretMark;
    std::u32string value;
    // What the input method has put together so far.
    std::u32string composition;
    size_t caret = 0;
    // In characters as the eye counts them; 0 for none.
    int limit = 0;
    bool digitsOnly = false;
    double lastEditTime = 0;
};

}  // namespace engine
