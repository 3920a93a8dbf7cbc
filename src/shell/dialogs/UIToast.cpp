/*
 * Lays out a toast by its type and runs the action of the button pressed. OnInit records where the
 * yes button and the text stand, and Refresh places both from those records, so a shift made for
 * one type does not carry over to the next opening.
 */
#include "shell/dialogs/UIToast.h"

void UIToast::OnInit() {
    OnClick("BtnYes", [this] { RunThenClose(okAction); });
    OnClick("BtnNo", [this] { RunThenClose(cancelAction); });
    vecYesBtnPos = GetChildObject("BtnYes")->LocalPosition();
    vecDescPos = GetChildObject("TextDesc")->LocalPosition();
}

void UIToast::OnOpen(const Args& args) {
    toastType = args.Get<ToastType>(0);
    desc = args.Get<std::string>(1);
    okAction = args.Get<Action>(2);
    cancelAction = args.Get<Action>(3);
    Refresh();
    UIBase::OnOpen(args);
}

void UIToast::Refresh() {
    Node* yes = GetChildObject("BtnYes");
    yes->SetActive(toastType != ToastType::None);
    yes->SetLocalPosition({toastType == ToastType::OK ? 0 : vecYesBtnPos.x, vecYesBtnPos.y});
    GetChildObject("BtnNo")->SetActive(toastType == ToastType::OKAndCancel);
    // Without buttons the text takes the middle of the panel, so that its lower half is not left bare.
    GetChildObject("TextDesc")
        ->SetLocalPosition(
            {vecDescPos.x, toastType == ToastType::None ? vecDescPos.y - kDropWithoutButtons : vecDescPos.y});
    GetComponent<Text>("TextDesc")->SetText(desc);
}

void UIToast::RunThenClose(Action action) {
    // The action may be empty, as Toast::Show leaves it by default; the button then only closes
    // the toast.
    if (action) action();
    UIMgr::Close<UIToast>();
}
