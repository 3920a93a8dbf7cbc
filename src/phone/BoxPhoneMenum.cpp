/*
 * Ties four toggles to their menu styles and reports the chosen style through one callback.
 */
#include "phone/BoxPhoneMenum.h"

ENGINE_COMPONENT(BoxPhoneMenum);

void BoxPhoneMenum::Bind(Binder& bind) {
    bind("ToggleChat", toggles[MENUM_STYLE::CHAT]);
    bind("ToggleDyna", toggles[MENUM_STYLE::DYNA]);
    bind("TogglePhone", toggles[MENUM_STYLE::PHONE]);
    bind("ToggleFriend", toggles[MENUM_STYLE::FRIEND]);
}

void BoxPhoneMenum::OnCreate() {
    for (const auto& [style, toggle] : toggles) {
        toggle->onValueChanged.Add(this, [this, tab = style](bool isOn) {
            // Changing tabs also switches the old toggle off; that change is ignored, so only the
            // new style is reported.
            if (isOn && mCall) mCall(tab);
        });
    }
}

void BoxPhoneMenum::OnInit(MENUM_STYLE style, std::function<void(MENUM_STYLE)> call) {
    AddListener(std::move(call));
    toggles.at(style)->SetOn(true, false);
    // Called directly, so the starting style is reported even if its toggle was already on.
    if (mCall) mCall(style);
}

std::string BoxPhoneMenum::GetCurMenumLabel(MENUM_STYLE style) const {
    const Text* label = toggles.at(style)->GetNode()->FindComponentInChildren<Text>();
    return label ? label->GetText() : "error";
}
