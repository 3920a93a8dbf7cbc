#pragma once

#include "data/defs/GoodsInfo.h"
#include "shell/Screen.h"

// An item's icon with its amount, and its name where the template has a TxtName.
class GoodsItemUI : public Component {
public:
    void SetData(const GoodsInfo& info);
    const GoodsInfo& GetData() const { return goodsInfo; }

    // Shows an item's icon on any image. A missing row or sprite is reported, and leaves the image as it was.
    static void ShowIcon(Image* image, int itemId);

protected:
    void Bind(Binder& bind) override;

private:
    Ref<Image> ImgIcon;
    Ref<Text> TxtAccount, TxtName;
    GoodsInfo goodsInfo;
};
