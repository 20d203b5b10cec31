#pragma once

#include "engine/physics3d/Collider3D.h"

#include <vector>

namespace pindra::utilities {

// In a development build, shows how the collider beside it would have to move to leave each neighbour that it overlaps,
// as a red line from that neighbour.
class ShowPenetration final : public Component {
public:
    // Throws `std::invalid_argument` for a negative number of neighbours.
    explicit ShowPenetration(float radius = 3, int maxNeighbours = 16);

private:
    void OnStart() override { _neighbours.resize(_maxNeighbours); }
    void OnLateFrame() override;

    float _radius;
    int _maxNeighbours;
    std::vector<Collider3D*> _neighbours; // Only a buffer: stale outside of `OnLateFrame`.
};

} // namespace pindra::utilities
