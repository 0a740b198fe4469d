/*
 * Gathers the entries that linked files place in a linker section, walking from the section's
 * start symbol to its stop symbol, and returns the pointers ordered by name.
 */
#include "engine/reflect/ContentChecks.h"

#include <algorithm>
#include <cstring>

extern "C" {
// Bounds of the section that ENGINE_CONTENT_CHECK and ENGINE_CONTENT_LIST fill; the linker provides them.
extern const engine::ContentCheckEntry* const __start_engine_checks[] __attribute__((weak));
extern const engine::ContentCheckEntry* const __stop_engine_checks[] __attribute__((weak));
}

namespace engine {

std::vector<const ContentCheckEntry*> ContentChecks::All() {
    std::vector<const ContentCheckEntry*> entries;
    // The bounds are weak symbols, so when no linked file contributes an entry they are null and
    // the result is empty.
    if (!__start_engine_checks) return entries;
    for (const ContentCheckEntry* const* at = __start_engine_checks; at != __stop_engine_checks; ++at)
        entries.push_back(*at);
    std::stable_sort(entries.begin(), entries.end(), [](const ContentCheckEntry* a, const ContentCheckEntry* b) {
        return std::strcmp(a->name, b->name) < 0;
    });
    return entries;
}

} // namespace engine
