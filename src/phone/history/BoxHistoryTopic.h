#pragma once

#include "shell/Screen.h"

// The list of a contact's topics, the locked ones last.
class BoxHistoryTopic : public Component {
public:
    void SetAdressId(int adressId);

protected:
    void Bind(Binder& bind) override;

private:
    void OnInitHistory();

    int mAdressId = 0;
    Ref<Node> mRect;
    TemplatePtr rowTemplate;
};
