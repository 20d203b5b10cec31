#pragma once

// The hold-to-build prototype: an early version of the locations that has its own money and saves nothing. A button
// fills the three buildings of a platform one after another, and then the next platform slides in.

#include "engine/animation/Animator.h"
#include "meta/view/MetaBuilding.h"
#include "meta/view/MetaLocationBackground.h"

#include <array>
#include <vector>

namespace pindra::meta {

struct Meta_Platform final : Component {
    static constexpr int BuildingCount = 3;

    std::array<Ref<MetaBuilding>, BuildingCount> buildings;
};

// Holds the current platform and the next, and changes from one to the other.
class Meta_Locations final : public Component {
public:
    // Its animator's triggers, and the event at the end of the change.
    static constexpr char Play[] = "Play";
    static constexpr char Stop[] = "Stop";
    static constexpr char End[] = "End";

    struct Platform {
        Template build; // Builds a `Meta_Platform`.
        BackgroundGradient backMaterial;
    };

    struct Parts {
        Ref<SceneObject> p0; // Where the current platform stands...
        Ref<SceneObject> p1; // ...and the next.
        Ref<Animator> anim;  // Moves its first child, which carries both.
        std::vector<Platform> platforms;
        Ref<MetaLocationBackground> back;
    };

    Event<> ChangeStarted;
    Event<> PlatformChanged;

    explicit Meta_Locations(Parts parts) : _parts(std::move(parts)) {}

    int PlatformCount() const { return static_cast<int>(_parts.platforms.size()); }
    const Meta_Platform& CurrentPlatform() const { return *_platform; }

    // Nothing is built while it is true. After the last platform it stays so.
    bool IsAnim() const { return _isAnim; }
    void SetAnim(bool isAnim) { _isAnim = isAnim; }

    // For the animation: how far the sky has turned into that of the next platform, from 0 to 1.
    void SetBlendBack(float blend) { _blendBack = blend; }

    // Starts afresh at that platform.
    void Reset(int platformIndex);
    void ChangePlatform();

private:
    void OnCreate() override;
    void OnFrame() override;
    Task<> CoEndAnimation();
    Meta_Platform& Place(int platformIndex, SceneObject& anchor) const;
    void Blend();

    Parts _parts;
    int _platformIndex = 0;
    Ref<Meta_Platform> _platform;
    Ref<Meta_Platform> _nextPlatform;
    BackgroundGradient _fromBack;
    BackgroundGradient _toBack;
    float _blendBack = 0;
    bool _isAnim = false;
};

} // namespace pindra::meta
