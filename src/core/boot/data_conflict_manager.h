// The scene "DataCon": the server's record and the device's side by side, of which the player keeps one.
// Offline, or when only the device has any currency, it keeps the device's unseen.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

class DataConflictCharacterPanel;
class DataConflictComparisonPanel;
struct PlayerData;

class DataConflictManager : public Component {
public:
    Ref<Object> canvas;  // scaled to 0 while hidden
    Ref<DataConflictComparisonPanel> apiPanel, localPanel;
    std::vector<Sprite> characterIcon;
    Ref<DataConflictCharacterPanel> characterPanel;

    void ChooseLocal();
    void ChooseAPI();

    DESCRIBE(DataConflictManager, Component, FIELDS(canvas, apiPanel, localPanel, characterIcon, characterPanel),
             ACTIONS(ChooseLocal, ChooseAPI))

private:
    void OnStart() override;
    void SetUpSide(DataConflictComparisonPanel& side, const PlayerData& record, int lastStage) const;
    std::vector<Ref<Object>> CreateCharacterCells(const PlayerData& record) const;
};
