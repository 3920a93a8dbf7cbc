/*
 * Lets a month and a day be picked from two drop-downs. Their values count from 0, so 1 is added
 * or taken off at each crossing to Birthday. The month decides which days are offered, and
 * confirming sends the pair as text to the login module and closes the dialog.
 */
#include "hub/profile/UIBirthdayEdit.h"

#include "hub/profile/Birthday.h"
#include "shell/login/ModuleLogin.h"
#include "shell/sound/ModuleSound.h"

namespace {

std::vector<std::string> OneTo(int last) {
    std::vector<std::string> numbers;
    for (int number = 1; number <= last; ++number) numbers.push_back(std::to_string(number));
    return numbers;
}

}  // namespace

void UIBirthdayEdit::OnInit() {
    ddMonth = GetComponent<engine::Dropdown>("DdMonth");
    ddDay = GetComponent<engine::Dropdown>("DdDay");
    ddMonth->SetOptions(OneTo(Birthday::kMonths));
    ddMonth->onValueChanged.Add([this](int) { OfferDaysOfMonth(); });
    OnClick("BtnClose", OnBtnCloseClick);
    OnClick("BtnSure", WithClickSound([this] { OnBtnSureClick(); }));
}

void UIBirthdayEdit::OnOpen(const Args& args) {
    UIBase::OnOpen(args);
    const Birthday birthday = Birthday::Parse(Module<ModuleLogin>().userInfo->Birthday);
    ddMonth->SetValue(birthday.month - 1);
    // The day list must fit this month before the day is set: with 29 options left over from
    // February, the 31st could not be kept.
    OfferDaysOfMonth();
    ddDay->SetValue(birthday.day - 1);
}

// The drop-down keeps its value within its options, so the 31st becomes the last day of a shorter month.
void UIBirthdayEdit::OfferDaysOfMonth() { ddDay->SetOptions(OneTo(Birthday::DaysIn(ddMonth->Value() + 1))); }

void UIBirthdayEdit::OnBtnSureClick() {
    // Values 2 and 6 are sent as "03-07".
    Module<ModuleLogin>().ChangeBirthDay(Birthday{ddMonth->Value() + 1, ddDay->Value() + 1}.ToText());
    OnBtnCloseClick();
}

void UIBirthdayEdit::OnBtnCloseClick() {
    PlayClickSound();
    UIMgr::Close<UIBirthdayEdit>();
}
