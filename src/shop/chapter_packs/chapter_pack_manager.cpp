#include "shop/chapter_packs/chapter_pack_manager.h"

#include "engine/base/log.h"

REGISTER(ChapterPackManager)

void ChapterPackManager::StartLoadChapterPack() { NotBuiltYet("ChapterPackManager::StartLoadChapterPack"); }
