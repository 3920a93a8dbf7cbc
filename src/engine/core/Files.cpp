/*
 * Reads and writes whole files, and makes folders that last as long as their object. ReadFile and
 * WriteFile report a failure in their result, while a TempFolder that cannot be created calls
 * Fail.
 */
#include "engine/core/Files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // Also fails if the file has become shorter since it was measured. An empty file gives an
    // empty string, not nullopt.
    if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool WriteFile(const std::string& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    const std::string draft = path + ".new";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    file.close();
    // Closing flushes what is left, so a failed write may show only now; the old file is untouched
    // until the rename.
    if (!file) return false;
    fs::rename(draft, path, error);
    return !error;
}

TempFolder::TempFolder() : path(fs::temp_directory_path() / "pelzora-XXXXXX") {
    // mkdtemp replaces the six X's within `path` itself, which then holds the real name.
    if (!mkdtemp(path.data())) Fail("cannot create the folder {}", path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}  // namespace engine
