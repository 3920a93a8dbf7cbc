#pragma once

#include "phone/widgets/PhoneTab.h"

// The phone: a title, a tab bar, and the panels of chats, feed, calls and friends.
class UIPhone : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;

private:
    void OnMenuClick(MENUM_STYLE style);
    void ShowOnly(std::optional<MENUM_STYLE> style);
    // Starts reading the feed scripts that the run does not have yet.
    void InitDynamic();
    Task ReadFile(int userId);
};
