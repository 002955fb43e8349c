#include "stages/courage/ct_header_currency.h"

#include <fmt/core.h>

#include "core/record/player_info.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "engine/ui/label.h"

REGISTER(CTHeaderCurrency)

void CTHeaderCurrency::UpdateData() {
    const std::vector<std::string> currency = Split(PlayerInfo::instance->GetCurrency());
    const auto show = [&](const Ref<Label>& label, int index) {
        if (label && index < std::ssize(currency)) label->SetText(SetNumber(TryParseInt(currency[index]).value_or(0)));
    };
    show(coinText, 0);
    show(diamondText, 1);
}

std::string CTHeaderCurrency::SetNumber(int number) {
    constexpr int kThousand = 1000, kMillion = 1000000;
    if (number < kThousand) return ToText(number);
    if (number < kMillion) return ToText(number / kThousand) + "K";
    return fmt::format("{:.2f}M", static_cast<double>(number) / kMillion);
}
