/*
 * Finds, names, copies and hashes asset files. The listing methods share SortedPaths, which walks
 * a folder, filters the entries and sorts them; files also have to pass IsPathValid, which tests
 * the path below the data folder against kExclusions. Initialize has to run before any listing, as
 * it stores the length of the prefix that IsPathValid cuts off.
 */
#include "data/util/FileUtil.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>

#include "data/util/PathUtil.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Md5.h"
#include "engine/core/Run.h"
#include "engine/core/Strings.h"
#include "engine/net/Http.h"
#include "framework/core/Singleton.h"

namespace {

namespace fs = std::filesystem;

struct SyncPath {
    const char* input;
    const char* output;
};
constexpr SyncPath kSyncs[] = {{"/.Pictures/", "/Textures/"}};

// As shell patterns over the whole relative path.
constexpr const char* kExclusions[] = {"?*.blend*", "?*.max",     "?*.psd",  "?*.pdd", "?*.raw", "?*.tmp",
                                       "?*.xcf",    "?*.afphoto", "?*.meta", "?*/.*",  "_*",     "*/_*"};

struct FolderTools : Kestrel::Singleton<FolderTools> {
    // Counted without a closing slash, so what remains of a path begins with "/". While it is 0,
    // whole paths are tested, and a folder above the data folder named with a leading dot or
    // underscore can exclude everything.
    size_t dataPathLength = 0;
};

std::string DataFolder() { return fs::path(engine::Paths::Content()).parent_path(); }

// With no flags, "*" and "?" also match slashes and leading dots, so "?*.psd" catches a file at
// any depth.
bool Matches(const char* pattern, const std::string& text) { return fnmatch(pattern, text.c_str(), 0) == 0; }

// The iterator type decides the depth: direct children or the whole tree. A missing folder gives
// an empty list.
template <class Iterator>
std::vector<std::string> SortedPaths(const std::string& folder, auto wanted) {
    std::vector<std::string> paths;
    if (!fs::is_directory(folder)) return paths;
    for (const fs::directory_entry& entry : Iterator(folder)) {
        if (wanted(entry)) paths.push_back(entry.path());
    }
    // Directory iterators promise no order, and GetHash needs the same one each time.
    std::ranges::sort(paths);
    return paths;
}

bool IsValidFile(const fs::directory_entry& entry) {
    return entry.is_regular_file() && FileUtil::IsPathValid(entry.path());
}

std::vector<std::string> ValidFilesBelow(const std::string& folder) {
    return SortedPaths<fs::recursive_directory_iterator>(folder, IsValidFile);
}

}  // namespace

// Without the suffix, "a/b.c.json" gives "b.c", as only the last dot counts. A path with no slash
// gives an empty name.
std::string FileUtil::GetFileName(const std::string& path, bool isSuffix) {
    const size_t slash = path.find_last_of("/\\");
    if (slash == path.npos) return "";
    const std::string name = path.substr(slash + 1);
    return isSuffix ? name : name.substr(0, name.rfind('.'));
}

// Judged by the text alone, without a look at the disk; ".png" or ".jpg" anywhere in the path
// makes it false.
bool FileUtil::IsLive2dDirect(const std::string& path) {
    return path.find(".png") == path.npos && path.find(".jpg") == path.npos;
}

// "Live2d/hero" gives "Live2d/hero/hero.model3.json". The path needs a slash, or the name in the
// middle stays empty.
std::string FileUtil::GetLive2dModelPath(const std::string& path) {
    return path + "/" + GetFileName(path, false) + ".model3.json";
}

bool FileUtil::IsDirect(const std::string& path) { return fs::is_directory(path); }
bool FileUtil::IsFile(const std::string& path) { return fs::is_regular_file(path); }
// The new path comes first, the reverse of fs::rename. A file already at that path is replaced.
void FileUtil::Rename(const std::string& newPath, const std::string& oldPath) {
    fs::rename(oldPath, newPath);
}

void FileUtil::CreateFile(const std::string& directory, const std::string& fileName) {
    SaveFile(directory, fileName, "");
}

void FileUtil::SaveFile(const std::string& directory, const std::string& fileName,
                        const std::string& content) {
    const std::string path = PathUtil::GetStreamingAssetsPath() + "/" + directory + "/" + fileName;
    if (!engine::WriteFile(path, content)) engine::Fail("{} cannot be written", path);
}

std::vector<std::string> FileUtil::GetAssetsByPath(const std::string& path, const std::string& pattern) {
    // A missing folder is created, so the iteration finds an empty one and the listing leaves it
    // on disk.
    fs::create_directories(path);
    auto assets = SortedPaths<fs::directory_iterator>(path, [&](const fs::directory_entry& entry) {
        // The pattern is held against the name alone, the exclusions against the path below the
        // data folder.
        return IsValidFile(entry) && Matches(pattern.c_str(), entry.path().filename());
    });
    // Folders follow the files, and neither the pattern nor the exclusions apply to them.
    const auto folders =
        SortedPaths<fs::directory_iterator>(path, [](auto& entry) { return entry.is_directory(); });
    assets.insert(assets.end(), folders.begin(), folders.end());
    return assets;
}

std::vector<std::string> FileUtil::GetStreamingAssets(const std::string& directory,
                                                      const std::string& pattern) {
    return GetAssetsByPath(PathUtil::GetStreamingAssetsPath() + "/" + directory, pattern);
}

std::vector<std::string> FileUtil::GetStreamingCfgAssets(const std::string& directory) {
    // "*.*" wants a dot, so a file named "README" is not listed.
    return GetStreamingAssets("Config/" + directory, "*.*");
}

std::vector<std::string> FileUtil::GetLive2dAni(const std::string& path) {
    // Leaves before GetAssetsByPath could create an Animation folder under the path of an image.
    if (!IsLive2dDirect(path)) return {};
    return GetAssetsByPath(path + "/Animation", "*.motion3.json*");
}

void FileUtil::Initialize() { FolderTools::Instance().dataPathLength = DataFolder().size(); }

bool FileUtil::IsPathValid(const std::string& path) {
    // With "/game" as the data folder, "/game/Textures/a.psd" becomes "/Textures/a.psd". The cut
    // goes by length alone, so the path must lie below that folder.
    const std::string relative =
        PathUtil::WithForwardSlashes(path).erase(0, FolderTools::Instance().dataPathLength);
    return std::ranges::none_of(kExclusions, [&](const char* pattern) { return Matches(pattern, relative); });
}

// A leading slash means the data folder, not the root of the disk, so a full path must not be
// passed in.
std::string FileUtil::GetPath(const std::string& path) {
    return path.starts_with('/') ? DataFolder() + path : path;
}

int FileUtil::Sync() {
    int copied = 0;
    for (const SyncPath& sync : kSyncs) {
        const std::string input = GetPath(sync.input);
        for (const std::string& file : ValidFilesBelow(input)) {
            // Keeps the subfolders: "ui/a.png" below the input lands at "ui/a.png" below the
            // output. Files that have left the input stay in the output.
            const fs::path target = GetPath(sync.output) / fs::relative(file, input);
            // copy_file makes no folders itself.
            fs::create_directories(target.parent_path());
            fs::copy_file(file, target, fs::copy_options::overwrite_existing);
            ++copied;
        }
    }
    return copied;
}

std::string FileUtil::GetHash(const std::string& path) {
    const std::string folder = GetPath(path);
    std::string digested;
    for (const std::string& file : ValidFilesBelow(folder)) {
        const std::optional<std::string> bytes = engine::ReadFile(file);
        if (!bytes) engine::Fail("{} cannot be read", file);
        // The name is digested with the bytes, so moving a file within the folder changes the hash
        // even if its content does not.
        digested += engine::ToLower(fs::relative(file, folder).string()) + *bytes;
    }
    // Empty for a folder that is missing or has no valid files.
    return digested.empty() ? "" : engine::Md5Hex(digested);
}

// The address is taken by value, as a reference could outlive the caller's string while the
// request is awaited. The reply is dropped.
engine::Task FileUtil::OutputRoutine(std::string url) { co_await engine::Http::Get(url); }
