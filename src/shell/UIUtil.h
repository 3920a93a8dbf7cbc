#pragma once

#include <string>

#include "data/defs/GoodsInfo.h"
#include "framework/screens/UIMgr.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

// What screens share: the queue that shows popups one at a time, the floating tip, and a little geometry.
class UIUtil {
public:
    // Opens the screen now, or when the popups before it have closed. Queueing a screen twice only replaces
    // its arguments, and the guide always waits for all others.
    template <class T, class... Values>
    static void Open(Values... values) {
        Enqueue(engine::TypeName<T>(), [values...] { Kestrel::UIMgr::Open<T>(values...); });
    }
    // A queued screen must be closed through this for the next to appear.
    template <class T>
    static void Close() {
        Kestrel::UIMgr::Close<T>();
        OpenNext();
    }

    static void ShowTips(const std::string& des);
    // Makes a tap on an item widget show where the item comes from; with `onlyUseupShow`, only if none is
    // left.
    static void AddGoodsTipesAction(engine::Component* goodsItemUI, const GoodsInfo& goodsInfo,
                                    bool onlyUseupShow = false);

    // The size of the display in canvas units.
    static float GetUIRealWidth();
    static float GetUIRealHeight();
    // As the main camera sees both.
    static engine::Vec2 WorldToLocalPointInRectangle(engine::Vec2 position, const engine::Node* rect);
    static void SetNativeSize(engine::Image* image);
    static void ChangeLayer(engine::Node* transform, int layer);
    static void RemoveChildren(engine::Node* rect) { rect->DestroyChildren(); }
    static bool checkHalfIntersect(const engine::Node* rect1, const engine::Node* rect2);
    // A whole picture of a bundle, without its nine-slice border; null when it is missing.
    static engine::SpritePtr GetSpByTxt2d(const std::string& abName, const std::string& resName);

    // The seconds that typing a line of dialogue takes.
    static float dialogWordTime(const std::string& str);

private:
    static void Enqueue(const std::string& name, engine::Action open);
    static void OpenNext();
};
