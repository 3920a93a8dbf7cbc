/*
 * Answers the shop screens' questions about the stock and carries out their purchases. The stock
 * comes from ServerHelp and is keyed by shop type and then by slot, both written as text; the
 * lists handed out are copies of its entries. Buy shows and reports a purchase only after
 * ServerHelp has accepted it. TakeGift puts its own checks before Buy, and for a video gift makes
 * them again when the reward arrives.
 */
#include "hub/shop/ModuleShop.h"

#include "data/config/Tables.h"
#include "data/rules/ServerHelp.h"
#include "data/rules/TimeManage.h"
#include "framework/core/ModuleMgr.h"
#include "shell/UIUtil.h"
#include "shell/advert/ModuleAD.h"
#include "shell/report/VoskSdk.h"

using namespace StaticConfig;
using Kestrel::Config;

namespace {

// Reports are numbered from these, by the good and by the shop.
constexpr int kTappedReport = 9000;
constexpr int kBoughtReport = 10000;

// A tap on good 12 is sent as "9012", and a purchase from shop 3 as "10003".
void Report(int event) { VoskSdk::Instance().ReqEventReport(std::to_string(event)); }

std::vector<ShopItem> GoodsOf(const ShopStock& stock, int type) {
    std::vector<ShopItem> goods;
    if (const auto shop = stock.find(std::to_string(type)); shop != stock.end()) {
        for (const auto& [slot, item] : shop->second) goods.push_back(item);
    }
    return goods;
}

}  // namespace

const CfgShopTypeItem* ModuleShop::GetCfgById(int id) const { return Config::Expect<CfgShopType>(id); }

const CfgShopSetItem* ModuleShop::GetCfgSetById(int id) const { return Config::Expect<CfgShopSet>(id); }

const ShopStock& ModuleShop::GetShopData() const { return ServerHelp::GetShopData(); }

std::vector<ShopItem> ModuleShop::GetShopDataByType(int type) const { return GoodsOf(GetShopData(), type); }

std::vector<ShopItem> ModuleShop::GetShopRecData() const {
    const ShopStock& stock = GetShopData();
    std::vector<ShopItem> gifts;
    for (int type : ShopType::kRecommended) {
        // A shop without goods is skipped, so the list can be shorter than kRecommended.
        if (const auto goods = GoodsOf(stock, type); !goods.empty()) gifts.push_back(goods.front());
    }
    return gifts;
}

void ModuleShop::Buy(int id, int buyNum) {
    const auto* good = GetCfgById(id);
    if (!good || !ServerHelp::Buy(id, buyNum, ServerHelp::CurrentPlayerId())) return;
    // Buying 3 of a good that comes in fives shows 15.
    ServerHelp::Hooks().showReward({{good->GoodsItem, buyNum * good->GoodsNum}}, RewardType::other);
    Report(kBoughtReport + good->Type);
}

void ModuleShop::ReportTap(int id) const { Report(kTappedReport + id); }

void ModuleShop::TakeGift(int id) {
    const auto* good = GetCfgById(id);
    ModuleAD& adverts = Kestrel::Module<ModuleAD>();
    // CanTakeGift comes last because it can show a tip; a tap while a reward is on the way stays
    // silent.
    if (!good || adverts.IsRewardOnTheWay() || !CanTakeGift(*good)) return;
    if (good->CostItem == 0) return Buy(id, 1);

    // The stock can change while the video plays. The config row and this module must both outlive
    // the wait.
    const auto reward = [this, good] {
        if (CanTakeGift(*good)) Buy(good->ID, 1);
    };
    adverts.ShowVideoRewardAd(reward, id);
}

std::int64_t ModuleShop::CooldownLeft(const ShopItem& item, int coolingTime) {
    // The clock and buyTime are in milliseconds, the cooling time in seconds: 90000 ms into a
    // cooldown of 300, 210 are left.
    return coolingTime - (TimeManage::Instance()->GetfCurSerTime() - item.buyTime) / 1000;
}

bool ModuleShop::CanTakeGift(const CfgShopTypeItem& good) const {
    const ShopStock& stock = GetShopData();
    const auto shop = stock.find(std::to_string(good.Type));
    if (shop == stock.end()) return false;
    const auto slot = shop->second.find(std::to_string(good.Order));
    // The slot may hold another good by now, whose count and purchase time say nothing about this
    // one.
    if (slot == shop->second.end() || slot->second.id != good.ID) return false;

    if (slot->second.buyNumber >= good.BuyTimes) {
        UIUtil::ShowTips("今日购买次数达到上限");
        return false;
    }
    const auto* rules = GetCfgSetById(good.Type);
    return CooldownLeft(slot->second, rules ? rules->CoolingTime : 0) <= 0;
}
