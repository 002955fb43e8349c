// The scene "OpenChest": drops a chest, deals its cards and reveals them. The run's first chest leads to a level-up
// offer instead.
#pragma once

#include <string>

#include "engine/scene/object.h"

struct PickableInfo;

class PanelChestNew : public Component {
public:
    // Starts the panel for a chest of this tier.
    void SetChestType(Shared<PickableInfo> pickableInfo);
    // Each adds a line to the end of the reveal. Coins and food take effect at once.
    void AddItemCoin(Shared<PickableInfo> itemData);
    void AddItemPowerUp(const std::string& name, const std::string& value, int icon);
    void AddItemFood(const std::string& name, const std::string& value, int icon, float heal);

    DESCRIBE(PanelChestNew, Component)
};
