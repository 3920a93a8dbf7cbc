/*
 * Picks a picture by the direction of the change, then runs the shown weight from the old value to
 * the new over one second and closes the screen.
 */
#include "hub/weight/UIReduceWeightAni.h"

#include "shell/UIUtil.h"

namespace {

constexpr float kCountSeconds = 1;

}  // namespace

void UIReduceWeightAni::OnInit() {
    txtWeight = GetComponent<Text>("TxtWeight");
    imgRole = GetComponent<Image>("ImgRole");
}

void UIReduceWeightAni::OnOpen(const Args& args) {
    UIBase::OnOpen(args);
    const auto before = args.Get<float>(0);
    const auto after = args.Get<float>(1);
    // Equal weights take "befat", since the test is strict.
    imgRole->SetSprite(ResMgr::GetSprite("uihome", before > after ? "bethin" : "befat"));

    const auto show = [this](float weight) { txtWeight->SetText(fmt::format("{:.2f}", weight)); };
    show(before);
    Tween::Sequence(this).Value(before, after, kCountSeconds, show).OnComplete([] {
        UIUtil::Close<UIReduceWeightAni>();
    });
}
