// A piece of scenery that comes to life when its land opens: a gate swinging, boards falling away.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

/// Bound in content to a tile's OnOpen. Content cannot author an animator switched off, so this switches its
/// animator off when created, which leaves the scenery in its authored pose until the land opens.
class TileOpenAnimation final : public engine::Component {
public:
    static void Describe(engine::Type<TileOpenAnimation>& type);

    /// May be absent, which makes the call do nothing.
    engine::Ref<engine::Animator> animator;

    /// Switches the animator on, which plays its controller from the default state. Calling it again while it
    /// plays does not restart it.
    void StartOpenAnimation();

private:
    void WhenCreated() override;

    bool started = false;
};

} // namespace game
