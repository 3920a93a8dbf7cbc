/*
 * Turns each offered comment into a choice on the sheet, and on a tap passes that comment to
 * m_OnClick before hiding the sheet.
 */
#include "phone/feed/BoxDynaCtrl.h"

ENGINE_COMPONENT(BoxDynaCtrl);

void BoxDynaCtrl::OnCreate() {
    Expose("OnHideOption", [this] { OnHideOption(); });
}

void BoxDynaCtrl::SetSource(const CommentThread::Cells& options) {
    ClearUI();
    for (const CommentCell* option : options) {
        // Captures the cell's pointer by value, because the options vector may be gone by the time
        // of the tap.
        AddChoice(option->content, [this, option] { OnOptionClick(*option); });
    }
}

void BoxDynaCtrl::OnOptionClick(const CommentCell& comment) {
    m_OnClick.Invoke(comment);
    OnHideOption();
}
