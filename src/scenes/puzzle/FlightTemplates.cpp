/*
 * Sets up the manager of the flying screws with two templates, one for far flights and one for
 * near ones. Both build the same screw picture and differ in the moving component and its curves.
 * The templates are passed as functions, so no screw is made here.
 */
#include "scenes/puzzle/FlightTemplates.h"

#include "gameplay/flight/MovingScrew.h"
#include "gameplay/flight/ScrewMovementManager.h"
#include "scenes/puzzle/ScrewArt.h"
#include "scenes/puzzle/StageArt.h"

namespace pindra::scenes {

using namespace gameplay;

namespace {

// The picture must exist before the moving component, which takes its parts. It is built at the
// board's size, and the scale curves of the flights work from there.
MovingScrewBase::Parts AddFlyingPicture(SceneObject& screw) {
    const ScrewPicture picture = BuildScrewPicture(screw, ScrewDiameter, HeaderQueue);
    return {.root = picture.root, .picture = picture};
}

// Anticlockwise out and clockwise in, by whole turns, so that a star ends upright.
void BuildFarFlight(SceneObject& screw) {
    // The three phases add up to 0.2 + 0.3 + 0.16 = 0.66 s, and the curves run over fractions of
    // their own phase. The screw stays down for the first 75% of the start, 0.15 s, while its head
    // already turns, and only then lifts. The sideways offset peaks at 90 and is back at 0 when
    // the movement ends, so the path bends but still ends on its target.
    screw.AddComponent<MovingScrew>(AddFlyingPicture(screw), MovingScrew::Motion{
                                                                 .elevationHeight = 22,
                                                                 .start = {.time = 0.2s,
                                                                           .elevation = {{0, 0}, {0.75f, 0}, {1, 1}},
                                                                           .elevationHead = Curve::Linear(0, 1),
                                                                           .headRotation = Curve::Linear(0, 360)},
                                                                 .movementTime = 0.3s,
                                                                 .movement = {{0, 0, 0}, {0.5f, 0.28f}, {1, 1, 1.8f}},
                                                                 .scale = {{0, 1}, {0.65f, 1.25f}, {1, 1}},
                                                                 .offsetX = {{0, 0}, {0.65f, 90}, {1, 0}},
                                                                 .finish = {.time = 0.16s,
                                                                            .elevation = {{0, 1}, {0.3f, 0}},
                                                                            .elevationHead = Curve::Linear(1, 0),
                                                                            .headRotation = Curve::Linear(360, 0)},
                                                             });
}

void BuildNearFlight(SceneObject& screw) {
    // Here one clock of 0.48 s drives all the curves. The movement runs from 0.36 to 0.9 of it,
    // about 0.17 s to 0.43 s, and the offset starts and ends at the same two keys. Change them
    // together, or the screw goes on drifting sideways once it has arrived. The scale begins at
    // `SlotScale`, the size of a screw in a slot.
    screw.AddComponent<MovingScrewNew>(AddFlyingPicture(screw),
                                       MovingScrewNew::Motion{
                                           .totalMovementTime = 0.48s,
                                           .visibility = {{0, 0}, {0.42f, 1}, {0.86f, 1}, {1, 0}},
                                           .movement = {{0.36f, 0, 0}, {0.9f, 1, 0}},
                                           .scale = {{0, SlotScale}, {0.6f, 1.2f}, {0.95f, 1}},
                                           .offsetX = {{0.36f, 0}, {0.65f, 30}, {0.9f, 0}},
                                       });
}

} // namespace

// With depth at a tenth, a lift of 22 units along z counts as 2.2, while x and y keep their full
// measure.
void BuildFlights(SceneObject& flights) {
    // Flattened, so that even the raised head of a large screw stays in front of the camera.
    flights.SetLocalScale({1, 1, 0.1f});
    flights.AddComponent<ScrewMovementManager>(ScrewMovementManager::Parts{
        .movingScrew = BuildFarFlight,
        .movingScrewNear = BuildNearFlight,
        .root = flights,
    });
}

} // namespace pindra::scenes
