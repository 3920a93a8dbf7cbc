/*
 * Holds the two drop-downs of the dialog and keeps the days on offer in step with the month.
 */
#pragma once

#include "engine/ui/Dropdown.h"
#include "shell/Screen.h"

// Picks the player's birthday.
class UIBirthdayEdit : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;

private:
    void OfferDaysOfMonth();
    void OnBtnSureClick();
    static void OnBtnCloseClick();

    Ref<engine::Dropdown> ddMonth, ddDay;
};
