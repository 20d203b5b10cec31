#pragma once

#include "engine/core/Basics.h"

#include <boost/describe.hpp>

#include <functional>

namespace pindra::sdk {

// Flags, though only the settings combine them: every operation takes one kind and treats a combination as unknown.
enum class AdType { None = 0, RewardedVideo = 1, Interstitial = 2, Banner = 4 };
BOOST_DESCRIBE_ENUM(AdType, None, RewardedVideo, Interstitial, Banner)

constexpr AdType operator|(AdType a, AdType b) {
    return static_cast<AdType>(static_cast<int>(a) | static_cast<int>(b));
}

enum class AdActionResultType {
    Unknown = -1, // The action has no outcome, as a click has none.
    Error,
    Success,
    Skip, // A rewarded video was closed before its reward.
    NoInternet,
    NotAvailable // No ad is ready, or one is showing already.
};
BOOST_DESCRIBE_ENUM(AdActionResultType, Unknown, Error, Success, Skip, NoInternet, NotAvailable)

// May be empty wherever it is taken.
using AdResultCallback = std::function<void(AdActionResultType)>;

} // namespace pindra::sdk
