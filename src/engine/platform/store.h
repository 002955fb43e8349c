// The stand-in for an app store: a dialog, in the scene "StoreDialog", that shows the price and charges nothing.
// Its products are the table assets/data/store.yaml.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/data/describe.h"

struct StoreProduct {
    std::string title;
    std::string price;  // as shown: "$4.99"
    bool once = false;  // owned for good once it is bought; the others are used up

    DESCRIBE_RECORD(StoreProduct, FIELDS(title, price, once))
};

struct StoreCatalog {
    std::map<std::string, StoreProduct> products;  // by product code

    DESCRIBE_RECORD(StoreCatalog, FIELDS(products))
};

class Store {
public:
    static constexpr const char* kScene = "StoreDialog";
    // In the data folder, one code a line. It is no preference, since a real store remembers purchases when the game
    // clears those.
    static constexpr const char* kOwnedFile = "store_purchases.txt";

    // Throws for a code that the table lacks, as Buy does.
    static std::string LocalizedPrice(const std::string& code);
    static bool Owns(const std::string& code);

    // Asks the player. `bought` runs on a later frame, and only when they confirm; if its owner is gone by then,
    // nothing is bought. Does nothing while the dialog is open, or for a product that is owned.
    static void Buy(const std::string& code, Ref<Entity> owner, std::function<void()> bought);
    static bool IsAsking();

    // In place of the table, for tests.
    static void SetCatalog(StoreCatalog catalog);
};
