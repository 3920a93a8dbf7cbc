#pragma once

#include "shell/Screen.h"

// The list of a contact's topics, the locked ones last.
class BoxHistoryTopic : public Component {
public:
    void SetAdressId(int adressId);

protected:
    void Bind(Binder& bind) override;

private:
    Ref<Node> mRect;
    TemplatePtr rowTemplate;
};
