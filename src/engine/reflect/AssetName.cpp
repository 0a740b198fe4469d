/*
 * Maps each asset kind to the function that tells whether a name exists; content fields ask it
 * through Known as they are read.
 */
#include "engine/reflect/AssetName.h"

#include "engine/base/OrderedMap.h"

namespace engine {
namespace {

struct State {
    OrderedMap<std::string, AssetKinds::Exists> kinds;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

} // namespace

void AssetKinds::Register(std::string_view kind, Exists exists) { S().kinds[std::string(kind)] = exists; }

bool AssetKinds::Known(std::string_view kind, std::string_view name) {
    const Exists* exists = S().kinds.Find(std::string(kind));
    // A kind registered with a null function passes every name, just as an unregistered one does.
    return !exists || !*exists || (*exists)(name);
}

bool AssetKinds::IsRegistered(std::string_view kind) { return S().kinds.Find(std::string(kind)) != nullptr; }

} // namespace engine
