#pragma once

#include "phone/widgets/PhoneTab.h"

// The calls tab: every call that has come in, or only the missed ones.
class BoxPhone : public PhoneTab {
public:
    void UpdateAll() { ListCalls(false); }
    void UpdateForgo() { ListCalls(true); }

protected:
    void Bind(Binder& bind) override;
    void OnCreate() override;
    void OnChanged() override;

private:
    void ListCalls(bool missedOnly);

    Ref<Toggle> toggleAll;
    Ref<Node> mRect;
    TemplatePtr rowTemplate;
};
