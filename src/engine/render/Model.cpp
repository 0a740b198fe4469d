/*
 * Turns content files into models and keeps them by name for the renderers. A lookup first tries
 * the loaded models, then reads the file, builds each part's mesh solid by solid and registers the
 * result; a name that failed is noted so that it is not read again. Models live in boxes and are
 * replaced in place, so pointers to them hold until everything is cleared. While reading, solids
 * can also be grouped by where they stand, numbering the pieces the camera may see through.
 */
#include "engine/render/Model.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "engine/base/Guarded.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Content.h"
#include "engine/render/Solids.h"

namespace engine {
namespace {

struct State {
    // Boxed so that a pointer handed out stays put when more models arrive.
    OrderedMap<std::string, std::unique_ptr<Model>> models;
    // Names whose reading failed; Find answers null for them at once until Clear.
    std::vector<std::string> failed;
    ModelFileReader reader = &Content::File;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

float ReadFloat(const Value& solid, std::string_view key, float fallback) {
    const Value* found = solid.Find(key);
    return found ? found->AsFloat() : fallback;
}

Vec3 ReadVec3(const Value& solid, std::string_view key, Vec3 fallback) {
    const Value* found = solid.Find(key);
    if (!found) return fallback;
    // A single number fills all three axes: 2 reads as (2, 2, 2).
    if (found->IsScalar()) return Vec3(found->AsFloat());
    ReadContext context;
    Vec3 out = fallback;
    Codec<Vec3>::Read(*found, out, context);
    return out;
}

SolidShape ReadShape(const Value& text) {
    static constexpr std::pair<std::string_view, SolidShape> kShapes[] = {
        {"box", SolidShape::Box},           {"wedge", SolidShape::Wedge},   {"cone", SolidShape::Cone},
        {"cylinder", SolidShape::Cylinder}, {"sphere", SolidShape::Sphere},
    };
    const std::string name = text.AsText();
    for (auto [shapeName, shape] : kShapes)
        if (shapeName == name) return shape;
    text.Fail("one of box, wedge, cone, cylinder, sphere");
}

Solid ReadSolid(const Value& value, std::uint32_t seed) {
    if (!value.IsMap()) value.Fail("a solid: a map with `shape`");
    static constexpr std::string_view kKnown[] = {"shape",  "at",     "rotation", "size",  "color",    "taper",
                                                  "mirror", "jitter", "emission", "bevel", "segments", "rings"};
    // A misspelt key fails here instead of silently leaving a default. A new field needs an entry
    // in this list as well as a line reading it below.
    for (const Value::Entry& entry : value.AsMap())
        if (std::find(std::begin(kKnown), std::end(kKnown), entry.key) == std::end(kKnown))
            entry.value.Fail(fmt::format("one of the solid's fields, not `{}`", entry.key));
    Solid solid;
    solid.seed = seed;
    const Value* shape = value.Find("shape");
    // Fail is relied on not to return, as the pointer is dereferenced next.
    if (!shape) value.Fail("a solid with a `shape`");
    solid.shape = ReadShape(*shape);
    // Passing the solid's own value as the fallback keeps its default when the key is absent.
    solid.at = ReadVec3(value, "at", solid.at);
    solid.rotation = ReadVec3(value, "rotation", solid.rotation);
    solid.size = ReadVec3(value, "size", solid.size);
    if (const Value* color = value.Find("color")) {
        ReadContext context;
        Codec<Color>::Read(*color, solid.color, context);
    }
    solid.taper = ReadFloat(value, "taper", 0);
    solid.jitter = ReadFloat(value, "jitter", 0);
    solid.emission = ReadFloat(value, "emission", 0);
    solid.bevel = ReadFloat(value, "bevel", 0);
    if (const Value* segments = value.Find("segments")) solid.segments = static_cast<int>(segments->AsInt());
    if (const Value* rings = value.Find("rings")) solid.rings = static_cast<int>(rings->AsInt());
    if (const Value* mirror = value.Find("mirror")) {
        if (mirror->AsText() != "x") mirror->Fail("`x`, the only mirror plane");
        solid.mirrorX = true;
    }
    return solid;
}

// Solids whose feet lie this close across the ground stand on one spot: one tree.
constexpr float kSameSpot = 0.35f;
// A solid wider than this across is ground, not a thing standing on it.
constexpr float kWidestPiece = 3.0f;

struct Spot {
    Vec2 at;
    int piece;
};

// The piece of a solid standing at `at` with `size`, a new one for a new spot; -1 when it belongs to none.
int PieceOf(const Solid& solid, std::vector<Spot>& spots, int& pieceCount) {
    // Height is left out, so a tall, narrow trunk still counts as a piece.
    if (std::max(solid.size.x, solid.size.z) > kWidestPiece) return -1;
    const Vec2 at(solid.at.x, solid.at.z);
    // Measured from the first solid of each spot, which never shifts: after one at x = 0, a solid
    // at 0.3 joins it, but one at 0.5 starts a new piece even though the second is near.
    for (const Spot& spot : spots)
        if (glm::distance(spot.at, at) <= kSameSpot) return spot.piece;
    // Past the limit, solids on new spots get no piece, while those on known spots still join
    // theirs.
    if (pieceCount >= Model::kMostPieces) return -1;
    spots.push_back({at, pieceCount});
    return pieceCount++;
}

// The seed runs on through all parts, giving each solid of a model its own. The piece count runs
// on too, but the spots are new for each part, so one place used in two parts makes two pieces. A
// null `pieceCount` turns numbering off.
ModelPart ReadPart(const Value& solids, std::string name, std::uint32_t& seed, int* pieceCount) {
    if (!solids.IsList()) solids.Fail("a list of solids");
    ModelPart part{std::move(name), {}};
    std::vector<Spot> spots;
    for (const Value& value : solids.AsList()) {
        const Solid solid = ReadSolid(value, seed++);
        // Marks where this solid's vertices begin, so that the loop below stamps only those just
        // added.
        const std::size_t first = part.mesh.vertices.size();
        AddSolid(part.mesh, solid);
        if (!pieceCount) continue;
        const float piece = static_cast<float>(PieceOf(solid, spots, *pieceCount));
        for (std::size_t v = first; v < part.mesh.vertices.size(); ++v) part.mesh.vertices[v].piece = piece;
    }
    // A model is read once and kept for the whole run: it keeps no room to grow.
    part.mesh.vertices.shrink_to_fit();
    return part;
}

} // namespace

const ModelPart* Model::FindPart(std::string_view part) const {
    // The first part of that name wins; names are not checked for duplicates.
    for (const ModelPart& candidate : parts)
        if (candidate.name == part) return &candidate;
    return nullptr;
}

int Model::TriangleCount() const {
    int count = 0;
    for (const ModelPart& part : parts) count += part.mesh.TriangleCount();
    return count;
}

Model Models::Read(std::string_view name, const Value& value) {
    Model model{std::string(name), {}, {}};
    std::uint32_t seed = 1;
    if (value.IsList()) {
        // The empty name makes the part follow the renderer's own object.
        model.parts.push_back(ReadPart(value, "", seed, nullptr));
    } else {
        const Value* parts = value.Find("parts");
        if (!parts || !parts->IsList()) value.Fail("a model: a map with a list of `parts`");
        const Value* byPiece = value.Find("seeThroughByPiece");
        int* pieces = byPiece && byPiece->AsBool() ? &model.pieceCount : nullptr;
        for (const Value& part : parts->AsList()) {
            const Value* partName = part.Find("name");
            const Value* solids = part.Find("solids");
            if (!solids) part.Fail("a part with `solids`");
            model.parts.push_back(ReadPart(*solids, partName ? partName->AsText() : "", seed, pieces));
        }
    }
    for (const ModelPart& part : model.parts) {
        // Adding an empty box's inverted limits would blow up the model's box.
        if (part.mesh.bounds.IsEmpty()) continue;
        // Joins the parts' boxes as modelled; no transforms of a scene's objects enter here.
        model.bounds.Add(part.mesh.bounds.min);
        model.bounds.Add(part.mesh.bounds.max);
    }
    return model;
}

const Model& Models::Register(Model model) {
    State& s = S();
    auto& slot = s.models[model.name];
    if (slot) {
        // Renderers hold the pointer, so the model is replaced in place.
        *slot = std::move(model);
    } else {
        slot = std::make_unique<Model>(std::move(model));
    }
    return *slot;
}

const Model* Models::Find(std::string_view name) {
    State& s = S();
    const std::string key(name);
    if (auto* found = s.models.Find(key)) return found->get();
    // With no reader set, the name is not noted as failed, so it can still load once there is one.
    if (!s.reader || std::find(s.failed.begin(), s.failed.end(), key) != s.failed.end()) return nullptr;
    const Model* result = nullptr;
    const bool read = Guarded("reading a model",
                              [&] { result = &Register(Read(name, s.reader(fmt::format("Models/{}.yaml", name)))); });
    if (!read) s.failed.push_back(key);
    return result;
}

// Affects only names not yet loaded or failed; call Clear to have the others read anew.
void Models::SetFileReader(ModelFileReader reader) { S().reader = reader; }

void Models::Clear() {
    State& s = S();
    // Destroys the boxed models, ending every pointer from Find and reference from Register. The
    // reader stays set.
    s.models.Clear();
    s.failed.clear();
}

} // namespace engine
