#pragma once

#include "shell/Screen.h"

struct ListAvatarItemInfo;

// One avatar in the wardrobe: a button when it is unlocked, and otherwise what it takes.
class ListAvataItemUI : public Component {
public:
    void SetData(const ListAvatarItemInfo& info);
    // Shows the selection mark exactly when `id` is this cell's avatar.
    void OnAvatarSelect(int id) { ImgSelect->SetActive(id == selectId); }

protected:
    void Bind(Binder& bind) override;
    void OnCreate() override;

private:
    Ref<Button> BtnAvatar;
    Ref<Image> ImgIcon;
    Ref<Node> GOUnlock, ImgSelect;
    Ref<Text> TxtCondition;
    int selectId = -1;
};
