/*
 * Edits one line of text held as code points, with a caret counted in the same units. Click, key,
 * text and composition events change the value, caret or composition, and Show then rebuilds the
 * label from all three. The text still being composed is drawn at the caret but stays out of the
 * value until a Text event arrives. Input holds the focus, which decides whether the caret blinks
 * and whether the placeholder may show.
 */
#include "engine/ui/InputField.h"

#include "engine/assets/Binder.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

ENGINE_COMPONENT(InputField);

void InputField::Bind(Binder& bind) {
    bind("Text", label);
    bind.Optional("Placeholder", placeholder);
    bind("limit", limit);
    bind("digits", digitsOnly);
}

void InputField::OnCreate() {
    label->SetRich(false);
    label->ShrinkToOneLine();
    caretMark = Node::Create("Caret", label->GetNode());
    caretMark->AddComponent<Image>()->SetColor(label->GetColor());
    caretMark->SetSize({2, label->FontSize() * 1.15f});
    caretMark->SetPivot({0.5f, 0});
    caretMark->SetActive(false);
    // The label's own text becomes the first value, so it passes through the same limit and digit
    // rules as typing.
    SetText(label->GetText());
}

std::string InputField::GetText() const { return ToUtf8(value); }

void InputField::SetText(std::string_view text) {
    // The value is emptied before Insert, so the limit counts only the new text. The old one is
    // kept so that setting an equal text raises no signal.
    const std::u32string before = std::exchange(value, {});
    caret = 0;
    composition.clear();
    Insert(ToUtf32(text));
    Show();
    if (value != before) onValueChanged.Invoke(GetText());
}

void InputField::OnPointerClick(const PointerEvent& event) {
    // Read before Focus, which would make it true for the first click as well. That first click
    // leaves the caret at the end.
    const bool wasEditing = Input::Focused() == this;
    Input::Focus(this);
    const float x = Camera::Main()->ScreenToLocal(label->GetNode(), event.position).x;
    const auto distance = [&](size_t gap) {
        return std::abs(label->CaretPosition(static_cast<int>(gap)).x - x);
    };
    // Walks left from the end while the next gap is nearer. With gaps at 0, 10, 20 and 30 and a
    // click at 12, it stops at the gap at 10.
    caret = value.size();
    while (wasEditing && caret > 0 && distance(caret - 1) < distance(caret)) --caret;
    Show();
}

void InputField::Handle(const InputEvent& event) {
    const std::u32string before = value;
    if (event.kind == InputEvent::Kind::Composition) {
        composition = ToUtf32(event.text);
    } else if (event.kind == InputEvent::Kind::Text) {
        composition.clear();
        Insert(ToUtf32(event.text));
    } else if (composition.empty()) {
        // Keys are passed over while a composition is open.
        Press(event.key);
    }
    Show();
    if (value != before) onValueChanged.Invoke(GetText());
}

void InputField::Press(Key key) {
    switch (key) {
        case Key::Backspace:
            if (caret > 0) value.erase(--caret, 1);
            break;
        // With the caret at the end this erases nothing. It relies on the caret never passing the
        // value's size.
        case Key::Delete: value.erase(caret, 1); break;
        case Key::Left: caret -= caret > 0; break;
        case Key::Right: caret += caret < value.size(); break;
        case Key::Home: caret = 0; break;
        case Key::End: caret = value.size(); break;
        case Key::Enter: Input::Focus(nullptr); break;
    }
}

void InputField::Insert(std::u32string_view typed) {
    for (const char32_t c : typed) {
        // A full field still takes what completes its last character, such as the rest of an emoji.
        const std::u32string_view before = std::u32string_view(value).substr(0, caret);
        // Once the field is full the rest of the input is dropped, not just this code point.
        if (limit > 0 && VisibleLength(value) >= limit && !ContinuesCharacter(before, c)) return;
        // Control characters are skipped one by one, so a pasted line break vanishes and the text
        // around it stays.
        const bool allowed = digitsOnly ? c >= U'0' && c <= U'9' : c >= U' ' && c != 0x7F;
        if (allowed) value.insert(caret++, 1, c);
    }
}

void InputField::EndEdit() {
    // An unfinished composition is discarded, not added to the value.
    composition.clear();
    caretMark->SetActive(false);
    Show();
    onEndEdit.Invoke(GetText());
}

void InputField::Show() {
    // Works on a copy: value "ab" with caret 1 and composition "x" shows "axb", and the value
    // stays "ab".
    label->SetText(ToUtf8(std::u32string(value).insert(caret, composition)));
    if (placeholder) placeholder->SetActive(label->GetText().empty() && Input::Focused() != this);
    // Restarts the blink, so the caret is lit for the half second after an edit or a move.
    lastEditTime = Clock::Time();
}

void InputField::Update() {
    if (Input::Focused() != this) return;
    constexpr double kBlinkSeconds = 1;
    caretMark->SetActive(std::fmod(Clock::Time() - lastEditTime, kBlinkSeconds) < kBlinkSeconds / 2);
    caretMark->SetLocalPosition(label->CaretPosition(static_cast<int>(caret + composition.size())));
}

void InputField::OnDisable() {
    if (Input::Focused() == this) Input::Focus(nullptr);
}

}  // namespace engine
