/*
 * Carries out developer key presses in the gameplay windows by calling the stock and the spell
 * manager directly, and keeps no state. The per-frame method asks for developer mode once and then
 * looks at the keys. The three actions behind the keys do not ask again, so a new caller has to do
 * so first.
 */
#include "game/devtools/DevKeys.h"

#include <vector>

#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "game/base/stock/Stock.h"
#include "game/core/data/SpellRunesDataManager.h"
#include "game/core/data/StaticIds.h"
#include "game/progression/spells/PlayerSpellManager.h"

namespace game {

bool DevKeys::ForceUpgrade() { return engine::Device::DeveloperMode() && engine::Input::KeyHeld("Left Shift"); }

void DevKeys::SpellCraftWindowFrame() {
    if (!engine::Device::DeveloperMode()) return;
    if (engine::Input::KeyReleasedThisFrame("F")) LearnAllSpells();
    if (engine::Input::KeyReleasedThisFrame("D")) AddCraftResources();
    if (engine::Input::KeyReleasedThisFrame("F10")) ResetRunes();
}

void DevKeys::LearnAllSpells() {
    // Copied first: learning a spell may touch the table's listeners.
    std::vector<CacheCombinationSpellData> recipes;
    for (const auto& [key, recipe] : PlayerSpellManager::GetCacheCombinations()) recipes.push_back(recipe);
    for (const CacheCombinationSpellData& recipe : recipes) {
        PlayerSpellManager::StartCraftNewSpell(recipe.RuneIds);
        PlayerSpellManager::CraftNewSpell(recipe.SpellId);
    }
}

void DevKeys::AddCraftResources() {
    Stock::Add(StaticIds::CraftScroll, kCraftGift, GameAnalResType::None);
    Stock::Add(kCraftExtraResource, kCraftGift, GameAnalResType::None);
    for (int rune : PlayerSpellManager::Data().Runes) Stock::Add(rune, kCraftGift, GameAnalResType::None);
}

void DevKeys::ResetRunes() {
    for (int rune : PlayerSpellManager::Data().Runes) {
        // A rune the stock does not contain is skipped, so none is created for it.
        if (rune == kKeptRune || !Stock::Contains(rune)) continue;
        // Brings the count to one from either side: 7 loses 6, 0 gains 1, and 1 meets neither
        // test.
        const int count = Stock::GetCount(rune);
        if (count > 1) Stock::Take(rune, count - 1, GameAnalResType::None);
        if (count < 1) Stock::Add(rune, 1 - count, GameAnalResType::None);
    }
    // Stands outside the loop, so each call adds one more.
    Stock::Add(kLifeRune, 1, GameAnalResType::None);
}

} // namespace game
