// What a camera sees, shown in the interface: a 3D model turning inside a window, say.
#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Camera;
template <class T>
class Type;

/// Gives its camera an image of `resolution` pixels the first time it is drawn, and draws that image in its
/// rectangle. Nothing is drawn while the camera is off or missing.
class CameraImage final : public Graphic {
public:
    static void Describe(Type<CameraImage>& type);

    /// Content may name it; code may hand it over later.
    Ref<Camera> camera;
    IVec2 resolution{512, 512};

    void Draw(const UiElement& element) override;
};

} // namespace engine
