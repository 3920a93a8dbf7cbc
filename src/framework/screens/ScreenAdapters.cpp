/*
 * Both components find the canvas scaler above their node and compare the display with its
 * reference size, axis by axis. One picks which axis the canvas follows and insets its node on
 * long displays; the other enlarges its node. Without a scaler the first still insets, while the
 * second does nothing.
 */
#include "framework/screens/ScreenAdapters.h"

#include "engine/assets/Binder.h"
#include "engine/scene/CanvasScaler.h"
#include "engine/scene/Scene.h"

namespace Kestrel {
namespace {

using engine::CanvasScaler, engine::Vec2;

// How many times the reference's width and height the display is.
Vec2 Ratios(const CanvasScaler& scaler) {
    const Vec2 reference = scaler.ReferenceResolution();
    return {engine::Screen::Width() / reference.x, engine::Screen::Height() / reference.y};
}

}  // namespace

ENGINE_COMPONENT(UIAdapterScreen);
ENGINE_COMPONENT(BGAdapterScreen);

void UIAdapterScreen::OnCreate() {
    engine::Node* node = GetNode();
    if (auto* scaler = node->FindComponentInParent<CanvasScaler>()) {
        scaler->SetMatch(Ratios(*scaler).x > Ratios(*scaler).y ? 1 : 0);
    }

    const Vec2 display = engine::Screen::Size();
    const auto [shortSide, longSide] = std::minmax(display.x, display.y);
    if (!(longSide / shortSide > 2.0f)) return;
    // A 1080 by 2400 display has a ratio of 2.22, so the inset is 0.036 * 2400 = 86.4, taken from
    // one end only.
    const float inset = headOffsetRate * longSide;
    if (display.x < display.y) {
        node->SetOffsets(node->OffsetMin(), node->OffsetMax() - Vec2{0, inset});
    } else {
        node->SetOffsets(node->OffsetMin() + Vec2{inset, 0}, node->OffsetMax());
    }
}

void BGAdapterScreen::OnCreate() {
    const auto* scaler = GetNode()->FindComponentInParent<CanvasScaler>();
    if (!scaler) return;
    const auto [a, b] = Ratios(*scaler);
    // Larger ratio over smaller, so never below 1: ratios of 1 and 1.25 give 1.25.
    GetNode()->SetScale(a > b ? a / b : b / a);
}

}  // namespace Kestrel
