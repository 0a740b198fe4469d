#include "game/progression/classes/ClassExperienceShown.h"

#include <algorithm>

#include "game/core/locale/LocalesManager.h"
#include "game/progression/classes/PlayerClassesManager.h"
#include "game/ui/text/TextFormater.h"

namespace game {

ClassExperienceShown ShowClassExperience(int classId) {
    const auto [total, inLevel, span] = PlayerClassesManager::GetExperienceCount(classId);
    (void)total;
    // The last threshold has no level after it, so its span is 0: a count against it would read "39/0".
    if (span <= 0) return {LocalesManager::Locale("Max"), 1.0f, true};
    const float fill = std::clamp(static_cast<float>(inLevel) / static_cast<float>(span), 0.0f, 1.0f);
    return {TextFormater::CountTextToThousand(inLevel) + "/" + TextFormater::CountTextToThousand(span), fill, false};
}

} // namespace game
