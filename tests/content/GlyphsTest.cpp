/*
 * Checks that the fonts have a glyph for the characters of the shipped templates, text tables, and
 * story and phone files. The test hands each text to the first ExpectGlyphs, and each expanded
 * template to the second, which walks the element tree and passes the attribute values on to the
 * first. JSON is checked as raw text, keys and punctuation included.
 */
#include "content/ContentCheck.h"
#include "content/ShippedAssets.h"
#include "engine/assets/Element.h"
#include "engine/assets/Template.h"
#include "engine/core/Files.h"
#include "engine/core/Registry.h"
#include "engine/core/Strings.h"
#include "engine/text/Fonts.h"

using namespace engine;

namespace {

using Glyphs = ContentCheck;

void ExpectGlyphs(std::string_view text, const std::string& place) {
    std::u32string missing = ToUtf32(text);
    // What is left after the erasing is the fault itself, so one failure lists the missing
    // characters of a whole text.
    std::erase_if(missing, [&fonts = Registry::Get<Fonts>()](char32_t code) { return fonts.HasGlyph(code); });
    EXPECT_TRUE(missing.empty()) << place << ": no font has " << ToUtf8(missing);
}

void ExpectGlyphs(const Element& element) {
    for (const auto& attribute : element.attributes) ExpectGlyphs(attribute.value, element.source);
    for (const Element& child : element.children) ExpectGlyphs(child);
}

TEST_F(Glyphs, TheFontsHaveEveryCharacterOfTheTemplatesTablesStoriesAndPhone) {
    ForEachShipped<Template>(
        [](const Template& shipped, const std::string&) { ExpectGlyphs(*shipped.Expanded()); });
    ForEachShipped<TextAsset>(
        [](const TextAsset& table, const std::string& bundle) { ExpectGlyphs(table.text, bundle); });
    for (const char* folder : {"/Story", "/Phone"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(Paths::Content() + folder)) {
            // An unreadable file makes value() throw, which fails the test instead of passing the
            // file over.
            if (file.path().extension() == ".json") ExpectGlyphs(ReadFile(file.path()).value(), file.path());
        }
    }
}

}  // namespace
