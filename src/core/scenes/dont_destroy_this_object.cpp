/*
 * The first instance sets a shared flag and is kept; a later one finds the flag set and destroys
 * its whole object.
 */
#include "core/scenes/dont_destroy_this_object.h"

REGISTER(DontDestroyThisObject)

void DontDestroyThisObject::OnCreate() {
    if (created) {
        object->Destroy();
        return;
    }
    created = true;
    object->KeepAcrossScenes();
}
