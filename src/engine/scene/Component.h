#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {

class Binder;
class Node;

// A behaviour or a widget on a node, which owns it. What a callback throws is logged, and the frame goes on.
class Component : public Object {
public:
    Node* GetNode() const { return node; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, on a node that is shown.
    bool IsRunning() const { return running; }

    // Runs the task up to its first pause. It ends with the component, or when the node is hidden.
    void StartTask(Task task);
    void StopTasks() { ++taskGeneration; }

    // Takes the component off its node at the end of the frame.
    void DestroyComponent();

    // The size its content asks for, should the node be fitted to it.
    virtual std::optional<Vec2> PreferredSize() const { return std::nullopt; }

protected:
    // Reads attributes and finds children, when the component comes from a template.
    virtual void Bind(Binder&) {}
    // At once, whether the node is shown or not; a node's children come before it.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Before the first Update.
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Lets a clip's event or a button's onClick, on this node or below it, call the action by name.
    void Expose(std::string name, Action action);

private:
    friend class Node;
    friend class Scene;
    friend class TaskRunner;
    friend class TemplateBuilder;

    void Create();
    // Enables or disables it, to agree with its flag and its node.
    void Refresh();

    Node* node = nullptr;
    int taskGeneration = 0;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool scheduled = false;
    bool destroyed = false;
};

}  // namespace engine
