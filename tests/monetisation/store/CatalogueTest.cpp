/*
 * Checks the catalogue's edges without making a purchase: reading a price from text, unpacking a
 * receipt, and the rules that the shipped product list has to keep. The first two feed in odd text
 * and expect a plain zero or empty strings, while the last walks the real configuration.
 */
#include "economy/config/EconomicsConfig.h"
#include "game_support/EconomyTest.h"
#include "monetisation/store/Receipt.h"

#include <set>

namespace pindra::tests {
namespace {

using namespace monetisation;

using CatalogueTest = EconomyTest;

TEST_F(CatalogueTest, APriceIsReadFromItsTextOrCountsAsZero) {
    // Brackets or a trailing minus make the price negative, and an exponent is read, so 2e1 is 20.
    // Words, a trailing currency code and infinity give 0.
    const std::pair<const char*, float> cases[] = {
        {"$1.99", 1.99f}, {"1,999.00", 1999}, {" $ 2e1 ", 20}, {"($5)", -5}, {"5-", -5},
        {"+3", 3},        {"free", 0},        {"1.99 EUR", 0}, {"inf", 0},   {"", 0},
    };
    for (const auto& [text, price] : cases)
        EXPECT_FLOAT_EQ(StoreProductConfig::Create({}, text, false, 0, 0, {}, 0).GetDefaultPriceAsFloat(), price)
            << text;
}

TEST_F(CatalogueTest, WhatAReceiptLacksStaysEmpty) {
    // Payload is a string that itself holds JSON, so it is parsed twice.
    const ReceiptPayload whole = GetPayloadData(R"({"Payload": "{\"json\": \"data\", \"signature\": \"name\"}"})");
    EXPECT_EQ(whole.json + whole.signature, "dataname");

    for (const char* receipt : {"", "{", "[]", "{}", R"({"Payload": 3})", R"({"Payload": "base64=="})",
                                R"({"Payload": "{\"json\": null}"})"}) {
        const ReceiptPayload payload = GetPayloadData(receipt);
        EXPECT_EQ(payload.json + payload.signature, "") << receipt;
    }
}

// The cards work an old price out in a way that is right only for half price.
TEST_F(CatalogueTest, EveryShippedProductIsUniquePricedAndAtMostHalfPrice) {
    const StoreConfig store = economy::EconomicsConfig::Load().StoreConfig;
    std::set<std::string> ids;
    for (const ProductPurchaseConfig& product : store.GetProductPurchaseList()) {
        // The insert reports false for an id already in the set, which is how a duplicate shows.
        EXPECT_TRUE(ids.insert(product.id).second) << product.id;
        EXPECT_GT(product.fallbackPriceInDollars, 0) << product.id;
        EXPECT_THAT(store.GetProductConfig(product.id)->Discount, testing::AnyOf(0, 50)) << product.id;
    }
}

} // namespace
} // namespace pindra::tests
