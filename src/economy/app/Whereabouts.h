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
class Whereabouts final : public Trackable {
public:
    bool IsAt(Place place) const { return _place == place; }
    bool IsInLevel() const { return IsAt(Place::Level) || IsAt(Place::LostLevel); }

    // In a running level, with no popup over it.
    bool IsPlaying() const { return IsAt(Place::Level) && !IsAnyPopupShown(); }

    void MoveTo(Place place);

    Task<> AsyncDelay(Seconds duration) const;
    Task<> AsyncWaitForNoPopup() const;

    // Until the popup is answered or has closed, by whatever hand. It is closed afterwards.
    Task<> AsyncWaitForPopup(std::string popupId, std::function<bool()> isAnswered = {}) const;

private:
    static bool IsAnyPopupShown();

    Place _place = Place::Menus;
};

} // namespace pindra::economy
