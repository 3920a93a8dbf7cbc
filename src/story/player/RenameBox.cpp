/*
 * Asks for the player's name in the middle of a story and holds back the story's continuation
 * until one is accepted. IsDueAfter decides whether a step calls for the box, Ask fills it in and
 * stores the continuation, and OnBtnSure passes the name on, marks the box as answered and runs
 * what Ask was given.
 */
#include "story/player/RenameBox.h"

#include "data/util/GameUtil.h"
#include "data/util/StringUtil.h"
#include "shell/UIUtil.h"
#include "shell/login/ModuleLogin.h"
#include "shell/report/VoskSdk.h"
#include "shell/sound/ModuleSound.h"
#include "story/ModuleStory.h"

ENGINE_COMPONENT(RenameBox);

namespace {

constexpr const char* kNamedKey = "ResetName";
constexpr float kAppearSeconds = 1;

}  // namespace

bool RenameBox::IsDueAfter(int stepId) {
    if (stepId != Module<ModuleStory>().GetRenameStoryId()) return false;
    // Without the mark, a name that the player has tells that the box was answered: only a rename gives one.
    const std::optional<int> named = GameUtil::FindLocalStorageNumber(kNamedKey, 0, 1);
    // A stored 1 means answered, so the box is not due; a stored 0 makes it due even when there is
    // a name.
    return named ? *named == 0 : Module<ModuleLogin>().userInfo->Name.empty();
}

void RenameBox::Bind(Binder& bind) {
    bind("InputName", InputName);
    bind("BtnRandom", BtnRandom);
    bind("BtnSure", BtnSure);
}

void RenameBox::OnCreate() {
    BtnRandom->onClick.Add(WithClickSound([this] { OnBtnRandom(); }));
    BtnSure->onClick.Add([this] { OnBtnSure(); });
}

void RenameBox::Ask(Action named) {
    onNamed = std::move(named);
    GetNode()->SetActive(true);
    const std::string& name = Module<ModuleLogin>().userInfo->Name;
    InputName->SetText(name.empty() ? VoskSdk::Instance().userName : name);
    GetNode()->SetAlpha(0);
    Tween::Sequence(this).Fade(GetNode(), 1, kAppearSeconds);
}

void RenameBox::OnBtnRandom() { InputName->SetText(Module<ModuleLogin>().GetRandomName()); }

void RenameBox::OnBtnSure() {
    const std::string name = InputName->GetText();
    if (StringUtil::DrawableName(name).empty()) return UIUtil::ShowTips("请输入姓名");
    Module<ModuleLogin>().ChangeName(name);
    GameUtil::SetLocalStorageItem(kNamedKey, 1);
    // The box is hidden before the continuation runs, because that can build the story's next step
    // at once.
    GetNode()->SetActive(false);
    onNamed();
}
