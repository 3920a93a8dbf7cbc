#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/model/Rig.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A character model: draws a rig, moved by its own idle curves and by the MotionPlayer of its node.
class Model : public Graphic {
public:
    enum class FileKind { Bytes, Text, Texture };
    // Empty when the file cannot be read.
    using File = std::variant<std::monostate, std::string, TexturePtr>;
    using FileReader = std::function<File(FileKind kind, const std::string& address)>;

    // Builds the model of a ".model3.json" file on a new node. Throws when one of its files is missing or
    // malformed, and then leaves no node behind.
    static Model* Load(const std::string& address, const FileReader& read, Node* parent);

    Model(Rig modelRig, std::vector<TexturePtr> modelTextures);

    const Rig& GetRig() const { return rig; }
    // Throws when the rig has no such parameter.
    float ValueOf(std::string_view parameter) const;

protected:
    void Update() override;
    void BuildMesh(Mesh& mesh, const Rect& rect) override;
    void Paint(Painter& painter, const Rect& rect) override;

private:
    // Neighbouring parts that share a texture are drawn together.
    struct Run {
        size_t texture = 0;
        Mesh mesh;
    };

    std::vector<float> Values() const;
    std::vector<Run> BuildRuns();

    Rig rig;
    std::vector<TexturePtr> textures;
    std::vector<Rig::Placement> placements;
    double idleTime = 0;
    // The key moments of each idle curve that has some, such as a blink, in a turn of its own length.
    struct KeyMoments {
        std::vector<float> times;
        float length = 0;
    };
    std::vector<KeyMoments> idleMoments;
};

}  // namespace engine
