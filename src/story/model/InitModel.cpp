/*
 * Shows an animated model in a texture, through a camera of its own. SetData places the model,
 * gives the host a layer and points the camera at it; PlayAni then plays a motion, which is
 * fetched from the model's folder the first time. Model files come either from disk or from a
 * store of bytes that PreLoadRes fills ahead and all hosts share. Failures to build a model or
 * read a motion end in the log and not in the caller.
 */
#include "story/model/InitModel.h"

#include <deque>
#include <map>

#include "engine/core/Files.h"
#include "engine/net/Http.h"
#include "engine/render/Texture.h"
#include "framework/core/Global.h"
#include "shell/UIUtil.h"

using engine::Model, engine::MotionPlayer;

ENGINE_COMPONENT(InitModel);

namespace {

// Twelve layers, one for each host. A camera draws its own layer alone, which keeps the models out
// of each other's textures.
constexpr int kFirstLayer = 20, kLastLayer = 31;
constexpr float kModelDepth = 8;

// What all the hosts of a run share.
struct Hosts : Kestrel::Singleton<Hosts> {
    Hosts() {
        for (int layer = kFirstLayer; layer <= kLastLayer; ++layer) AllLayer.push_back(layer);
    }

    // When the pool has run dry, hosts share the first layer.
    int TakeLayer() {
        if (AllLayer.empty()) return kFirstLayer;
        const int layer = AllLayer.front();
        AllLayer.pop_front();
        return layer;
    }

    std::deque<int> AllLayer;
    std::map<std::string, std::string> fileRes;  // what was fetched ahead, by address
};

Model::File Decode(Model::FileKind kind, const std::string& address, std::string bytes) {
    switch (kind) {
        case Model::FileKind::Bytes:
        case Model::FileKind::Text: return bytes;
        case Model::FileKind::Texture:
            // A picture that cannot be decoded gives an empty file, the same answer as for one
            // that is not there.
            if (auto texture = engine::Texture::FromPng(address, std::move(bytes))) return texture;
            return {};
    }
    engine::Fail("{}: this kind of file is not supported", address);
}

Task FetchAhead(std::string address, Action arrived) {
    Log::Info("PreLoadRes--------------");
    // An address that is already in the store counts as arrived at once, without a request.
    if (!Hosts::Instance().fileRes.contains(address)) {
        const engine::HttpResponse reply = co_await engine::Http::Get(address);
        // Leaves without calling `arrived`, so one failed file keeps the action of PreLoadRes from
        // running.
        if (!reply.Ok()) co_return;
        Hosts::Instance().fileRes.emplace(address, reply.body);
    }
    arrived();
}

}  // namespace

void InitModel::Bind(Binder& bind) {
    bind("cameraM", cameraM);
    bind("go", go);
}

void InitModel::OnDestroy() {
    // A host that never had its data set holds no layer and gives none back.
    if (layerId) Hosts::Instance().AllLayer.push_back(*layerId);
}

void InitModel::SetData(std::string modelPath, engine::TexturePtr target) {
    Log::Info("InitModel ------------- SetData");
    path = std::move(modelPath);

    posGo = Node::Create("posGo", go);
    posGo->SetWorldPosition(Camera::Main()->ViewportToWorld({0.5f, 0}));
    posGo->SetDepth(kModelDepth);
    // Needs posGo, where the model is put, and comes before ChangeLayer, which has to find the
    // model under `go`.
    LoadModel();

    layerId = Hosts::Instance().TakeLayer();
    cameraM->targetTexture = std::move(target);
    cameraM->cullingMask = 1u << *layerId;
    cameraM->GetNode()->SetActive(true);
    AimCamera();
    UIUtil::ChangeLayer(go, *layerId);
}

void InitModel::LoadModel() {
    try {
        Node* model = Model::Load(path, &BuiltinLoadAssetAtPath, go)->GetNode();
        model->SetWorldPosition(posGo->WorldPosition());
        ani = model->GetOrAddComponent<MotionPlayer>();
    } catch (const std::exception& error) {
        // On a first load `ani` is still null after this, and PlayAni then does nothing.
        Log::Error("The model {} cannot be built: {}", path, error.what());
    }
}

// The feet stay on the texture's lower edge, however the host is moved or scaled.
void InitModel::AimCamera() {
    // The camera's position is the middle of its view. With a half height of 5 and the feet at y 0
    // it goes to y 5 and sees 0 to 10. Before SetData there is no posGo and nothing moves.
    if (posGo) cameraM->GetNode()->SetWorldPosition(posGo->WorldPosition() + Vec2{0, cameraM->halfHeight});
}

void InitModel::SetAni(std::string name, bool loop) {
    aniName = std::move(name);
    isLoop = loop;
}

void InitModel::PlayAni(std::string name, bool loop) {
    SetAni(std::move(name), loop);
    PlayAni();
}

void InitModel::PlayAni() {
    if (aniName.empty() || !ani) return;
    // Drops a fetch still running for an earlier motion, which could otherwise start late over
    // this one.
    StopTasks();
    if (ani->HasClip(aniName)) return Play();
    StartTask(FetchMotion(aniName));
}

Task InitModel::FetchMotion(std::string name) {
    const std::string address = Folder() + "/Animation/" + name + ".motion3.json";
    const engine::HttpResponse reply = co_await engine::Http::Get(address);
    try {
        // Thrown to the handler below, so that a missing file and one that cannot be parsed are
        // logged alike.
        if (!reply.Ok() || reply.body.empty()) engine::Fail("the file is missing or empty");
        ani->AddClip(name, engine::MotionClip::Parse(reply.body));
    } catch (const std::exception& error) {
        Log::Error("The motion {} cannot be played: {}", address, error.what());
        co_return;
    }
    // SetAni may have named another motion during the fetch. The clip is kept for later, but not
    // played.
    if (name == aniName) Play();
}

void InitModel::Play() {
    Log::Info("{} ----------", isLoop ? "loop" : "once");
    ani->Play(aniName, isLoop ? MotionPlayer::WrapMode::Loop : MotionPlayer::WrapMode::Once);
}

Model::File InitModel::BuiltinLoadAssetAtPath(FileKind kind, const std::string& address) {
    Log::Info("start BuiltinLoadAssetAtPath---------------------");
    constexpr std::string_view kScheme = "file://";
    auto bytes = engine::ReadFile(address.starts_with(kScheme) ? address.substr(kScheme.size()) : address);
    if (!bytes) return {};
    if (kind == FileKind::Text) {
        Log::Info("BuiltinLoadAssetAtPath---------------------{}-----------BuiltinLoadAssetAtPath", *bytes);
    }
    // Gives the bytes away, so the logging above has to come first.
    return Decode(kind, address, std::move(*bytes));
}

void InitModel::PreLoadRes(const std::vector<std::string>& files, Action action) {
    loadSuccessCount = 0;
    const Action arrived = [host = Ref(this), wanted = files.size(), action = std::move(action)] {
        // With three files, the third arrival runs the action. The fetches do not belong to the
        // host and may outlast it, hence the test of `host`. An empty list starts no fetch, and so
        // never runs the action.
        if (host && ++host->loadSuccessCount == wanted) action();
    };
    for (const std::string& file : files)
        Kestrel::Global::StartTask(FetchAhead(Folder() + "/" + file, arrived));
}

Model::File InitModel::BuiltinLoadAssetAtPath1(FileKind kind, const std::string& address) {
    const auto& fetched = Hosts::Instance().fileRes;
    const auto file = fetched.find(address);
    // Looks in the store alone, not on disk or the network. Decode gets a copy of the bytes, which
    // leaves the stored ones for the next model.
    return file == fetched.end() ? Model::File{} : Decode(kind, address, file->second);
}
