/*
 * Fills the four image layers behind the characters from a step's entries. Set works through them
 * from background to small event picture, and the items it returns keep that order, which is also
 * the order in which showItems fades them in. Images come through the shared StoryPictures.
 */
#include "story/player/PictureLayers.h"

#include <type_traits>

#include "story/player/StoryPictures.h"

using namespace Def;

PictureLayers::PictureLayers(Node* screen, StoryPictures* cache)
    : pictures(cache),
      ImgBg(screen->GetComponent<Image>("ImageBg")),
      ImgMaskBg(screen->GetComponent<Image>("ImageMaskBg")),
      ImgCGFull(screen->GetComponent<Image>("ImageCGFull")),
      ImgCGSmall(screen->GetComponent<Image>("ImageCGSmall")) {}

template <class Entry>
const Entry* PictureLayers::SetLayer(Image* layer, const Entries<Entry>& entries, const char* key,
                                     AniItems& items, Action placed) {
    Node* node = layer->GetNode();
    // Each layer starts hidden, so one without an entry in this step does not keep the last step's
    // picture; showItems activates those returned.
    node->SetActive(false);
    const auto found = entries.find(key);
    if (found == entries.end()) return nullptr;

    const Entry& entry = found->second;
    const bool showing = !entry.src.empty() && entry.active != 0;
    // An event picture takes its depth even when it shows nothing; a background only when it shows.
    if (showing || std::is_same_v<Entry, ConfigCG>) node->SetDepth(entry.sortOrder / ConfigDefine::order);
    if (!showing) return nullptr;
    pictures->Show(layer, entry.src, std::move(placed));
    items.push_back(AniItem::For(entry, node));
    // This points into the step's own map, so it is valid only while the step is.
    return &entry;
}

AniItems PictureLayers::Set(const ConfigStory& step) {
    AniItems items;
    SetLayer(ImgBg, step.bgs, CfgBgType::bg, items);
    SetLayer(ImgMaskBg, step.bgs, CfgBgType::mask, items);
    SetLayer(ImgCGFull, step.CGs, CfgBgType::bg, items);

    // The size comes from the sprite, so it is set once the picture has been placed, while
    // position and scale come from the entry and are set at once.
    const auto fitToPicture = [small = ImgCGSmall] {
        small->GetNode()->SetSize(small->GetSprite()->size * ConfigDefine::Scale);
    };
    if (const ConfigCG* small = SetLayer(ImgCGSmall, step.CGs, CfgBgType::mask, items, fitToPicture)) {
        const Vec2 place{static_cast<float>(small->x), static_cast<float>(small->y)};
        ImgCGSmall->GetNode()->SetAnchoredPosition(place * ConfigDefine::Scale);
        ImgCGSmall->GetNode()->SetScale(static_cast<float>(small->scale));
    }
    return items;
}

void PictureLayers::Clear() {
    for (Image* layer : {ImgBg, ImgMaskBg, ImgCGFull, ImgCGSmall}) {
        layer->GetNode()->SetActive(false);
        layer->SetSprite(nullptr);
    }
}
