#pragma once

#include "engine/core/Signal.h"
#include "framework/screens/UIBase.h"

namespace Kestrel {

enum class UILevel { Common = 0, Toast = 1, Top = 2 };
enum class UIResType { AssetBundle = 0, Resource = 1 };

// Opens and closes screens by class, one instance of each. A closed screen is kept for half a minute in case
// it is wanted again.
class UIMgr {
public:
    // Fired after every close, with the class's name.
    static constexpr int kCloseEvent = 1;

    // Needed only for a screen that is not on the common level or not from a bundle.
    template <class T>
    static void AddUI(std::string path, UILevel level, UIResType resType) {
        AddUI(engine::TypeName<T>(), std::move(path), level, resType);
    }
    template <class T>
    static void RemoveUI() {
        RemoveUI(engine::TypeName<T>());
    }

    // Does nothing when the screen is open or on its way. The first time, it opens in a later frame.
    template <class T, class... Values>
    static void Open(Values... values) {
        const std::string& name = engine::TypeName<T>();
        Open(
            name, []() -> std::unique_ptr<UIBase> { return std::make_unique<T>(); },
            Args::For(name, std::move(values)...));
    }
    template <class T>
    static void Close() {
        Close(engine::TypeName<T>());
    }
    static void Close(const std::string& name);

    // Once the player rests on the screen `from`, decodes ahead the slowest pictures of the screens that it
    // opens, within a budget, so that the one tapped next comes at once. It stops if `from` is hidden.
    template <class... T>
    static void PrepareAhead(UIBase& from) {
        from.StartTask(Prepare(
            {{engine::TypeName<T>(), []() -> std::unique_ptr<UIBase> { return std::make_unique<T>(); }}...}));
    }

    // Throws when the screen is not open.
    template <class T>
    static T* getUI() {
        return static_cast<T*>(getUI(engine::TypeName<T>()));
    }
    template <class T>
    static bool IsOpen() {
        return IsOpen(engine::TypeName<T>());
    }
    // Counts a screen that is already in the scene as open.
    template <class T>
    static void Attach() {
        Attach(engine::TypeName<T>());
    }
    template <class T>
    static UILevel getUILevel() {
        return getUILevel(engine::TypeName<T>());
    }
    template <class T>
    static engine::Node* getTfByUILevel() {
        return Canvas(getUILevel<T>());
    }
    static int GetUIOpenCount();
    // Names a screen whose template cannot be had. It counts as on its way until it is closed.
    static engine::Signal<const std::string&>& LoadFailed();

    // The parent of each level's screens, for the host to set.
    static engine::Ref<engine::Node>& CanvasCommon();
    static engine::Ref<engine::Node>& CanvasToast();
    static engine::Ref<engine::Node>& CanvasTop();
    static engine::Node* Canvas(UILevel level);

    // Destroys the closed screens whose time is up.
    static void OnUpdate();

    // Takes the arguments that wait for a screen.
    static Args PopArgs(const std::string& typeName);

private:
    using Factory = std::unique_ptr<UIBase> (*)();

    static void AddUI(const std::string& name, std::string path, UILevel level, UIResType resType);
    static void RemoveUI(const std::string& name);
    static void Open(const std::string& name, Factory make, Args args);
    static void Load(const std::string& name, Factory make);
    static void ShowCached(const std::string& name, Factory make);
    static engine::Task Prepare(std::vector<std::pair<std::string, Factory>> screens);
    static UIBase* getUI(const std::string& name);
    static bool IsOpen(const std::string& name);
    static void Attach(const std::string& name);
    static UILevel getUILevel(const std::string& name);
};

}  // namespace Kestrel
