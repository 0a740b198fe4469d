#include "Probes.h"

#include <fmt/format.h>

#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace playtest {
namespace {

constexpr engine::IVec2 kPictureSize{540, 960};
bool pictures = false;

engine::Object* FindObject(const std::string& path) {
    std::vector<engine::Scene*> scenes = engine::Scenes::Loaded();
    scenes.push_back(&engine::Scenes::Lasting());
    for (engine::Scene* scene : scenes)
        if (engine::Object* found = scene->Find(path)) return found;
    return engine::Object::FindByName(path);
}

void PrintTree(const engine::Object& object, int depth, std::string& out) {
    out += fmt::format("{:{}}{}{}", "", depth * 2, object.Name(), object.ActiveSelf() ? "" : " (inactive)");
    std::string types;
    for (const auto& component : object.Components()) {
        if (component.get() == &object.GetTransform()) continue;
        types += (types.empty() ? "" : ", ") + component->TypeName();
    }
    if (!types.empty()) out += " [" + types + "]";
    out += "\n";
    for (const engine::Object* child : object.Children()) PrintTree(*child, depth + 1, out);
}

} // namespace

void Probes::Start() {}

void Probes::AfterFrame() {}

bool Probes::TextVisible(const std::string&) { return false; }

std::string Probes::VisibleTexts() { return "(the interface shows no texts yet)"; }

bool Probes::ObjectIs(const std::string& path, const std::string& state) {
    engine::Object* object = FindObject(path);
    if (state == "gone") return !object;
    if (!object) return false;
    if (state == "exists") return true;
    if (state == "inactive") return !object->ActiveInHierarchy();
    return object->ActiveInHierarchy();
}

bool Probes::SavedValueHas(const std::string& key, const std::string& contains) {
    const auto text = engine::Files::Read(engine::Files::DataFolder() / "QVDSave.json");
    if (!text) return false;
    const std::size_t at = text->find("\"" + key + "\"");
    if (at == std::string::npos) return false;
    return contains.empty() || text->find(contains, at) != std::string::npos;
}

std::optional<engine::Vec2> Probes::TapPoint(const std::string& name, std::string& why) {
    why = fmt::format("nothing called \"{}\" can be touched", name);
    return std::nullopt;
}

engine::IVec2 Probes::ScreenSize() { return engine::Draw2D::ScreenSize(); }

bool Probes::Capture(const std::filesystem::path& path, std::string& why) {
    // The picture context is made at the first shot, so scripts without pictures never draw.
    if (!pictures) {
        if (!engine::Application::StartHeadless(kPictureSize)) {
            why = "no off-screen drawing context could be made";
            return false;
        }
        pictures = true;
    }
    if (engine::Renderer::Capture(path)) return true;
    why = "the picture could not be drawn or written";
    return false;
}

std::string Probes::SceneTree() {
    std::string out;
    std::vector<engine::Scene*> scenes = engine::Scenes::Loaded();
    scenes.push_back(&engine::Scenes::Lasting());
    for (engine::Scene* scene : scenes) {
        out += "scene " + scene->Name() + "\n";
        for (const engine::Object* root : scene->Roots()) PrintTree(*root, 1, out);
    }
    return out;
}

std::string Probes::StockText() { return "(no stock yet)"; }

bool Probes::HasSetUp(const std::string&) { return false; }

bool Probes::RunSetUp(const std::vector<std::string>& words, std::string& error) {
    error = "unknown set-up command " + words.front();
    return false;
}

} // namespace playtest
