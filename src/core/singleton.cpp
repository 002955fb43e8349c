/*
 * Makes the holder and marks it to outlive scene changes before Instance adds the component.
 */
#include "core/singleton.h"

Ref<Object> CreateSingletonObject(std::string_view typeName) {
    const Ref<Object> holder = Object::Create(std::string(typeName) + " (Singleton)");
    holder->KeepAcrossScenes();
    return holder;
}
