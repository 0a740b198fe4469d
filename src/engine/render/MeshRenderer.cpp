#include "engine/render/MeshRenderer.h"

#include "engine/reflect/Type.h"
#include "engine/render/Material.h"
#include "engine/render/Registry.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Part names are looked up below the renderer's object, nearest first, so a rig may nest its joints.
Transform* FindPartTransform(Object& root, const std::string& name) {
    if (name.empty() || name == root.Name()) return &root.GetTransform();
    std::vector<Object*> open{&root};
    for (std::size_t i = 0; i < open.size(); ++i) {
        for (Object* child : open[i]->Children()) {
            if (child->Name() == name) return &child->GetTransform();
            open.push_back(child);
        }
    }
    return &root.GetTransform();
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
    if (name == modelName_) return;
    modelName_ = std::move(name);
    model_ = nullptr;
    looked_ = false;
    partRefs_.clear();
}

void MeshRenderer::SetMaterial(std::string name) { materialName_ = std::move(name); }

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
        looked_ = true;
        model_ = Models::Find(modelName_);
    }
    return model_;
}

const std::vector<Transform*>& MeshRenderer::PartTransforms() const {
    const Model* model = GetModel();
    const std::size_t count = model ? model->parts.size() : 0;
    bool fresh = partRefs_.size() == count;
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

Bounds MeshRenderer::WorldBounds() const {
    Bounds out;
    const Model* model = GetModel();
    if (!model) return out;
    const auto& transforms = PartTransforms();
    for (std::size_t i = 0; i < transforms.size(); ++i) {
        const Bounds part = model->parts[i].mesh.bounds.Transformed(transforms[i]->LocalToWorld());
        if (part.IsEmpty()) continue;
        out.Add(part.min);
        out.Add(part.max);
    }
    return out;
}

void MeshRenderer::WhenEnabled() { Registry<MeshRenderer>::Add(*this); }
void MeshRenderer::WhenDisabled() { Registry<MeshRenderer>::Remove(*this); }

} // namespace engine
