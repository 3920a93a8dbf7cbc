#include "story/player/Portraits.h"

#include "data/config/Tables.h"
#include "data/util/FileUtil.h"
#include "engine/render/Texture.h"
#include "shell/login/ModuleLogin.h"
#include "story/model/InitModel.h"
#include "story/player/StoryBundle.h"
#include "story/player/UIStyleTemplate.h"

using namespace Def;

namespace {

constexpr Vec2 kMiddle{0.5f, 0.5f}, kBottom{0.5f, 0};
constexpr Vec2 kModelStage{750, 1334};
// Models are made for a view 768 units high.
constexpr float kModelFit = 768.0f / 1334;
// How far from the middle a model stands at a side, and a picture when there is no box to stand beside.
constexpr float kModelSideStep = 120;
constexpr float kPictureSideStep = 185;

// -1 for the left, 1 for the right, else 0.
float SideOf(Align align) { return align == Align::left ? -1 : align == Align::right ? 1 : 0; }

void Pin(Node* node, Vec2 anchor, Vec2 position) {
    node->SetAnchor(anchor);
    node->SetPivot(anchor);
    node->SetAnchoredPosition(position);
}

// Sizes a portrait to its picture, and stands it in the middle or to one side of the box's anchor.
void SetImageInfo(Image* image, const ConfigDrawing& drawing, std::optional<Vec2> anchor) {
    Node* node = image->GetNode();
    const Vec2 size = image->GetSprite()->size * ConfigDefine::Scale * static_cast<float>(drawing.scale);
    node->SetSize(size);
    if (drawing.align == Align::center) Pin(node, kBottom, {});
    if (const float side = SideOf(drawing.align)) {
        const Vec2 foot = anchor ? *anchor + Vec2{side * size.x / 2, 0} : Vec2{side * kPictureSideStep, 0};
        Pin(node, kMiddle, foot + Vec2{0, size.y / 2});
    }
}

// Has the node show the drawing's model, through a host of its own.
void AddLive2dModel(Node* node, const ConfigDrawing& drawing) {
    Log::Info("----------AddLive2dModel----------");
    auto* view = node->AddComponent<engine::RawImage>();
    view->texture =
        engine::Texture::RenderTarget(ConfigDefine::live2dStageWidth, ConfigDefine::live2dStageHight);
    node->SetSize(kModelStage);

    Node* host = ResMgr::Instantiate(kStoryBundle, "GOLive2dPre", node);
    host->SetScale(ConfigDefine::Live2dScale * static_cast<float>(drawing.scale) * kModelFit);
    host->GetComponent<InitModel>()->SetData(FileUtil::GetLive2dModelPath(StoryAddress(drawing.path)),
                                             view->texture);
}

}  // namespace

std::optional<AniItem> Portraits::Place(ConfigDrawing drawing, const UIStyleTemplate* box) {
    if (drawing.active != 1) return std::nullopt;
    if (drawing.IsPlayer()) {
        const auto* figure = Module<ModuleLogin>().GetPlayerDrawCfgByType(drawing.playerIndex);
        if (!figure) return std::nullopt;
        drawing.path = "Texture/Role/" + figure->Folder;
        drawing.aniName = figure->Url;
    }

    Node* node = NodeFor(drawing.path);
    node->SetDepth(drawing.sortOrder / ConfigDefine::order);
    if (FileUtil::IsLive2dDirect(drawing.path)) {
        PlaceModel(node, drawing, box);
        return AniItem::For(drawing, node, UIType::RawImg);
    }
    PlacePicture(node, drawing, box);
    return AniItem::For(drawing, node);
}

Node* Portraits::NodeFor(const std::string& path) {
    Ref<Node>& node = Drawings[path];
    if (!node) {
        node = Node::Create(FileUtil::GetFileName(StoryAddress(path), false), stage);
        node->SetActive(false);
    }
    return node;
}

void Portraits::PlaceModel(Node* node, const ConfigDrawing& drawing, const UIStyleTemplate* box) {
    if (!node->FindComponent<engine::RawImage>()) AddLive2dModel(node, drawing);
    if (auto* host = node->FindComponentInChildren<InitModel>())
        host->SetAni(drawing.aniName, drawing.aniLoop);

    Pin(node, kBottom, {});
    if (const float side = SideOf(drawing.align)) {
        const Vec2 anchor = node->WorldToLocal(box ? box->getRoleWorldPos() : Vec2{});
        node->SetAnchoredPosition(anchor + Vec2{side * kModelSideStep, 0});
    }
}

void Portraits::PlacePicture(Node* node, const ConfigDrawing& drawing, const UIStyleTemplate* box) {
    auto* image = node->GetOrAddComponent<Image>();
    const std::optional<Vec2> anchor = box ? std::optional(box->getParentRolePos()) : std::nullopt;
    // Its place depends on its size, which is known only once the picture is there.
    pictures->Show(image, drawing.path, [=] { SetImageInfo(image, drawing, anchor); });
}

void Portraits::HideAll() {
    for (const auto& [path, node] : Drawings) node->SetActive(false);
}

void Portraits::Clear() {
    for (const auto& [path, node] : Drawings) node->Destroy();
    Drawings.clear();
}
