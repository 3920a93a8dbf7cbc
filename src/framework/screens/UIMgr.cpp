#include "framework/screens/UIMgr.h"

#include "engine/assets/Template.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"
#include "framework/core/Global.h"
#include "framework/events/EventMgr.h"
#include "framework/resources/ResMgr.h"

namespace Kestrel {
namespace {

using engine::Node, engine::Ref;

// Every key is a screen's class name, and a screen is in at most one of waiting, open and cached.
struct UIMgrInner : Singleton<UIMgrInner> {
    std::map<std::string, std::string> dictResource;
    std::map<std::string, UILevel> dictLevel;
    std::map<std::string, UIResType> dictResType;
    std::map<std::string, Ref<UIBase>> uiCacheDict, uiOpenDict;
    std::set<std::string> uiWaitOpen;
    std::map<std::string, Args> uiOpenArgs;
    std::map<UILevel, Ref<Node>> canvases;
    engine::Signal<const std::string&> loadFailed;
};

UIMgrInner& Inner() { return UIMgrInner::Instance(); }

const std::string* BundleRow(const std::string& name) {
    const auto& table = Global::Instance().UI2AB;
    const auto row = table.find(name);
    return row == table.end() ? nullptr : &row->second;
}

}  // namespace

void UIMgr::AddUI(const std::string& name, std::string path, UILevel level, UIResType resType) {
    if (level != UILevel::Common) Inner().dictLevel.emplace(name, level);
    if (resType != UIResType::AssetBundle) Inner().dictResType.emplace(name, resType);
    if (!path.empty() && !Inner().dictResource.emplace(name, std::move(path)).second) {
        engine::Fail("the screen {} was given a second path", name);
    }
}

void UIMgr::RemoveUI(const std::string& name) {
    Inner().dictResource.erase(name);
    Inner().dictLevel.erase(name);
    Inner().dictResType.erase(name);
}

// A screen counts as open from just before its OnOpen, so that one which closes itself there really closes.
void UIMgr::Open(const std::string& name, Factory make, Args args) {
    UIMgrInner& inner = Inner();
    Node* canvas = Canvas(getUILevel(name));
    if (!canvas || inner.uiWaitOpen.contains(name) || IsOpen(name)) return;
    inner.uiOpenArgs[name] = std::move(args);

    const auto cached = inner.uiCacheDict.extract(name);
    UIBase* screen = cached ? cached.mapped().Get() : nullptr;
    if (!screen) return Load(name, make);

    inner.uiOpenDict[name] = screen;
    // Also when it is still closing: a screen opened in the meantime must not be left covering it.
    screen->GetNode()->SetParent(canvas);
    if (screen->GetNode()->IsActive()) {
        screen->Reopen();
    } else {
        screen->GetNode()->SetActive(true);
    }
}

void UIMgr::Load(const std::string& name, Factory make) {
    const auto show = [name, make](engine::TemplatePtr found) {
        if (!Inner().uiWaitOpen.contains(name)) return;
        if (!found) {
            engine::Log::Error("can notfind uid obj name[{0}]", name);
            return LoadFailed().Invoke(name);
        }
        Node* node = found->Instantiate(Canvas(getUILevel(name)));
        node->SetName(name);
        std::unique_ptr<UIBase> screen = make();
        Inner().uiWaitOpen.erase(name);
        Inner().uiOpenDict[name] = screen.get();
        node->AddComponent(std::move(screen));
    };

    Inner().uiWaitOpen.insert(name);
    if (Inner().dictResType.contains(name)) {
        ResMgr::LoadResAsync<engine::Template>(engine::ToLower(Inner().dictResource[name]), show);
    } else {
        const std::string* bundle = BundleRow(name);
        ResMgr::LoadABResAsync<engine::Template>(bundle ? *bundle : engine::ToLower(name), name, show,
                                                 [show] { show(nullptr); });
    }
}

void UIMgr::Close(const std::string& name) {
    UIMgrInner& inner = Inner();
    inner.uiWaitOpen.erase(name);
    auto entry = inner.uiOpenDict.extract(name);
    if (!entry) return;
    inner.uiOpenArgs.erase(name);
    UIBase* screen = inner.uiCacheDict[name] = entry.mapped();
    if (screen) screen->OnClose();
    EventMgr::FireEvent(kCloseEvent, entry.key());
}

UIBase* UIMgr::getUI(const std::string& name) {
    if (!IsOpen(name)) engine::Fail("the screen {} is not open", name);
    return &*Inner().uiOpenDict[name];
}

bool UIMgr::IsOpen(const std::string& name) { return Inner().uiOpenDict.contains(name); }

void UIMgr::Attach(const std::string& name) {
    if (auto* screen = engine::Scene::Root()->FindComponent<UIBase>(name))
        Inner().uiOpenDict.emplace(name, screen);
}

UILevel UIMgr::getUILevel(const std::string& name) {
    const auto level = Inner().dictLevel.find(name);
    return level == Inner().dictLevel.end() ? UILevel::Common : level->second;
}

int UIMgr::GetUIOpenCount() { return static_cast<int>(Inner().uiOpenDict.size()); }

engine::Signal<const std::string&>& UIMgr::LoadFailed() { return Inner().loadFailed; }

Node* UIMgr::Canvas(UILevel level) { return Inner().canvases[level]; }

void UIMgr::SetCanvas(UILevel level, Node* canvas) { Inner().canvases[level] = canvas; }

void UIMgr::OnUpdate() {
    const int64_t now = engine::Clock::NowMs() / 1000;
    std::erase_if(Inner().uiCacheDict, [now](const auto& entry) {
        const auto& [name, screen] = entry;
        if (screen && (screen->RecycleTime() <= 0 || screen->RecycleTime() >= now)) return false;
        if (screen) screen->GetNode()->Destroy();
        if (const std::string* bundle = BundleRow(name)) ResMgr::UnLoadAB(*bundle);
        return true;
    });
}

Args UIMgr::PopArgs(const std::string& typeName) {
    auto waiting = Inner().uiOpenArgs.extract(typeName);
    return waiting ? std::move(waiting.mapped()) : Args::For(typeName);
}

}  // namespace Kestrel
