/*
 * Fills an item cell from a GoodsInfo, keeping a copy for GetData.
 */
#include "hub/goods/GoodsItemUI.h"

#include "data/config/Tables.h"

using Kestrel::Config;
using StaticConfig::CfgItemType;

ENGINE_COMPONENT(GoodsItemUI);

void GoodsItemUI::Bind(Binder& bind) {
    bind("ImgIcon", ImgIcon);
    bind("TxtAccount", TxtAccount);
    // May stay null, so SetData tests it before use.
    bind.Optional("TxtName", TxtName);
}

void GoodsItemUI::SetData(const GoodsInfo& info) {
    goodsInfo = info;
    TxtAccount->SetNumber(info.amount);
    ShowIcon(ImgIcon, info.id);
    const auto* item = Config::GetItem<CfgItemType>(info.id);
    if (item && TxtName) TxtName->SetText(item->Name);
}

void GoodsItemUI::ShowIcon(Image* image, int itemId) {
    const auto* item = Config::Expect<CfgItemType>(itemId);
    // A missing row gives a null icon too, so both failures end at this one test and SetSprite
    // never receives null.
    if (SpritePtr icon = item ? ResMgr::GetSprite("item", item->Icon) : nullptr)
        image->SetSprite(std::move(icon));
}
