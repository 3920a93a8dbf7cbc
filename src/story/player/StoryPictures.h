#pragma once

#include <map>
#include <string>
#include <vector>

#include "shell/Screen.h"

// Fetches the pictures of the open story, each once, and keeps them until it closes. Paths are the story
// file's.
class StoryPictures : public Component {
public:
    // The image shows nothing until the picture is there, and for good if it cannot be had. `placed` runs
    // once it is set.
    void Show(Image* image, const std::string& path, Action placed = {});
    // Passes over the folders of models.
    void FetchAhead(const std::vector<std::string>& paths);
    void Clear();

private:
    engine::Future<SpritePtr> Fetch(const std::string& path);
    Task ShowWhenFetched(Ref<Image> image, std::string path, Action placed);

    std::map<std::string, engine::Future<SpritePtr>> Sprites;
    // What each image was last asked to show, so that a slow picture cannot cover a later one.
    std::map<const Image*, std::string> wanted;
};
