#include "framework/screens/UIMgr.h"

#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/Strings.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "framework/core/Global.h"
#include "framework/events/EventMgr.h"
#include "framework/resources/ResMgr.h"
#include "framework/util/DateUtils.h"
#include "framework/util/KLogger.h"

namespace Kestrel {
namespace {

using engine::Node, engine::Ref;

// Every key is a screen's class name, and a screen is in at most one of waiting, open and cached, except
// that it is both open and cached while its OnClose runs.
struct UIMgrInner : Singleton<UIMgrInner> {
    std::map<std::string, std::string> dictResource;
    std::map<std::string, UILevel> dictLevel;
    std::map<std::string, UIResType> dictResType;
    std::map<std::string, Ref<UIBase>> uiCacheDict, uiOpenDict;
    std::set<std::string> uiWaitOpen;
    std::map<std::string, Args> uiOpenArgs;
    engine::Signal<const std::string&> loadFailed;
    // Screens whose pictures were not worth decoding ahead, whose templates need not be loaded for that
    // again.
    std::set<std::string> notPrepared;
    Ref<Node> canvasCommon, canvasToast, canvasTop;
};

UIMgrInner& Inner() { return UIMgrInner::Instance(); }

// Pictures decoded ahead for the screens that one opens are kept on the graphics card up to this much, which
// holds the map's town, the largest of all. They count among the pictures not on show that the renderer keeps
// anyway.
constexpr size_t kPreparedBytes = 12 << 20;
// Preparing starts once the screen has been left alone this long, so that it holds up no tap.
constexpr float kRestBeforePreparing = 1;

const std::string* BundleRow(const std::string& name) {
    const auto& table = Global::Instance().UI2AB;
    const auto row = table.find(name);
    return row == table.end() ? nullptr : &row->second;
}

std::string BundleOf(const std::string& name) {
    const std::string* row = BundleRow(name);
    return row ? *row : engine::ToLower(name);
}

// Those of the template, and those that the screen puts in their place as it opens.
std::vector<engine::TexturePtr> PicturesOf(const engine::Template& found, const UIBase& screen) {
    std::vector<engine::TexturePtr> pictures = found.Pictures();
    for (const engine::SpritePtr& sprite : screen.PicturesOnOpen()) {
        if (sprite) pictures.push_back(sprite->texture);
    }
    return pictures;
}

// What decoding the picture would put in memory, or 0 if that is done already.
size_t BytesToDecode(const engine::Texture& picture) {
    if (!picture.IsFile() || picture.onCard || !picture.pixels.bytes.empty()) return 0;
    return static_cast<size_t>(picture.Width()) * picture.Height() * 4;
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

    const auto cached = inner.uiCacheDict.find(name);
    UIBase* screen = cached == inner.uiCacheDict.end() ? nullptr : cached->second.Get();
    if (!screen) {
        inner.uiCacheDict.erase(name);
        return Load(name, make);
    }
    // One that is still closing has not left the screen, and so keeps its place among the others.
    if (screen->GetNode()->IsActive()) {
        inner.uiOpenDict[name] = screen;
        inner.uiCacheDict.erase(cached);
        engine::Screen::Appears(name);
        return screen->Reopen();
    }
    // While it was hidden its pictures may have left the graphics card. It waits, as one being loaded does,
    // until they are back.
    inner.uiWaitOpen.insert(name);
    engine::Texture::DecodeAhead(engine::PicturesBelow(*screen->GetNode()),
                                 [name, make] { ShowCached(name, make); });
}

void UIMgr::ShowCached(const std::string& name, Factory make) {
    UIMgrInner& inner = Inner();
    if (!inner.uiWaitOpen.erase(name)) return;
    const auto cached = inner.uiCacheDict.extract(name);
    UIBase* screen = cached ? cached.mapped().Get() : nullptr;
    if (!screen) return Load(name, make);
    inner.uiOpenDict[name] = screen;
    screen->GetNode()->SetParent(Canvas(getUILevel(name)));
    screen->GetNode()->SetActive(true);
    engine::Screen::Appears(name);
}

void UIMgr::Load(const std::string& name, Factory make) {
    using Made = std::shared_ptr<std::unique_ptr<UIBase>>;
    const auto build = [name](const engine::TemplatePtr& found, const Made& made) {
        if (!Inner().uiWaitOpen.contains(name)) return;
        Node* node = found->Instantiate(Canvas(getUILevel(name)));
        node->SetName(name);
        std::unique_ptr<UIBase> screen = std::move(*made);
        Inner().uiWaitOpen.erase(name);
        Inner().uiOpenDict[name] = screen.get();
        if (static_cast<UIBase*>(node->AddComponent(std::move(screen)))->isSetUp)
            return engine::Screen::Appears(name);

        // Half set up, it would cover the game with no button to close it by.
        node->Destroy();
        Inner().uiOpenDict.erase(name);
        LoadFailed().Invoke(name);
    };
    // The screen's pictures, and those its code sets as it opens, are decoded in the background first, or the
    // frame that shows it would wait for them.
    const auto show = [name, make, build](engine::TemplatePtr found) {
        if (!Inner().uiWaitOpen.contains(name)) return;
        if (!found) {
            KLogger::E("can notfind uid obj name[{0}]", name);
            return LoadFailed().Invoke(name);
        }
        const Made made = std::make_shared<std::unique_ptr<UIBase>>(make());
        engine::Texture::DecodeAhead(PicturesOf(*found, **made),
                                     [build, found, made] { build(found, made); });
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

engine::Task UIMgr::Prepare(std::vector<std::pair<std::string, Factory>> screens) {
    co_await engine::Seconds(kRestBeforePreparing);
    // The templates are loaded one after another, so that a tap meanwhile waits for one at most.
    struct Candidate {
        std::string name, bundle;
        std::vector<engine::TexturePtr> pictures;
    };
    std::vector<Candidate> candidates;
    for (const auto& [name, make] : screens) {
        const UIMgrInner& inner = Inner();
        if (inner.dictResType.contains(name) || inner.uiWaitOpen.contains(name) || IsOpen(name) ||
            inner.uiCacheDict.contains(name) || inner.notPrepared.contains(name)) {
            continue;
        }
        const engine::Future<engine::TemplatePtr> loaded;
        const std::string bundle = BundleOf(name);
        ResMgr::LoadABResAsync<engine::Template>(
            bundle, name, [loaded](engine::TemplatePtr found) { loaded.Set(std::move(found)); },
            [loaded] { loaded.Set(nullptr); });
        const engine::TemplatePtr found = co_await loaded;
        if (!found) continue;
        candidates.push_back({name, bundle, PicturesOf(*found, *make())});
    }

    // Decoding a picture and putting it on the card take the longer the larger it is, so the largest are
    // those worth having ahead.
    std::vector<std::pair<engine::TexturePtr, size_t>> pictures;
    for (size_t index = 0; index < candidates.size(); ++index) {
        for (const engine::TexturePtr& picture : candidates[index].pictures) {
            if (BytesToDecode(*picture) > 0 &&
                std::ranges::none_of(pictures, [&](const auto& chosen) { return chosen.first == picture; }))
                pictures.emplace_back(picture, index);
        }
    }
    std::ranges::sort(pictures, std::greater{},
                      [](const auto& entry) { return BytesToDecode(*entry.first); });
    std::vector<engine::TexturePtr> chosen;
    std::set<size_t> kept;
    size_t room = kPreparedBytes;
    for (const auto& [picture, index] : pictures) {
        if (BytesToDecode(*picture) > room) continue;
        room -= BytesToDecode(*picture);
        chosen.push_back(picture);
        kept.insert(index);
    }
    // A bundle kept stays open, as it does once its screen has been shown; the others close again unless
    // something else holds them. The load took two references.
    for (size_t index = 0; index < candidates.size(); ++index) {
        if (kept.contains(index)) continue;
        ResMgr::UnLoadAB(candidates[index].bundle);
        ResMgr::UnLoadAB(candidates[index].bundle);
        Inner().notPrepared.insert(candidates[index].name);
    }
    engine::Texture::DecodeAhead(chosen, {});
}

// A screen counts as open until its OnClose is over. Were it opened again from there, the rest of its OnClose
// would hide it, and it would stay open unseen.
void UIMgr::Close(const std::string& name) {
    UIMgrInner& inner = Inner();
    inner.uiWaitOpen.erase(name);
    const auto open = inner.uiOpenDict.find(name);
    if (open == inner.uiOpenDict.end() || !inner.uiCacheDict.insert(*open).second) return;
    if (UIBase* screen = open->second) engine::Log::Guard([screen] { screen->OnClose(); });

    const std::string closed = inner.uiOpenDict.extract(open).key();
    inner.uiOpenArgs.erase(closed);
    EventMgr::FireEvent(kCloseEvent, closed);
}

UIBase* UIMgr::getUI(const std::string& name) {
    if (!IsOpen(name)) engine::Fail("the screen {} is not open", name);
    return &*Inner().uiOpenDict[name];
}

bool UIMgr::IsOpen(const std::string& name) { return Inner().uiOpenDict.contains(name); }

void UIMgr::Attach(const std::string& name) {
    auto* screen = engine::Scene::Root()->FindComponent<UIBase>(name);
    if (!screen || !Inner().uiOpenDict.emplace(name, screen).second) return;
    Inner().uiCacheDict.erase(name);
    Inner().uiWaitOpen.erase(name);
}

UILevel UIMgr::getUILevel(const std::string& name) {
    const auto level = Inner().dictLevel.find(name);
    return level == Inner().dictLevel.end() ? UILevel::Common : level->second;
}

int UIMgr::GetUIOpenCount() { return static_cast<int>(Inner().uiOpenDict.size()); }

engine::Signal<const std::string&>& UIMgr::LoadFailed() { return Inner().loadFailed; }

Ref<Node>& UIMgr::CanvasCommon() { return Inner().canvasCommon; }
Ref<Node>& UIMgr::CanvasToast() { return Inner().canvasToast; }
Ref<Node>& UIMgr::CanvasTop() { return Inner().canvasTop; }

Node* UIMgr::Canvas(UILevel level) {
    switch (level) {
        case UILevel::Common: return CanvasCommon();
        case UILevel::Toast: return CanvasToast();
        case UILevel::Top: return CanvasTop();
    }
    return nullptr;
}

void UIMgr::OnUpdate() {
    const int64_t now = DateUtils::GetTimeStampSeconds();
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
