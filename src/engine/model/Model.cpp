/*
 * Loads a rig and its textures through the caller's reader and draws the rig as textured quads.
 * Each frame Update moves the idle clock on and asks for a new mesh while the pose may change.
 * BuildMesh and Paint both go through BuildRuns, which gets the parameters from Values, has the
 * rig place its parts and gathers their quads by texture.
 */
#include "engine/model/Model.h"

#include "engine/anim/Decorations.h"
#include "engine/core/Json.h"
#include "engine/model/MotionPlayer.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

struct ReferencesRecord {
    std::string Rig;
    std::vector<std::string> Textures;
    ENGINE_FIELDS(Rig, Textures)
};

struct ModelFile {
    ReferencesRecord FileReferences;
    ENGINE_FIELDS(FileReferences)
};

template <class T>
T Expect(const Model::FileReader& read, Model::FileKind kind, const std::string& address) {
    Model::File file = read(kind, address);
    if (!std::holds_alternative<T>(file)) Fail("{} cannot be read", address);
    return std::get<T>(std::move(file));
}

}  // namespace

Model* Model::Load(const std::string& address, const FileReader& read, Node* parent) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the folder is empty;
    // "a/b.json" gives "a/".
    const std::string folder = address.substr(0, address.rfind('/') + 1);
    const auto references =
        FromJsonText<ModelFile>(Expect<std::string>(read, FileKind::Text, address)).FileReferences;
    if (references.Rig.empty()) Fail("{} names no rig", address);

    Rig rig = Rig::Parse(Expect<std::string>(read, FileKind::Text, folder + references.Rig));
    std::vector<TexturePtr> textures;
    for (const std::string& name : references.Textures) {
        textures.push_back(Expect<TexturePtr>(read, FileKind::Texture, folder + name));
    }

    // What can fail on bad files is done before Node::Create; a node made earlier would stay
    // behind when one of them throws.
    auto model = std::make_unique<Model>(std::move(rig), std::move(textures));
    return static_cast<Model*>(Node::Create("Model", parent)->AddComponent(std::move(model)));
}

Model::Model(Rig modelRig, std::vector<TexturePtr> modelTextures)
    : rig(std::move(modelRig)), textures(std::move(modelTextures)) {
    // BuildRuns indexes the textures unchecked and relies on this test.
    for (const Rig::Part& part : rig.parts) {
        if (part.picture && part.picture->texture >= textures.size()) {
            Fail("part \"{}\": there is no texture {}", part.id, part.picture->texture);
        }
    }
    for (const Rig::Parameter& parameter : rig.parameters) {
        if (!parameter.idle) continue;
        KeyMoments moments{.times = {}, .length = parameter.idle->EndTime()};
        Decorations::AddKeyMoments(moments.times, parameter.idle->Corners(), moments.length);
        if (!moments.times.empty()) idleMoments.push_back(std::move(moments));
    }
}

float Model::ValueOf(std::string_view parameter) const {
    const auto index = rig.FindParameter(parameter);
    if (!index) Fail("there is no parameter \"{}\"", parameter);
    return Values()[*index];
}

void Model::Update() {
    // The idle motion goes at the pace of decorations, and a motion played once at the frame's.
    idleTime += Decorations::DeltaTime();
    for (const KeyMoments& moments : idleMoments) Decorations::Loops(moments.times, idleTime, moments.length);
    const auto* player = GetNode()->FindComponent<MotionPlayer>();
    if (Decorations::DeltaTime() > 0 || (player && player->Moving())) InvalidateMesh();
}

void Model::BuildMesh(Mesh& mesh, const Rect&) {
    for (const Run& run : BuildRuns()) {
        mesh.vertices.insert(mesh.vertices.end(), run.mesh.vertices.begin(), run.mesh.vertices.end());
    }
}

void Model::Paint(Painter& painter, const Rect&) {
    for (const Run& run : BuildRuns()) painter.Draw(run.mesh, textures[run.texture], {});
}

// One value for each rig parameter, in the rig's order, since drives and motions refer to them by
// index. The player comes last, so a motion overrides both the idle curve and the rest value.
std::vector<float> Model::Values() const {
    std::vector<float> values;
    for (const Rig::Parameter& parameter : rig.parameters) {
        const auto& idle = parameter.idle;
        values.push_back(idle ? idle->ValueAt(LoopTime(idleTime, idle->EndTime())) : parameter.rest);
    }
    if (const auto* player = GetNode()->FindComponent<MotionPlayer>()) player->Apply(rig, values);
    return values;
}

// Parts keep their back-to-front order, so only neighbours merge: textures 0, 0, 1, 0 make three
// runs, as joining the last to the first would draw it beneath texture 1. Joints and fully faded
// parts are skipped and do not split a run.
std::vector<Model::Run> Model::BuildRuns() {
    rig.Place(Values(), placements);
    std::vector<Run> runs;
    for (size_t i = 0; i < rig.parts.size(); ++i) {
        const auto& picture = rig.parts[i].picture;
        const auto& [toModel, opacity] = placements[i];
        if (!picture || opacity == 0) continue;

        const Vec2 size = textures[picture->texture]->Size();
        // Pixels become fractions of the texture: pixel 50 of a 200 wide one is 0.25.
        const Vec2 perPixel{1 / size.x, 1 / size.y};
        const Rect uv{picture->pixels.min * perPixel, picture->pixels.max * perPixel};
        Quad quad = Mesh::MakeQuad(picture->quad, uv, GetColor().WithAlpha(GetColor().a * opacity));
        for (Vertex& corner : quad) corner.position = toModel(corner.position);

        if (runs.empty() || runs.back().texture != picture->texture) runs.push_back({picture->texture, {}});
        runs.back().mesh.AddQuad(quad);
    }
    return runs;
}

}  // namespace engine
