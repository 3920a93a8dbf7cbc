#include "data/util/PathUtil.h"

#include <algorithm>

#include "engine/core/Run.h"

namespace {

namespace Paths = engine::Paths;

std::string Combine(const std::string& folder, const std::string& name) {
    return PathUtil::WithForwardSlashes(name.empty() ? folder : folder + "/" + name);
}

}  // namespace

std::string PathUtil::GetStreamingAssetsPath() { return GetStreamingAssetsFilePath("Story"); }
std::string PathUtil::GetAudioAssetsPath() { return GetStreamingAssetsFilePath("Audio"); }
std::string PathUtil::GetCfgStoryPath() { return GetStreamingAssetsPath() + "/Config/Story/"; }
std::string PathUtil::GetCfgRoleManagePath() { return GetStreamingAssetsPath() + "/Config/RoleManage/"; }
std::string PathUtil::GetAssetsPhonePath() { return GetStreamingAssetsFilePath("Phone/"); }

std::string PathUtil::GetStreamingAssetsFilePath(const std::string& fileName) {
    return Combine(Paths::Content(), fileName);
}

std::string PathUtil::GetDocumentFilePath(const std::string& fileName) {
    return Combine(Paths::Data(), fileName);
}

std::string PathUtil::GetTemporaryCacheFilePath(const std::string& filename) {
    return Combine(Paths::Data() + "/temp", filename);
}

std::string PathUtil::WithForwardSlashes(std::string path) {
    std::ranges::replace(path, '\\', '/');
    return path;
}
