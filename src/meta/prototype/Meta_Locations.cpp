/*
 * Keeps two platforms, the current and the next, and an animation slides from one to the other
 * while the background blends. At its end `Reset` builds the pair anew one platform further on and
 * rewinds the animation, so that the same slide can play again.
 */
#include "meta/prototype/Meta_Locations.h"

#include "engine/async/Wait.h"
#include "engine/core/Log.h"

namespace pindra::meta {

void Meta_Locations::OnCreate() {
    _parts.anim->EventNamed(End).Subscribe(*this, [this] { CoEndAnimation().Forget(); });
    Reset(0);
}

void Meta_Locations::OnFrame() {
    if (_isAnim)
        Blend();
}

void Meta_Locations::Reset(int platformIndex) {
    for (const Ref<Meta_Platform>& old : {_platform, _nextPlatform}) {
        if (old)
            old->Object().Destroy();
    }

    _platformIndex = platformIndex;
    _platform = Place(platformIndex, *_parts.p0);
    _nextPlatform = nullptr;
    // With no next platform both ends are the same, and the blend changes nothing.
    _fromBack = _toBack = _parts.platforms[platformIndex].backMaterial;
    if (platformIndex + 1 < PlatformCount()) {
        _nextPlatform = Place(platformIndex + 1, *_parts.p1);
        _toBack = _parts.platforms[platformIndex + 1].backMaterial;
    }

    _parts.anim->Object().Child(0).SetLocalPosition(Vec3(0));
    _parts.anim->SetTrigger(Stop);
    _isAnim = false;
    _blendBack = 0;
    Blend();
}

void Meta_Locations::ChangePlatform() {
    Log::Info("ChangePlatform");
    _isAnim = true;
    if (++_platformIndex < PlatformCount())
        _parts.anim->SetTrigger(Play);
    ChangeStarted.Raise();
}

Task<> Meta_Locations::CoEndAnimation() {
    co_await EndOfFrame();
    // Of three platforms, arriving at index 1 resets to 1 and 2. Arriving at index 2 there is none
    // beyond, so the one that slid in just becomes current and stays where it is.
    if (_platformIndex + 1 < PlatformCount())
        Reset(_platformIndex);
    else
        std::swap(_platform, _nextPlatform);

    _isAnim = false;
    PlatformChanged.Raise();
}

Meta_Platform& Meta_Locations::Place(int platformIndex, SceneObject& anchor) const {
    return anchor.Instantiate("Platform", _parts.platforms.at(platformIndex).build).RequireComponent<Meta_Platform>();
}

void Meta_Locations::Blend() {
    _parts.back->ShowBetween(_fromBack, _toBack, _blendBack);
}

} // namespace pindra::meta
