/*
 * Makes a dialogue box from a named template, brings it on and types its lines one after another.
 * Make hands over the lines and leaves the box hidden; Enter or the first TypeNextLine activates
 * it. The tweens belong to the box, so OnDisable can end them together.
 */
#include "story/player/UIStyleTemplate.h"

#include "shell/UIUtil.h"
#include "story/player/StoryBundle.h"
#include "story/script/Speakers.h"

ENGINE_COMPONENT(UIStyleTemplate);

namespace {

constexpr const char* kUsualBox = "Template1";
constexpr float kSlideDistance = 100;
constexpr float kSlideSeconds = 0.1f;
constexpr float kAppearSeconds = 0.2f;

// Null when the bundle has no such template, or it is not a dialogue box.
UIStyleTemplate* Copy(const std::string& styleName, Node* parent) {
    const TemplatePtr source = ResMgr::GetRes<engine::Template>(kStoryBundle, styleName);
    if (!source) return nullptr;
    Node* node = source->Instantiate(parent);
    auto* box = node->FindComponent<UIStyleTemplate>();
    if (!box) node->Destroy();
    return box;
}

void FadeImagesIn(const engine::Object* owner, Node* node) {
    if (auto* image = node->FindComponent<Image>()) {
        // The template's own alpha is read before it is set to 0, so a half-transparent image
        // returns to 0.5 and not to 1.
        const float alpha = image->GetColor().a;
        image->SetAlpha(0);
        Tween::Sequence(owner).Fade(image, alpha, kAppearSeconds);
    }
    for (Node* child : node->Children()) FadeImagesIn(owner, child);
}

}  // namespace

UIStyleTemplate* UIStyleTemplate::Make(const Def::ConfigDialog& dialog, Node* parent) {
    UIStyleTemplate* box = Copy(dialog.styleName, parent);
    if (!box) {
        Log::Error("there is no dialogue box called {}", dialog.styleName);
        box = Copy(kUsualBox, parent);
    }
    if (!box) engine::Fail("the dialogue box {} is missing", kUsualBox);

    Node* node = box->GetNode();
    node->SetActive(false);
    node->SetScale(Def::ConfigDefine::Scale);
    node->SetDepth(dialog.sortOrder / Def::ConfigDefine::order);
    box->textName->SetText(Speakers::NameOf(dialog));
    box->textContent->SetText("");
    box->contents = dialog.contents;
    return box;
}

void UIStyleTemplate::Bind(Binder& bind) {
    bind("textName", textName);
    bind("textContent", textContent);
    bind.Optional("rolePos", rolePos);
    bind("slidesIn", slidesIn);
    // The name may be the player's own.
    if (textName) textName->SetRich(false);
}

void UIStyleTemplate::Enter(Action arrived) {
    // A box that does not slide stays hidden here; TypeNextLine activates it with its first line.
    if (!slidesIn) return arrived();
    Node* node = GetNode();
    const float restingX = node->AnchoredPosition().x;
    node->SetActive(true);
    // A box that rests at x 40 starts at 140 and moves back in 0.1 seconds. The images take 0.2
    // seconds to appear, so the first line can start while they are still fading.
    node->SetAnchoredX(restingX + kSlideDistance);
    Tween::Sequence(this).MoveX(node, restingX, kSlideSeconds).Then(std::move(arrived));
    FadeImagesIn(this, node);
}

void UIStyleTemplate::TypeNextLine(Action typed) {
    // Callers check HasNextLine first, because at() throws once the lines are used up.
    const std::string& line = contents.at(contentIndex++);
    // The time is reckoned from the plain text, since escapes in the markup are not characters
    // that the player reads.
    const float seconds = UIUtil::dialogWordTime(Speakers::FillIn(line));
    GetNode()->SetActive(true);
    textContent->SetText("");
    dialogQuence = Tween::Sequence(this).Type(textContent, Speakers::FillInMarkup(line), seconds);
    dialogQuence.Then(std::move(typed));
}

Vec2 UIStyleTemplate::getParentRolePos() const {
    return rolePos ? GetNode()->Parent()->WorldToLocal(rolePos->WorldPosition()) : Vec2{};
}
