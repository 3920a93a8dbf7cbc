#pragma once

#include "shell/Screen.h"

// The list of chapters, each of which unfolds into its steps.
class UIMainLine : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

private:
    Node* OnGetItemByIndex(ListView& list, int index);
    void OnExpandClicked(int treeIndex);
    void Refresh();

    Ref<ListView> listView;
    // The row of the step that was asked for last.
    int refreshIndex = -1;
};
