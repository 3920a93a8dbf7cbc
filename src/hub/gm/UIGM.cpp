/*
 * Wires a panel with one edit box per body talent and a few test buttons. An edit goes from the
 * box's click handler to OnEditorClick, which changes the experience through WeightManage and then
 * redraws that talent and the main line number. Opening the panel redraws everything, which relies
 * on OnInit having found the talents component.
 */
#include "hub/gm/UIGM.h"

#include "data/defs/EventDef.h"
#include "data/phone/PhoneManage.h"
#include "data/rules/MainLineManage.h"
#include "data/rules/WeightManage.h"
#include "engine/core/Strings.h"
#include "engine/ui/InputField.h"
#include "framework/util/MathUtils.h"
#include "hub/talent/ModuleTalent.h"
#include "hub/weight/BodyTalents.h"

void UIGM::OnInit() {
    talents = GetComponent<BodyTalents>("BodyTalents");
    for (int talentId : BodyTalents::kTalents) UpdateBoxEditor(talentId);

    OnClick("BtnTestMsg", OnBtnTestMsgClick);
    OnClick("BtnTestVoice", OnBtnTestVoiceClick);
    OnClick("BtnClearCache", OnBtnClearCacheClick);
    OnClick("BtnClose", [] { UIMgr::Close<UIGM>(); });
}

void UIGM::OnOpen(const Args& args) {
    UIBase::OnOpen(args);
    OnInitParams();
}

void UIGM::OnInitParams() {
    talents->ShowAll();
    UpdateMainLine();
}

void UIGM::UpdateBoxEditor(int talentId) {
    const std::string box = fmt::format("BoxEditor{}", talentId);
    // The box name and id are captured by value, since the handler runs long after this call has
    // returned. The input is read at the click, and when it does not parse nothing happens.
    OnClick(box + "/BtnVal", [this, box, talentId] {
        const auto value = engine::ParseInt(GetComponent<engine::InputField>(box + "/InputVal")->GetText());
        if (value) OnEditorClick(talentId, *value);
    });
}

void UIGM::OnEditorClick(int talentId, int value) {
    WeightManage& manager = ServerHelp::GetWeightManage();
    const std::string playerId = Module<ModuleTalent>().GetTalentEntityById(talentId).playerId;
    if (value > 0) manager.AddTalentExp(talentId, value, playerId);
    // Widened before it is negated, because the lowest int has no positive counterpart: -5 removes
    // 5, and -2147483648 becomes 2147483648, which is clamped to 2147483647.
    if (value < 0)
        manager.ReduceTalentExp(talentId, Kestrel::MathUtils::ClampToAmount(-std::int64_t{value}), playerId);
    // A value of 0 changes no experience but still redraws.
    UpdateValue(talentId);
}

void UIGM::UpdateValue(int talentId) {
    talents->Show(talentId);
    UpdateMainLine();
}

void UIGM::UpdateMainLine() {
    const std::vector<int> finished = ServerHelp::GetMainLineManage().GetCompleteIds();
    // Shows the last id in the list. With none finished, the text keeps what it had.
    if (!finished.empty()) GetComponent<Text>("TxtMainLine")->SetNumber(finished.back());
}

void UIGM::OnBtnTestMsgClick() { EventMgr::FireEvent(EventDef::MessageEventStart, TopicItem::Sample()); }

void UIGM::OnBtnTestVoiceClick() { EventMgr::FireEvent(EventDef::VoiceEventStart, VoiceItem{}); }

void UIGM::OnBtnClearCacheClick() { ServerHelp::GetPhoneManage().ClearCache(); }
