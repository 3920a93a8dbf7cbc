/*
 * Tests the real window and renderer against SDL's offscreen driver. Input goes in as SDL events,
 * which the window turns into engine input for the next frame, and pictures are read back as
 * pixels. In a picture 150 pixels wide one pixel is five canvas units, which is how the positions
 * in the markup and the pixels in the checks belong together. The renderer tests compare a partly
 * redrawn picture with one drawn whole from the same list. The last tests run the host's main loop
 * to its end and claim its folders.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <csignal>

#include "engine/platform/Host.h"
#include "engine/platform/Preferences.h"
#include "engine/render/PackedPixels.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "support/engine/Pictures.h"
#include "support/engine/ScopedSetting.h"
#include "support/engine/TestScene.h"

using namespace engine;

namespace {

// A window three times as wide as its picture, which so has a bar of 150 pixels on either side.
class WideWindow : public testing::Test {
protected:
    // Sends the event through SDL's own queue and the window's Poll, the way real input comes, and
    // then runs the frame in which the widgets hear of it.
    void Send(SDL_Event event) {
        window.Draw();
        SDL_PushEvent(&event);
        ASSERT_TRUE(window.Poll());
        scene.Frames();
    }
    void Click(int x, int y) {
        Send({.button = {.type = SDL_MOUSEBUTTONDOWN,
                         .button = SDL_BUTTON_LEFT,
                         .state = SDL_PRESSED,
                         .x = x,
                         .y = y}});
        Send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }
    void Finger(SDL_EventType type, SDL_FingerID finger, float x) {
        // SDL gives the place of a finger as a fraction of the window, so the pixel is divided by
        // the window's width of 450.
        Send({.tfinger = {.type = type, .fingerId = finger, .x = x / 450, .y = 0.5f}});
    }

    // Declared before the window, so that it is there first and goes last. The tests that make
    // their own scene and window keep the same order.
    TestScene scene{{.screenSize = {150, 266}}};
    Window window{{.size = Vec2{450, 266}, .offscreen = true}};
};

TEST_F(WideWindow, TheMouseAndTheFirstFingerHitWhatIsDrawnUnderThemAndNothingInTheBars) {
    int seen = 0, unseen = 0;
    scene.Build(R"(<Button size="50" pos="250 0"/>)")->GetComponent<Button>()->onClick.Add([&] { ++seen; });
    // 750 units are 150 pixels to the right of the middle at 225, so this button lies at 375, in
    // the bar from 300 on, where it is not drawn. The other one is 50 pixels from the middle, at
    // 275.
    scene.Build(R"(<Button size="50" pos="750 0"/>)")->GetComponent<Button>()->onClick.Add([&] { ++unseen; });

    Click(275, 133);
    Click(375, 133);
    EXPECT_EQ(seen, 1);

    Finger(SDL_FINGERDOWN, 7, 275);
    // A second finger comes and goes while the first is down. It must neither click nor end the
    // first one's press.
    Finger(SDL_FINGERDOWN, 8, 200);
    Finger(SDL_FINGERUP, 8, 200);
    Finger(SDL_FINGERUP, 7, 275);
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(unseen, 0);
}

TEST_F(WideWindow, AFieldTakesALongCompositionAndAPasteOnOneLine) {
    const Node* field =
        scene.Build(R"(<InputField size="400 60"><Text name="Text" stretch="both"/></InputField>)");
    const auto* label = field->GetComponent<Text>("Text");
    Click(225, 133);

    // Forty characters are more than SDL's ordinary editing event can hold, so this comes as the
    // extended one.
    const char* spelling = "hai feng man man xie de gu shi hen chang";
    // Whoever takes this event from the queue has to free its text with SDL_free, hence the copy
    // made by SDL_strdup.
    Send({.editExt = {.type = SDL_TEXTEDITING_EXT, .text = SDL_strdup(spelling)}});
    EXPECT_TRUE(SDL_IsTextInputActive());
    EXPECT_EQ(label->GetText(), spelling);
    // Less than one and a half times the font size means one line: the long composition has not
    // wrapped.
    EXPECT_LT(label->ShownSize().y, label->FontSize() * 1.5f);

    Send({.text = {.type = SDL_TEXTINPUT, .text = "海"}});
    // The line break is there to be dropped, as this field holds a single line.
    SDL_SetClipboardText("风\n");
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}});
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_RETURN}}});
    // The field lets go of the keyboard in the frame after Send's own Poll. This further Poll
    // gives the window its turn before SDL's text input is looked at.
    window.Poll();
    EXPECT_EQ(field->GetComponent<InputField>()->GetText(), "海风");
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(WideWindow, IsDrawnAgainOnlyWhenTheSceneChangesOrItIsUncovered) {
    auto* text = scene.Build(R"(<Text text="海风"/>)")->GetComponent<Text>();
    EXPECT_TRUE(window.Draw());
    scene.Frames();
    EXPECT_FALSE(window.Draw());
    text->SetText("海浪");
    EXPECT_TRUE(window.Draw());
    // Send draws before it pushes the event, so that drawing cannot use up the uncovering. The
    // Draw below has to return true though the scene is the same.
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_EXPOSED}});
    EXPECT_TRUE(window.Draw());
}

TEST(Window, DrawsColoursClipsAndRenderTextures) {
    TestScene scene({.screenSize = {150, 266}});
    Window window({.size = Vec2{150, 266}, .offscreen = true});
    const Node* root = scene.Build(R"(
        <Image color="#0000FF" stretch="both">
          <Node clip="true" size="100" pos="0 500"><Image color="#FF0000" size="400"/></Node>
          <Image sprite="btn_rose" gray="true" size="300 200" pos="0 -500"/>
          <RawImage name="Raw" size="200"/>
          <Camera name="Eye" halfHeight="50" layer="20"><Image color="#00FF00 0.5" size="100 50" pivot="bottom"/></Camera>
        </Image>)");
    auto* eye = root->GetComponent<Camera>("Eye");
    // The same layer as in the markup, so this camera draws the green image and not the rest of
    // the scene.
    eye->cullingMask = 1 << 20;
    // One texture is both what the camera draws on and what the picture shows, so the result
    // passes through a render texture on its way to the window.
    root->GetComponent<RawImage>("Raw")->texture = eye->targetTexture = Texture::RenderTarget(64, 64);

    const Pixels shot = window.Capture();
    const auto expectAt = [&](int x, int y, std::array<int, 3> rgb) {
        // Rounding and blending may differ a little between drivers, so each channel may be off by
        // 3.
        for (const int c : {0, 1, 2}) EXPECT_NEAR(shot.At(x, y)[c], rgb[c], 3) << x << "," << y;
    };
    // 500 units up are 100 pixels above the middle at 133. The clip is 20 pixels wide, from 65 to
    // 85, so 75 is red; the red image itself would reach 115, and 95 is blue only because it is
    // clipped.
    expectAt(75, 33, {255, 0, 0});
    expectAt(95, 33, {0, 0, 255});
    // The green image stands on the middle of the camera's view and fills its upper half, half
    // transparent over the blue. The lower half, checked next, stays clear. A render texture shown
    // upside down would swap the two.
    expectAt(75, 123, {0, 128, 127});
    expectAt(75, 143, {0, 0, 255});
    EXPECT_NEAR(shot.At(75, 233)[0], shot.At(75, 233)[1], 10) << "the rose button is not grey";
}

// Opaque red above and half-transparent blue below, too large to go to the card in one frame.
std::string TallPng() {
    // 150 x 8000 pixels of four bytes are 4.8 million bytes.
    Pixels pixels = Pixels::Blank(150, 8000);
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const std::array<uint8_t, 4> colour = y < pixels.height / 2
                                                      ? std::array<uint8_t, 4>{255, 0, 0, 255}
                                                      : std::array<uint8_t, 4>{0, 0, 255, 128};
            std::copy(colour.begin(), colour.end(), pixels.At(x, y));
        }
    }
    return ToPng(std::move(pixels));
}

TEST(Window, APictureDecodedAheadIsWaitedForUntilItIsAllOnTheCardAndThenDrawnAsItIs) {
    const std::string png = TallPng();
    // Both kinds of texture have to go through the same stages, as they come to the card in
    // different forms.
    for (const bool packed : {false, true}) {
        SCOPED_TRACE(packed ? "packed" : "PNG");
        TestScene scene({.screenSize = {150, 266}, .headless = false});
        Window window({.size = Vec2{150, 266}, .offscreen = true});
        const TexturePtr tall = packed ? Texture::FromPacked("tall", PackedPixels::Pack(*Pixels::Decode(png)))
                                       : Texture::FromPng("tall", png);
        // Pictures are decoded ahead once the window shows frames; before the first, a screen is built at
        // once.
        bool ready = false;
        Texture::DecodeAhead({tall}, [&] { ready = true; });
        EXPECT_TRUE(ready);
        // Reset, because the call before has set it and the next must be seen to wait.
        ready = false;
        window.Draw();
        // The same picture is asked for twice, and the wait must still come to an end.
        Texture::DecodeAhead({tall, tall}, [&] { ready = true; });
        EXPECT_FALSE(ready);
        int frames = 0;
        // The limit makes a callback that never comes fail the test and not hang it.
        for (; !ready && frames < 300; ++frames) {
            scene.Frames();
            window.Draw();
            // The pauses give the decoding time to get done. With some 300 of 5 ms the loop waits
            // about a second and a half at the most.
            SDL_Delay(frames < 2 ? 0 : 5);
        }
        ASSERT_TRUE(ready);
        EXPECT_GE(frames, 3) << "it went in one piece, or was not waited for";
        // Once all of it is on the card, the copy in memory is let go.
        EXPECT_TRUE(tall->pixels.bytes.empty());
        EXPECT_GT(tall->onCard, 0);

        scene.Build(R"(<RawImage name="Tall" stretch="both"/>)")->GetComponent<RawImage>()->texture = tall;
        const Pixels shot = window.Capture();
        const auto expectAt = [&](int y, std::array<int, 3> rgb) {
            for (const int c : {0, 1, 2}) EXPECT_NEAR(shot.At(75, y)[c], rgb[c], 3) << y;
        };
        expectAt(30, {255, 0, 0});
        // Half of the blue over the window's brown surround.
        expectAt(236, {29, 23, 146});
    }
}

// A renderer that draws into a hidden window of 150 x 266 pixels; none when there can be no window.
struct HiddenWindow {
    // The order of these members matters. The driver has to be chosen before SDL starts, and the
    // window needs SDL as the renderer needs the window; they are taken down in reverse, and the
    // old setting comes back last.
    const ScopedSetting offscreen{"SDL_VIDEODRIVER", "offscreen"};
    const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
    // A shared_ptr calls its deleter even for a null pointer, which a unique_ptr would not, so
    // this stands for nothing but the call of SDL_Quit at the end.
    const std::shared_ptr<void> video{nullptr, [](void*) { SDL_Quit(); }};
    const std::shared_ptr<SDL_Window> window{
        started ? SDL_CreateWindow("", 0, 0, 150, 266, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN) : nullptr,
        SDL_DestroyWindow};
    const std::unique_ptr<Renderer> renderer = window ? std::make_unique<Renderer>(window.get()) : nullptr;
    const Rect viewport{{0, 0}, {150, 266}};

    // The renderer once it has found out, over its first frames, whether the window keeps its picture; it
    // draws those whole.
    Renderer& Learnt() {
        // The renderer must exist, so callers assert that first. Two frames carry the mark that
        // tells whether the picture is kept, and the third covers it.
        for (int frame = 0; frame < 3; ++frame) {
            renderer->Draw({}, viewport);
            renderer->Present();
        }
        return *renderer;
    }
};

// Whatever changes, what is drawn again where it changed, over the last picture, is what drawing it all
// gives.
TEST(Renderer, DrawsAgainOnlyWhereTheListChangedAndGetsTheWholePicture) {
    // inPart says whether the change can be drawn as areas. If not, ChangedAreas gives no value
    // and the whole picture is drawn.
    struct Case {
        const char* change;
        std::function<void(Node&)> make;
        bool inPart;
    };
    // The pictures overlap on purpose. The dot comes between the star and a later picture that
    // covers part of it, so redrawing the dot alone, on top, would give the wrong result.
    const Case cases[] = {
        {"a picture moves",
         [](Node& root) {
             // The fractions put the edges between pixels, where an area rounded inwards would
             // leave a rim of the old picture.
             root.Find("Star")->SetAnchoredPosition({31.4f, -12.6f});
         },
         true},
        {"a picture fades out", [](Node& root) { root.Find("Star")->SetAlpha(0); }, true},
        {"one comes in between", [](Node& root) { root.Find("Dot")->SetActive(true); }, true},
        {"a text changes", [](Node& root) { root.GetComponent<Text>("Words")->SetText("海浪"); }, true},
        {"the backdrop changes",
         [](Node& root) {
             root.GetComponent<Image>()->SetColor({0, 1, 0, 1});
         },
         false},
    };
    HiddenWindow hidden;
    ASSERT_TRUE(hidden.renderer);
    Renderer& renderer = hidden.Learnt();
    const Rect viewport = hidden.viewport;
    for (const Case& each : cases) {
        TestScene scene({.screenSize = viewport.max});
        Node* root = scene.Build(R"(
            <Image color="#2040C0" stretch="both">
              <Image name="Star" sprite="btn_rose" size="60 40" pos="-20 30"/>
              <Image name="Dot" color="#FF8000" size="20" pos="10 10" active="false"/>
              <Image sprite="btn_rose" size="40" pos="30 20"/>
              <Text name="Words" text="海风" pos="0 -150"/>
            </Image>)");
        DrawList before, after;
        scene.Frames();
        Painter::PaintScene(before, viewport.max);
        // Puts the old picture in the window, for Redraw to draw over. Without it the part left
        // alone would hold the case before.
        renderer.Draw(before, viewport);
        each.make(*root);
        scene.Frames();
        Painter::PaintScene(after, viewport.max);

        const std::optional<std::vector<Rect>> changed = ChangedAreas(before, after, viewport.max);
        EXPECT_EQ(changed.has_value(), each.inPart) << each.change;
        changed ? renderer.Redraw(after, viewport, *changed) : renderer.Draw(after, viewport);
        const Pixels inPart = renderer.ReadPixels();
        // Drawn from the same list in the same window, so the two pictures can be compared byte
        // for byte, with no tolerance.
        renderer.Draw(after, viewport);
        const Pixels whole = renderer.ReadPixels();
        EXPECT_TRUE(inPart.bytes == whole.bytes) << each.change;
        // A list compared with itself gives an empty list of areas, nothing to draw, which is not
        // the same as no value, draw everything.
        EXPECT_EQ(ChangedAreas(after, after, viewport.max), std::vector<Rect>()) << each.change;
    }
}

// The first two pictures bear a mark in their corner pixel, by which the renderer finds out whether the
// window keeps its picture. The picture after them covers the mark, even where only a small part of it
// changed.
TEST(Renderer, LeavesNoMarkOfFindingOutWhetherTheWindowKeepsItsPicture) {
    HiddenWindow hidden;
    ASSERT_TRUE(hidden.renderer);
    // Taken as it is and not through Learnt, which would use up the very frames this test is
    // about.
    Renderer& renderer = *hidden.renderer;
    const Rect viewport = hidden.viewport;
    TestScene scene({.screenSize = viewport.max});
    scene.Build(R"(<Image color="#2040C0" stretch="both"/>)");
    scene.Frames();
    DrawList list;
    Painter::PaintScene(list, viewport.max);
    for (int frame = 0; frame < 2; ++frame) {
        renderer.Draw(list, viewport);
        renderer.Present();
    }
    // Far from the corner at (0, 0), so the corner comes out right only if the renderer covers the
    // mark of its own accord.
    const Rect away{{100, 200}, {110, 210}};
    renderer.Redraw(list, viewport, std::span(&away, 1));
    const Pixels shown = renderer.ReadPixels();
    EXPECT_EQ((std::array{shown.At(0, 0)[0], shown.At(0, 0)[1], shown.At(0, 0)[2]}),
              (std::array<uint8_t, 3>{0x20, 0x40, 0xC0}));
}

// A figure that moves on a render texture, as a story's does, has only the part of the render texture drawn
// again where it was and where it is, and the part of the display that shows it.
TEST(Renderer, DrawsAgainOnlyWhereTheDisplayShowsWhatChangedOnARenderTexture) {
    HiddenWindow hidden;
    ASSERT_TRUE(hidden.renderer);
    Renderer& renderer = hidden.Learnt();
    const Rect viewport = hidden.viewport;
    const TexturePtr stage = Texture::RenderTarget(64, 64);
    // The stage is shown twice as large as it is, at (10, 20).
    const Rect shown{{10, 20}, {138, 148}};
    // Makes the lists of one frame with the figure at the given place on the stage. The stage's
    // list comes first, as the display shows what it has drawn.
    const auto frame = [&](Vec2 figure) {
        Mesh onStage, display;
        onStage.AddQuad({figure, figure + Vec2{10, 10}}, {}, Color{1, 0.5f, 0, 1});
        display.AddQuad(viewport, {}, Color{0.1f, 0.2f, 0.7f, 1});
        display.AddQuad(shown, {{0, 0}, {1, 1}}, Color{});
        return DrawList{{.target = stage,
                         .batches = {{.texture = {}, .clip = {{0, 0}, {64, 64}}, .vertexCount = 4}},
                         .vertices = onStage.vertices},
                        {.target = {},
                         .batches = {{.texture = {}, .clip = viewport, .vertexCount = 4},
                                     {.texture = stage, .clip = viewport, .vertexCount = 4}},
                         .vertices = display.vertices}};
    };
    const DrawList before = frame({5, 5}), after = frame({40, 30});
    renderer.Draw(before, viewport);
    const std::optional<std::vector<Rect>> changed = ChangedAreas(before, after, viewport.max);
    ASSERT_TRUE(changed);
    float covered = 0;
    for (const Rect& area : *changed) covered += area.Size().x * area.Size().y;
    // The stage covers 128 x 128 = 16384 pixels, so the limit is 8192. Even one area round both
    // places of the figure, 94 x 74 = 6956, stays below it, while redrawing the whole stage would
    // not.
    EXPECT_LT(covered, shown.Size().x * shown.Size().y / 2);

    const std::vector<Rect> onStage = ChangedOnTargets(before, after);
    ASSERT_EQ(onStage.size(), 1u);
    // The figure is 10 wide and goes from (5, 5) to (40, 30), so both places together span (5, 5)
    // to (50, 40). One pixel more is taken on every side for the edges.
    EXPECT_EQ(onStage[0], (Rect{{4, 4}, {51, 41}}));
    renderer.Redraw(after, viewport, *changed, onStage);
    const Pixels inPart = renderer.ReadPixels();
    renderer.Draw(after, viewport);
    EXPECT_TRUE(inPart.bytes == renderer.ReadPixels().bytes);
    // A target on which nothing changed keeps its entry, with an empty area.
    EXPECT_EQ(ChangedOnTargets(after, after), std::vector{Rect{}});
}

// Is sent a signal in its third frame, and keeps how many frames there were when it is destroyed, as the
// audio manager keeps its settings. A signal that goes unheeded ends the run a second later.
class Quitter : public Component {
public:
    int signal = 0;

protected:
    void Update() override {
        // Raised from within a frame, while the scene is being updated, so the host has to let the
        // frame finish before it takes anything down.
        if (++frames == 3) std::raise(signal);
        SDL_Event quit{.type = SDL_QUIT};
        // If the signal does nothing, the run ends here with 60 frames saved, and the test fails
        // on the number instead of hanging.
        if (frames == 60) SDL_PushEvent(&quit);
    }
    // Written while the scene is being taken down, so it reaches the disk only if the preferences
    // are saved after the nodes are destroyed.
    void OnDestroy() override { Preferences::SetInt("frames", frames); }

private:
    int frames = 0;
};

TEST(Host, QuitsInGoodOrderOnAnInterruptOrATerminate) {
    const ScopedSetting video("SDL_VIDEODRIVER", "offscreen");
    // A shell starts a job in the background with interrupts ignored.
    std::signal(SIGINT, SIG_IGN);
    for (const int signal : {SIGINT, SIGTERM}) {
        // A new folder for each signal, so that the second round cannot pass on the file of the
        // first.
        const TempFolder data;
        RunInWindow(
            {.title = "Test", .dataFolder = data.Path(), .canvas = {750, 1334}, .size = Vec2{120, 213}},
            [signal] { Node::Create("Quitter")->AddComponent<Quitter>()->signal = signal; });
        // Exactly 3 shows two things: no further update ran after the signal, and the value set in
        // OnDestroy was saved.
        EXPECT_EQ(ReadFile(data.Path() + "/preferences.json"), R"({"frames":3})") << signal;
    }
    // Signal handling belongs to the whole process, so it is put back for the tests that come
    // after.
    std::signal(SIGINT, SIG_DFL);
}

TEST(Host, RefusesMissingContentAnUnwritableFolderAndASecondCopy) {
    const TempFolder folder;
    const auto claim = [](std::string data, std::string content) {
        return std::make_unique<FolderClaim>(data, content);
    };
    // An empty folder given as the content has nothing in it to run from. This failed claim must
    // not keep the data folder either, or the first good one below would be refused.
    EXPECT_ANY_THROW(claim(folder.Path(), folder.Path()));
    // /dev/null is not a folder, so nothing can be made below it, whatever rights the user has.
    EXPECT_ANY_THROW(claim("/dev/null/save", ""));
    auto first = claim(folder.Path(), "");
    EXPECT_ANY_THROW(claim(folder.Path(), ""));
    // The claim lasts as long as its object, so letting it go frees the folder for the next.
    first.reset();
    EXPECT_NO_THROW(claim(folder.Path(), ""));
}

}  // namespace
