/*
 * Parses every shipped story and checks that whatever its steps name can be loaded or looked up.
 * The fixture parses the stories once per test, and ForEachStep hands each step to a check
 * together with the story it belongs to. Pictures, models and motions pass through the Check
 * methods, which share the set of names already seen, so a file used by many steps is opened once.
 * The choice test gathers identities over all the stories and compares the steps that choices lead
 * to with those that need a choice to be reached.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "content/ContentCheck.h"
#include "data/config/GameConfig.h"
#include "data/config/Tables.h"
#include "data/util/FileUtil.h"
#include "data/util/PathUtil.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/model/Model.h"
#include "engine/model/MotionClip.h"
#include "engine/render/Texture.h"
#include "story/model/InitModel.h"
#include "story/player/UIStyleTemplate.h"
#include "story/script/StoryJson.h"
#include "support/game/TestStory.h"

using namespace Def;
using namespace StaticConfig;
using Kestrel::Config;

namespace {

std::string Read(const std::string& address) {
    // A missing file is noted and read as empty text, so the remaining files are still checked.
    const std::optional<std::string> bytes = engine::ReadFile(address);
    EXPECT_TRUE(bytes) << address << " is missing";
    return bytes.value_or("");
}

// Reads the story of every main line, and resolves all that each of its steps names.
class StoryContent : public ContentCheck {
protected:
    StoryContent() {
        // The parser's messages are held back here and turned into failures below, so a story that
        // parses with complaints does not pass.
        const engine::Log::Capture log;
        for (const std::string& name : TestStory::Shipped()) {
            stories.emplace_back(name, ParseStory(Read(PathUtil::GetCfgStoryPath() + name + ".json"), name));
        }
        for (const auto& line : log.Lines()) ADD_FAILURE() << line.text;
    }

    void ForEachStep(const std::function<void(const ConfigStory&, const Steps& story)>& check) {
        for (const auto& [name, steps] : stories) {
            for (const StepPtr& step : steps) {
                // Names the story and step in any failure inside the check. An ASSERT in the
                // callback leaves only that call, and the next step is still checked.
                SCOPED_TRACE(fmt::format("{}, step {}", name, step->id));
                check(*step, steps);
            }
        }
    }

    // True the first time only, so that a file is opened once however often it is named.
    bool IsNew(const std::string& path) { return checked.insert(path).second; }

    // The path is marked as seen before it is loaded, so a broken picture is reported once and not
    // at every step that shows it.
    void CheckPicture(const std::string& path) {
        if (IsNew(path)) {
            EXPECT_TRUE(engine::Texture::FromPng(path, Read(StoryAddress(path)))) << path;
        }
    }

    void CheckPortrait(const std::string& path, const std::string& motion) {
        // A path that isn't a model is an ordinary picture, and the motion is then ignored.
        if (!FileUtil::IsLive2dDirect(path)) return CheckPicture(path);
        const std::string folder = StoryAddress(path);
        if (IsNew(path)) {
            EXPECT_NO_THROW(engine::Model::Load(FileUtil::GetLive2dModelPath(folder),
                                                &InitModel::BuiltinLoadAssetAtPath, nullptr));
        }
        // The motion has its own entry in the set: a model used with two motions is loaded once,
        // but both motion files are parsed.
        if (const std::string file = folder + "/Animation/" + motion + ".motion3.json"; IsNew(file)) {
            EXPECT_NO_THROW(engine::MotionClip::Parse(Read(file)));
        }
    }

    std::vector<std::pair<std::string, Steps>> stories;
    // Holds picture paths, model paths, motion files, sounds and the names of dialog styles. It
    // starts empty in each test, because a new fixture is built for each.
    std::set<std::string> checked;
};

TEST_F(StoryContent, EveryFileIsTheStoryOfAMainLine) {
    const std::filesystem::directory_iterator files(PathUtil::GetCfgStoryPath());
    // Every story was read by name in the constructor, so a larger number of files means one that
    // no main line uses.
    EXPECT_EQ(std::distance(begin(files), end(files)), std::ssize(stories));
    for (const auto& [name, steps] : stories) EXPECT_FALSE(steps.empty()) << name;
}

TEST_F(StoryContent, PicturesModelsAndSoundsCanBeLoaded) {
    ForEachStep([&](const ConfigStory& step, const Steps&) {
        for (const auto& [key, background] : step.bgs) CheckPicture(background.src);
        for (const auto& [key, picture] : step.CGs) CheckPicture(picture.src);
        for (const std::string& path : step.res) CheckPicture(path);
        for (const ConfigDrawing& drawing : step.drawings) {
            EXPECT_GT(drawing.scale, 0);
            if (!drawing.IsPlayer()) {
                CheckPortrait(drawing.path, drawing.aniName);
                continue;
            }
            int figures = 0;
            // A player drawing names an index rather than a file, and stands for every figure
            // whose Order matches it. All of those are checked, and there must be at least one.
            for (const auto& figure : Config::GetDataInfo<CfgPlayerDraw>()) {
                if (figure.Order != drawing.playerIndex) continue;
                CheckPortrait("Texture/Role/" + figure.Folder, figure.Url);
                ++figures;
            }
            EXPECT_GT(figures, 0) << "no figure for playerIndex " << drawing.playerIndex;
        }
        for (const auto& [key, audio] : step.audios) {
            // Music needs no count, while any other sound must play at least once.
            EXPECT_TRUE(audio.IsMusic() || audio.times > 0) << audio.src;
            if (IsNew(audio.src)) {
                EXPECT_TRUE(engine::AudioClip(audio.src, Read(StoryAddress(audio.src))).IsLoaded())
                    << audio.src;
            }
        }
    });
}

TEST_F(StoryContent, SpeakersAndBoxesExist) {
    // Role entries are keyed by the id as text, hence the to_string in the lookup.
    const Entries<ConfigRole> roles = ParseRoles(Read(PathUtil::GetCfgRoleManagePath() + "Role.json"));
    ForEachStep([&](const ConfigStory& step, const Steps&) {
        const ConfigDialog& dialog = step.dialog;
        // A dialog has both a style and contents, or neither.
        ASSERT_EQ(dialog.styleName.empty(), dialog.contents.empty());
        // The types player and other are not looked up in Role.json, so their roleId is left
        // unchecked.
        if (dialog.type != TargetType::player && dialog.type != TargetType::other) {
            EXPECT_TRUE(roles.contains(std::to_string(dialog.roleId)));
        }
        // A box is instantiated once per style, however many dialogs use it.
        if (!dialog.HasBox() || !IsNew(dialog.styleName)) return;
        const auto box = engine::Bundles::Find<engine::Template>("uistoryplay/" + dialog.styleName);
        ASSERT_TRUE(box) << dialog.styleName;
        EXPECT_TRUE(box->Instantiate(nullptr)->FindComponent<UIStyleTemplate>());
    });
}

TEST_F(StoryContent, ChoicesLeadSomewhereAndCannotStrandThePlayer) {
    // identities spans every story, branchSteps holds the steps that are not roots, and reached
    // holds those that some choice names.
    std::set<std::string> identities, branchSteps, reached;
    ForEachStep([&](const ConfigStory& step, const Steps& story) {
        // Choices are saved by identity alone, whichever story they are in.
        EXPECT_TRUE(identities.insert(step.identy).second) << step.identy << " is used twice";
        if (!step.IsRoot()) branchSteps.insert(step.identy);
        if (!step.HasChoice()) return;

        const ConfigOption& option = *step.option;
        EXPECT_FALSE(option.text1.empty() || option.text2.empty());
        for (const auto& branch : {option.storyIds1, option.storyIds2}) {
            for (const std::string& identy : branch) {
                // The count runs over the step's own story, so a branch can't lead into another
                // one. 0 is a dead end, and 2 would be ambiguous.
                EXPECT_EQ(std::ranges::count(story, identy, &ConfigStory::identy), 1) << identy;
                reached.insert(identy);
            }
        }
        int freeChoices = 0;
        for (const auto& params : {option.params1, option.params2}) {
            // The comparison adds 1 for an option without any condition. At least one of the two
            // must be free, or a player who meets neither condition could not go on.
            freeChoices += std::ranges::count(params, OptionParam::kConditionType, &OptionParam::type) == 0;
            for (const OptionParam& param : params) {
                // The table field decides where the id is looked up: the item table if it says so,
                // otherwise the talents.
                const bool exists = param.table == OptionParam::kItemTable
                                        ? Config::GetItem<CfgItemType>(param.id) != nullptr
                                        : Config::GetItem<CfgTalentType>(param.id) != nullptr;
                EXPECT_TRUE(exists) << param.id;
            }
        }
        EXPECT_GT(freeChoices, 0);
    });
    // Equality works both ways: a branch step that no choice names could never be played, and a
    // root step that a choice names would not wait for it.
    EXPECT_EQ(reached, branchSteps);
}

TEST_F(StoryContent, TheFirstStoryAsksForTheNameBeforeUsingIt) {
    const int renameId = GameConfig::Get(GameConfig::kRenameStoryStep);
    // The steps are walked in file order up to the one that asks for the name.
    for (const StepPtr& step : stories.at(0).second) {
        EXPECT_NE(step->dialog.type, TargetType::player) << step->id;
        for (const std::string& line : step->dialog.contents)
            EXPECT_EQ(line.find("{:player}"), line.npos) << line;
        // The return comes after the checks, so the renaming step itself must not use the name
        // either. A step with the right id that is not a root doesn't count, since a player might
        // never reach it.
        if (step->id == renameId && step->IsRoot()) return;
    }
    FAIL() << "no root step has the id " << renameId;
}

}  // namespace
