#pragma once

#include "engine/core/Registry.h"
#include "engine/scene/Node.h"
#include "engine/scene/TaskRunner.h"

namespace engine {

// The tree of nodes, and the order in which a frame happens to it: input, Start, Update, tasks, tweens,
// animators, layout, end-of-frame tasks, and last the freeing of what was destroyed.
class Scene : public Service {
public:
    Scene();

    static Node* Root();
    // The first node of that name, or null.
    static Node* Find(std::string_view name) { return Root()->Find(name); }

    void Update() override;
    void Quit() override;

private:
    friend class Component;
    friend class Node;

    void StartComponents();
    void UpdateComponents();
    void FreeDestroyed();
    static void Retire(Component& component);
    static void Retire(Node& node);

    std::unique_ptr<Node> root;
    std::vector<Ref<Component>> scheduled, unstarted;
    std::vector<std::unique_ptr<Node>> destroyedNodes;
    std::vector<Ref<Component>> destroyedComponents;
    TaskRunner tasks;
};

// The display, in pixels from its lower-left corner. Its size is fixed for the run: a window that is resized
// shows the same picture larger or smaller.
namespace Screen {
Vec2 Size();
inline float Width() { return Size().x; }
inline float Height() { return Size().y; }

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
bool KeepsAwake();
void KeepAwake(bool awake);
// Runs `then` at the start of the frame after the first picture was shown, so that work which the first
// screen does not need keeps out of its way; at once where a picture is already shown, or none ever will be.
void AfterFirstPicture(Action then);
// Said by the window when it has shown its first picture.
void FirstPictureShown();
// Names what the next frame that is drawn shows for the first time, such as a screen that has just opened, so
// that the time to it can be measured from outside.
void Appears(std::string what);
std::vector<std::string> TakeAppeared();
}  // namespace Screen

}  // namespace engine
