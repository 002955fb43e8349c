// The base addresses of the game's servers. Senders append their paths as written, doubled slashes and all.
#pragma once

#include <string>

#include "engine/scene/object.h"

class Config : public Component {
public:
    static inline Ref<Config> instance;

    // The "gid" of every request.
    static constexpr const char* kGameId = "4";

    bool isLive = true;
    // An address left empty is that of the server which the application was started with.
    std::string URL_DEV, URL_LIVE;
    std::string NEWS_MAIL_DEV, NEWS_MAIL_LIVE;
    std::string SERVER_TIME_URL_DEV, SERVER_TIME_URL_LIVE;
    std::string BACKADMIN_API_DEV, BACKADMIN_API_LIVE;

    // The game's API, its web pages and its back office. Each ends in "/".
    static std::string URL();
    static std::string WWW_URL();
    static std::string BACKADMIN();
    // A whole address, and always the live one.
    static std::string SERVER_TIME_URL();

    DESCRIBE(Config, Component,
             FIELDS(isLive, URL_DEV, URL_LIVE, NEWS_MAIL_DEV, NEWS_MAIL_LIVE, SERVER_TIME_URL_DEV, SERVER_TIME_URL_LIVE,
                    BACKADMIN_API_DEV, BACKADMIN_API_LIVE))

private:
    void OnCreate() override;
};
