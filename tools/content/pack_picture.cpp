// Packs the PNG on standard input into the form the game reads fastest, on standard output. With --form it
// says which form it makes, so that the content build packs its pictures again when that changes.

#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/PackedPixels.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--form") {
        std::cout << engine::PackedPixels::kForm << "\n";
        return 0;
    }
    std::ios::sync_with_stdio(false);
    const std::string png(std::istreambuf_iterator<char>(std::cin), {});
    const std::optional<engine::Pixels> pixels = engine::Pixels::Decode(png);
    if (!png.starts_with("\x89PNG") || !pixels) {
        std::cerr << "pack_picture: the input is no PNG or is damaged\n";
        return 1;
    }
    std::cout << engine::PackedPixels::Pack(*pixels);
    return std::cout.flush() ? 0 : 1;
}
