/*
 * Sells a product in one detached routine: Buy starts AskAndSell, which notes the order, loads the
 * dialog's scene and waits until it is gone. The dialog reads the shared order for its texts and
 * writes the answer back into it before it closes. An order with a code means a sale is under way,
 * which is what IsAsking tells.
 */
#include "engine/platform/store.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/game_static.h"
#include "engine/base/log.h"
#include "engine/data/assets.h"
#include "engine/render/text.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/text/strings.h"

namespace {

struct Order {
    std::string code;  // empty while the dialog is closed
    bool confirmed = false;
};

GameStatic<Shared<StoreCatalog>> catalog;
GameStatic<Order> order;

const StoreProduct& ProductOf(const std::string& code) {
    // Loaded on the first lookup, so a catalog set before that spares the file.
    if (!*catalog) catalog = Assets::Load<StoreCatalog>("store");
    const auto& products = (*catalog)->products;
    const auto found = products.find(code);
    if (found == products.end()) throw std::out_of_range("The store has no product \"" + code + "\"");
    return found->second;
}

std::string ReadOwned() { return Files::Read(Files::DataPath(Store::kOwnedFile)).value_or(""); }

Routine AskAndSell(std::string code, Ref<Entity> owner, std::function<void()> bought) {
    order = {code};
    Scenes::Load(Store::kScene);
    // While the scene is still loading it is not loaded either, so a test of IsLoaded alone would
    // end the wait at once.
    co_await Until([] { return !Scenes::IsLoading(Store::kScene) && !Scenes::IsLoaded(Store::kScene); });
    // The order is cleared whatever the answer, and before `bought` runs, so that the callback can
    // start another purchase.
    if (!std::exchange(*order, {}).confirmed || !owner.IsAlive()) co_return;

    if (ProductOf(code).once) Files::Write(Files::DataPath(Store::kOwnedFile), ReadOwned() + code + "\n");
    Log::Info("Store: bought " + code);
    if (bought) bought();
}

}  // namespace

// The screen of the scene "StoreDialog".
class StoreDialog : public Component {
public:
    Ref<Text> productText, priceText;

    void Confirm() { Close(true); }
    void Cancel() { Close(false); }

    DESCRIBE(StoreDialog, Component, FIELDS(productText, priceText), ACTIONS(Confirm, Cancel))

private:
    void OnCreate() override {
        if (!Store::IsAsking()) return;
        const StoreProduct& product = ProductOf(order->code);
        productText->SetText(product.title);
        priceText->SetText(product.price);
    }

    void Close(bool confirmed) {
        order->confirmed = confirmed;
        Scenes::Close(Store::kScene);
    }
};
REGISTER(StoreDialog)

std::string Store::LocalizedPrice(const std::string& code) { return ProductOf(code).price; }

// Whole lines are compared, so owning "gems10" does not count as owning "gems1".
bool Store::Owns(const std::string& code) { return std::ranges::count(SplitNonEmpty(ReadOwned(), '\n'), code) > 0; }

void Store::Buy(const std::string& code, Ref<Entity> owner, std::function<void()> bought) {
    const bool owned = ProductOf(code).once && Owns(code);
    if (!owned && !IsAsking()) StartDetached(AskAndSell(code, owner, std::move(bought)));
}

bool Store::IsAsking() { return !order->code.empty(); }

void Store::SetCatalog(StoreCatalog products) { catalog = MakeShared<StoreCatalog>(std::move(products)); }
