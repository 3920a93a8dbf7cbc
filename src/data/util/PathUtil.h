#pragma once

#include <string>

// Where the game's files are. Every path has forward slashes.
class PathUtil {
public:
    // The root of the story content, without a slash at the end.
    static std::string GetStreamingAssetsPath();
    static std::string GetAudioAssetsPath();
    // These three end in a slash.
    static std::string GetCfgStoryPath();
    static std::string GetCfgRoleManagePath();
    static std::string GetAssetsPhonePath();

    static std::string GetStreamingAssetsFilePath(const std::string& fileName);
    static std::string GetDocumentFilePath(const std::string& fileName);
    static std::string GetDocumentFolderPath() { return GetDocumentFilePath(""); }
    static std::string GetTemporaryCacheFilePath(const std::string& filename);
    static std::string GetTemporaryCacheFolderPath() { return GetTemporaryCacheFilePath(""); }
    static std::string GetApplicationPath() { return GetTemporaryCacheFolderPath(); }
    static std::string GetApplicationFilePath(const std::string& fileName) {
        return GetTemporaryCacheFilePath(fileName);
    }

    static std::string WithForwardSlashes(std::string path);
};

// The paths of pictures in the content's sources.
class ResourcePathUtil {
public:
    std::string GetWorldResPath(const std::string& name) const {
        return bathPath + "UIWorld/" + name + ".png";
    }

private:
    std::string bathPath = "Assets/ABRes/UI/";
};
