/*
 * Fills the feed tab with one row for each released post and joins those rows to the single choice
 * sheet. OnChanged gathers the post ids and rebuilds the rows only when that list differs from the
 * one last shown. A reply starts in a row's m_OnReply, goes through OnShowOptions to the sheet,
 * and comes back from the sheet's m_OnClick to the same row's OnOptionChoose.
 */
#include "phone/feed/BoxDyna.h"

#include "data/phone/PhoneJson.h"
#include "data/phone/PhoneManage.h"
#include "data/rules/PlayerManage.h"
#include "data/rules/ServerHelp.h"
#include "phone/feed/BoxDynaCtrl.h"
#include "phone/feed/ItemDyna.h"

ENGINE_COMPONENT(BoxDyna);

void BoxDyna::Bind(Binder& bind) {
    bind("Posts", mRect);
    bind("TextPlayerName", mTextName);
    bind("BoxDynaCtrl", mDynaCtrl);
    bind("ItemDyna", rowTemplate);
}

void BoxDyna::OnCreate() {
    Expose("OnEditorDyna", [] { ServerHelp::LogTag("BoxDyna", "onEditorDyna"); });
}

void BoxDyna::OnChanged() {
    // Hidden ahead of the early return below, so the sheet goes away even when the rows stay.
    mDynaCtrl->GetNode()->SetActive(false);
    UpdateTextName();

    std::vector<int> postIds;
    for (const DynamicData* post : ServerHelp::GetPhoneManage().GetLstDynamicUpSort()) {
        // The save may be older than the content, and name a post that is no longer shipped.
        if (ServerHelp::GetPhoneManage().GetDynamicById(post->id)) postIds.push_back(post->id);
    }
    ShowEmptyHint(postIds.empty());
    // Only ids and their order count. With 7, 5 shown, another 7, 5 keeps the rows and the scroll
    // position, while 9, 7, 5 rebuilds all three and returns to the top.
    if (postIds == shownPostIds) return;

    shownPostIds = postIds;
    ClearUI();
    for (const int id : postIds) CreateItem(id);
    GetNode()->GetComponentInChildren<engine::ScrollRect>()->SetOffset(0);
}

void BoxDyna::UpdateTextName() { mTextName->SetText(ServerHelp::GetPlayerManage().GetUserInfo().Name); }

void BoxDyna::CreateItem(int postId) {
    ItemDyna* row = rowTemplate->Instantiate(mRect)->GetComponent<ItemDyna>();
    row->SetSource(postId);
    row->m_OnReply.Set([this, row](const CommentThread::Cells& options) { OnShowOptions(row, options); });
}

void BoxDyna::OnShowOptions(ItemDyna* itemSrc, const CommentThread::Cells& options) {
    engine::Json offered;
    for (const CommentCell* option : options) offered.push_back(engine::ToJson(*option));
    ServerHelp::LogTag("OnShowOptions OnOptionChoose", engine::DumpJson(offered));
    mDynaCtrl->SetSource(options);
    mDynaCtrl->OnShowOption();
    // All rows share the sheet, so the last row's handler has to go first, or the answer would
    // reach that row too.
    mDynaCtrl->m_OnClick.Clear();
    mDynaCtrl->m_OnClick.Add(itemSrc,
                             [itemSrc](const CommentCell& answer) { itemSrc->OnOptionChoose(answer); });
}
