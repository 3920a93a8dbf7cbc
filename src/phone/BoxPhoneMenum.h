#pragma once

#include <map>

#include "phone/widgets/PhoneTab.h"

// The phone's tab bar.
class BoxPhoneMenum : public engine::ToggleGroup {
public:
    // Chooses a tab. `call` hears of that one, and of each that is chosen afterwards.
    void OnInit(MENUM_STYLE style, std::function<void(MENUM_STYLE)> call);
    void AddListener(std::function<void(MENUM_STYLE)> call) { mCall = std::move(call); }
    std::string GetCurMenumLabel(MENUM_STYLE style) const;

protected:
    void Bind(Binder& bind) override;
    void OnCreate() override;

private:
    std::map<MENUM_STYLE, Ref<Toggle>> toggles;
    std::function<void(MENUM_STYLE)> mCall;
};
