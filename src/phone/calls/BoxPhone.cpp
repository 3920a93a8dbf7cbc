/*
 * Lists calls from the store by rebuilding the rows each time. The one toggle drives it: on lists
 * all calls, off only the missed ones, and OnChanged sets it back to on.
 */
#include "phone/calls/BoxPhone.h"

#include "data/phone/PhoneManage.h"
#include "data/rules/ServerHelp.h"
#include "phone/calls/ItemPhone.h"

ENGINE_COMPONENT(BoxPhone);

void BoxPhone::Bind(Binder& bind) {
    bind("ToggleAll", toggleAll);
    bind("Content", mRect);
    bind("ItemPhone", rowTemplate);
}

// The two filters are one group, so the first one's state tells both.
void BoxPhone::OnCreate() {
    toggleAll->onValueChanged.Add(this, [this](bool isOn) { isOn ? UpdateAll() : UpdateForgo(); });
}

void BoxPhone::OnChanged() {
    Log::Info("box Changed type =PHONE");
    toggleAll->SetOn(true);
}

void BoxPhone::ListCalls(bool missedOnly) {
    // The old rows go first, or the new list would be added below them.
    mRect->DestroyChildren();
    const auto calls = ServerHelp::GetPhoneManage().GetAllVoice(missedOnly);
    for (const VoiceItem* call : calls)
        rowTemplate->Instantiate(mRect)->GetComponent<ItemPhone>()->SetSource(*call);
    ShowEmptyHint(calls.empty());
}
