#include "Probes.h"

#include <algorithm>

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/Navigation.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "game/base/stock/Stock.h"
#include "game/core/boot/LevelLoader.h"
#include "game/core/boot/LevelsManager.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/StaticIds.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/devtools/TestManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/joystick/Joystick.h"
#include "game/quests/story/IntroComponent.h"
#include "game/travel/TravelManager.h"
#include "game/ui/resources/WindowConfirm.h"
#include "game/ui/windows/WindowManager.h"
#include "game/units/battle/BattleUnitBase.h"
#include "game/units/movement/MoveBase.h"

namespace playtest {
namespace {

engine::IVec2 pictureSize{540, 960};
bool pictures = false;

// Every object whose own name and its parents' names end in the path's words: a path can name several objects
// (markers, pooled pieces), and "active" holds when any of them is.
void CollectMatches(engine::Object& object, const std::vector<std::string>& words, std::vector<engine::Object*>& out) {
    const engine::Object* at = &object;
    bool matches = true;
    for (std::size_t i = words.size(); i-- > 0; at = at->Parent()) {
        if (!at || at->Name() != words[i]) {
            matches = false;
            break;
        }
    }
    if (matches) out.push_back(&object);
    for (engine::Object* child : object.Children()) CollectMatches(*child, words, out);
}

std::vector<engine::Object*> FindAllObjects(const std::string& path) {
    std::vector<std::string> words;
    for (std::size_t start = 0;;) {
        const std::size_t slash = path.find('/', start);
        words.push_back(path.substr(start, slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    std::vector<engine::Object*> found;
    std::vector<engine::Scene*> scenes = engine::Scenes::Loaded();
    scenes.push_back(&engine::Scenes::Lasting());
    for (engine::Scene* scene : scenes)
        for (engine::Object* root : scene->Roots()) CollectMatches(*root, words, found);
    return found;
}

// A path read from a scene's root first, then a name anywhere; failing both, the first object whose own and its
// parents' names end in the path's words, for a root taken under another meanwhile (aboard, the hero rides under
// the train, and "Player/Forms/..." is still his).
engine::Object* FindObject(const std::string& path) {
    std::vector<engine::Scene*> scenes = engine::Scenes::Loaded();
    scenes.push_back(&engine::Scenes::Lasting());
    for (engine::Scene* scene : scenes)
        if (engine::Object* found = scene->Find(path)) return found;
    if (engine::Object* named = engine::Object::FindByName(path)) return named;
    if (path.find('/') == std::string::npos) return nullptr;
    for (engine::Object* object : FindAllObjects(path))
        if (!object->IsDestroying()) return object;
    return nullptr;
}

engine::Vec2 Centre(const engine::PixelRect& rect) { return (rect.min + rect.max) * 0.5f; }

// An exact match first, so "Play" is not found inside "Playground"; then any text that holds it.
std::optional<engine::Ui::VisibleText> FindText(const std::string& text) {
    const std::vector<engine::Ui::VisibleText> shown = engine::Ui::VisibleTexts();
    for (const auto& candidate : shown)
        if (candidate.text == text) return candidate;
    for (const auto& candidate : shown)
        if (candidate.text.find(text) != std::string::npos) return candidate;
    return std::nullopt;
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

void Probes::Start(engine::IVec2 windowSize) {
    pictureSize = windowSize;
    engine::Draw2D::SetScreenSize(windowSize);
}

void Probes::AfterFrame() {}

bool Probes::TextVisible(const std::string& text) { return FindText(text).has_value(); }

std::string Probes::VisibleTexts() {
    std::string out;
    for (const engine::Ui::VisibleText& shown : engine::Ui::VisibleTexts())
        out += fmt::format("\"{}\" at {:.0f},{:.0f}\n", shown.text, (shown.rect.min.x + shown.rect.max.x) / 2,
                           (shown.rect.min.y + shown.rect.max.y) / 2);
    return out.empty() ? "(no texts on screen)" : out;
}

bool Probes::ObjectIs(const std::string& path, const std::string& state) {
    engine::Object* object = FindObject(path);
    if (state == "gone") return !object;
    if (!object) return false;
    if (state == "exists") return true;
    const std::vector<engine::Object*> all = FindAllObjects(path);
    const bool wantActive = state != "inactive";
    if (all.empty()) return object->ActiveInHierarchy() == wantActive;
    // Active when any object of that path is; inactive when none is.
    const bool anyActive =
        std::any_of(all.begin(), all.end(), [](engine::Object* o) { return o->ActiveInHierarchy(); });
    return anyActive == wantActive;
}

bool Probes::AnimatorIn(const std::string& path, const std::string& stateName) {
    engine::Object* object = FindObject(path);
    if (!object) return false;
    const engine::Animator* animator = object->GetInChildren<engine::Animator>();
    return animator && animator->IsInState(stateName);
}

std::optional<bool> Probes::Drawn(const std::string& path) {
    engine::Object* object = FindObject(path);
    if (!object) return std::nullopt;
    if (!object->ActiveInHierarchy()) return false;
    for (const engine::MeshRenderer* renderer : object->GetAllInChildren<engine::MeshRenderer>(false))
        if (renderer->Enabled()) return true;
    return false;
}

std::optional<bool> Probes::Emitting(const std::string& path) {
    engine::Object* object = FindObject(path);
    if (!object) return std::nullopt;
    if (!object->ActiveInHierarchy()) return false;
    for (const engine::ParticleSystem* system : object->GetAllInChildren<engine::ParticleSystem>(false))
        if (system->IsPlaying() || system->ParticleCount() > 0) return true;
    return false;
}

std::optional<float> Probes::Fill(const std::string& path) {
    engine::Object* object = FindObject(path);
    if (!object) return std::nullopt;
    if (const engine::Image* image = object->Get<engine::Image>()) return image->fillAmount;
    return object->GetTransform().LocalScale().x;
}

std::optional<float> Probes::Alpha(const std::string& path) {
    engine::Object* object = FindObject(path);
    if (!object) return std::nullopt;
    float alpha = 1;
    for (const engine::Object* at = object; at; at = at->Parent()) {
        const engine::CanvasGroup* group = at->Get<engine::CanvasGroup>();
        if (!group) continue;
        alpha *= group->alpha;
        if (group->ignoreParentGroups) break;
    }
    return alpha;
}

std::optional<float> Probes::Scale(const std::string& path) {
    engine::Object* object = FindObject(path);
    if (!object) return std::nullopt;
    return object->GetTransform().LocalScale().x;
}

std::optional<bool> Probes::Moving(const std::string& path) {
    engine::Object* object = FindObject(path);
    const game::MoveBase* mover = object ? object->GetInChildren<game::MoveBase>() : nullptr;
    if (!mover) return std::nullopt;
    return mover->IsMoveNow();
}

bool Probes::ObjectReads(const std::string& path, const std::string& text) {
    if (const engine::Object* object = FindObject(path)) {
        for (const engine::Ui::VisibleText& shown : engine::Ui::VisibleTexts()) {
            if (shown.text != text) continue;
            for (const engine::Object* at = shown.object; at; at = at->Parent())
                if (at == object) return true;
        }
    }
    // A label standing in the world (a price, a "+1" over a pickup) reads it while it is drawn and not faded out;
    // pooled labels share a name, so every object on the path is looked at.
    for (const engine::Object* object : FindAllObjects(path)) {
        if (!object->ActiveInHierarchy()) continue;
        for (const engine::WorldText* label : object->GetAllInChildren<engine::WorldText>())
            if (label->Enabled() && label->text == text && label->color.a > 0) return true;
    }
    return false;
}

std::optional<engine::Quat> Probes::Rotation(const std::string& path) {
    engine::Object* object = FindObject(path);
    if (!object) return std::nullopt;
    return object->GetTransform().Rotation();
}

bool Probes::SoundPlaying(const std::string& clip) {
    for (const engine::AudioSource* source : engine::FindAll<engine::AudioSource>())
        if (source->clip.Name() == clip && source->IsPlaying()) return true;
    return false;
}

bool Probes::SavedValueHas(const std::string& key, const std::string& contains) {
    const auto text = engine::Files::Read(engine::Files::DataFolder() / "QVDSave.json");
    if (!text) return false;
    const std::size_t at = text->find("\"" + key + "\"");
    if (at == std::string::npos) return false;
    return contains.empty() || text->find(contains, at) != std::string::npos;
}

std::optional<engine::Vec2> Probes::TapPoint(const std::string& name, std::string& why) {
    // The finger goes where a player would put it; whatever lies on top there takes the touch.
    if (const auto shown = FindText(name)) return Centre(shown->rect);
    engine::Object* object = FindObject(name);
    if (!object || !object->ActiveInHierarchy()) {
        why = fmt::format("nothing called \"{}\" is on screen", name);
        return std::nullopt;
    }
    if (auto* rect = object->Get<engine::RectTransform>()) return Centre(rect->ScreenRect());
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        why = "no camera shows the world";
        return std::nullopt;
    }
    const engine::Vec3 point = camera->WorldToScreenPoint(object->GetTransform().Position());
    const engine::IVec2 screen = ScreenSize();
    if (point.z <= 0 || point.x < 0 || point.y < 0 || point.x > float(screen.x) || point.y > float(screen.y)) {
        why = fmt::format("\"{}\" is off screen", name);
        return std::nullopt;
    }
    return engine::Vec2(point.x, point.y);
}

engine::IVec2 Probes::ScreenSize() { return engine::Draw2D::ScreenSize(); }

std::optional<float> Probes::StickReach() {
    const game::Joystick* stick = engine::FindAny<game::Joystick>();
    if (!stick || !stick->background) return std::nullopt;
    const float reach =
        (stick->background->ScreenRect().max.x - stick->background->ScreenRect().min.x) * 0.5f * stick->handleRange;
    if (reach <= 0) return std::nullopt;
    return reach;
}

bool Probes::Capture(const std::filesystem::path& path, std::string& why) {
    // The picture context is made at the first shot, so scripts without pictures never draw.
    if (!pictures) {
        if (!engine::Application::StartHeadless(pictureSize)) {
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

std::string Probes::StockText() {
    std::string out;
    if (const auto resources = game::EntitiesDataManager::GetEntitiesByType(game::EntityType::Resource))
        for (const game::EntityData* entity : *resources)
            if (const int count = game::Stock::GetCount(entity->Id); count != 0)
                out += fmt::format("{} {}: {}\n", entity->Id, entity->ItemNameShort, count);
    return out.empty() ? "(the stock is empty)" : out;
}

int Probes::StockCount(int resource) { return game::Stock::GetCount(resource); }

engine::Object* Probes::Hero() {
    game::PlayerBackPack* hero = game::PlayerBackPack::GetPlayerBackPack();
    return hero ? &hero->GetObject() : nullptr;
}

engine::Object* Probes::Find(const std::string& path) { return FindObject(path); }

void Probes::KeepSetUps() {
    if (const char* skip = std::getenv(kSkipIntroVariable); skip && std::string_view(skip) == "1")
        game::IntroComponent::IgnoreIntro = true;
}

bool Probes::HasSetUp(const std::string& verb) {
    return verb == "load" || verb == "grant" || verb == "teleport" || verb == "spawn" || verb == "developer" ||
           verb == "open" || verb == "skip" || verb == "test";
}

bool Probes::RunSetUp(const std::vector<std::string>& words, std::string& error) {
    // "load scene NAME": puts a scene in place of everything but what lasts, as no player could.
    if (words.front() == "load" && words.size() == 3 && words[1] == "scene") {
        engine::Scenes::Load(words[2], engine::LoadMode::Single);
        return true;
    }
    // "load station N": the train's station N in place of the one loaded, the hero staying where he stands. Past
    // the last station the line comes round again, so N is the level counter and may be any level up to a few
    // rounds on.
    if (words.front() == "load" && words.size() == 3 && words[1] == "station") {
        constexpr int kMostLevel = 99;
        int level = -1;
        const auto [end, failed] = std::from_chars(words[2].data(), words[2].data() + words[2].size(), level);
        if (failed != std::errc{} || end != words[2].data() + words[2].size() || level < 0 || level > kMostLevel) {
            error = "no station " + words[2];
            return false;
        }
        game::LevelsManager::SetLevel(level);
        // From a world without stations (a restart may wake him on the island) he sails back to the stations'
        // world, which opens on the station just set.
        const game::WorldName world = game::TravelManager::GetCurrentWorld();
        if (game::TravelManager::HasStations(world)) {
            game::LevelLoader::LoadLevel();
            return true;
        }
        for (const game::WorldName other : game::TravelManager::WorldNames())
            if (game::TravelManager::HasStations(other)) {
                game::TravelManager::TravelStart(other);
                return true;
            }
        error = "no world has stations";
        return false;
    }
    // "developer on|off": binds or unbinds the developer stand-ins (ads, purchases, keys) from the next frame on;
    // a restart keeps the choice.
    if (words.front() == "developer" && words.size() == 2 && (words[1] == "on" || words[1] == "off")) {
        ::setenv("DUSKHOLD_DEVELOPER", words[1] == "on" ? "1" : "0", 1);
        return true;
    }
    // "test start NAME": the developer switch on and the tester's data set NAME chosen, with the stored save
    // version made stale, so that the next restart is a first launch after a save-version wipe and begins at
    // that test position.
    if (words.front() == "test" && words.size() == 3 && words[1] == "start") {
        ::setenv("DUSKHOLD_DEVELOPER", "1", 1);
        ::setenv(game::TestManager::kDataSetVariable, words[2].c_str(), 1);
        game::SaveLoadDataManager::SaveValue("SaveVersion", 0);
        game::SaveLoadDataManager::SaveAll(true);
        return true;
    }
    // "skip intro": a first launch starts at play, as the test start state does; the intro counts as seen.
    if (words.front() == "skip" && words.size() == 2 && words[1] == "intro") {
        game::IntroComponent::IgnoreIntro = true;
        // A restart keeps it, as it keeps the developer switch.
        ::setenv(kSkipIntroVariable, "1", 1);
        return true;
    }
    // "open confirm": the confirm dialog with a sample question, reward and price, as a purchase would ask it.
    if (words.front() == "open" && words.size() == 2 && words[1] == "confirm") {
        game::WindowConfirm* confirm = game::WindowConfirm::Instance();
        if (!confirm) {
            error = "the interface has no confirm dialog";
            return false;
        }
        engine::OrderedMap<int, int> rewards;
        rewards.InsertOrAssign(game::StaticIds::Wood, 20);
        confirm->ShowWindowConfirm({}, {}, "Trade gold for a stack of logs?", rewards, game::StaticIds::Gold, 150);
        return true;
    }
    // "open window TYPE": opens a window by its type number, for windows no tap reaches yet.
    if (words.front() == "open" && words.size() == 3 && words[1] == "window") {
        const int type = std::atoi(words[2].c_str());
        if (type <= 0) {
            error = "open window takes a window type number above 0";
            return false;
        }
        game::WindowManager::OpenWindow(static_cast<game::WindowType>(type));
        return true;
    }
    // "grant RESOURCE COUNT": resources from nowhere, for scripts that test something beyond them.
    if (words.front() == "grant" && words.size() == 3) {
        const int resource = std::atoi(words[1].c_str());
        const int count = std::atoi(words[2].c_str());
        if (resource <= 0 || count <= 0) {
            error = "grant takes a resource id and a count above 0";
            return false;
        }
        game::Stock::Add(resource, count);
        return true;
    }
    // "teleport PLACE": puts the hero on the mesh beside an object.
    if (words.front() == "teleport" && words.size() == 2) {
        engine::Object* hero = Hero();
        engine::Object* target = FindObject(words[1]);
        if (!hero || !target) {
            error = hero ? "no object called " + words[1] : "there is no hero";
            return false;
        }
        const engine::Vec3 at = target->GetTransform().Position();
        const auto onMesh = engine::Navigation::SamplePosition(at, 3.0f);
        hero->GetTransform().SetPosition(onMesh ? *onMesh : at);
        return true;
    }
    // "spawn TEMPLATE X Z": a template placed X right and Z ahead of the hero, in world metres, as no player could.
    if (words.front() == "spawn" && words.size() == 4) {
        engine::Object* hero = Hero();
        if (!hero) {
            error = "there is no hero";
            return false;
        }
        const engine::Vec3 offset(std::strtof(words[2].c_str(), nullptr), 0, std::strtof(words[3].c_str(), nullptr));
        const engine::Vec3 at = hero->GetTransform().Position() + offset;
        const auto onMesh = engine::Navigation::SamplePosition(at, 3.0f);
        engine::Object& placed =
            engine::Templates::Instantiate(words[1], onMesh ? *onMesh : at, engine::Quat(1, 0, 0, 0));
        // A fighter is woken as a spawn zone wakes its own: without it, it would stand and never look for a foe.
        if (auto* unit = placed.Get<game::BattleUnitBase>()) unit->SetState(game::BattleUnitState::Idle);
        return true;
    }
    error = "expected \"load scene NAME\", \"load station N\", \"grant RESOURCE COUNT\", \"teleport PLACE\", \"spawn "
            "TEMPLATE X Z\" or "
            "\"skip intro\"";
    return false;
}

} // namespace playtest
