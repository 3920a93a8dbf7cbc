/*
 * Declares the feed tab, which keeps the ids of the rows it has built in order to tell whether a
 * change calls for new ones.
 */
#pragma once

#include "phone/feed/CommentThread.h"
#include "phone/widgets/PhoneTab.h"

class BoxDynaCtrl;
class ItemDyna;

// The feed tab: the released posts, newest first.
class BoxDyna : public PhoneTab {
protected:
    void Bind(Binder& bind) override;
    void OnCreate() override;
    void OnEnable() override { Log::Info("cur style = DYNA active = True"); }
    void OnDisable() override { Log::Info("cur style = DYNA active = False"); }
    void OnChanged() override;

private:
    void UpdateTextName();
    // Leaves shownPostIds alone, so the caller must set it to match the rows it creates next.
    void ClearUI() { mRect->DestroyChildren(); }
    void CreateItem(int postId);
    void OnShowOptions(ItemDyna* itemSrc, const CommentThread::Cells& options);

    Ref<Node> mRect;
    Ref<Text> mTextName;
    Ref<BoxDynaCtrl> mDynaCtrl;
    TemplatePtr rowTemplate;
    std::vector<int> shownPostIds;
};
