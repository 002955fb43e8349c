/*
 * Chooses server addresses from the live Config component, falling back to those of
 * ServerAddresses. The choice is made at each call, so a changed isLive or address shows in the
 * next one.
 */
#include "core/net/config.h"

#include "engine/platform/server_addresses.h"

REGISTER(Config)

namespace {

using Address = std::string Config::*;

std::string Choose(Address development, Address live, const std::string& fallback) {
    // Without a Config in the scene the fallback still gives a usable answer.
    if (!Config::instance) return fallback;
    const Config& config = *Config::instance;
    const std::string& authored = config.*(config.isLive ? live : development);
    return authored.empty() ? fallback : authored;
}

}  // namespace

void Config::OnCreate() {
    if (instance.IsAlive()) {
        object->Destroy();
        return;
    }
    instance = this;
}

std::string Config::URL() { return Choose(&Config::URL_DEV, &Config::URL_LIVE, ServerAddresses::Current().api); }

std::string Config::WWW_URL() {
    return Choose(&Config::NEWS_MAIL_DEV, &Config::NEWS_MAIL_LIVE, ServerAddresses::Current().www);
}

std::string Config::BACKADMIN() {
    return Choose(&Config::BACKADMIN_API_DEV, &Config::BACKADMIN_API_LIVE, ServerAddresses::Current().admin);
}

std::string Config::SERVER_TIME_URL() {
    // The live member is passed for both cases, so isLive makes no difference here.
    return Choose(&Config::SERVER_TIME_URL_LIVE, &Config::SERVER_TIME_URL_LIVE, ServerAddresses::Current().time);
}
