#pragma once

#include "engine/core/RunLocal.h"

#include <memory>

namespace pindra::services {

// The base of an outside service's interface. `Get` gives the run's one back end: the local stand-in, which the
// interface makes in its static `CreateStandIn`, unless a port or a test put another in its place first.
template <class Interface>
class OutsideService : public Trackable {
public:
    static Interface& Get() {
        if (!*_backEnd)
            *_backEnd = Interface::CreateStandIn();
        return **_backEnd;
    }

    template <std::derived_from<Interface> BackEnd, class... Args>
    static BackEnd& Use(Args&&... args) {
        *_backEnd = std::make_unique<BackEnd>(std::forward<Args>(args)...);
        return static_cast<BackEnd&>(**_backEnd);
    }

private:
    static inline RunLocal<std::unique_ptr<Interface>> _backEnd;
};

} // namespace pindra::services
