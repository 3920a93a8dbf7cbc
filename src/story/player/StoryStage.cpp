/*
 * Builds what a step shows and fades it in two groups, each with its own tween. Build clears the
 * former step, then adds the layers, the box and the portraits in that order, because a portrait
 * is placed with the box at hand. Items, the layers and the middle portraits, fade with the step,
 * while DrawItems, the side portraits, come in with the lines.
 */
#include "story/player/StoryStage.h"

#include <algorithm>

#include "story/player/StoryPictures.h"
#include "story/player/UIStyleTemplate.h"
#include "story/script/Speakers.h"

using namespace Def;

StoryStage::StoryStage(Node* screen)
    : StoryContent(screen->Get("StoryContent")),
      pictures(screen->AddComponent<StoryPictures>()),
      layers(screen, pictures),
      portraits(StoryContent, pictures) {}

void StoryStage::Build(const ConfigStory& step) {
    ClearStep();
    Items = layers.Set(step);
    SetDialogData(step.dialog);
    SetDrawingsData(step.drawings);
    ResetOrder();
}

void StoryStage::FetchAhead(const ConfigStory& step) { pictures->FetchAhead(step.res); }

void StoryStage::SetDialogData(const ConfigDialog& dialog) {
    if (!dialog.HasBox()) return;
    const std::pair speaker{dialog.type, Speakers::NameOf(dialog)};
    // Stores the new speaker and compares it with the former one in one go. Type and name must
    // both match, and the first speaker of a story matches nothing, since PreRoleIdentify is empty
    // then.
    isSameRole = std::exchange(PreRoleIdentify, speaker) == speaker;
    box = UIStyleTemplate::Make(dialog, StoryContent);
}

void StoryStage::SetDrawingsData(const std::vector<ConfigDrawing>& drawings) {
    for (const ConfigDrawing& drawing : drawings) {
        const std::optional<AniItem> item = portraits.Place(drawing, box);
        if (!item) continue;
        item->Picture()->SetAlpha(1);
        item->go->SetActive(isSameRole);
        const bool atSide = drawing.align == Align::left || drawing.align == Align::right;
        (atSide ? DrawItems : Items).push_back(*item);
    }
}

void StoryStage::ResetOrder() {
    std::vector<Node*> children = StoryContent->Children();
    std::ranges::stable_sort(children, {}, &Node::Depth);
    // Moving the children to the end one by one, lowest depth first, leaves them in order of
    // depth: 3, 1, 2 becomes 1, 2, 3, and equal depths keep their order.
    for (Node* child : children) child->SetAsLastSibling();
    std::ranges::stable_sort(Items, {}, &AniItem::order);
}

void StoryStage::FadeIn(Action done) {
    if (Items.empty()) return done();
    quence = showItems(StoryContent, Items).Then(std::move(done));
}

void StoryStage::FadeOut(Action done) {
    // A quick reader can be through the lines before the pictures are in.
    quence.Complete();
    if (Items.empty()) return done();
    quence = hideItems(StoryContent, Items).Then(std::move(done));
}

void StoryStage::FadeInSides() {
    sideQuence.Kill();
    sideQuence = showItems(StoryContent, DrawItems);
}

void StoryStage::ClearStep() {
    quence.Kill();
    sideQuence.Kill();
    if (box) box->GetNode()->Destroy();
    box = nullptr;
    portraits.HideAll();
    Items.clear();
    DrawItems.clear();
}

void StoryStage::Clear() {
    ClearStep();
    portraits.Clear();
    layers.Clear();
    pictures->Clear();
    // Without this, a new story that opens with the same speaker would skip its entrance.
    PreRoleIdentify.reset();
    isSameRole = false;
}
