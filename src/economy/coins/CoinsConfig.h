/*
 * Holds the coins given to a wallet that was never set.
 */
#pragma once

#include <boost/describe.hpp>

namespace pindra::economy {

struct CoinsConfig {
    int InitialCoinsCount = 0;
};
BOOST_DESCRIBE_STRUCT(CoinsConfig, (), (InitialCoinsCount))

} // namespace pindra::economy
