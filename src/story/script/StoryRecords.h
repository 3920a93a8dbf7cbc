#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/defs/OptionParam.h"
#include "engine/core/Fields.h"

// What a story file holds; docs/stories.md explains it for writers. Whatever a file leaves out is zero, false
// or empty. A record's Create gives the defaults of one that is made in code instead.
namespace Def {

enum class TargetType { player, role1, role2, role3, other };
enum class DrawingTargetType { player, role };
enum class Align { center, left, right };
enum class Show { direct, fadeIn };
enum class Hide { direct, fadeOut };
enum class MusicLoopRule { appointStoryItem, endStory };

// The kinds of what fades in and out in a step: a text, a picture, or the texture of a character model.
struct UIType {
    static constexpr const char* Text = "text";
    static constexpr const char* Image = "image";
    static constexpr const char* RawImg = "RawImg";
};

// The keys of a step's backgrounds and event pictures.
struct CfgBgType {
    static constexpr const char* bg = "bg";
    static constexpr const char* mask = "mask";
};

struct CfgAudioType {
    static constexpr const char* music = "music";
    static constexpr const char* sound = "sound";
    static constexpr const char* voice = "voice";
};

struct ConfigDefine {
    // Factors on the sizes and positions of pictures, and on the scale of character models.
    static constexpr float Scale = 1;
    static constexpr float Live2dScale = 15.0f / 7;
    // Divides a sort order into a depth.
    static constexpr float order = 1;
    // The pixels of a model's render texture.
    static constexpr int live2dStageWidth = 750;
    static constexpr int live2dStageHight = 1334;
};

// The dialogue box of a step and the lines that are typed into it.
struct ConfigDialog {
    std::string styleName;  // the box's template
    TargetType type{};
    std::string content;
    std::vector<std::string> contents;
    int roleId = 0;         // who speaks, for role1 to role3
    std::string otherName;  // who speaks, for other
    int active = 0;
    int sortOrder = 0;
    ENGINE_FIELDS(styleName, type, content, contents, roleId, otherName, active, sortOrder)

    bool HasBox() const { return !styleName.empty() && !contents.empty(); }
};

// A portrait.
struct ConfigDrawing {
    int id = 0;
    DrawingTargetType type{};
    Align align{};
    double scale = 0;
    Show show{};
    Hide hide{};
    int roleId = 0;
    std::string path;  // a picture, or the folder of a character model
    int active = 0;
    int sortOrder = 0;
    std::string aniName;
    int playerIndex = 0;  // for the player's own figure, the Order of a CfgPlayerDraw row
    bool aniLoop = false;
    ENGINE_FIELDS(id, type, align, scale, show, hide, roleId, path, active, sortOrder, aniName, playerIndex,
                  aniLoop)

    static ConfigDrawing Create() { return {.scale = 1}; }
    bool IsPlayer() const { return type != DrawingTargetType::role; }
};

// A background, or the layer above it.
struct ConfigBg {
    double scale = 0;
    Show show{};
    Hide hide{};
    std::string src;
    int active = 0;
    int sortOrder = 0;
    ENGINE_FIELDS(scale, show, hide, src, active, sortOrder)
};

// An event picture. Only the small one is scaled and placed.
struct ConfigCG {
    double scale = 0;
    Show show{};
    Hide hide{};
    std::string src;
    double x = 0, y = 0;
    int active = 0;
    int sortOrder = 0;
    ENGINE_FIELDS(scale, show, hide, src, x, y, active, sortOrder)

    static ConfigCG Create() { return {.sortOrder = 12}; }
};

// A music or a sound that a step starts.
struct ConfigAudio {
    Show show{};
    Hide hide{};
    std::string src;
    float volume = 0;
    MusicLoopRule loopRule{};
    int storyId = 0;  // the last step that a music plays through, under appointStoryItem
    int active = 0;
    std::string type;
    int times = 0;  // how many of its own lengths a sound lasts
    ENGINE_FIELDS(show, hide, src, volume, loopRule, storyId, active, type, times)

    static ConfigAudio Create() { return {.volume = 1, .times = 1}; }
    bool IsMusic() const { return type == CfgAudioType::music; }
};

// A two-way choice, shown after a step's last line.
struct ConfigOption {
    bool isOpen = false;
    std::string text1, text2;
    std::vector<std::string> storyIds1, storyIds2;  // the identities of each choice's branch steps
    int active = 0;
    std::vector<OptionParam> params1, params2;
    int sortOrder = 0;
    ENGINE_FIELDS(isOpen, text1, text2, storyIds1, storyIds2, active, params1, params2, sortOrder)

    static ConfigOption Create() { return {.sortOrder = 18}; }
};

// Entries by name, in the file's order.
template <class Entry>
using Entries = tsl::ordered_map<std::string, Entry>;

// One step of a story. It says everything that is on show: nothing but music carries over from the step
// before.
struct ConfigStory {
    int id = 0;
    std::string identy;
    std::string parentIdenty;
    ConfigDialog dialog;
    std::vector<ConfigDrawing> drawings;
    Entries<ConfigBg> bgs;
    Entries<ConfigAudio> audios;
    Entries<ConfigCG> CGs;
    std::vector<std::string> res;  // pictures to fetch while the step before plays
    std::optional<ConfigOption> option;
    ENGINE_FIELDS(id, identy, parentIdenty, dialog, drawings, bgs, audios, CGs, res, option)

    static ConfigStory Create() { return {.option = ConfigOption::Create()}; }
    // Gives it a new GUID.
    void CreateIdenty();
    // A step of the main sequence, as against one that only a choice leads to.
    bool IsRoot() const { return parentIdenty.empty(); }
    bool HasChoice() const { return option && option->isOpen; }
};

using StepPtr = std::shared_ptr<ConfigStory>;
using Steps = std::vector<StepPtr>;

// A row of the role table.
struct ConfigRole {
    int id = 0;
    std::string name;
    int type = 0;
    int order = 0;
    std::string path;
    ENGINE_FIELDS(id, name, type, order, path)
};

// A line of the review list, with the player's name not yet filled in.
struct DialogInfo {
    std::string name;
    std::string content;
    bool operator==(const DialogInfo&) const = default;
};

// Where a path that a story file names lies on the disk.
std::string StoryAddress(const std::string& path);

}  // namespace Def
