// The ways in which a change may speed up and slow down.
#pragma once

#include "engine/data/enum.h"

// Step holds the first value and jumps at the end. The flashes are a single one, which is the same curve as Quad.
ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InBack,
     OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce, InFlash, OutFlash,
     InOutFlash)

// How far the change has come at a time from 0 to 1. Exactly 0 and 1 at the ends; Back and Elastic overshoot between.
float Eased(Ease ease, float time);
