#pragma once

#include "hub/talent/ModuleTalent.h"
#include "shell/Screen.h"

// The wardrobe: tries on the avatars that have been unlocked, and changes into one.
class UIAvataEdit : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

private:
    void Select(int id);
    void OnBtnReplaceClick();

    Ref<ListView> listView;
    Ref<Image> imgAvatar;
    Ref<Node> btnReplace;
    std::vector<ListAvatarItemInfo> listData;
    // The avatar in the preview.
    int selectId = 0;
};
