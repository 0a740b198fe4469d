// Tags that name the game's canvases, so that code finds a canvas by what it is for rather than by its path.
#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The interface canvas that windows and the HUD live in.
class MainCanvas final : public engine::Component {};
/// The canvas of world-side panels drawn over the play field.
class GameCanvas final : public engine::Component {};
/// The canvas drawn by the interface camera.
class CanvasCamera final : public engine::Component {};
/// The topmost canvas: fades, loading and blocking overlays.
class CanvasOverlay final : public engine::Component {};

} // namespace game
