#pragma once

#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "story/script/StoryRecords.h"

// Something that a step shows, and how it comes and goes.
struct AniItem {
    std::string type = Def::UIType::Image;
    engine::Ref<engine::Node> go;
    int order = 0;
    bool isPlayStartAni = false;
    bool isPlayEndAni = false;

    // What fades. A model hangs below its node, and would fade twice over with that.
    engine::Graphic* Picture() const { return go->GetComponent<engine::Graphic>(); }

    // For a background, an event picture or a drawing.
    template <class Record>
    static AniItem For(const Record& record, engine::Node* node, std::string type = Def::UIType::Image) {
        return {std::move(type), node, record.sortOrder, record.show == Def::Show::fadeIn,
                record.hide == Def::Hide::fadeOut};
    }
};

using AniItems = std::vector<AniItem>;

// Shows the items. The sequence brings in those that fade, one after another.
engine::Tween showItems(const engine::Object* owner, const AniItems& items);
// Takes away the pictures that fade, from the last to the first. Models stay until the step ends.
engine::Tween hideItems(const engine::Object* owner, const AniItems& items);
