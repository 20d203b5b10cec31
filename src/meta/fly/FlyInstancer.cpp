/*
 * Spawns a burst of items one after another as a routine, which a new burst replaces.
 */
#include "meta/fly/FlyInstancer.h"

namespace pindra::meta {

void FlyInstancer::OnEnable() {
    if (_parts.playOnEnable)
        Fly();
}

void FlyInstancer::Fly() {
    // Otherwise the old routine would go on adding items to the new burst.
    _spawning.Stop();
    for (int i = 0; i < Object().ChildCount(); ++i)
        Object().Child(i).Destroy();
    _spawning = StartRoutine(CoSpawn());
}

Task<> FlyInstancer::CoSpawn() {
    for (int i = 0; i < _parts.n; ++i) {
        Object().Instantiate("Item", _parts.pref);
        while (_isPause)
            co_await NextFrame();
        // Ten items in 0.3 s wait 0.03 s each.
        co_await Delay(_parts.spawnTime / _parts.n);
    }
}

} // namespace pindra::meta
