// The definition files as they were written, read afresh with the place of every entry, for the content checks
// that look across definitions and settings together.
#pragma once

#include <vector>

#include "engine/base/Value.h"
#include "game/core/data/EntityData.h"

namespace game {

/// One definition and the file and line it was written at.
struct AuthoredEntity {
    EntityData entity;
    engine::SourceSpot spot;
    /// The entry as written, for checks that point at a line inside it.
    engine::Value written;
};

/// One settings record and the file and line it was written at.
struct AuthoredSettings {
    engine::Poly<IEManagerData> record;
    engine::SourceSpot spot;
};

struct AuthoredDefinitions {
    std::vector<AuthoredEntity> entities;
    std::vector<AuthoredSettings> settings;

    /// The first settings record of type T, or null.
    template <class T>
    const AuthoredSettings* FindSettings() const {
        for (const AuthoredSettings& entry : settings)
            if (dynamic_cast<const T*>(entry.record.Get())) return &entry;
        return nullptr;
    }
};

/// Every entry under the definitions folder, in file and authored order. Errors in the entries are left to the
/// definitions' own check, and a file that cannot be read is skipped.
AuthoredDefinitions ReadAuthoredDefinitions();

/// The entry's component of type T (or derived from it), or null; works on entries the registry never saw.
template <class T>
const T* FindAuthoredComponent(const EntityData& entity) {
    for (const auto& component : entity.Components)
        if (const auto* found = dynamic_cast<const T*>(component.Get())) return found;
    return nullptr;
}

} // namespace game
