#include "engine/net/Url.h"

#include <fmt/format.h>

#include <charconv>
#include <filesystem>

#include "engine/core/Strings.h"

namespace engine::Url {

namespace {

constexpr std::string_view kFileScheme = "file://";

std::string EscapeAllBut(std::string_view text, std::string_view kept, std::string_view space = "%20") {
    std::string escaped;
    for (char c : text) {
        const bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (alphanumeric || kept.find(c) != std::string_view::npos) {
            escaped += c;
        } else if (c == ' ') {
            escaped += space;
        } else {
            // The byte is taken as unsigned, so every byte of a UTF-8 letter gives two digits: é
            // becomes %C3%A9.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::string Unescape(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // Both digits must be there and be hexadecimal, or the percent sign stays as text: "%41"
        // gives A, while "%4" and "%4G" stay.
        if (text[i] == '%' && i + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

}  // namespace

bool IsWeb(std::string_view address) {
    const std::string lower = ToLower(address);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

std::string Escape(std::string_view value) { return EscapeAllBut(value, "-_.*", "+"); }

std::string EscapeIllegal(std::string_view address) {
    // The percent sign is kept, so that an escape already in the address is not escaped again: %20
    // does not become %2520.
    return EscapeAllBut(address, "-_.~!*'();:@&=+$,/?#[]%");
}

std::string FromPath(const std::string& path) {
    return std::string(kFileScheme) + EscapeAllBut(std::filesystem::absolute(path).string(), "-_.~/");
}

std::string ToPath(std::string_view address) {
    if (!address.starts_with(kFileScheme)) return std::string(address);
    address.remove_prefix(kFileScheme.size());
    // The query is cut off before unescaping, so a %3F written by FromPath stays a question mark
    // in the file's name.
    return Unescape(address.substr(0, address.find_first_of("?#")));
}

std::string Readable(std::string_view address) {
    return IsWeb(address) ? Unescape(address) : ToPath(address);
}

}  // namespace engine::Url
