/*
 * Fills the coin and gem labels from the player's currency text, at the start and again whenever
 * UpdateData is called.
 */
#include "stages/courage/ct_header_currency.h"

#include "core/record/player_info.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "engine/ui/label.h"
#include "run/display/short_number.h"

REGISTER(CTHeaderCurrency)

void CTHeaderCurrency::UpdateData() {
    const std::vector<std::string> currency = Split(PlayerInfo::instance->GetCurrency());
    const auto show = [&](const Ref<Label>& label, int index) {
        // A missing label or entry is skipped and keeps its old text; an entry that is no number
        // shows as 0.
        if (label && index < std::ssize(currency)) label->SetText(SetNumber(TryParseInt(currency[index]).value_or(0)));
    };
    show(coinText, 0);
    show(diamondText, 1);
}

std::string CTHeaderCurrency::SetNumber(int number) { return ShortNumber(number); }
