/*
 * Runs each frame over the node tree in a fixed order and frees at its end what was destroyed.
 * Components to start and to update wait in lists of references that can turn null, while
 * destroyed nodes are owned here until their OnDestroy callbacks have run. The Screen functions
 * hold display settings and put off work until a first picture is shown or enough frames have
 * passed.
 */
#include "engine/scene/Scene.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Decorations.h"
#include "engine/anim/Tween.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/ui/Input.h"
#include "engine/ui/Layout.h"

namespace engine {

Scene::Scene() : root(std::make_unique<Node>()) {}

Node* Scene::Root() { return Registry::Get<Scene>().root.get(); }

void Scene::Update() {
    const bool touched = Registry::Get<Input>().Dispatch();
    Registry::Get<Decorations>().Advance(Clock::DeltaTime(), touched);
    UpdateComponents();
    tasks.Resume(false);
    Tween::UpdateAll();
    Animator::UpdateAll();
    Registry::Get<Layout>().Flush();
    tasks.Resume(true);
    StartComponents();
    // End-of-frame tasks and late Start calls may have upset the layout again, so it is settled
    // once more.
    Registry::Get<Layout>().Flush();
    FreeDestroyed();
}

// Runs again late in the frame, so that a widget never is drawn before it has started.
void Scene::StartComponents() {
    // The list may grow during a Start, so it is walked by index and the additions are reached in
    // the same pass.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i];
        // The flag is set before the call, so a component listed twice starts once.
        if (!component || !component->running || std::exchange(component->started, true)) continue;
        Log::Guard([component] { component->Start(); });
    }
    // Components that were not running leave the list too, still marked as not started.
    unstarted.clear();
}

void Scene::UpdateComponents() {
    StartComponents();
    std::erase_if(scheduled, [](const Ref<Component>& component) {
        // The assignment is intended: it keeps the component's scheduled flag equal to whether it
        // stays in the list.
        return !component || !(component->scheduled = component->running);
    });
    // The count is taken beforehand, so what is scheduled during an update waits for the next
    // frame.
    for (size_t i = 0, count = scheduled.size(); i < count; ++i) {
        Component* component = scheduled[i];
        if (component->running && component->started) Log::Guard([component] { component->Update(); });
    }
}

// Every OnDestroy runs before anything is freed, so that each can still reach its neighbours.
void Scene::FreeDestroyed() {
    size_t nodes = 0, components = 0;
    // An OnDestroy may destroy more, so both sizes are read again at each step.
    while (nodes < destroyedNodes.size() || components < destroyedComponents.size()) {
        if (nodes < destroyedNodes.size()) {
            Retire(*destroyedNodes[nodes++]);
        } else if (Component* component = destroyedComponents[components++]) {
            Retire(*component);
        }
    }
    for (Component* component : std::exchange(destroyedComponents, {})) {
        if (!component) continue;
        // This frees the component and needs its node alive, which is why the destroyed nodes are
        // cleared last.
        std::erase_if(component->node->components,
                      [=](const auto& owned) { return owned.get() == component; });
    }
    destroyedNodes.clear();
}

void Scene::Retire(Component& component) {
    // Clearing the flag first gives one OnDestroy to a component that is reached both by itself
    // and through its node, and none to one that was not created.
    if (std::exchange(component.created, false)) Log::Guard([&] { component.OnDestroy(); });
}

void Scene::Retire(Node& node) {
    for (size_t i = 0; i < node.components.size(); ++i) Retire(*node.components[i]);
    for (Node* child : node.Children()) Retire(*child);
}

void Scene::Quit() {
    root->DestroyChildren();
    tasks.Clear();
    // Frees everything at once instead of waiting for a frame to end; the root itself stays.
    FreeDestroyed();
}

namespace Screen {
namespace {

struct Wishes {
    int frameRate = 60;
    bool awake = false;
    std::vector<std::string> appearing;
};

class FirstPicture : public Service {
public:
    // The countdown moves only while something waits. From 30, the first 29 such calls return and
    // the thirtieth goes ahead without a picture.
    void BeginFrame() override {
        // A window that starts minimised shows nothing for a while, and what waits goes on all the same.
        if (waiting.empty() || (!shown && --framesLeft > 0)) return;
        // Set before the actions run, so one that calls AfterFirstPicture again has its work done
        // at once.
        shown = true;
        for (const Action& then : std::exchange(waiting, {})) Log::Guard(then);
    }

    static constexpr int kMostFramesToWait = 30;
    bool shown = false;
    int framesLeft = kMostFramesToWait;
    std::vector<Action> waiting;
};

}  // namespace

Vec2 Size() { return Run::Options().screenSize; }
int TargetFrameRate() { return Registry::Get<Wishes>().frameRate; }
void SetTargetFrameRate(int framesPerSecond) {
    Registry::Get<Wishes>().frameRate = std::max(framesPerSecond, 1);
}
bool KeepsAwake() { return Registry::Get<Wishes>().awake; }
void KeepAwake(bool awake) { Registry::Get<Wishes>().awake = awake; }
void Appears(std::string what) {
    // A run that never draws never takes them, and keeps only the latest.
    constexpr size_t kMostKept = 16;
    std::vector<std::string>& appearing = Registry::Get<Wishes>().appearing;
    if (appearing.size() >= kMostKept) appearing.erase(appearing.begin());
    appearing.push_back(std::move(what));
}
std::vector<std::string> TakeAppeared() { return std::exchange(Registry::Get<Wishes>().appearing, {}); }

void AfterFirstPicture(Action then) {
    FirstPicture& first = Registry::Get<FirstPicture>();
    if (first.shown || Run::IsHeadless()) return then();
    first.waiting.push_back(std::move(then));
}

// Only sets the flag; waiting actions run at the next BeginFrame.
void FirstPictureShown() { Registry::Get<FirstPicture>().shown = true; }

}  // namespace Screen
}  // namespace engine
