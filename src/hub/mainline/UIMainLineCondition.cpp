/*
 * Splits the text it is opened with at line breaks and at bars alike, and gives each of three text
 * nodes one piece. Nodes left over are hidden, and a fourth piece is dropped.
 */
#include "hub/mainline/UIMainLineCondition.h"

#include "engine/core/Strings.h"
#include "shell/sound/ModuleSound.h"

namespace {
constexpr size_t kLines = 3;
}

void UIMainLineCondition::OnInit() { OnClick("BtnClose", WithClickSound(UIMgr::Close<UIMainLineCondition>)); }

void UIMainLineCondition::OnOpen(const Args& args) {
    UIBase::OnOpen(args);
    const auto conditions = engine::Split(engine::ReplaceAll(args.Get<std::string>(0), "\n", "|"), '|');
    for (size_t i = 0; i < kLines; ++i) {
        auto* line = GetComponent<Text>(fmt::format("TxtCondition{}", i + 1));
        line->GetNode()->SetActive(i < conditions.size());
        if (i < conditions.size()) line->SetText(conditions[i]);
    }
}
