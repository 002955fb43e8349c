// What the shop needs of the prepared accounts.
#include "support/accounts/shop_steps.h"

#include <string>

#include "engine/data/assets.h"
#include "engine/platform/store.h"
#include "engine/storage/files.h"
#include "engine/text/strings.h"
#include "support/accounts/accounts.h"

namespace {

constexpr std::string_view kBundlePrefix = "bundle_";

std::string OwnedFile() { return Files::DataPath(Store::kOwnedFile); }

// The event bundles show themselves at every start of the game while one is for sale. So that tests find the menu
// uncovered, the prepared accounts have bought them all; `SellTheBundlesAgain` undoes that.
const AccountStep boughtTheBundles([](AccountSetup&) {
    std::string owned = Files::Read(OwnedFile()).value_or("");
    for (const auto& [code, product] : Assets::Load<StoreCatalog>("store")->products) {
        if (product.once && code.starts_with(kBundlePrefix)) owned += code + "\n";
    }
    Files::Write(OwnedFile(), owned);
});

}  // namespace

void SellTheBundlesAgain() {
    std::string kept;
    for (const std::string& code : SplitNonEmpty(Files::Read(OwnedFile()).value_or(""), '\n')) {
        if (!code.starts_with(kBundlePrefix)) kept += code + "\n";
    }
    Files::Write(OwnedFile(), kept);
}
