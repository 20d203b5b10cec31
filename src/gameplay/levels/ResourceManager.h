#pragma once

#include "engine/core/RunLocal.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/core/PuzzleTypes.h"

namespace pindra::gameplay {

struct ColorSet;

// The templates that levels and their holes instantiate.
class ResourceManager final : public Component, public HasInstance<ResourceManager> {
public:
    struct Parts {
        Template rope;
        Template shutter;
        Template ice;
        Template bomb;
    };

    explicit ResourceManager(Parts parts) : _parts(std::move(parts)) {}

    const Template& Rope() const { return _parts.rope; }
    const Template& Shutter() const { return _parts.shutter; }
    const Template& Ice() const { return _parts.ice; }
    const Template& Bomb() const { return _parts.bomb; }

    // Always null: pictures are tinted by their colour code, so no colour has art of its own.
    const ColorSet* GetColorSet(ColorType) const { return nullptr; }

private:
    void OnCreate() override { SetInstance(this); }

    Parts _parts;
};

} // namespace pindra::gameplay
