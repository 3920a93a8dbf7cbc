/*
 * Builds and animates the cards that tell a player what a choice gave. ShowResult makes a card for
 * each reward, fills it through the virtual SetData and gives it a tween that ends by destroying
 * it, so the caller has nothing to clean up. Both kinds of card pass their config row to
 * RewardTip::Show, and the talent card then adds the level and bar from the player's own data.
 */
#include "story/options/RewardTips.h"

#include <algorithm>

#include "data/config/Tables.h"
#include "data/db/Entities.h"
#include "data/rules/TalentRules.h"
#include "story/options/OptionRules.h"
#include "story/player/StoryBundle.h"

using Kestrel::Config;

ENGINE_COMPONENT(BoxStoryItemTips);
ENGINE_COMPONENT(BoxStoryTalentTips);

namespace {

constexpr Color kItemGain = Color::Hex(0xA4D53A), kTalentGain = Color::Hex(0xA9A9A9),
                kLoss = Color::Hex(0xFF8181);

constexpr Vec2 kFirstStart{200, 258};
constexpr float kRowHeight = 120;
constexpr float kShownX = -101;
constexpr float kStaggerSeconds = 0.2f, kSlideSeconds = 0.3f, kStaySeconds = 1.5f;

}  // namespace

void RewardTip::Bind(Binder& bind) {
    bind("ImgIcon", ImgIcon);
    bind("TxtName", TxtName);
    bind("TxtVal", TxtVal);
}

void RewardTip::Show(const std::string& icon, const std::string& name, int value, Color gainColor) {
    ImgIcon->SetSprite(icon.empty() ? nullptr : ResMgr::GetSprite("item", icon));
    TxtName->SetText(name);
    // A negative value brings its own minus sign, so only a gain needs one added: 5 reads +5.
    TxtVal->SetText(fmt::format("{}{}", value > 0 ? "+" : "", value));
    TxtVal->SetColor(value > 0 ? gainColor : kLoss);
}

void BoxStoryItemTips::SetData(const OptionParam& reward) {
    const auto* item = Config::Expect<StaticConfig::CfgItemType>(reward.id);
    Show(item ? item->Icon : "", item ? item->Name : "", reward.value, kItemGain);
}

void BoxStoryTalentTips::Bind(Binder& bind) {
    RewardTip::Bind(bind);
    bind("TxtLv", TxtLv);
    bind("ImgPro", ImgPro);
}

void BoxStoryTalentTips::SetData(const OptionParam& reward) {
    const auto* row = Config::Expect<StaticConfig::CfgTalentType>(reward.id);
    Show(row ? row->Icon : "", row ? row->Name : "", reward.value, kTalentGain);

    const TalentEntity* talent = OptionRules::FindTalent(reward.id);
    TxtLv->SetNumber(talent ? talent->lv : 0);
    float progress = 0;
    if (talent) {
        // The highest level has no step above it, and shows a full bar.
        const auto step = TalentRules::GetStep(reward.id, talent->lv);
        // With 30 of 120 exp the progress is 0.25, and the bar about 43.7 wide. The test on
        // step->exp also keeps the division away from zero.
        progress = step && step->exp > 0 ? static_cast<float>(talent->exp) / step->exp : 1;
    }
    ImgPro->SetWidth(maxProWidth * std::clamp(progress, 0.0f, 1.0f));
}

void ShowResult(const std::vector<OptionParam>& rewards, Node* parent) {
    for (size_t i = 0; i < rewards.size(); ++i) {
        // Whatever is not from the item table gets a talent card.
        const bool isItem = rewards[i].table == OptionParam::kItemTable;
        Node* tip =
            ResMgr::Instantiate(kStoryBundle, isItem ? "BoxStoryItemTip1" : "BoxStoryTalentTip1", parent);
        tip->GetComponent<RewardTip>()->SetData(rewards[i]);
        tip->SetAnchoredPosition(kFirstStart - Vec2{0, kRowHeight * i});

        Tween slide = Tween::Sequence(tip);
        // The third card (i = 2) stands at y 258 - 240 = 18, waits 0.4 s, slides in for 0.3 s,
        // stays 1.5 s and is gone at 2.5 s.
        slide.Wait(kStaggerSeconds * i).MoveX(tip, kShownX, kSlideSeconds).Wait(kStaySeconds);
        slide.MoveX(tip, 0, kSlideSeconds).With().Fade(tip, 0, kSlideSeconds);
        slide.OnComplete([tip] { tip->Destroy(); });
    }
}
