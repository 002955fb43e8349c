/*
 * Prefixes the base address to a page; an empty one stays empty, which OpenWebView checks for.
 */
#include "menu/web/web_address.h"

#include "core/net/config.h"
#include "engine/platform/web_page.h"

std::string PageAddress(const std::string& page) {
    if (page.empty() || IsWebAddress(page)) return page;
    return Config::WWW_URL() + page;
}
