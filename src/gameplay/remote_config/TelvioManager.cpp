#include "gameplay/remote_config/TelvioManager.h"

#include "engine/core/Log.h"
#include "framework/messages/MessageManager.h"
#include "gameplay/remote_config/RemoteConfigMessages.h"
#include "sdk/analytics/telvio/Telvio.h"

namespace pindra::gameplay {
namespace {

// The game's start-up may be the sender, and must go on whatever the bridge throws.
void OnRemoteConfigReceived(const RemoteConfigReceivedMessage& test) {
    if (test.abTestName.empty() || test.abGroup.empty())
        return;
    Log::Guard("reporting the A/B group",
               [&] { sdk::Telvio::Instance().SetAbProperties("FBS", {{test.abTestName, test.abGroup}}); });
}

} // namespace

TelvioManager::TelvioManager() {
    RegisterHandler<RemoteConfigReceivedMessage>(*this, OnRemoteConfigReceived);
}

} // namespace pindra::gameplay
