// Draws a model from content on an object, each moving part at the child object of the same name.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/render/Model.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;
class Transform;
struct Material;

/// One model, drawn every frame it is active and in view. Colours and named properties belong to this
/// renderer alone, so a hit flash on one zombie leaves the others as they are.
class MeshRenderer final : public Component {
public:
    static void Describe(Type<MeshRenderer>& type);

    /// The model's name under Models/; an unknown name draws nothing (the error is logged once).
    const std::string& ModelName() const { return modelName_; }
    void SetModel(std::string name);
    /// The material's name; an unknown one draws as "Default".
    const std::string& MaterialName() const { return materialName_; }
    void SetMaterial(std::string name);
    const Material& GetMaterial() const;

    /// Tints every part, alpha included.
    Color color;
    /// Multiplies the tint's alpha as the world is drawn, apart from `color`, so that whatever tints a model keeps
    /// its own colour while the camera sees through it (shadows are cast as before).
    float fade = 1;
    /// For a model seen through by piece (Model::pieceCount): each piece's own fade, by the piece's number; empty
    /// while every piece is whole.
    std::vector<float> pieceFades;
    /// Glow added on top of the material's; alpha is its strength.
    Color emissionColor{0, 0, 0, 0};
    bool castShadows = true;
    bool receiveShadows = true;
    /// A flat rim around the model, `outlineWidth` metres thick; none at width 0.
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0;

    /// Named material values: "_EmissionColor" and "_Color" (colours), "_Arc1" and "_Arc2" (degrees: only the
    /// sector from one to the other about the object's up axis is drawn, as a range ring fills).
    void SetColor(std::string_view property, const Color& value);
    void SetFloat(std::string_view property, float value);
    /// Unknown names read 0.
    float GetFloat(std::string_view property) const;
    /// Both arcs at 0 draw the whole model.
    Vec2 Arc() const { return {arc1_, arc2_}; }

    /// The model, or null while its name is unknown.
    const Model* GetModel() const;
    /// The transform each part of the model follows, in the model's part order; refreshed when the model or
    /// the children change.
    const std::vector<Transform*>& PartTransforms() const;
    /// The world box around every part; empty without a model.
    Bounds WorldBounds() const;
    /// A cheap first look before `WorldBounds`, for a crowd of moving models: false only when every segment from
    /// `from` to one of `to` passes well clear of the ball round this renderer's place that held its box when it
    /// was last worked out, widened for a pose that reaches further or a scale that grew. True while no box is
    /// known, and for a renderer that has not moved since, whose kept box is the cheaper and the exact answer.
    bool MayMeetSegments(Vec3 from, std::span<const Vec3> to) const;
    /// Whether the line from `from` to `to` passes through one of the model's triangles, either face.
    bool Crosses(Vec3 from, Vec3 to) const;
    /// Marks in `crossed` (one flag a piece, grown to the model's piece count) the pieces that the line from
    /// `from` to `to` passes through.
    void CrossedPieces(Vec3 from, Vec3 to, std::vector<bool>& crossed) const;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    std::string modelName_;
    std::string materialName_ = "Default";
    float arc1_ = 0;
    float arc2_ = 0;
    mutable const Model* model_ = nullptr;
    mutable bool looked_ = false;
    mutable std::vector<Transform*> partTransforms_;
    mutable std::vector<Ref<Transform>> partRefs_;
    // The world box as last worked out, and what it was worked out from: the parts' transform and mesh versions
    // only ever rise, so their sum moves whenever one does.
    mutable Bounds worldBounds_;
    mutable const Model* boundsModel_ = nullptr;
    mutable const Transform* boundsFirstPart_ = nullptr;
    mutable std::size_t boundsParts_ = 0;
    mutable std::uint64_t boundsVersions_ = 0;
    /// How far the last box reached from this renderer's own place, in its own units; below 0 while unknown.
    mutable float boundsReach_ = -1;
    /// The own transform's version when that reach was taken: unmoved since, the kept box answers as well.
    mutable std::uint64_t reachVersion_ = 0;

    // The last few lines asked about and their answers, kept while the model and its parts stay as they were:
    // a camera looking at still scenery asks the same ones frame after frame.
    struct LineAnswer {
        Vec3 from{0};
        Vec3 to{0};
        const Model* model = nullptr;
        std::uint64_t versions = 0;
        bool byPiece = false;
        bool crosses = false;
        std::vector<bool> pieces;
    };
    /// The sum of the parts' transform and mesh versions.
    std::uint64_t PartVersions() const;
    /// The kept answer for this line, or null.
    LineAnswer* KeptAnswer(Vec3 from, Vec3 to, bool byPiece, std::uint64_t versions) const;
    LineAnswer& NewAnswer(Vec3 from, Vec3 to, bool byPiece, std::uint64_t versions) const;
    bool CrossesNow(Vec3 from, Vec3 to) const;
    void CrossedPiecesNow(Vec3 from, Vec3 to, std::vector<bool>& crossed) const;
    mutable std::array<LineAnswer, 4> lineAnswers_;
    mutable std::size_t nextLineAnswer_ = 0;
};

} // namespace engine
