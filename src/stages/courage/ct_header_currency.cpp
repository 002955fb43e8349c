#include "stages/courage/ct_header_currency.h"

#include "engine/base/log.h"

REGISTER(CTHeaderCurrency)

void CTHeaderCurrency::UpdateData() { NotBuiltYet("CTHeaderCurrency::UpdateData"); }
