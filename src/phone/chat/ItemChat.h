#pragma once

#include "shell/Screen.h"

struct AdressItem;

// A contact's row on the chat tab. It opens the topic screen once the contact has a topic.
class ItemChat : public Component {
public:
    void SetData(const AdressItem& adress);

protected:
    void Bind(Binder& bind) override;
    void OnCreate() override;

private:
    Ref<Text> mTextName, mTextContent;
    int contactId = 0;
    bool hasTopic = false;
};
