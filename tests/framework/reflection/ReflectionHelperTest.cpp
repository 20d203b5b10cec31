/*
 * Reaches into a small class by member name and checks that private members are found, and that a
 * wrong name, kind or type gives an empty result unless an exception is asked for.
 */
#include "framework/reflection/ReflectionHelper.h"

#include <gtest/gtest.h>

namespace pindra::tests {
namespace {

using namespace ReflectionHelper;

class Wallet {
public:
    int Coins() const { return _coins; }

private:
    // The cap at the limit shows whether a write went through this setter or straight to the
    // field.
    void SetCoins(int coins) { _coins = std::min(coins, _limit); }
    static int Doubled(int value) { return value * 2; }

    int _coins = 5;
    static inline int _limit = 100;

    // Lookup by name sees only what is listed here, and the last group holds the private members.
    BOOST_DESCRIBE_CLASS(Wallet, (), (Coins), (), (SetCoins, Doubled, _coins, _limit))
};

TEST(ReflectionHelperTest, FindsPrivateMembersOfTheRightKindAndType) {
    Wallet wallet;
    // A null pointer that carries only the type. Static members are looked up through it, and an
    // instance does not find them.
    Wallet* const statics = nullptr;

    SetFieldValue(&wallet, "_coins", 7);
    // A name that does not exist is ignored without an error.
    SetFieldValue(&wallet, "_gems", 8);
    EXPECT_EQ(GetPropertyValue<int>(&wallet, "Coins"), 7);
    SetPropertyValue(&wallet, "Coins", 500);
    // Setting "Coins" goes through SetCoins, so 500 is stored as 100.
    EXPECT_EQ(GetFieldValue<int>(&wallet, "_coins"), 100);

    EXPECT_EQ(GetFieldValue<int>(statics, "_limit"), 100);
    EXPECT_FALSE(GetFieldValue<int>(&wallet, "_limit"));
    EXPECT_FALSE(GetFieldValue<float>(&wallet, "_coins"));

    EXPECT_EQ(CreateDelegateToMethod<int(int)>(statics, "Doubled")(4), 8);
    EXPECT_FALSE(CreateDelegateToMethod<int()>(statics, "Doubled"));
    EXPECT_THROW(CreateDelegateToPropertySet<std::string>(&wallet, "Coins", true), std::invalid_argument);
}

} // namespace
} // namespace pindra::tests
