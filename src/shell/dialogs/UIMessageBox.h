#pragma once

#include "shell/Screen.h"

// Shows its argument, one line of text, for a few seconds.
class UIMessageBox : public UIBase {
public:
    void OnOpen(const Args& args) override;
};

namespace MessageBox {
inline void Show(const std::string& info) { UIMgr::Open<UIMessageBox>(info); }
}  // namespace MessageBox
