#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "framework/core/Args.h"
#include "framework/core/ScriptBase.h"

namespace Kestrel {

// The base of every screen. UIMgr puts it on a copy of the template that is named like its class.
class UIBase : public ScriptBase {
public:
    // Once, when the screen's node is made.
    virtual void OnInit() {}
    // Plays the open animation.
    virtual void OnOpen(const Args& args);
    // Hides the screen, after its close animation if it has one. An override must call it.
    virtual void OnClose();
    virtual void onPause() {}
    virtual void onResume() {}
    // The pictures that OnOpen puts in place of its template's. They are decoded with the template's before
    // the screen is built, or the frame that first shows it would wait for them.
    virtual std::vector<engine::SpritePtr> PicturesOnOpen() const { return {}; }

    // False when the root has no animator.
    bool PlayOpenAni() { return SwitchTrigger("close", "open"); }
    bool PlayCloseAni() { return SwitchTrigger("open", "close"); }
    bool IsAniIsPlaying() const;

    // The Unix second after which the hidden screen is destroyed; 0 while it is shown.
    int64_t RecycleTime() const { return recycleTime; }

    // These two throw, naming the child and the template, when it is missing.
    template <class T>
    T* GetComponent(std::string_view name) const {
        return GetNode()->GetComponent<T>(name);
    }
    engine::Node* GetChildObject(std::string_view name) const { return GetNode()->Get(name); }
    engine::Node* FindTransform(std::string_view name) const { return GetNode()->Find(name); }

protected:
    // Adds a handler to a child's button, or makes any other child answer taps.
    void OnClick(std::string_view child, engine::Action action);
    // Any tap on the screen that no child takes.
    void OnClickAnywhere(engine::Action action);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UIMgr;

    // Opens a screen again that is still playing its close animation.
    void Reopen();
    bool SwitchTrigger(std::string_view from, std::string_view to);

    int64_t recycleTime = 0;
    // False for good if OnInit threw.
    bool isSetUp = false;
};

}  // namespace Kestrel
