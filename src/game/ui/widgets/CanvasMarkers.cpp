/*
 * Registers the four memberless marker components with the engine's type reflection.
 */
#include "game/ui/widgets/CanvasMarkers.h"

#include "engine/reflect/Type.h"

namespace game {

ENGINE_REGISTER(MainCanvas);
ENGINE_REGISTER(GameCanvas);
ENGINE_REGISTER(CanvasCamera);
ENGINE_REGISTER(CanvasOverlay);

} // namespace game
