// Developer keys inside the gameplay windows. Keys reach the game only with the developer switch on, and these
// ask for it once more, so that nothing here can act for a player.
#pragma once

namespace game {

/// Static, stateless.
class DevKeys {
public:
    /// Left Shift held: an upgrade goes through although the stock is short, its price taken down to nothing.
    static bool ForceUpgrade();
    /// The spell bench's keys, each on release: F learns every recipe's spell, D gives five scrolls, five of
    /// resource 406 and five of every rune, F10 brings the runes (but lightning) down to one and adds a life rune.
    static void SpellCraftWindowFrame();

    static void LearnAllSpells();
    static void AddCraftResources();
    static void ResetRunes();

    static constexpr int kCraftExtraResource = 406;
    static constexpr int kKeptRune = 2128;
    static constexpr int kLifeRune = 392;
    static constexpr int kCraftGift = 5;
};

} // namespace game
