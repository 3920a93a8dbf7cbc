#pragma once

#include "shell/Screen.h"

struct TopicItem;

// A topic's row in the history. An unlocked one shows its conversation on the screen beneath.
class ItemHistory : public Component {
public:
    void SetSource(const TopicItem& source, bool isUnlock);

protected:
    void Bind(Binder& bind) override;
    void OnCreate() override;

private:
    void onClickHandler();

    Ref<Text> mTitle;
    Ref<Node> mIcon;
    Ref<Toggle> mBtn;
    int topicId = 0;
    bool mIsUnlcok = false;
};
