#pragma once

#include "engine/core/EnumNames.h"

namespace pindra::services {

BOOST_DEFINE_ENUM_CLASS(NetworkReachability, NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork)

// Whether the device counts as online. It starts as services.json says; no real connection is ever made.
namespace Network {

bool IsReachable();
NetworkReachability Reachability();
void SetReachable(bool isReachable);

} // namespace Network
} // namespace pindra::services
