// Checks and value lists that the game adds to content-check. Entries are constants in a linker section, as
// type registrations are, so adding one costs nothing before main and needs no call from anywhere.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Type.h"

namespace engine {

/// What an entry does: a check reports problems it finds; a list prints lines for `content-check --lists`.
struct ContentCheckEntry {
    const char* name;
    void (*check)(std::vector<ContentError>& errors);
    void (*list)(std::vector<std::string>& lines);
};

/// The entries of every linked file, sorted by name so that the tool's output is stable.
class ContentChecks {
public:
    static std::vector<const ContentCheckEntry*> All();
};

} // namespace engine

#define ENGINE_CONTENT_ENTRY(NAME, CHECK, LIST)                                                                        \
    static constexpr ::engine::ContentCheckEntry ENGINE_CONCAT(engineCheckEntry_, __LINE__){NAME, CHECK, LIST};        \
    [[gnu::used, gnu::retain, gnu::section("engine_checks")]] static const ::engine::ContentCheckEntry* const          \
    ENGINE_CONCAT(engineCheckPointer_, __LINE__) = &ENGINE_CONCAT(engineCheckEntry_, __LINE__)

/// Adds a check to content-check: void Check(std::vector<engine::ContentError>& errors).
#define ENGINE_CONTENT_CHECK(NAME, FUNCTION) ENGINE_CONTENT_ENTRY(NAME, FUNCTION, nullptr)
/// Adds a value list to content-check --lists: void List(std::vector<std::string>& lines).
#define ENGINE_CONTENT_LIST(NAME, FUNCTION) ENGINE_CONTENT_ENTRY(NAME, nullptr, FUNCTION)
