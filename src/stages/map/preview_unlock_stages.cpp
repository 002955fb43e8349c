/*
 * Registers the pop-up component, with the full image and label types included.
 */
#include "stages/map/preview_unlock_stages.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"

REGISTER(PreviewUnlockStages)
