/*
 * Hands the contact id in argument 0 to the topic list at each opening, and closes on BtnClose.
 */
#include "phone/history/UIHistory.h"

#include "phone/history/BoxHistoryTopic.h"

void UIHistory::OnInit() { OnClick("BtnClose", UIMgr::Close<UIHistory>); }

void UIHistory::OnOpen(const Args& args) {
    UIBase::OnOpen(args);
    GetComponent<BoxHistoryTopic>("BoxHistoryTopic")->SetAdressId(args.Get<int>(0));
}
