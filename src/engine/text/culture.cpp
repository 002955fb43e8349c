/*
 * Keeps a fixed table of regional formats and one pointer to the row in use for the player. A name
 * is matched by its language alone, and the first row is both the fallback and the initial device
 * culture, so a lookup gives a valid reference for any name. SystemLocale only reads the
 * environment; its result takes effect once it is passed to SetDevice.
 */
#include "engine/text/culture.h"

#include <cstdlib>

namespace {

constexpr Culture kCultures[] = {
    {"en-US", ".", ",", "January,February,March,April,May,June,July,August,September,October,November,December",
     "Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec"},
    {"de-DE", ",", ".", "Januar,Februar,März,April,Mai,Juni,Juli,August,September,Oktober,November,Dezember",
     "Jan,Feb,Mär,Apr,Mai,Jun,Jul,Aug,Sep,Okt,Nov,Dez"},
    {"fr-FR", ",", " ", "janvier,février,mars,avril,mai,juin,juillet,août,septembre,octobre,novembre,décembre",
     "janv.,févr.,mars,avr.,mai,juin,juil.,août,sept.,oct.,nov.,déc."},
    {"id-ID", ",", ".", "Januari,Februari,Maret,April,Mei,Juni,Juli,Agustus,September,Oktober,November,Desember",
     "Jan,Feb,Mar,Apr,Mei,Jun,Jul,Agu,Sep,Okt,Nov,Des"},
};

// A setting of the machine, like its time zone, so it outlives an engine.
const Culture* deviceCulture = &kCultures[0];

}  // namespace

const Culture& Culture::Named(std::string_view name) {
    const std::string_view language = name.substr(0, name.find_first_of("-_."));
    for (const Culture& culture : kCultures) {
        // Letter case counts: "de_AT" fits "de-DE", but "DE" and "deu" fall through to the
        // invariant culture.
        if (culture.name.substr(0, 2) == language) return culture;
    }
    return Invariant();
}

const Culture& Culture::Invariant() { return kCultures[0]; }

const Culture& Culture::Device() { return *deviceCulture; }

void Culture::SetDevice(std::string_view name) { deviceCulture = &Named(name); }

std::string_view Culture::SystemLocale() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* locale = std::getenv(variable);
        // A variable set to nothing counts as unset, so the next one is asked.
        if (locale && *locale) return locale;
    }
    return "";
}
