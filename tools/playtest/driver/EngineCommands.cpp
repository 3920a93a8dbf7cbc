/*
 * Gives scripts their commands for playing the game through the driver. An entry of the table
 * holds a name, its arguments, a help text and a function that takes its arguments off the line,
 * acts, and answers with a string, which is empty when there is nothing to tell. Reading an
 * argument uses it up, so the functions must read in the order the table shows. A command that
 * cannot be carried out throws instead of answering.
 */
#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "playtest/driver/Script.h"

using namespace engine;

namespace {

using Line = Script::Line;

float Timeout(Line& line) { return static_cast<float>(line.NumberOr(Driver::kTimeout)); }

// Braces evaluate from left to right, so X is read before Y. Arguments in a plain function call
// would have no such order.
Vec2 Pixel(Line& line) { return {static_cast<float>(line.Number()), static_cast<float>(line.Number())}; }

// Two optional numbers in canvas units, as pixels.
Vec2 Offset(Line& line) {
    // Read in order as in Pixel, so a lone number is DX, and DY stays 0.
    const Vec2 units{static_cast<float>(line.NumberOr(0)), static_cast<float>(line.NumberOr(0))};
    return Camera::Main()->View(Screen::Size()).Turn(units);
}

// Describes a node and, by recursion, the active nodes below it; an inactive child is left out
// with its whole subtree. Text, sprite and children are present only where there are some.
Json Describe(const Node* node) {
    const Rect rect = node->WorldRect();
    Json json{{"name", node->Name()}};
    json["at"] = {std::lrint(rect.Center().x), std::lrint(rect.Center().y)};
    json["size"] = {std::lrint(rect.Size().x), std::lrint(rect.Size().y)};
    if (const auto* text = node->FindComponent<Text>()) json["text"] = text->PlainText();
    if (const auto* image = node->FindComponent<Image>(); image && image->GetSprite()) {
        json["sprite"] = image->GetSprite()->Name();
    }
    for (const Node* child : node->Children()) {
        if (child->IsActive()) json["children"].push_back(Describe(child));
    }
    return json;
}

// Waits until what is read from the node passes the test.
template <class Read, class Test>
std::string Expect(Script& script, Line& line, Read read, Test test) {
    // The path must be taken first, since Rest takes what remains of the line. A script line
    // cannot hold a line break, so a backslash and n in the wanted text stand for one.
    const std::string path = line.Word(), wanted = ReplaceAll(line.Rest(), "\\n", "\n");
    // A node that is not there yet counts as not holding, so the wait goes on. It is looked up
    // anew in each test, because frames pass in between.
    const auto holds = [&] { return Driver::Find(path) && test(read(Driver::Find(path)), wanted); };
    if (!script.driver.WaitFor(holds, 3)) {
        // Reads the node once more for the message. If it is missing, Until fails first and says
        // so.
        Fail("{} shows \"{}\", not \"{}\"", path, read(script.driver.Until(path, 0)), wanted);
    }
    return "";
}

// Gives the sprite's name, with " gray" added for a grayed image, which is why a script has to
// write that word to match one. Without an image or a sprite it is empty rather than an error.
std::string SpriteOf(const Node* node) {
    const auto* image = node->FindComponent<Image>();
    return image && image->GetSprite() ? image->GetSprite()->Name() + (image->IsGray() ? " gray" : "") : "";
}

std::string Tap(Script& script, Line& line) {
    script.driver.Tap(line.Word());
    return "";
}

std::string TapUntil(Script& script, Line& line) {
    const std::string path = line.Word(), goal = line.Word();
    // Measured on the game's clock, 300 seconds unless the line says otherwise.
    const double deadline = Clock::Time() + line.NumberOr(300);
    // The goal is looked for before the first tap, so nothing is tapped if it is already shown.
    // The short wait also spaces the taps about 0.2 seconds apart.
    while (!script.driver.WaitFor([&] { return Driver::Find(goal) != nullptr; }, 0.2f)) {
        if (Clock::Time() > deadline) Fail("{} is not shown", goal);
        const Node* node = Driver::Find(path);
        // Unlike tap, this passes over a node that is missing or covered and tries again in the
        // next round. It does not wait for the node to come to rest either.
        if (const auto point = node ? Driver::Reach(node) : std::nullopt) script.driver.Tap(*point);
    }
    return "";
}

std::string Drag(Script& script, Line& line) {
    const Vec2 from = script.driver.Aim(line.Word());
    // Read after aiming, because aiming plays frames in which the target may move. The target has
    // to be shown but need not be within reach, and looking it up with no time allowed plays no
    // further frames.
    const Vec2 to = Driver::Middle(script.driver.Until(line.Word(), 0));
    script.driver.Drag(from, to + Offset(line));
    return "";
}

std::string Swipe(Script& script, Line& line) {
    const Vec2 from = script.driver.Aim(line.Word());
    // The offset is added to the point that Aim found, which may lie off the node's middle.
    script.driver.Drag(from, from + Offset(line));
    return "";
}

std::string Wheel(Script& script, Line& line) {
    // The pointer is moved over the node first, so that the turn queued next happens there. Both
    // events are posted before the frame that follows.
    Input::Post({InputEvent::Kind::Move, script.driver.Aim(line.Word())});
    Input::Post({.kind = InputEvent::Kind::Wheel, .wheel = static_cast<float>(line.Number())});
    script.driver.Frames();
    return "";
}

std::string Blocked(Script& script, Line& line) {
    const std::string path = line.Word();
    // The node must be shown: one that does not appear within the usual time fails in Until and
    // does not pass as blocked. Its reach is then tested just once, without waiting for a cover to
    // arrive.
    if (Driver::Reach(script.driver.Until(path))) Fail("{} is within reach", path);
    return "";
}

// For a command that has no value.
template <class Call>
std::string Done(Call call) {
    call();
    return "";
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. Where a command takes two values, the first goes into a variable before the call: dragat
// does so with its starting pixel, and until and gone with their path. As two arguments of one
// call they could be read in either order, and the end of a drag could become its start. After
// skip moves the clock, one frame is played so that the game meets the new time.
const std::vector<Script::Command>& EngineCommands() {
    // clang-format off
    static const std::vector<Script::Command> commands = {
        {"tap", "PATH", "taps it; fails if something else would take the tap", Tap},
        {"tapuntil", "PATH PATH [SECONDS]", "taps the first, again and again, until the second is shown", TapUntil},
        {"drag", "PATH PATH [DX DY]", "drags the first onto the second", Drag},
        {"swipe", "PATH DX DY", "drags from it by so many units, y upward", Swipe},
        {"tapat", "X Y", "taps a pixel, counted from the lower left",
         [](Script& s, Line& l) { return Done([&] { s.driver.Tap(Pixel(l)); }); }},
        {"dragat", "X Y X Y", "drags from one pixel to another",
         [](Script& s, Line& l) { return Done([&] { const Vec2 from = Pixel(l); s.driver.Drag(from, Pixel(l)); }); }},
        {"wheel", "PATH NOTCHES", "turns the wheel over it, up when positive", Wheel},
        {"press", "PATH", "puts the finger down on it",
         [](Script& s, Line& l) { return Done([&] { s.driver.Press(s.driver.Aim(l.Word())); }); }},
        {"move", "DX DY", "moves the finger by so many units",
         [](Script& s, Line& l) { return Done([&] { s.driver.MoveTo(Input::PointerPosition() + Offset(l)); }); }},
        {"release", "", "lifts the finger",
         [](Script& s, Line&) { return Done([&] { s.driver.Release(); }); }},
        {"type", "TEXT", "replaces the text of the tapped field and presses Enter",
         [](Script& s, Line& l) { return Done([&] { s.driver.Type(l.Rest()); }); }},
        {"wait", "SECONDS", "plays on",
         [](Script& s, Line& l) { return Done([&] { s.driver.Wait(static_cast<float>(l.Number())); }); }},
        {"skip", "SECONDS", "moves the clock on without playing",
         [](Script& s, Line& l) { return Done([&] { Clock::Skip(l.Number()); s.driver.Frames(); }); }},
        {"until", "PATH [SECONDS]", "waits until it is shown",
         [](Script& s, Line& l) { return Done([&] { const auto path = l.Word(); s.driver.Until(path, Timeout(l)); }); }},
        {"gone", "PATH [SECONDS]", "waits until it is not shown",
         [](Script& s, Line& l) { return Done([&] { const auto path = l.Word(); s.driver.Gone(path, Timeout(l)); }); }},
        {"blocked", "PATH", "fails if a tap would reach it", Blocked},
        {"text", "PATH", "answers with its text",
         [](Script& s, Line& l) { return Driver::TextOf(s.driver.Until(l.Word())); }},
        {"expect", "PATH TEXT", "fails unless it soon shows exactly the text",
         [](Script& s, Line& l) { return Expect(s, l, Driver::TextOf, std::equal_to()); }},
        {"contains", "PATH TEXT", "fails unless its text soon has this in it",
         [](Script& s, Line& l) { return Expect(s, l, Driver::TextOf, [](auto all, auto part) { return all.find(part) != all.npos; }); }},
        {"sprite", "PATH NAME [gray]", "fails unless it soon shows the sprite",
         [](Script& s, Line& l) { return Expect(s, l, SpriteOf, std::equal_to()); }},
        {"tree", "[PATH]", "answers with the shown nodes as JSON",
         [](Script& s, Line& l) { return DumpJson(Describe(s.driver.Until(l.Rest()))); }},
        {"shot", "FILE.png", "saves a picture",
         [](Script& s, Line& l) { return Done([&] { s.driver.Shot(l.Rest()); }); }},
        {"restart", "[SECONDS]", "quits, lets that time pass and starts again on the same save",
         [](Script& s, Line& l) { return Done([&] { s.driver.Restart(l.NumberOr(0)); }); }},
        {"include", "FILE", "runs another script, found from this one's folder",
         [](Script& s, Line& l) { return Done([&] { s.Include(l.Rest()); }); }},
    };
    // clang-format on
    return commands;
}
