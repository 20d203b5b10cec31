#pragma once

#include "engine/async/Wait.h"
#include "framework/Basics.h"

#include <functional>
#include <string>

namespace pindra::economy {

enum class Place {
    Menus,   // The main screen and all that is reached from it.
    Loading, // A level is being loaded or restarted.
    Level,
    LostLevel,
    WinScreen,     // The reward is yet to be chosen.
    WinScreenPaid, // The coins are granted, and the screen is about to be left.
};

// Where the player is, which keeps flows from crossing. Its lifetime is one stay in one place: moving on closes the
// popups of the place that is left, and a flow that waits in one of the tasks below is never resumed.
//
// What a place shows unasked takes its turn only when nothing of the player's is in its way: a popup, a button under
// the finger or on its way to a click, or a request that has not yet gone anywhere. If the player goes on meanwhile, it
// is dropped before it has asked for anything, so an offer is counted only once its popup can stay open.
class Whereabouts final : public Trackable {
public:
    // Held by a flow that the player asked for, from the request until it goes somewhere or comes to nothing. It lapses
    // with the stay.
    class [[nodiscard]] Request final {
    public:
        explicit Request(Whereabouts& whereabouts);
        Request(const Request&) = delete;
        Request& operator=(const Request&) = delete;
        ~Request();

    private:
        Whereabouts& _whereabouts;
        Lifetime _stay;
    };

    bool IsAt(Place place) const { return _place == place; }
    bool IsInLevel() const { return IsAt(Place::Level) || IsAt(Place::LostLevel); }

    // In a running level, with no popup over it.
    bool IsPlaying() const { return IsAt(Place::Level) && !IsAnyPopupShown(); }

    void MoveTo(Place place);

    Task<> AsyncDelay(Seconds duration) const;
    Task<> AsyncWaitForNoPopup() const;

    // For what the screen shows unasked: after the delay, until it is its turn. False when the player has come to
    // another screen meanwhile.
    Task<bool> AsyncWaitForTurn(Seconds delay, std::string screenId) const;

    // Until the popup is answered or has closed, by whatever hand. It is closed afterwards.
    Task<> AsyncWaitForPopup(std::string popupId, std::function<bool()> isAnswered = {}) const;

private:
    static bool IsAnyPopupShown();
    bool IsPlayerBusy() const;

    Place _place = Place::Menus;
    int _requestCount = 0;
};

} // namespace pindra::economy
