/*
 * Sizes a message and its backing to the text's length, and closes the box by a timer.
 */
#include "shell/dialogs/UIMessageBox.h"

#include "engine/core/Strings.h"

namespace {

constexpr float kShownSeconds = 3;
constexpr float kSideRoom = 100;

}  // namespace

void UIMessageBox::OnOpen(const Args& args) {
    UIBase::OnOpen(args);
    Text* text = GetComponent<Text>("Text");
    text->SetText(args.GetOr<std::string>(0, "这是个默认提示"));
    StartTimer("MsgWaitClose", kShownSeconds, [] { UIMgr::Close<UIMessageBox>(); });

    const float size = text->FontSize();
    // Counts one font size per UTF-16 unit: ten units at size 30 give 300, and a backing of 400 by
    // 120.
    const float width = size * static_cast<float>(engine::Utf16Length(text->GetText()));
    text->GetNode()->SetSize({width, 2 * size});
    GetChildObject("Image")->SetSize({width + kSideRoom, 4 * size});
}
