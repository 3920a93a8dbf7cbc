/*
 * Loads pictures by path and sets them on images once they arrive. Sprites keeps the futures
 * themselves, so a picture that is asked for again while it is loading shares the first load.
 */
#include "story/player/StoryPictures.h"

#include "data/util/FileUtil.h"
#include "story/script/StoryRecords.h"

void StoryPictures::Show(Image* image, const std::string& path, Action placed) {
    wanted[image] = path;
    image->SetSprite(nullptr);
    StartTask(ShowWhenFetched(image, path, std::move(placed)));
}

Task StoryPictures::ShowWhenFetched(Ref<Image> image, std::string path, Action placed) {
    const SpritePtr picture = co_await Fetch(path);
    // By the time the picture arrives the image may be gone or have been asked for another path,
    // and then neither the sprite nor the callback is due.
    if (!picture || !image || wanted[image] != path) co_return;
    image->SetSprite(picture);
    if (placed) placed();
}

void StoryPictures::FetchAhead(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        if (!FileUtil::IsLive2dDirect(path)) Fetch(path);
    }
}

engine::Future<SpritePtr> StoryPictures::Fetch(const std::string& path) {
    const auto cached = Sprites.find(path);
    if (cached != Sprites.end()) return cached->second;
    return Sprites[path] = engine::Sprite::Load(Def::StoryAddress(path));
}

void StoryPictures::Clear() {
    StopTasks();
    Sprites.clear();
    wanted.clear();
}
