// The flight of icons that follows every grant of the shop: up from below the screen, a pop, and on into the
// resource's counter, or into the shop's bag when no counter shows that resource.
#pragma once

namespace engine {
class RectTransform;
}

namespace game {

/// Static. Overlapping flights into the bag keep it up until the last icon of the last flight lands.
class ShopPurchaseAnimation {
public:
    static constexpr float kPieceGap = 0.1f;
    static constexpr float kRiseSeconds = 1;
    static constexpr float kPunch = 0.4f;
    static constexpr float kPunchSeconds = 0.2f;
    static constexpr float kArriveSeconds = 0.75f;
    static constexpr float kStartY = -1200;
    static constexpr int kPowerMin = 70;
    static constexpr int kPowerMax = 200;

    /// Flies the icons of `count` of `id`; nothing when neither a counter nor the shop's bag can take them.
    static void Play(int id, int count);
    /// Flights into the bag that have not landed yet.
    static int BagFlights();
    static void ResetForTests();

private:
    static void LaunchPiece(int id, int index, int pieces, bool toBag);
};

} // namespace game
