/*
 * Loads one story file at a time and keeps the player's progress through it in local storage. The
 * file's name is the key for the step to resume from, and the ids of played steps lie under a key
 * of their own. Playing and reviewing both select root steps from the same list, while branch
 * steps are fetched by identy when a choice leads to them.
 */
#include "story/script/StoryData.h"

#include <algorithm>
#include <limits>

#include "data/util/FileUtil.h"
#include "data/util/GameUtil.h"
#include "data/util/PathUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/net/Http.h"
#include "story/script/Speakers.h"
#include "story/script/StoryJson.h"

using namespace Def;

engine::Task StoryData::ReadFileByName(const std::string& name) {
    return ReadFileByPath(PathUtil::GetCfgStoryPath() + name + ".json");
}

// The path is taken by value because the coroutine still needs it after the caller's temporary
// string is gone.
engine::Task StoryData::ReadFileByPath(std::string path) {
    const engine::HttpResponse file = co_await engine::Http::Get(path);
    curOpenFileName = FileUtil::GetFileName(path, false);
    // The former story is dropped only once the response is here. From then on an empty list with
    // damaged unset means nothing to play, and with damaged set a file that could not be parsed.
    configStorys.clear();
    damaged = false;
    if (!file.Ok() || engine::Trim(file.body).empty()) {
        engine::Log::Error("story {} has nothing to play: {}", curOpenFileName,
                           file.Ok() ? "its file is empty" : file.error);
        co_return;
    }
    try {
        configStorys = ParseStory(file.body, curOpenFileName);
    } catch (const std::exception& error) {
        engine::Log::Error("story {} is damaged: {}", curOpenFileName, error.what());
        damaged = true;
    }
}

template <class Test>
Steps StoryData::RootSteps(Test wanted) const {
    Steps steps;
    for (const StepPtr& step : configStorys) {
        if (step->IsRoot() && wanted(step->id)) steps.push_back(step);
    }
    return steps;
}

Steps StoryData::GetUnreadStory() const {
    // The stored step is included: with 7 stored, root steps 3, 7 and 9 give 7 and 9.
    return RootSteps([resumeId = GetStoryIdCacheByName(curOpenFileName)](int id) { return id >= resumeId; });
}

Steps StoryData::GetReadStory() const {
    // The steps come in file order and once each, even if an id was recorded twice, as happens
    // when a story is left at a step and resumed there.
    return RootSteps([played = GetReviewIds()](int id) { return std::ranges::count(played, id) > 0; });
}

std::vector<DialogInfo> StoryData::GetReadDialogData() const {
    std::vector<DialogInfo> lines;
    for (const StepPtr& step : GetReadStory()) {
        // Steps with a choice are left out of the review, along with any lines they have.
        if (step->HasChoice()) continue;
        for (const std::string& line : step->dialog.contents) {
            lines.push_back({Speakers::NameOf(step->dialog), line});
        }
    }
    return lines;
}

Steps StoryData::GetSortStoryByIdentys(const std::vector<std::string>& identys) const {
    Steps steps;
    for (const std::string& identy : identys) {
        // The result follows the order of the identys, not that of the file, and an identy without
        // a step is passed over.
        const auto step = std::ranges::find(configStorys, identy, &ConfigStory::identy);
        if (step != configStorys.end()) steps.push_back(*step);
    }
    return steps;
}

int StoryData::GetStoryIdCacheByName(const std::string& name) const {
    // Step ids are never below 0, which stands for a story not under way.
    return GameUtil::GetLocalStorageNumber(name, 0, std::numeric_limits<int>::max());
}

void StoryData::StorageStoryId(int storyId) { GameUtil::SetLocalStorageItem(curOpenFileName, storyId); }

std::vector<int> StoryData::GetReviewIds() const {
    return GameUtil::GetLocalStorageItem<std::vector<int>>(ReviewKey());
}

void StoryData::StorageReviewIds(int storyId) {
    std::vector<int> played = GetReviewIds();
    played.push_back(storyId);
    GameUtil::SetLocalStorageItem(ReviewKey(), played);
}

void StoryData::ClearReviewIds() { GameUtil::SetLocalStorageItem(ReviewKey(), std::vector<int>()); }

void StoryData::SetRes() {
    ConfigStory& step = curEditConfigStory;
    // The list is rebuilt from nothing, so a picture taken out of the step is no longer fetched
    // ahead. A path that is used twice is listed twice.
    step.res.clear();
    for (const ConfigDrawing& drawing : step.drawings) step.res.push_back(drawing.path);
    for (const auto& [key, background] : step.bgs) step.res.push_back(background.src);
    for (const auto& [key, picture] : step.CGs) step.res.push_back(picture.src);
}
