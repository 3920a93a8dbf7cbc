#pragma once

#include "shell/Screen.h"
#include "story/script/StoryRecords.h"

// Lists the lines of the open story that have been played so far.
class UIStoryRewiew : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;

private:
    Ref<ListView> list;
    std::vector<Def::DialogInfo> listData;
};
