#include "services/Network.h"

#include "services/StandInBehaviour.h"

namespace pindra::services::Network {

bool IsReachable() {
    return StandInBehaviour::Current().network;
}

NetworkReachability Reachability() {
    // Online always means the local network here; the carrier value is never returned.
    return IsReachable() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void SetReachable(bool isReachable) {
    StandInBehaviour::Current().network = isReachable;
}

} // namespace pindra::services::Network
