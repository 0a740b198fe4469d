/*
 * Keeps materials by name in a table made on first use, already holding the four built-in ones.
 * Redefining a name overwrites its boxed material in place, so a reference handed out earlier
 * stays valid and shows the new values.
 */
#include "engine/render/Material.h"

#include <memory>

#include "engine/base/OrderedMap.h"

namespace engine {
namespace {

struct State {
    OrderedMap<std::string, std::unique_ptr<Material>> materials;

    State() {
        Add({"Default", {}, {0, 0, 0, 0}, false, false});
        // Bright enough to see at a glance, weak enough that the model keeps its colours and its shape while lit.
        Add({"Flash", {1, 1, 1, 1}, {1, 0.96f, 0.9f, 0.4f}, false, false});
        Add({"Ghost", {1, 1, 1, 0.45f}, {0, 0, 0, 0}, true, false});
        Add({"Unlit", {}, {0, 0, 0, 0}, false, true});
    }
    void Add(Material material) {
        auto& slot = materials[material.name];
        // An existing box is kept and only its content replaced; a new box would leave earlier
        // references dangling.
        if (slot)
            *slot = std::move(material);
        else
            slot = std::make_unique<Material>(std::move(material));
    }
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

} // namespace

const Material& Materials::Find(std::string_view name) {
    State& s = S();
    if (auto* found = s.materials.Find(std::string(name))) return **found;
    // Always found: the constructor adds it and nothing here removes entries.
    return **s.materials.Find("Default");
}

bool Materials::Exists(std::string_view name) { return S().materials.Find(std::string(name)) != nullptr; }

void Materials::Define(Material material) { S().Add(std::move(material)); }

} // namespace engine
