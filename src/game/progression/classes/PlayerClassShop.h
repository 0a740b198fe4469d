// What the class windows ask of the shop: whether it sells a class, the way to it, and the offer of tokens.
#pragma once

namespace game {

/// The shop fills these in when it starts; until then no class is for sale and the shop is not offered.
struct PlayerClassShop {
    /// The shop sells the class on the tab it shows now.
    static inline bool (*isClassSold)(int classId) = nullptr;
    /// Opens the shop where the class is sold.
    static inline void (*openShopForClass)(int classId) = nullptr;
    /// Offers the shop for a price the player cannot pay (a resource and a count).
    static inline void (*offerShopFor)(int resourceId, int count) = nullptr;

    static bool IsClassSold(int classId) { return isClassSold && isClassSold(classId); }
};

} // namespace game
