/*
 * Finds a link by moving the screen position into the object's own space, where the text is laid
 * out.
 */
#include "engine/ui/label.h"

#include "engine/scene/object.h"

REGISTER(Label)

std::string Label::LinkAt(Vec2 screenPosition) const {
    return LayoutIn(object->LocalBounds()).LinkAt(object->LocalToWorld().Inverse().Point(screenPosition));
}
