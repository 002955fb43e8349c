// The shop's chapter packs.
#pragma once

#include "engine/scene/object.h"

class ChapterPackManager : public Component {
public:
    void StartLoadChapterPack();

    DESCRIBE(ChapterPackManager, Component)
};
