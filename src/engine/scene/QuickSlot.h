// The components that the interface looks up on every element every frame, kept at hand by their object.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

/// One slot an object fills with its first component of that kind; `Object::Get` reads it instead of searching.
enum class QuickSlot : std::uint8_t {
    RectTransform,
    Canvas,
    CanvasGroup,
    Mask,
    LayoutGroup,
    FitToContent,
    SafeArea,
    IgnoreLayout,
    Graphic,
    Text,
    Count
};

constexpr std::size_t kQuickSlotCount = static_cast<std::size_t>(QuickSlot::Count);

constexpr std::uint32_t QuickSlotBit(QuickSlot slot) { return 1u << static_cast<unsigned>(slot); }

} // namespace engine

/// Inside a component class: it fills the slot of its own name, and whatever slots `Base` fills. Only `Get<Type>`
/// itself reads the slot; a type derived from it is still searched for.
#define ENGINE_QUICK_SLOT(Type, Base)                                                                                  \
    using QuickSlotType = Type;                                                                                        \
    static constexpr ::engine::QuickSlot kQuickSlot = ::engine::QuickSlot::Type;                                       \
    std::uint32_t QuickSlots() const override { return ::engine::QuickSlotBit(kQuickSlot) | Base::QuickSlots(); }
