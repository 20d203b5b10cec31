#pragma once

#include "framework/Basics.h"
#include "gameplay/board/Hole.h"

#include <functional>

namespace pindra::gameplay {

// An authoring command that gives the board new hole objects. They keep their colour, head and ability, but not their
// shutter, ice or bomb.
class ScrewViewObjectChanger final : public Component {
public:
    // `number` counts the holes from 0.
    using HoleTemplate = std::function<void(SceneObject&, const Hole::Settings&, int plateLayer, int number)>;

    explicit ScrewViewObjectChanger(HoleTemplate maskViewObject) : _maskViewObject(std::move(maskViewObject)) {}

    // For levels that have not had their first frame, in which the plates take hold of their hinges.
    void ChangeViewObjects() const;

private:
    void Replace(Hole& old, int number) const;

    HoleTemplate _maskViewObject;
};

} // namespace pindra::gameplay
