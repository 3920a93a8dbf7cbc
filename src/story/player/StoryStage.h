#pragma once

#include "story/player/PictureLayers.h"
#include "story/player/Portraits.h"

// Everything that a step puts on show, and its fades: picture layers, portraits and the dialogue box.
class StoryStage {
public:
    explicit StoryStage(Node* screen);

    // Replaces the step before. Nothing new is in sight until it is faded in, unless the speaker is the same.
    void Build(const Def::ConfigStory& step);
    void FetchAhead(const Def::ConfigStory& step);
    // Lets go of all that the story used.
    void Clear();

    // Null in a step without lines.
    UIStyleTemplate* Box() const { return box; }
    // Whoever spoke last speaks on. A step without lines leaves this as it was.
    bool IsSameRole() const { return isSameRole; }

    // The layers and the portraits in the middle. With none, `done` runs at once.
    void FadeIn(Action done);
    void FadeOut(Action done);
    // The portraits to the left and right, which come with each line.
    void FadeInSides();

private:
    void ClearStep();
    void SetDialogData(const Def::ConfigDialog& dialog);
    void SetDrawingsData(const std::vector<Def::ConfigDrawing>& drawings);
    void ResetOrder();

    Ref<Node> StoryContent;
    Ref<StoryPictures> pictures;
    PictureLayers layers;
    Portraits portraits;
    Ref<UIStyleTemplate> box;

    AniItems Items, DrawItems;
    Tween quence, sideQuence;
    std::optional<std::pair<Def::TargetType, std::string>> PreRoleIdentify;
    bool isSameRole = false;
};
