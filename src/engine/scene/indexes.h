// Keeps what find.h searches up to date. Internal to the scene model.
#pragma once

class Component;
class Object;

class Indexes {
public:
    static void Add(Object& object);
    static void Remove(Object& object);
    static void Add(Component& component);
    static void Remove(Component& component);
};
