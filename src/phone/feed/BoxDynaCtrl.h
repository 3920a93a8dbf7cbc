#pragma once

#include "phone/feed/CommentThread.h"
#include "phone/widgets/ChoiceSheet.h"

// The comments that the player may leave on a post. A tap beside the sheet puts it away.
class BoxDynaCtrl : public ChoiceSheet {
public:
    engine::Signal<const CommentCell&> m_OnClick;

    // Puts the sheet away at once.
    void OnInit() { Hide("Def"); }
    void SetSource(const CommentThread::Cells& options);
    void OnShowOption() { Show("Show"); }
    void OnHideOption() { Hide("Hide"); }

protected:
    void OnCreate() override;

private:
    void OnOptionClick(const CommentCell& comment);
};
