#pragma once

#include <map>
#include <tuple>

#include "engine/core/Task.h"
#include "framework/core/Singleton.h"
#include "story/script/StoryRecords.h"

// The one story file that is open, and how far it has been read on this device.
class StoryData : public Kestrel::Singleton<StoryData> {
public:
    static StoryData& GetInstance() { return Instance(); }

    // A file that is missing or empty is reported, and gives a story without steps.
    engine::Task ReadFileByName(const std::string& name);
    engine::Task ReadFileByPath(std::string path);
    // The file was there, but could not be understood.
    bool IsDamaged() const { return damaged; }

    // The root steps from the resume point on.
    Def::Steps GetUnreadStory() const;
    // The root steps on the review list, each once.
    Def::Steps GetReadStory() const;
    std::vector<Def::DialogInfo> GetReadDialogData() const;
    // In the order asked for. An identity that no step has is passed over.
    Def::Steps GetSortStoryByIdentys(const std::vector<std::string>& identys) const;

    int GetStoryIdCacheByName(const std::string& name) const;
    void StorageStoryId(int storyId);
    std::vector<int> GetReviewIds() const;
    void StorageReviewIds(int storyId);
    void ClearReviewIds();

    // The step's member of that type. One that the file left out is made first.
    template <class T>
    static T& GetConfigStoryItem(Def::ConfigStory& step) {
        if constexpr (std::is_same_v<T, Def::ConfigOption>) {
            return step.option ? *step.option : step.option.emplace(Def::ConfigOption::Create());
        } else {
            return std::get<T&>(std::tie(step.dialog, step.drawings, step.bgs, step.audios, step.CGs));
        }
    }

    // For a story editor, which works on curEditConfigStory.
    template <class T>
    T& GetCurConfigStoryItem() {
        return GetConfigStoryItem<T>(curEditConfigStory);
    }
    // Has the edited step fetch ahead everything that it shows.
    void SetRes();
    Def::ConfigStory curEditConfigStory = Def::ConfigStory::Create();
    std::map<std::string, std::string> dicStory;

private:
    template <class Test>
    Def::Steps RootSteps(Test wanted) const;
    std::string ReviewKey() const { return curOpenFileName + "review"; }

    // Ascending by id.
    Def::Steps configStorys;
    std::string curOpenFileName;
    bool damaged = false;
};
