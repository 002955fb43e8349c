// A save kept on the device until the server says that it took it, so that a save lost on the way, a kill before the
// answer or a spoilt answer does not lose what the player bought or claimed. It is kept under one preference, with the
// player it belongs to, and sent again at the next load while the server's copy lacks it.
#pragma once

#include <optional>
#include <string>

#include "core/net/common_web_request.h"
#include "core/record/player_info.h"
#include "engine/storage/json.h"
#include "engine/storage/prefs.h"
#include "engine/storage/records.h"

class UnsentSave {
public:
    // `key` is the preference, `field` the name of the record in it.
    constexpr UnsentSave(const char* key, const char* field) : key(key), field(field) {}

    // Stores the record at once and gives what was stored, for `Settle`.
    template <class Record>
    std::string Keep(const Record& record) const {
        const std::string kept = Json::Object()
                                     .Set("player", PlayerInfo::instance->GetPlayerID())
                                     .Set(field, Records::ToJson(record))
                                     .ToText();
        Prefs::SetString(key, kept);
        Prefs::Save();
        return kept;
    }

    // The record kept for this player; what is kept for nobody or for another player goes.
    template <class Record>
    std::optional<Record> Mine() const {
        const Json kept = Json::Parse(Prefs::GetString(key));
        std::optional<Record> record = Records::FromJson<Record>(kept[field].ToText());
        if (!record || kept["player"].AsString() != PlayerInfo::instance->GetPlayerID()) {
            Drop();
            return std::nullopt;
        }
        return record;
    }

    // Drops what was kept when the server took it, unless a later save has been kept since.
    void Settle(const std::string& kept, const WebReply& reply) const {
        if (CommonWebRequest::Took(reply) && Prefs::GetString(key) == kept) Drop();
    }

    void Drop() const { Prefs::DeleteKey(key); }

private:
    const char* key;
    const char* field;
};
