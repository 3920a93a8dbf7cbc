/*
 * Drives the story screen as a player would, by taps and passing time, and checks what is shown,
 * logged and saved. Tests write small stories as JSON, with steps keyed by number, open them and
 * read on until a given line or condition comes. The completed counter tells a story that ended
 * from one that was left. StoryData outlives a single opening, so the step to resume at and the
 * lines already read carry over to the next opening in the same test.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "data/config/GameConfig.h"
#include "data/rules/PlayerManage.h"
#include "data/rules/ServerHelp.h"
#include "data/util/GameUtil.h"
#include "engine/model/MotionPlayer.h"
#include "engine/ui/InputField.h"
#include "shell/Screen.h"
#include "shell/report/VoskSdk.h"
#include "story/player/UIStoryPlay.h"
#include "story/script/StoryData.h"
#include "support/game/TestStory.h"

using Log::Level;
using testing::ElementsAre;

namespace {

struct StoryPlayer : testing::Test, TestStory {
    static std::string Picture(const std::string& name, const std::string& more = "") {
        // Doubled braces come out as single ones. The extra text lands right after the scale, so
        // it must bring its own leading comma, as in: , "x": 20
        return fmt::format(R"({{"src": "Texture/{}.png", "active": 1, "scale": 1{}}})", name, more);
    }
    static std::string Drawing(const std::string& path, const std::string& more = "") {
        return fmt::format(R"({{"type": "role", "path": "Texture/{}", "active": 1, "scale": 0.5{}}})", path,
                           more);
    }
    // The text holds the whole line from the start while its mesh has a quad for each character
    // typed so far, so the two together tell a line being typed from a finished one.
    static int TypedCount() { return Find("textContent")->GetComponent<Text>()->GetMesh().QuadCount(); }
    static int ResumeId() { return StoryData::GetInstance().GetStoryIdCacheByName("tale"); }
    static std::vector<int> ReviewIds() { return StoryData::GetInstance().GetReviewIds(); }
};

TEST_F(StoryPlayer, TapsLeadThroughLinesAndOnlyANewSpeakerWaitsToBegin) {
    ServerHelp::GetPlayerManage().ChangeName("阿海");
    OpenText(Tale({{1, Says("甲", {"你好啊{:player}", "第二句"})},
                   {2, "{}"},
                   {3, Says("甲", {"还是我"})},
                   {4, Says("乙", {"换人了"})}}));
    EXPECT_EQ(Line(), "");

    TapScreen();
    WaitFor([] { return !Line().empty(); });
    EXPECT_EQ(Speaker(), "甲");
    EXPECT_EQ(Line(), "你好啊阿海");
    // Three of the five characters are out after half a second; the hint must wait until the line
    // is complete, here by 1.05 seconds.
    Wait(0.5f);
    EXPECT_EQ(TypedCount(), 3);
    EXPECT_FALSE(Find("TapHint"));
    Wait(0.55f);
    EXPECT_TRUE(Find("TapHint"));

    // A tap on a finished line starts the next one, and a tap during typing completes it, so a
    // line takes two taps.
    TapScreen();
    EXPECT_LT(TypedCount(), 3);
    TapScreen();
    EXPECT_EQ(Line(), "第二句");
    EXPECT_EQ(TypedCount(), 3);

    // The step without lines does not make 甲 a new speaker.
    TapScreen();
    TapScreen();
    EXPECT_EQ(Line(), "还是我");
    TapScreen();
    TapScreen();
    // 乙 is a new speaker, so even two taps and a second later no text has begun.
    Wait(1);
    EXPECT_EQ(Line(), "");

    ReadUpTo("换人了");
    EXPECT_EQ(completed, 0);
    ReadUntil([] { return !IsPlaying(); });
    EXPECT_EQ(completed, 1);
    EXPECT_THAT(ReviewIds(), ElementsAre());
}

TEST_F(StoryPlayer, PicturesFadeInByOrderAndOutTheOtherWay) {
    const auto fading = [](int order) {
        return fmt::format(R"(, "show": "fadeIn", "hide": "fadeOut", "sortOrder": {})", order);
    };
    // The sort orders run across the groups: background 1, CG 2, mask 3. The CG must therefore
    // take its turn between two pictures of bgs.
    OpenText(Tale({{1, fmt::format(R"({{"bgs": {{"bg": {}, "mask": {}}}, "CGs": {{"mask": {}}}}})",
                                   Picture("Bg/park_dawn", fading(1)), Picture("Bg/mask_rain", fading(3)),
                                   Picture("CG/letter", fading(2) + R"(, "x": 20, "y": 30)"))}}));
    const auto alphas = [] {
        std::string levels;
        // Listed by sort order, so 1~0 means the background is opaque, the CG is half way and the
        // mask is still hidden.
        for (const char* layer : {"ImageBg", "ImageCGSmall", "ImageMaskBg"}) {
            const float alpha = Find(layer)->GetComponent<Image>()->GetColor().a;
            levels += alpha == 0 ? '0' : alpha == 1 ? '1' : '~';
        }
        return levels;
    };
    const auto expectEvery = [&](float seconds, std::initializer_list<const char*> expected) {
        for (const char* levels : expected) {
            EXPECT_EQ(alphas(), levels);
            Wait(seconds);
        }
    };
    EXPECT_EQ(Find("ImageCGSmall")->Size(), (Vec2{460, 460}));
    EXPECT_EQ(Find("ImageCGSmall")->AnchoredPosition(), (Vec2{20, 30}));

    // Each layer's turn is sampled at 0.2, 0.7 and 1.2 seconds, twice during the fade and once
    // after it; nine samples cover three turns of 1.5 seconds.
    Wait(0.2f);
    expectEvery(0.5f, {"~00", "~00", "100", "1~0", "1~0", "110", "11~", "11~", "111"});
    TapScreen();
    Wait(0.4f);
    // Samples fall 0.4, 1.4, 2.4, 3.4 and 4.4 seconds after the tap. The wait that follows the
    // last one gives the background time to vanish and the story to complete.
    expectEvery(1, {"11~", "110", "1~0", "100", "~00"});
    EXPECT_EQ(completed, 1);
}

TEST_F(StoryPlayer, PortraitsStandWhereTheyAreAlignedAndAreReused) {
    const std::string face = "Portrait/popo_smile.png";
    const auto with = [](std::vector<std::string> drawings) {
        return fmt::format(R"("drawings": [{}])", fmt::join(drawings, ", "));
    };
    OpenText(Tale({{1, Says("甲", {"一"}, with({Drawing(face, R"(, "sortOrder": 9)")}))},
                   {2, Says("甲", {"二"},
                            with({Drawing(face, R"(, "align": "right")"),
                                  R"({"playerIndex": 4, "align": "left", "scale": 1, "active": 1})",
                                  R"({"playerIndex": 99, "active": 1})",
                                  R"({"type": "role", "path": "Texture/Role/ache"})"}))},
                   {3, "{" + with({Drawing(face, R"(, "align": "left")")}) + "}"}}));
    // Held across the steps, so the later checks prove that this same node was moved and not
    // replaced.
    const Ref<Node> portrait = Until("popo_smile");
    ReadUpTo("一");
    const Rect stage = Find("StoryContent")->WorldRect();
    // At scale 0.5 the portrait measures 260 by 390; without an alignment it is centred on x 0 and
    // stands on the lower edge of the stage.
    EXPECT_EQ(portrait->WorldRect(), (Rect{{-130, stage.min.y}, {130, stage.min.y + 390}}));
    EXPECT_GT(portrait->SiblingIndex(), Find("Template1")->SiblingIndex());

    ReadUpTo("二");
    Frames(3);
    const Vec2 anchor = Find("rolePos")->WorldPosition();
    EXPECT_EQ(portrait->WorldRect().min, anchor);
    EXPECT_EQ(Find("heroine")->WorldPosition(), (anchor + Vec2{-120, 0}));
    EXPECT_NEAR(Find("heroine/GOLive2dPre")->Scale().x, 1.234f, 0.001f);
    EXPECT_EQ(Find("heroine")->GetComponentInChildren<engine::MotionPlayer>()->CurrentClip(), "joy");
    // The dialogue box, the portrait and the heroine: index 99 and the entry without "active" add
    // nothing.
    EXPECT_EQ(Find("StoryContent")->ChildCount(), 3);

    ReadUntil([] { return Line().empty(); });
    // Aligned left, the centre lies at x -185, and half the width of 260 brings the edge to -315.
    EXPECT_EQ(portrait->WorldRect().min, (Vec2{-185 - 130, stage.Center().y}));
    EXPECT_FALSE(Find("heroine"));
}

TEST_F(StoryPlayer, ALeftStoryResumesAtItsStepAndReviewsEachLineOnce) {
    // Sorted as text, 10 would come before 2; these ids show that steps follow each other by
    // number.
    const std::string tale =
        Tale({{1, R"({"dialog": {"styleName": "Template1", "type": 3, "roleId": 1, "contents": ["一"]}})"},
              {2, Says("乙", {"二", "二又"})},
              {10, Says("丙", {"十"})}});
    OpenText(tale);
    ReadUpTo("二又");
    Tap("UIStoryPlay/BtnClose");
    EXPECT_EQ(ResumeId(), 2);
    EXPECT_EQ(completed, 0);

    OpenText(tale);
    TapScreen();
    Wait(0.2f);
    // Resuming starts step 2 from its first line, although its second had been reached.
    EXPECT_EQ(Line(), "二");
    // There is one id per line read, so step 2 appears twice for its two lines, and reading 二
    // again adds no third.
    EXPECT_THAT(ReviewIds(), ElementsAre(1, 2, 2));
    using Said = Def::DialogInfo;
    EXPECT_THAT(StoryData::GetInstance().GetReadDialogData(),
                ElementsAre(Said{"夏小满", "一"}, Said{"乙", "二"}, Said{"乙", "二又"}));

    ReadUpTo("十");
    ReadUntil([] { return !IsPlaying(); });
    EXPECT_EQ(ResumeId(), 0);

    // A saved step beyond the last one, 10, leaves nothing to play: the story completes on opening
    // and the saved step is cleared.
    StoryData::GetInstance().StorageStoryId(11);
    OpenText(tale);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(ResumeId(), 0);
}

TEST_F(StoryPlayer, AutomaticModeIgnoresTapsAndWaitsOnlyForAChoice) {
    OpenText(Tale({{1, Says("甲", {"一二三四五", "六"})},
                   {2, R"({"identy": "ask", "option": {"isOpen": true, "text1": "好", "text2": "不"}})"}}));
    Tap("BtnAuto");
    EXPECT_EQ(Find("BtnAuto")->GetComponent<Image>()->GetSprite()->Name(), "dh_btn_03");
    // On, off and on again: three taps in all leave automatic mode running.
    Tap("BtnAuto");
    Tap("BtnAuto");
    TapScreen();
    EXPECT_EQ(Line(), "一二三四五");
    EXPECT_LT(TypedCount(), 5);

    Wait(5);
    EXPECT_EQ(completed, 0);
    Tap("BtnOption1");
    EXPECT_EQ(completed, 1);
}

TEST_F(StoryPlayer, AsksOnceForANameWhichIsNeverReadAsMarkup) {
    const std::string tale = Tale(
        {{GameConfig::Get(GameConfig::kRenameStoryStep), Says("甲", {"你是？"})},
         {99,
          R"({"dialog": {"styleName": "Template1", "type": "player", "contents": ["<b>我</b>是{:player}"]}})"}});
    // With the mark cleared and no name set, the player is due to be asked; the platform's name is
    // then offered as the default.
    GameUtil::SetLocalStorageItem("ResetName", 0);
    ServerHelp::GetPlayerManage().ChangeName("");
    VoskSdk::Instance().SetUserName("平台名");
    OpenText(tale);
    ReadUntil([] { return Find("BoxName"); });
    EXPECT_EQ(Find("InputName")->GetComponent<engine::InputField>()->GetText(), "平台名");

    Tap("InputName");
    // An ASCII space and a full-width one: a name made of blanks alone must be refused.
    Type(" 　");
    Tap("BtnSure");
    EXPECT_TRUE(Find("\"请输入姓名\""));

    Tap("InputName");
    Type("<b>海</b>");
    Tap("BtnSure");
    ReadUpTo("我是");
    // The script's own bold tags act as markup and vanish, while those in the name stay as typed.
    EXPECT_EQ(Line(), "我是<b>海</b>");
    EXPECT_EQ(Speaker(), "<b>海</b>");
    Tap("BtnReview");
    Until("UIStoryRewiew/\"我是<b>海</b>\"");
    Until("UIStoryRewiew/\"<b>海</b>\"");
    Tap("UIStoryRewiew/BtnClose");
    Gone("UIStoryRewiew");

    ReadUntil([] { return !IsPlaying(); });
    OpenText(tale);
    ReadUpTo("我是");
}

TEST_F(StoryPlayer, AnEmptyFileCompletesAndADamagedOneDoesNot) {
    const Log::Capture log;
    // An absent file and an empty text both count as finished, so the completion callback still
    // runs, but each is logged.
    Open("no_such_story");
    OpenText("");
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(log.Count(Level::Error, "no_such_story"), 1);
    EXPECT_EQ(log.Count(Level::Error, "tale"), 1);

    // Text that cannot be parsed must neither complete the story nor clear the step saved here.
    StoryData::GetInstance().StorageStoryId(3);
    OpenText(R"({"1": {"dialog": )");
    EXPECT_FALSE(IsPlaying());
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(ResumeId(), 3);
    EXPECT_EQ(log.Count(Level::Error, "tale"), 2);
    EXPECT_EQ(log.Count(Level::Unhandled), 0);
}

TEST_F(StoryPlayer, GoesOnPastWhateverIsMissing) {
    const Log::Capture log;
    OpenText(Tale(
        {{1, fmt::format(
                 R"({{"dialog": {{"styleName": "NoBox", "type": "role1", "roleId": 77, "contents": ["还在"]}},
                                       "bgs": {{"bg": {}}}, "drawings": [{}, {}],
                                       "audios": {{"a": {{"src": "no_sound.mp3", "active": 1}}}}}})",
                 Picture("no_picture"), Drawing("no_model"),
                 Drawing("Role/ache", R"(, "aniName": "no_motion")"))}}));
    ReadUpTo("还在");
    EXPECT_TRUE(Find("Template1"));
    EXPECT_EQ(Speaker(), "");
    ReadUntil([] { return !IsPlaying(); });
    EXPECT_EQ(completed, 1);
    // Exactly one error per missing thing: silence fails the test as much as a repeated report
    // does.
    for (const char* name : {"NoBox", "no_picture", "no_model", "no_motion", "no_sound"}) {
        EXPECT_EQ(log.Count(Level::Error, name), 1) << name;
    }
    EXPECT_EQ(log.Count(Level::Unhandled), 0);
}

TEST_F(StoryPlayer, ClosingAtAnyFrameLeavesNothingBehind) {
    Open("story_10");
    const Ref<Node> screen = Find("UIStoryPlay");
    // Weak, so the test does not keep the sprite alive itself. It must be live now, or the final
    // check would prove nothing.
    const std::weak_ptr<engine::Sprite> background = Find("ImageBg")->GetComponent<Image>()->GetSprite();
    ASSERT_FALSE(background.expired());
    const auto leave = [&] { screen->GetComponent<Button>("BtnClose")->onClick.Invoke(); };
    leave();

    // Closing falls from 0 frames after opening, in the same frame, up to 7. The three frames
    // afterwards let late loads arrive, which must not fill the closed stage.
    for (int frames = 0; frames < 8; ++frames) {
        StoryData::GetInstance().StorageStoryId(3);
        UIMgr::Open<UIStoryPlay>(StoryParam{"story_10", [this] { ++completed; }});
        Frames(frames);
        leave();
        Frames(3);
        EXPECT_EQ(screen->Get("StoryContent")->ChildCount(), 0);
        EXPECT_EQ(StoryData::GetInstance().GetStoryIdCacheByName("story_10"), 3);
    }
    Wait(3);
    EXPECT_TRUE(background.expired());
    EXPECT_EQ(completed, 0);
}

TEST_F(StoryPlayer, EveryShippedStoryPlaysToItsEndWithoutComplaint) {
    const Log::Capture log;
    for (const std::string& name : Shipped()) PlayThrough(name);
    // One completion for each shipped story, so this number changes with the set of stories.
    EXPECT_EQ(completed, 10);
    for (const auto& line : log.Lines()) EXPECT_LT(line.level, Level::Error) << line.text;
}

}  // namespace
