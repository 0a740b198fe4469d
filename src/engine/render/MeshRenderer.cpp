/*
 * Ties a named model to the scene: it finds the model on first need, matches each part to a
 * transform below the object, and answers box and line queries against the result. The const
 * queries fill mutable caches, which are checked against the model pointer and a sum of transform
 * and mesh versions rather than cleared by hand. Line queries go from cheap to dear: a kept
 * answer, then each part's box, then its triangles. The quick ball test depends on what the last
 * full box computation left behind.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/reflect/Type.h"
#include "engine/render/Material.h"
#include "engine/render/Registry.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Part names are looked up below the renderer's object, nearest first, so a rig may nest its joints.
Transform* FindPartTransform(Object& root, const std::string& name) {
    // A part without a name, such as the one made from a bare list of solids, follows the
    // renderer's own object.
    if (name.empty() || name == root.Name()) return &root.GetTransform();
    std::vector<Object*> open{&root};
    // Breadth first: the list grows while it is walked, so it is indexed, as adding may move its
    // storage and spoil iterators.
    for (std::size_t i = 0; i < open.size(); ++i) {
        for (Object* child : open[i]->Children()) {
            if (child->Name() == name) return &child->GetTransform();
            open.push_back(child);
        }
    }
    // No such child: the part stays with the renderer's object, so the caller never gets null.
    return &root.GetTransform();
}

// The quick look's ball is half as wide again as the last box reached, and half a metre more: room for an arm
// raised or a model grown since, for anything that moves between two looks.
constexpr float kReachRoom = 1.5f;
constexpr float kReachPad = 0.5f;
// Below this a model is as good as gone, and its reach cannot be read back in its own units.
constexpr float kSmallestScale = 1e-4f;

// The first three columns are the images of the unit axes, so their lengths are the scales; scales
// of 1, 2 and 3 give 3. Squares are compared so that one root is enough.
float LargestScale(const Mat4& world) {
    const float x = glm::dot(Vec3(world[0]), Vec3(world[0]));
    const float y = glm::dot(Vec3(world[1]), Vec3(world[1]));
    const float z = glm::dot(Vec3(world[2]), Vec3(world[2]));
    return std::sqrt(std::max({x, y, z}));
}

float SegmentDistanceSquared(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 along = to - from;
    const float length = glm::dot(along, along);
    // Clamping keeps the nearest point on the segment. From (0,0,0) to (10,0,0), the point
    // (12,3,0) gives 1.2, clamped to 1, and a squared distance of 4 + 9 = 13. A segment of no
    // length counts as its start point.
    const float t = length > 0 ? std::clamp(glm::dot(point - from, along) / length, 0.0f, 1.0f) : 0.0f;
    const Vec3 offset = point - (from + along * t);
    return glm::dot(offset, offset);
}

} // namespace

ENGINE_REGISTER(MeshRenderer);

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Field("model", &MeshRenderer::modelName_);
    type.Field("material", &MeshRenderer::materialName_);
    type.Field("color", &MeshRenderer::color);
    type.Field("emissionColor", &MeshRenderer::emissionColor);
    type.Field("castShadows", &MeshRenderer::castShadows);
    type.Field("receiveShadows", &MeshRenderer::receiveShadows);
    type.Field("outlineColor", &MeshRenderer::outlineColor);
    type.Field("outlineWidth", &MeshRenderer::outlineWidth);
    type.Field("arc1", &MeshRenderer::arc1_);
    type.Field("arc2", &MeshRenderer::arc2_);
    type.Action("SetModel", &MeshRenderer::SetModel);
    type.Action("SetMaterial", &MeshRenderer::SetMaterial);
}

void MeshRenderer::SetModel(std::string name) {
    // Setting the same name again keeps the caches and the piece fades.
    if (name == modelName_) return;
    modelName_ = std::move(name);
    model_ = nullptr;
    // Lets GetModel search again for the new name.
    looked_ = false;
    // Must go even if the new model has as many parts, since PartTransforms otherwise compares
    // only the count and whether the refs still hold.
    partRefs_.clear();
    // Fades are indexed by the old model's piece numbers and mean nothing for another model.
    pieceFades.clear();
}

void MeshRenderer::SetMaterial(std::string name) { materialName_ = std::move(name); }

// Looked up by name at every call, so a material defined later under this name is picked up
// without setting it again.
const Material& MeshRenderer::GetMaterial() const { return Materials::Find(materialName_); }

void MeshRenderer::SetColor(std::string_view property, const Color& value) {
    if (property == "_EmissionColor")
        emissionColor = value;
    else if (property == "_Color")
        color = value;
}

void MeshRenderer::SetFloat(std::string_view property, float value) {
    if (property == "_Arc1")
        arc1_ = value;
    else if (property == "_Arc2")
        arc2_ = value;
}

float MeshRenderer::GetFloat(std::string_view property) const {
    if (property == "_Arc1") return arc1_;
    if (property == "_Arc2") return arc2_;
    return 0;
}

const Model* MeshRenderer::GetModel() const {
    if (!looked_ && !modelName_.empty()) {
        // One search per name: a miss is remembered too, and the answer stays null until SetModel
        // changes the name.
        looked_ = true;
        model_ = Models::Find(modelName_);
    }
    return model_;
}

const std::vector<Transform*>& MeshRenderer::PartTransforms() const {
    const Model* model = GetModel();
    const std::size_t count = model ? model->parts.size() : 0;
    bool fresh = partRefs_.size() == count;
    // One dead ref is enough to rebuild the whole list, so that no pointer to a destroyed
    // transform is handed out.
    for (const Ref<Transform>& ref : partRefs_) fresh = fresh && ref;
    if (fresh) return partTransforms_;
    partTransforms_.clear();
    partRefs_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        Transform* transform = FindPartTransform(GetObject(), model->parts[i].name);
        partTransforms_.push_back(transform);
        partRefs_.emplace_back(transform);
    }
    return partTransforms_;
}

bool MeshRenderer::MayMeetSegments(Vec3 from, std::span<const Vec3> to) const {
    // The reach is only good for the model it was measured on; with none known the answer must be
    // "maybe".
    if (boundsReach_ < 0 || GetModel() != boundsModel_) return true;
    const Transform& own = GetTransform();
    if (own.Version() == reachVersion_) return true;
    const Mat4& world = own.LocalToWorld();
    const float scale = LargestScale(world);
    if (scale < kSmallestScale) return true;
    // A reach of 2 at scale 2 gives a ball of 2 * 2 * 1.5 + 0.5 = 6.5.
    const float radius = boundsReach_ * scale * kReachRoom + kReachPad;
    const Vec3 centre(world[3]);
    for (const Vec3& end : to)
        if (SegmentDistanceSquared(centre, from, end) <= radius * radius) return true;
    return false;
}

Bounds MeshRenderer::WorldBounds() const {
    Bounds out;
    const Model* model = GetModel();
    if (!model) return out;
    const auto& transforms = PartTransforms();
    const std::uint64_t versions = PartVersions();
    const Transform* first = transforms.empty() ? nullptr : transforms.front();
    // All four must match: the version sum alone could come out equal for another model or another
    // set of parts.
    if (model == boundsModel_ && first == boundsFirstPart_ && transforms.size() == boundsParts_ &&
        versions == boundsVersions_)
        return worldBounds_;
    for (std::size_t i = 0; i < transforms.size(); ++i) {
        const Bounds part = model->parts[i].mesh.bounds.Transformed(transforms[i]->LocalToWorld());
        // An empty part's inverted corners would stretch the joined box to enormous size.
        if (part.IsEmpty()) continue;
        out.Add(part.min);
        out.Add(part.max);
    }
    const Mat4& world = GetTransform().LocalToWorld();
    const float scale = LargestScale(world);
    // Taken together with the reach, so that MayMeetSegments can tell whether the object has moved
    // since.
    reachVersion_ = GetTransform().Version();
    // Distance to the box's centre plus half its diagonal, a ball round the object's origin that
    // holds the box. Dividing by scale stores it in own units: a centre 1 away with a half
    // diagonal of 3 at scale 2 gives 2.
    boundsReach_ = out.IsEmpty() || scale < kSmallestScale
                       ? -1.0f
                       : (glm::distance(Vec3(world[3]), out.Centre()) + glm::length(out.Extent())) / scale;
    boundsModel_ = model;
    boundsFirstPart_ = first;
    boundsParts_ = transforms.size();
    boundsVersions_ = versions;
    worldBounds_ = out;
    return out;
}

namespace {

// Moller and Trumbore's test, for either winding, within 0..1 of the segment.
bool SegmentMeetsTriangle(Vec3 from, Vec3 delta, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a, ac = c - a;
    const Vec3 p = glm::cross(delta, ac);
    const float det = glm::dot(ab, p);
    // The segment runs parallel to the triangle's plane, or the triangle has no area: there is no
    // single crossing point.
    if (std::abs(det) < 1e-12f) return false;
    // Dividing by the signed determinant is what makes both windings work.
    const float inverse = 1 / det;
    const Vec3 s = from - a;
    const float u = glm::dot(s, p) * inverse;
    if (u < 0 || u > 1) return false;
    const Vec3 q = glm::cross(s, ab);
    const float v = glm::dot(delta, q) * inverse;
    // u and v are the weights of b and c, and what is left is a's. With a at the origin, b
    // (1,0,0), c (0,1,0), a start at (0.25,0.25,1) and delta (0,0,-2), u and v are 0.25 and t is
    // 0.5.
    if (v < 0 || u + v > 1) return false;
    const float t = glm::dot(ac, q) * inverse;
    // delta is not normalised, so t is a share of the segment and 1 is its far end.
    return t >= 0 && t <= 1;
}

} // namespace

std::uint64_t MeshRenderer::PartVersions() const {
    const Model* model = GetModel();
    if (!model) return 0;
    const auto& transforms = PartTransforms();
    std::uint64_t versions = 0;
    // Mesh versions count as well because Models::Register replaces a model in place: the pointer
    // stays the same while rebuilt meshes bring new versions.
    for (std::size_t i = 0; i < transforms.size(); ++i)
        versions += transforms[i]->Version() + model->parts[i].mesh.version;
    return versions;
}

MeshRenderer::LineAnswer* MeshRenderer::KeptAnswer(Vec3 from, Vec3 to, bool byPiece, std::uint64_t versions) const {
    // A slot never filled has a null model and is passed over. The end points must match exactly,
    // so a line that moved at all is worked out anew.
    for (LineAnswer& answer : lineAnswers_)
        if (answer.model && answer.model == GetModel() && answer.byPiece == byPiece && answer.versions == versions &&
            answer.from == from && answer.to == to)
            return &answer;
    return nullptr;
}

MeshRenderer::LineAnswer& MeshRenderer::NewAnswer(Vec3 from, Vec3 to, bool byPiece, std::uint64_t versions) const {
    // The slots are reused in turn, 0, 1, 2, 3 and 0 again, so the oldest answer is lost. The key
    // is written here but the result is blank: the caller must fill it in before anyone asks
    // again.
    LineAnswer& answer = lineAnswers_[nextLineAnswer_];
    nextLineAnswer_ = (nextLineAnswer_ + 1) % lineAnswers_.size();
    answer.from = from;
    answer.to = to;
    answer.model = GetModel();
    answer.byPiece = byPiece;
    answer.versions = versions;
    answer.crosses = false;
    answer.pieces.clear();
    return answer;
}

bool MeshRenderer::Crosses(Vec3 from, Vec3 to) const {
    const Model* model = GetModel();
    if (!model) return false;
    const std::uint64_t versions = PartVersions();
    // Asked with byPiece false, since an answer kept by piece never has its `crosses` filled in.
    if (const LineAnswer* kept = KeptAnswer(from, to, false, versions)) return kept->crosses;
    LineAnswer& answer = NewAnswer(from, to, false, versions);
    answer.crosses = CrossesNow(from, to);
    return answer.crosses;
}

bool MeshRenderer::CrossesNow(Vec3 from, Vec3 to) const {
    const Model* model = GetModel();
    if (!model) return false;
    const auto& transforms = PartTransforms();
    for (std::size_t i = 0; i < transforms.size(); ++i) {
        const Mesh& mesh = model->parts[i].mesh;
        if (mesh.vertices.empty()) continue;
        const Mat4& toWorld = transforms[i]->LocalToWorld();
        // Tested before inverting the matrix, which is the dearer step.
        if (!mesh.bounds.Transformed(toWorld).MeetsSegment(from, to)) continue;
        // In the part's own space the vertices need no moving; the segment does.
        const Mat4 toLocal = glm::inverse(toWorld);
        const Vec3 start(toLocal * Vec4(from, 1));
        // The transform keeps shares along a line, so 0..1 still spans the same segment in local
        // space.
        const Vec3 end(toLocal * Vec4(to, 1));
        // A second, tighter test: the world box around a rotated part is larger than the part's
        // own box.
        if (!mesh.bounds.MeetsSegment(start, end)) continue;
        const Vec3 delta = end - start;
        for (std::size_t v = 0; v + 2 < mesh.vertices.size(); v += 3)
            if (SegmentMeetsTriangle(start, delta, mesh.vertices[v].position, mesh.vertices[v + 1].position,
                                     mesh.vertices[v + 2].position))
                return true;
    }
    return false;
}

void MeshRenderer::CrossedPieces(Vec3 from, Vec3 to, std::vector<bool>& crossed) const {
    const Model* model = GetModel();
    if (!model) return;
    // Only ever grows, and marks already set stay, so a caller can gather several lines in one
    // list.
    crossed.resize(std::max<std::size_t>(crossed.size(), static_cast<std::size_t>(model->pieceCount)), false);
    const std::uint64_t versions = PartVersions();
    const LineAnswer* kept = KeptAnswer(from, to, true, versions);
    if (!kept) {
        LineAnswer& answer = NewAnswer(from, to, true, versions);
        // Worked out in the slot's own flags, not the caller's, or marks from earlier lines would
        // be kept as part of this answer.
        answer.pieces.assign(static_cast<std::size_t>(model->pieceCount), false);
        CrossedPiecesNow(from, to, answer.pieces);
        kept = &answer;
    }
    for (std::size_t piece = 0; piece < kept->pieces.size() && piece < crossed.size(); ++piece)
        if (kept->pieces[piece]) crossed[piece] = true;
}

// Needs a model, and one flag for each of its pieces in `crossed`; CrossedPieces sees to both.
// Unlike CrossesNow it cannot stop at the first hit, as other pieces may be crossed too.
void MeshRenderer::CrossedPiecesNow(Vec3 from, Vec3 to, std::vector<bool>& crossed) const {
    const Model* model = GetModel();
    const auto& transforms = PartTransforms();
    for (std::size_t i = 0; i < transforms.size(); ++i) {
        const Mesh& mesh = model->parts[i].mesh;
        if (mesh.vertices.empty()) continue;
        const Mat4& toWorld = transforms[i]->LocalToWorld();
        if (!mesh.bounds.Transformed(toWorld).MeetsSegment(from, to)) continue;
        const Mat4 toLocal = glm::inverse(toWorld);
        const Vec3 start(toLocal * Vec4(from, 1));
        const Vec3 delta = Vec3(toLocal * Vec4(to, 1)) - start;
        for (std::size_t v = 0; v + 2 < mesh.vertices.size(); v += 3) {
            const int piece = static_cast<int>(mesh.vertices[v].piece);
            // One hit settles a piece, so its remaining triangles are skipped, as are those
            // belonging to no piece.
            if (piece < 0 || crossed[static_cast<std::size_t>(piece)]) continue;
            if (SegmentMeetsTriangle(start, delta, mesh.vertices[v].position, mesh.vertices[v + 1].position,
                                     mesh.vertices[v + 2].position))
                crossed[static_cast<std::size_t>(piece)] = true;
        }
    }
}

void MeshRenderer::WhenEnabled() { Registry<MeshRenderer>::Add(*this); }
void MeshRenderer::WhenDisabled() { Registry<MeshRenderer>::Remove(*this); }

} // namespace engine
