/*
 * Shows a chapter's number, banner and arrow, and reports a tap with the chapter's position. The
 * row does not change its own expansion: the handler's owner does that and fills the row again.
 */
#include "hub/mainline/ListMainlineItem.h"

#include "shell/sound/ModuleSound.h"

ENGINE_COMPONENT(ListMainlineItem);

void ListMainlineItem::Bind(Binder& bind) {
    bind("mText", mText);
    bind("mArrow", mArrow);
    bind("mButton", mButton);
}

void ListMainlineItem::Init() {
    mButton->onClick.Add(WithClickSound([this] { OnButtonClicked(); }));
}

void ListMainlineItem::SetItemData(int treeItemIndex, bool expand) {
    mTreeItemIndex = treeItemIndex;
    // Positions count from 0 and both the title and the banner from 1, so position 0 shows chapter
    // 1 with banner_1.
    const int number = treeItemIndex + 1;
    mText->SetText(fmt::format("第{}章", number));
    mButton->GetNode()->GetComponent<Image>()->SetSprite(
        ResMgr::GetSprite("uimainline", fmt::format("banner_{}", number)));
    SetExpand(expand);
}

void ListMainlineItem::SetExpand(bool expand) { mArrow->SetRotation(expand ? 0 : 180); }

void ListMainlineItem::OnButtonClicked() {
    // A copy, because the list sets the handler anew while it runs.
    if (const auto handler = mClickHandler) handler(mTreeItemIndex);
}
