/*
 * Turns the attributes of a template's element into typed values, and makes components from their
 * tags. Each call operator looks an attribute up through Attribute, which also marks it as read,
 * then parses it and stores the result. ComplainOfUnread relies on those marks, so it belongs
 * after everything that reads the element. Problems are logged with the template and node they
 * concern, and binding carries on.
 */
#include "engine/assets/Binder.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Styles.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

// Filled before main runs, and never changed after.
std::map<std::string_view, ComponentFactory>& Factories() {
    // Made on the first call, so registering works whatever order static initialisers run in. The
    // keys are views, so a tag's text must outlive the map, as a literal does.
    static std::map<std::string_view, ComponentFactory> factories;
    return factories;
}

// Empty unless every word is a number.
std::vector<float> Numbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string_view word : Words(text)) {
        const std::optional<float> number = ParseFloat(word);
        if (!number) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<Vec2> ParseVec2(std::string_view text) {
    static constexpr std::pair<std::string_view, Vec2> kPlaces[] = {
        {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
        {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}}};
    for (const auto& [name, place] : kPlaces) {
        if (name == text) return place;
    }
    const std::vector<float> n = Numbers(text);
    if (n.empty() || n.size() > 2) return std::nullopt;
    // A single number serves for both: "3" gives 3, 3.
    return Vec2{n.front(), n.back()};
}

std::optional<Insets> ParseInsets(std::string_view text) {
    const std::vector<float> n = Numbers(text);
    if (n.size() == 4) return Insets{n[0], n[1], n[2], n[3]};
    // Two numbers repeat in turn, so "8 4" gives 8, 4, 8, 4, and one fills all four. Three are
    // refused.
    if (n.size() == 1 || n.size() == 2) return Insets{n.front(), n.back(), n.front(), n.back()};
    return std::nullopt;
}

// Leaves `value` as it was when the attribute is absent or does not parse, so a caller's default
// stands. Only the second case is logged.
template <class T, class Parse>
bool Read(Binder& bind, std::string_view name, T& value, Parse parse) {
    const std::string* text = bind.Attribute(name);
    if (!text) return false;
    const auto parsed = parse(*text);
    if (!parsed) return bind.Refuse(name);
    value = *parsed;
    return true;
}

}  // namespace

bool RegisterComponent(std::string_view tag, ComponentFactory factory) {
    // A tag that is already taken keeps its first factory, and the result is false.
    return Factories().emplace(tag, factory).second;
}

std::unique_ptr<Component> MakeComponent(std::string_view tag) {
    const auto factory = Factories().find(tag);
    return factory == Factories().end() ? nullptr : factory->second();
}

Binder::Binder(Node& boundNode, const Element& source)
    : node(boundNode), element(source), read(source.attributes.size()) {}

const std::string* Binder::Attribute(std::string_view name) {
    for (size_t i = 0; i < read.size(); ++i) {
        if (element.attributes[i].name != name) continue;
        // Marked even if the value is then refused, so that one mistake is not reported again as
        // unread.
        read[i] = true;
        return &element.attributes[i].value;
    }
    return nullptr;
}

bool Binder::operator()(std::string_view name, bool& value) {
    return (*this)(name, value, {{"true", true}, {"false", false}});
}

bool Binder::operator()(std::string_view name, int& value) { return Read(*this, name, value, ParseInt); }
bool Binder::operator()(std::string_view name, float& value) { return Read(*this, name, value, ParseFloat); }
bool Binder::operator()(std::string_view name, Vec2& value) { return Read(*this, name, value, ParseVec2); }
bool Binder::operator()(std::string_view name, Insets& value) {
    return Read(*this, name, value, ParseInsets);
}

bool Binder::operator()(std::string_view name, std::string& value) {
    // Hands back a pointer because Read tests and dereferences the result like an optional. It is
    // never null, so an empty text is accepted.
    return Read(*this, name, value, [](const std::string& text) { return &text; });
}

bool Binder::operator()(std::string_view name, Color& value) {
    return Read(*this, name, value,
                [](std::string_view text) { return Registry::Get<Styles>().ParseColor(text); });
}

bool Binder::operator()(std::string_view name, SpritePtr& value) {
    const std::string* text = Attribute(name);
    if (!text) return false;
    // An empty text clears the sprite without complaint. A name that is not found also leaves null
    // and returns true, so true does not promise a sprite.
    value = text->empty() ? nullptr : Bundles::Find<Sprite>(element.Qualify(*text));
    if (!value && !text->empty()) Complain(fmt::format("there is no sprite {}", *text));
    return true;
}

bool Binder::operator()(std::string_view name, TemplatePtr& value) {
    const std::string* text = Attribute(name);
    // Without the attribute, the name asked for is itself the template's name. The node's own
    // templates are tried before those in the bundles.
    const std::string_view wanted = text ? std::string_view(*text) : name;
    value = node.FindTemplate(wanted);
    if (!value) value = Bundles::Find<Template>(element.Qualify(wanted));
    if (value) return true;
    // A bare node stands in for what was not found, though the result is still false.
    value = Template::Parse("<Node/>", element.source);
    return Missing(wanted, "template");
}

bool Binder::Missing(std::string_view name, std::string_view type) const {
    const std::string* text = element.Find(name);
    Complain(fmt::format("there is no {} \"{}\"", type, text ? std::string_view(*text) : name));
    return false;
}

bool Binder::Refuse(std::string_view name) const {
    Complain(fmt::format("{}=\"{}\" makes no sense", name, element.Get(name)));
    return false;
}

void Binder::Complain(std::string_view problem) const {
    Log::Error("In the template {}, at \"{}\": {}", element.source, node.Name(), problem);
}

void Binder::ComplainOfUnread() const {
    for (size_t i = 0; i < read.size(); ++i) {
        if (!read[i]) Complain(fmt::format("nothing reads the attribute \"{}\"", element.attributes[i].name));
    }
}

}  // namespace engine
