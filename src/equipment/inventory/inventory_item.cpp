#include "equipment/inventory/inventory_item.h"

#include "engine/base/log.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

REGISTER(InventoryItem)

void InventoryItem::SetCurrentValue() { NotBuiltYet("InventoryItem::SetCurrentValue"); }
