// Models: named sets of moving parts, each part one merged mesh of solids, authored under Models/.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Value.h"
#include "engine/render/Mesh.h"

namespace engine {

/// A moving part. Its name matches the child object that an animator turns; "" or the model's root is the object.
struct ModelPart {
    std::string name;
    Mesh mesh;
};

/// Owned by Models and never freed while the game runs, so renderers may keep a pointer.
struct Model {
    /// The most pieces a model is seen through by (the world shader has a slot for each); solids beyond them are
    /// never seen through.
    static constexpr int kMostPieces = 48;

    std::string name;
    std::vector<ModelPart> parts;
    Bounds bounds;
    /// How many pieces its faces are marked with (MeshVertex::piece); 0 for a model seen through whole.
    int pieceCount = 0;

    const ModelPart* FindPart(std::string_view part) const;
    int TriangleCount() const;
};

/// Gives the parsed file at a path under the content folder; throws ContentError when it cannot.
using ModelFileReader = const Value& (*)(std::string_view path);

/// The registry of models by name ("Wizard" is Models/Wizard.yaml).
class Models {
public:
    /// The model, read from its file on first use; null (with an error logged once) when it is missing or broken.
    static const Model* Find(std::string_view name);
    /// Builds a model from content text: `parts: [{name, solids: [{shape, at, size, ...}]}]`, or a bare list
    /// of solids for a one-part model. With `seeThroughByPiece: true` beside the parts, the solids standing on one
    /// spot (a trunk and its crowns) make a piece, so that the camera sees through one tree of a wood and not the
    /// wood; solids wider than a tree (the ground under them) belong to none. Throws ContentError naming the line
    /// of what is wrong.
    static Model Read(std::string_view name, const Value& value);
    /// Adds or replaces a model made in code; renderers that use the old one see the new one at their next frame.
    static const Model& Register(Model model);
    /// Where files come from: Content::File unless a test says otherwise; null leaves only registered models.
    static void SetFileReader(ModelFileReader reader);
    /// Forgets every model; for tests.
    static void Clear();
};

} // namespace engine
