#pragma once

#include <functional>

#include "shell/Screen.h"

// A chapter's header in the main-line list.
class ListMainlineItem : public Component {
public:
    // The handler is given the chapter's position.
    void SetClickCallBack(std::function<void(int)> handler) { mClickHandler = std::move(handler); }
    void SetItemData(int treeItemIndex, bool expand);
    void SetExpand(bool expand);
    int TreeItemIndex() const { return mTreeItemIndex; }

private:
    void Bind(Binder& bind) override;
    void OnCreate() override { Init(); }
    void Init();
    void OnButtonClicked();

    Ref<Text> mText;
    Ref<Node> mArrow;
    Ref<Button> mButton;
    int mTreeItemIndex = -1;
    std::function<void(int)> mClickHandler;
};
