#pragma once

#include <map>

#include "shell/Screen.h"
#include "story/player/AniItem.h"
#include "story/player/StoryPictures.h"

class UIStyleTemplate;

// The characters on a story's stage. Each picture or model has one node, kept from step to step.
class Portraits {
public:
    Portraits(Node* parent, StoryPictures* cache) : stage(parent), pictures(cache) {}

    // Readies the drawing's node, hidden, beside the step's box if it has one. Nothing when there is nobody
    // to show.
    std::optional<AniItem> Place(Def::ConfigDrawing drawing, const UIStyleTemplate* box);
    void HideAll();
    void Clear();

private:
    Node* NodeFor(const std::string& path);
    void PlaceModel(Node* node, const Def::ConfigDrawing& drawing, const UIStyleTemplate* box);
    void PlacePicture(Node* node, const Def::ConfigDrawing& drawing, const UIStyleTemplate* box);

    Ref<Node> stage;
    Ref<StoryPictures> pictures;
    std::map<std::string, Ref<Node>> Drawings;
};
