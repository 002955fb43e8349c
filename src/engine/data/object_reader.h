// Builds objects from YAML, without running any of their steps. Internal to the loading of assets.
#pragma once

#include <memory>

#include "engine/data/node.h"
#include "engine/scene/object.h"

void ReadScene(const Node& objects, Object& root);

// The same, a piece at a time, so that a large scene can be read over several frames. Nothing of it runs, and no search
// finds it, until the caller brings the finished tree to life.
class SceneReader {
public:
    SceneReader(const Node& objects, Object& root);
    SceneReader(SceneReader&&) noexcept;
    SceneReader& operator=(SceneReader&&) noexcept;
    ~SceneReader();

    // Builds objects, and once all are built sets their components' fields, each of them taking one from `work` until
    // it is spent. True once the whole scene is read. A fault of the file throws, and leaves the tree half read.
    bool Advance(int& work);

    class Tree;

private:
    std::unique_ptr<Tree> tree;
};

// Built once. `asker` gets the blame when there is no such template.
Object& ReadTemplate(std::string_view name, const Node& asker);
// The same for an object that is written where it is referred to.
Object& ReadDormantObject(const Node& object);
