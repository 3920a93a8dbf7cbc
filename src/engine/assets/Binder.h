#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {

// Hands a component what its template says of it. A value without an attribute is left as it is; a bad value
// or a missing child is logged with the template's name.
class Binder {
public:
    Binder(Node& node, const Element& element);

    // Each tells whether the attribute was there.
    bool operator()(std::string_view name, bool& value);
    bool operator()(std::string_view name, int& value);
    bool operator()(std::string_view name, float& value);
    bool operator()(std::string_view name, std::string& value);
    bool operator()(std::string_view name, Vec2& value);
    bool operator()(std::string_view name, Insets& value);
    bool operator()(std::string_view name, Color& value);
    bool operator()(std::string_view name, SpritePtr& value);
    // The template of that name (or of the name the attribute gives) in a <Templates> nearby, or in the
    // bundle. An empty one stands in for one that is missing.
    bool operator()(std::string_view name, TemplatePtr& value);

    template <class Enum>
    bool operator()(std::string_view name, Enum& value,
                    std::initializer_list<std::pair<std::string_view, Enum>> choices) {
        const std::string* text = Attribute(name);
        if (!text) return false;
        for (const auto& [word, choice] : choices) {
            if (word != *text) continue;
            value = choice;
            return true;
        }
        return Refuse(name);
    }

    // The descendant of that name, or of the name the attribute gives ("." is the node itself).
    template <class T>
    bool operator()(std::string_view name, Ref<T>& value) {
        return Optional(name, value) || Missing(name, TypeName<T>());
    }
    template <class T>
    bool Optional(std::string_view name, Ref<T>& value) {
        const std::string* text = Attribute(name);
        const std::string_view path = text ? std::string_view(*text) : name;
        value = path == "." ? node.FindComponent<T>() : node.FindComponent<T>(path);
        return value.Get() != nullptr;
    }

    const std::string* Attribute(std::string_view name);
    const Element& Source() const { return element; }
    // Logs that the attribute's value will not do. Always false.
    bool Refuse(std::string_view name) const;
    void Complain(std::string_view problem) const;
    void ComplainOfUnread() const;

private:
    bool Missing(std::string_view name, std::string_view type) const;

    Node& node;
    const Element& element;
    std::vector<bool> read;
};

using ComponentFactory = std::unique_ptr<Component> (*)();
bool RegisterComponent(std::string_view tag, ComponentFactory factory);
std::unique_ptr<Component> MakeComponent(std::string_view tag);

}  // namespace engine

// Lets templates use the class's name as a tag. Write it once, in the class's .cpp file.
#define ENGINE_COMPONENT(Class)                                                          \
    [[maybe_unused]] static const bool kRegistered##Class = ::engine::RegisterComponent( \
        #Class, []() -> std::unique_ptr<::engine::Component> { return std::make_unique<Class>(); })
