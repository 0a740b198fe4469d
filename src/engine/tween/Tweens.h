// Everything the game needs to start and stop tweens.
#pragma once

#include "engine/tween/PathTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shake.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Values.h"
