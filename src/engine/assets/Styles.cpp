/*
 * Reads the files of the styles folder once, on construction, into maps of styles and colours, and
 * answers lookups from them. It also gathers the bundles that the styles take assets from, which
 * are opened along with bundles that have templates. A file that does not parse is logged, and the
 * others still load.
 */
#include "engine/assets/Styles.h"

#include <charconv>
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/core/Strings.h"

namespace engine {

Styles::Styles() {
    std::error_code noFolder;
    // With the error code given, a missing folder yields no files instead of an exception.
    for (const auto& file : std::filesystem::directory_iterator(Paths::Content() + "/styles", noFolder)) {
        try {
            // A sprite that a style names without a bundle is one of "common".
            const std::string source = "common/styles/" + file.path().stem().string();
            // The range is a data member of the temporary, which keeps the whole parsed element
            // alive during the loop.
            for (Element& entry : Element::Parse(ReadFile(file.path()).value_or(""), source).children) {
                // Taken out, so that laying the style over a node does not rename the node.
                const std::string name = entry.Take("name");
                if (entry.tag == "Color") {
                    colors[name] = entry.Get("value");
                } else {
                    CollectBundles(entry, dependencies);
                    styles[name] = std::move(entry);
                }
            }
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
        }
    }
}

const Element* Styles::FindStyle(std::string_view name) const {
    const auto style = styles.find(name);
    return style == styles.end() ? nullptr : &style->second;
}

std::optional<Color> Styles::ParseColor(std::string_view text) const {
    const std::vector<std::string_view> words = Words(text);
    if (words.empty() || words.size() > 2) return std::nullopt;
    const auto named = colors.find(words[0]);
    // Defined colours come first, so the content may define its own white. What a name stands for
    // is not looked up again, so one colour cannot refer to another.
    const std::string_view hex = named != colors.end() ? named->second
                                 : words[0] == "white" ? "#FFFFFF"
                                                       : words[0];

    uint32_t bits = 0;
    const char* const end = hex.data() + hex.size();
    // Comparing with the end rejects a text such as #12345G, where the parse stops early.
    if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#' ||
        std::from_chars(hex.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    // For #FF000080 the upper 24 bits are FF0000, and the low byte 80 gives an alpha of 128/255.
    const Color color = hex.size() == 7
                            ? Color::Hex(bits)
                            : Color::Hex(bits >> 8).WithAlpha(static_cast<float>(bits & 255) / 255);
    if (words.size() == 1) return color;
    const std::optional<float> opacity = ParseFloat(words[1]);
    return opacity ? std::optional(color.WithAlpha(*opacity)) : std::nullopt;
}

void CollectBundles(const Element& element, std::set<std::string>& bundles) {
    for (const auto& [name, value] : element.attributes) {
        // Relies on Parse having completed the names: common/icon adds common.
        if (Element::NamesAsset(name) && !value.empty()) bundles.insert(value.substr(0, value.find('/')));
    }
    for (const Element& child : element.children) CollectBundles(child, bundles);
}

}  // namespace engine
