/*
 * Draws the overlaps of one collider afresh in each late frame. The buffer gets its size at the
 * start, and that caps how many neighbours a query can report.
 */
#include "utilities/physics/ShowPenetration.h"

#include "engine/core/Application.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/DebugLines.h"
#include "engine/scene/SceneObject.h"

#include <stdexcept>

namespace pindra::utilities {

ShowPenetration::ShowPenetration(float radius, int maxNeighbours) : _radius(radius), _maxNeighbours(maxNeighbours) {
    if (maxNeighbours < 0)
        throw std::invalid_argument("the number of neighbours cannot be negative");
}

void ShowPenetration::OnLateFrame() {
    // Looked up each time, so a collider that is added or removed later is taken into account.
    const Collider3D* const own = Object().GetComponent<Collider3D>();
    if (!own || !Application::IsDevelopmentBuild())
        return;
    for (const Collider3D* const other : Physics3D::OverlapSphere(Object().Position(), _radius, _neighbours)) {
        // The query is centred on this object, so it can find its own collider too, which must not
        // count as a neighbour.
        if (const auto overlap = own->InWorld().PenetrationInto(other->InWorld()); overlap && other != own) {
            const Vec3 start = other->Object().Position();
            DebugLines::Draw({start, start + overlap->direction * overlap->distance, Color::Hex(0xff0000)});
        }
    }
}

} // namespace pindra::utilities
