#pragma once

#include "phone/widgets/PhoneTab.h"

// The chat tab: a row for every contact who has been in touch.
class BoxChat : public PhoneTab {
protected:
    void Bind(Binder& bind) override { bind("List", list); }
    void OnCreate() override;
    void OnChanged() override { OnUpdateMsg(); }

private:
    void OnUpdateMsg();
    void OnGridUpdate(Node* row, int itemIndex) const;

    Ref<ListView> list;
    std::vector<int> contactIds;
};
