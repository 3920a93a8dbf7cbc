#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One element of a template file.
struct Element {
    struct Attribute {
        std::string name, value;
    };

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    // "bundle/name" of the file it was written in.
    std::string source;

    // Throws, naming the source and line. Names of sprites and templates come out as "bundle/name".
    static Element Parse(std::string_view xml, const std::string& source);

    const std::string* Find(std::string_view attribute) const;
    std::string Get(std::string_view attribute) const;
    void Set(std::string_view attribute, std::string value);
    std::string Take(std::string_view attribute);
    // Puts its own bundle before an asset's name that has none.
    std::string Qualify(std::string_view asset) const;

    static bool NamesAsset(std::string_view attribute);
};

}  // namespace engine
