/*
 * Holds constant tables of event names, one for each of three kinds of ad, from which the adapters
 * with counters name what they send. A table also chooses what its kind of ad reports, since a
 * field left out stays an empty view and the sending step returns on that.
 */
#pragma once

#include <string_view>

namespace pindra::sdk {

// The event names of one kind of ad. An event without a name is not sent.
struct AdEventNames {
    std::string_view requested;
    std::string_view loaded;
    std::string_view loadFailed;
    std::string_view needed;
    std::string_view tryShow;
    std::string_view showRequested;
    std::string_view showFailed;
    std::string_view fullyWatched;
    std::string_view closed;
    std::string_view clicked;
    std::string_view impression;
    std::string_view visibility;
};

namespace AdAnalyticsEvents {

// Sets no fullyWatched, so an interstitial watched to the end sends nothing under that name.
// Initializers must keep the order in which the struct declares its fields, or the table does not
// compile.
inline constexpr AdEventNames Interstitial{
    .requested = "ad_inter_request",
    .loaded = "ad_inter_response",
    .loadFailed = "ad_inter_response_error",
    .needed = "ad_inter_needed",
    .tryShow = "ad_inter_try_show",
    .showRequested = "ad_inter_show",
    .showFailed = "ad_inter_show_error",
    .closed = "ad_inter_close",
    .clicked = "ad_inter_click",
    .impression = "ad_inter_ilrd",
};

inline constexpr AdEventNames Rewarded{
    .requested = "ad_reward_request",
    .loaded = "ad_reward_response",
    .loadFailed = "ad_reward_response_error",
    .needed = "ad_reward_needed",
    .tryShow = "ad_reward_try_show",
    .showRequested = "ad_reward_show",
    .showFailed = "ad_reward_show_error",
    .fullyWatched = "ad_reward_full",
    .closed = "ad_reward_close",
    .clicked = "ad_reward_click",
    .impression = "ad_reward_ilrd",
};

// Showing and hiding a banner share the visibility name and differ in a property, so showRequested
// and closed stay empty here.
inline constexpr AdEventNames Banner{
    .requested = "ad_banner_request",
    .loaded = "ad_banner_response",
    .loadFailed = "ad_banner_response_error",
    .clicked = "ad_banner_click",
    .impression = "ad_banner_ilrd",
    .visibility = "ad_banner_visible",
};

} // namespace AdAnalyticsEvents
} // namespace pindra::sdk
