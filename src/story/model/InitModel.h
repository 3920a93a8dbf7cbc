#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/model/Model.h"
#include "engine/model/MotionPlayer.h"
#include "shell/Screen.h"

// Hosts one character model for a story portrait, and films it into a render texture with a camera of its
// own, on a layer that no other camera draws.
class InitModel : public Component {
public:
    using FileKind = engine::Model::FileKind;

    // Loads the model file at once. A model that cannot be built is reported, and the texture stays empty.
    void SetData(std::string modelPath, engine::TexturePtr target);
    // The motion starts each time the host is shown from now on.
    void SetAni(std::string name, bool loop);
    // The same, and it starts now.
    void PlayAni(std::string name, bool loop);

    // Reads a file for the model runtime while the frame waits.
    static engine::Model::File BuiltinLoadAssetAtPath(FileKind kind, const std::string& address);

    // For model tooling: fetches files of the model's folder ahead, and runs the action once all have come.
    void PreLoadRes(const std::vector<std::string>& files, Action action);
    // A file reader that answers only from what was fetched ahead.
    static engine::Model::File BuiltinLoadAssetAtPath1(FileKind kind, const std::string& address);

protected:
    void Bind(Binder& bind) override;
    void OnEnable() override { PlayAni(); }
    void Update() override { AimCamera(); }
    void OnDestroy() override;

private:
    std::string Folder() const { return path.substr(0, path.rfind('/')); }
    void LoadModel();
    void AimCamera();
    void PlayAni();
    Task FetchMotion(std::string name);
    void Play();

    std::string path;
    std::string aniName;
    bool isLoop = false;
    Ref<engine::MotionPlayer> ani;
    Ref<Camera> cameraM;
    Ref<Node> go;
    Ref<Node> posGo;  // where the model stands
    std::optional<int> layerId;
    size_t loadSuccessCount = 0;
};
