/*
 * Gives screens a popup queue, a rising tip and some measuring of nodes and display. Enqueue opens
 * a popup at once if none is open and keeps it otherwise; OpenNext, run after a close or a failed
 * load, brings up the one that has waited longest, and the guide when no other is left.
 */
#include "shell/UIUtil.h"

#include <deque>
#include <optional>

#include "engine/core/Strings.h"
#include "engine/scene/CanvasScaler.h"
#include "engine/scene/Scene.h"
#include "shell/Screen.h"
#include "shell/dialogs/UIGetItemWay.h"

namespace {

constexpr float kTipRise = 100;
constexpr float kTipSeconds = 0.7f;
constexpr float kSecondsPerCharacter = 0.2f;

class PopupQueue {
public:
    struct Popup {
        std::string name;
        Action open;
    };

    PopupQueue() {
        // A popup that never appears is never closed either, and would hold up all the others.
        UIMgr::LoadFailed().Add([this](const std::string& name) {
            // Screens opened past the queue can fail too; only the one it is waiting for may move
            // it on.
            if (!isOpen || name != current) return;
            UIMgr::Close(name);
            OpenNext();
        });
    }

    void Add(Popup popup) {
        const auto queued = std::ranges::find(container, popup.name, &Popup::name);
        // With nothing open the container is empty too, because OpenNext leaves isOpen false only
        // when nothing waits. The popup on show is not in the container, so asking for it again
        // queues it once more.
        if (!isOpen) {
            Show(popup);
        } else if (popup.name == "UIGuide") {
            uiGuide = std::move(popup);
        } else if (queued != container.end()) {
            *queued = std::move(popup);
        } else {
            container.push_back(std::move(popup));
        }
    }

    void OpenNext() {
        isOpen = false;
        if (!container.empty()) {
            // Taken out before it is shown, since its action may come back into the queue.
            const Popup next = std::move(container.front());
            container.pop_front();
            Show(next);
        } else if (const auto guide = std::exchange(uiGuide, std::nullopt)) {
            Show(*guide);
        }
    }

private:
    void Show(const Popup& popup) {
        // State is set before the action runs, so that a load failure reported from inside it is
        // matched by name.
        isOpen = true;
        current = popup.name;
        popup.open();
    }

    bool isOpen = false;
    std::string current;
    std::deque<Popup> container;
    std::optional<Popup> uiGuide;
};

float RealExtent(int axis) {
    const Vec2 reference =
        engine::Scene::Root()->GetComponent<engine::CanvasScaler>("UIRoot")->ReferenceResolution();
    const Vec2 screen = engine::Screen::Size();
    const float stretch = (screen[axis] / screen[1 - axis]) / (reference[axis] / reference[1 - axis]);
    return reference[axis] * std::max(stretch, 1.0f);
}

}  // namespace

void UIUtil::Enqueue(const std::string& name, Action open) {
    engine::Registry::Get<PopupQueue>().Add({name, std::move(open)});
}

void UIUtil::OpenNext() { engine::Registry::Get<PopupQueue>().OpenNext(); }

void UIUtil::ShowTips(const std::string& des) {
    Node* tip = ResMgr::Instantiate("common", "BoxTips", UIMgr::Canvas(Kestrel::UILevel::Toast));
    tip->GetComponentInChildren<Text>()->SetText(des);
    Tween::Sequence(tip).MoveLocalY(tip, kTipRise, kTipSeconds).OnComplete([tip] { tip->Destroy(); });
}

void UIUtil::AddGoodsTipesAction(Component* goodsItemUI, const GoodsInfo& goodsInfo, bool onlyUseupShow) {
    // The handler holds its own copy of the goods, so a tap tests the amount as it was at this
    // call.
    Clickable::Of(goodsItemUI->GetNode())->onClick.Set([goodsInfo, onlyUseupShow] {
        if (!onlyUseupShow || goodsInfo.amount == 0) UIMgr::Open<UIGetItemWay>(goodsInfo.id);
    });
}

float UIUtil::GetUIRealWidth() { return RealExtent(0); }

float UIUtil::GetUIRealHeight() { return RealExtent(1); }

Vec2 UIUtil::WorldToLocalPointInRectangle(Vec2 position, const Node* rect) {
    const Camera* camera = Camera::Main();
    return camera->ScreenToLocal(rect, camera->WorldToScreen(position));
}

void UIUtil::SetNativeSize(Image* image) {
    if (image->GetSprite()) image->SetNativeSize();
}

void UIUtil::ChangeLayer(Node* transform, int layer) {
    for (Node* child : transform->Children()) ChangeLayer(child, layer);
    transform->SetLayer(layer);
}

// Looks at vertical distance only: two nodes 100 high count when their positions are less than
// (100 + 100) / 4 = 50 apart.
bool UIUtil::checkHalfIntersect(const Node* rect1, const Node* rect2) {
    const float apart = std::abs(rect1->WorldPosition().y - rect2->WorldPosition().y);
    return apart < (rect1->Height() + rect2->Height()) / 4;
}

SpritePtr UIUtil::GetSpByTxt2d(const std::string& abName, const std::string& resName) {
    const SpritePtr source = ResMgr::GetRes<engine::Sprite>(abName, resName);
    return source ? std::make_shared<engine::Sprite>(resName, source->texture) : nullptr;
}

// Ten UTF-16 units take 2 seconds; a character that needs a surrogate pair counts twice.
float UIUtil::dialogWordTime(const std::string& str) {
    return static_cast<float>(engine::Utf16Length(str)) * kSecondsPerCharacter;
}
