#pragma once

#include <string>
#include <vector>

#include "engine/core/Task.h"

// File names and the paths of character models, and folder tools for those who author content.
// The tools' "data folder" is the one that holds the content folder.
class FileUtil {
public:
    // What follows the last slash, less its last extension unless `isSuffix`. Empty for a path with no slash.
    static std::string GetFileName(const std::string& path, bool isSuffix);
    // The path names a model's folder, not a picture.
    static bool IsLive2dDirect(const std::string& path);
    // The model file in a folder that is named like the model.
    static std::string GetLive2dModelPath(const std::string& path);

    static bool IsDirect(const std::string& path);
    static bool IsFile(const std::string& path);
    static void Rename(const std::string& newPath, const std::string& oldPath);
    // Both write below the story root.
    static void CreateFile(const std::string& directory, const std::string& fileName);
    static void SaveFile(const std::string& directory, const std::string& fileName,
                         const std::string& content);

    // The folder's own valid files that match the pattern, sorted, then its sub-folders. Creates a missing
    // one.
    static std::vector<std::string> GetAssetsByPath(const std::string& path, const std::string& pattern);
    static std::vector<std::string> GetStreamingAssets(const std::string& directory,
                                                       const std::string& pattern);
    static std::vector<std::string> GetStreamingCfgAssets(const std::string& directory);
    static std::vector<std::string> GetLive2dAni(const std::string& path);

    // From here on, IsPathValid judges only the part of a path that lies below the data folder.
    static void Initialize();
    // False for editors' working files, and for anything hidden by a leading full stop or underscore.
    static bool IsPathValid(const std::string& path);
    // A path that begins with a slash is taken from the data folder.
    static std::string GetPath(const std::string& path);
    // Copies the valid source pictures to the textures folder, and gives their number.
    static int Sync();
    // One digest of the names and bytes of the valid files below a folder; empty when it has none.
    static std::string GetHash(const std::string& path);

    // Requests the address and drops the answer.
    static engine::Task OutputRoutine(std::string url);
};
