#pragma once

#include "shell/Screen.h"
#include "story/player/AniItem.h"

class StoryPictures;

// The four layers behind a story's characters: the background, a mask over it, and two event pictures.
class PictureLayers {
public:
    PictureLayers(Node* screen, StoryPictures* cache);

    // Sets every layer for the step, and gives those that show something.
    AniItems Set(const Def::ConfigStory& step);
    void Clear();

private:
    // Gives the entry when the layer shows it, else null.
    template <class Entry>
    const Entry* SetLayer(Image* layer, const Def::Entries<Entry>& entries, const char* key, AniItems& items,
                          Action placed = {});

    Ref<StoryPictures> pictures;
    Ref<Image> ImgBg, ImgMaskBg, ImgCGFull, ImgCGSmall;
};
