#pragma once

#include "phone/widgets/PhoneTab.h"

// The friends tab: the star friends, then the others.
class BoxFriend : public PhoneTab {
protected:
    void Bind(Binder& bind) override;
    void OnChanged() override;

private:
    // Fills one group's rows, and hides the group when it has none.
    void ListFriends(Node* group, int star);

    Ref<Node> starGroup, commonGroup;
    TemplatePtr rowTemplate;
};
