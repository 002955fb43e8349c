// The player's record as the server sends and takes it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/record/player_data.h"
#include "engine/net/web_request.h"

// A login's reply: the server's copy of the record, and three texts that the game keeps but does not use.
struct PlayerInfoJsonResponse : PlayerData {
    std::string block, status, stage_lvl;

    // Nothing when a member is missing or no text, a number does not parse, or there is no player id.
    static std::optional<PlayerInfoJsonResponse> Parse(std::string_view text);
    // Every text empty and every number 0, as before any login.
    static PlayerInfoJsonResponse Blank();
};

class RecordWire {
public:
    static std::string Signature(const PlayerData& record, std::string_view signedValues = "");
    static WebRequest SaveRequest(const PlayerData& record);
    // The hash of what the server keeps of the record, the same for the copy posted and the copy a login returns.
    static std::string Fingerprint(const PlayerData& record);
    // The developer's reset has an order of its own, and leaves out the tutorial and the costumes.
    static WebRequest ResetRequest(const PlayerData& record);
};
