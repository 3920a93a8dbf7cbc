#pragma once

#include "shell/Screen.h"

// Which buttons a toast has.
enum class ToastType { None = 0, OK = 1, OKAndCancel = 2 };

// A message with up to two buttons, above the other screens. Toast::Show opens it.
class UIToast : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;

private:
    void Refresh();
    void RunThenClose(Action action);

    Action okAction;
    Action cancelAction;
    ToastType toastType = ToastType::None;
    std::string desc;
    Vec2 vecYesBtnPos;
    Vec2 vecDescPos;

    static constexpr float kDropWithoutButtons = 76;
};

namespace Toast {
inline void Show(ToastType type, const std::string& strDesc, Action okAction = {}, Action cancelAction = {}) {
    UIMgr::Open<UIToast>(type, strDesc, std::move(okAction), std::move(cancelAction));
}
}  // namespace Toast
