#pragma once

// Every outside service is an interface with a local stand-in. services.json in the data folder, which is optional,
// tells the stand-ins how to behave; there the values are spelt "no-fill", "init-fails" and so on.

#include "engine/core/EnumNames.h"

namespace pindra::services {

// `Deferred`: a confirmed purchase stays pending until a start with another value.
BOOST_DEFINE_ENUM_CLASS(StoreBehaviour, Ok, Fails, Deferred, NoAccount, InitFails)
BOOST_DEFINE_ENUM_CLASS(AdsBehaviour, Ok, NoFill, DisplayFails, LateReward, InitFails)
BOOST_DEFINE_ENUM_CLASS(BiddingBehaviour, Ok, Fails, Silent)
BOOST_DEFINE_ENUM_CLASS(ConsentBehaviour, NotRequired, Required, Fails)
BOOST_DEFINE_ENUM_CLASS(FirebaseBehaviour, Ok, FetchFails, Unavailable)
BOOST_DEFINE_ENUM_CLASS(NotificationsBehaviour, Allowed, Denied, Fails)

struct StandInBehaviour {
    // Read from the file at the first call of a run, which the game makes as it starts. Throws `DataError`. A test may
    // change it.
    static StandInBehaviour& Current();

    // Ask `Network` instead.
    bool network = true;

    StoreBehaviour store = StoreBehaviour::Ok;
    AdsBehaviour ads = AdsBehaviour::Ok;
    BiddingBehaviour bidding = BiddingBehaviour::Ok;
    ConsentBehaviour consent = ConsentBehaviour::NotRequired;
    FirebaseBehaviour firebase = FirebaseBehaviour::Ok;
    NotificationsBehaviour notifications = NotificationsBehaviour::Allowed;
};

} // namespace pindra::services
