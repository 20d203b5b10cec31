/*
 * Checks small helpers outside a running level: colour codes, range mapping, components that hold
 * a pose under a moving parent, and vibration signals. The pose test runs frames between changing
 * the parent and reading the result, as the components need them to act.
 */
#include "framework/locator/ServiceLocator.h"
#include "gameplay/core/GameEvent.h"
#include "gameplay/helpers/ExtensionMethods.h"
#include "gameplay/helpers/Haptics.h"
#include "gameplay/helpers/TransformHelpers.h"
#include "support/EngineTest.h"

namespace pindra::tests {
namespace {

using namespace gameplay;
using PuzzleHelpersTest = EngineTest;

TEST_F(PuzzleHelpersTest, ColourCodesAndRanges) {
    EXPECT_FLOAT_EQ(ColorCode(ColorType::Red).a, 0.01f);
    EXPECT_FLOAT_EQ(ColorCode(ColorType::Blue).a, 0.45f);
    EXPECT_FLOAT_EQ(ColorCode(ColorType::Gray).a, 1);
    // The target range runs backwards, and input outside the source range stops at its ends: 20
    // counts as 10 and gives 0, -5 counts as 0 and gives 1.
    EXPECT_EQ(ExtensionMethods::RemapClamp(20, 0, 10, 1, 0), 0);
    EXPECT_EQ(ExtensionMethods::RemapClamp(-5, 0, 10, 1, 0), 1);
}

TEST_F(PuzzleHelpersTest, PosesAreKeptUnderATurnedAndScaledParent) {
    SceneObject& parent = CreateObject();
    parent.SetLocalRotation(RotationZ(90));
    parent.SetLocalScale(4);
    SceneObject& piece = parent.CreateChild("Piece");
    piece.AddComponent<Back>();
    piece.AddComponent<DontRotate>();
    parent.AddComponent<Crack_Anim>(std::vector<Ref<SceneObject>>{piece}).SetPieceScale(2);
    SceneObject& copy = CreateObject();
    copy.AddComponent<InheritTransform_Constraint>(InheritTransform_Constraint::Parts{.sender = piece});
    RunFrames();

    // The offset is neither turned by the parent's 90 degrees nor stretched by its scale of 4, and
    // the copy has followed the piece there.
    EXPECT_LT(glm::distance(copy.Position(), Vec3(-0.03f, -0.1f, 0.05f)), 1e-5f);
    EXPECT_NEAR(AngleZ(copy.Rotation()), 0, 1e-3f);
    // The size asked for is the size in the world: 2, although the parent is scaled by 4.
    EXPECT_FLOAT_EQ(piece.Scale().x, 2);

    // The backing follows a parent that only turns about its origin, as a plate balanced on its screw does.
    parent.SetLocalRotation(RotationZ(30));
    RunFrames();
    EXPECT_LT(glm::distance(piece.Position(), Vec3(-0.03f, -0.1f, 0.05f)), 1e-5f);
}

TEST_F(PuzzleHelpersTest, SignalsVibrateOnceTheServiceIsThere) {
    struct Haptics : Trackable, IBoardHaptics {
        void Play(VibrationType type) override { played.push_back(type); }
        std::vector<VibrationType> played;
    } haptics;
    CreateObject().AddComponent<VibrationManager>(
        VibrationManager::Presets{.mistake = VibrationType::Warning, .boxIsFull = VibrationType::Complete});

    using enum VibratonSignalType;
    // Raised while no service is registered, and lost rather than kept for later: the list below
    // starts with the full box.
    GameEvent::SignalForVibration->Raise(ScrewSelectionMistake);
    RegisterService<IBoardHaptics>(haptics);
    // BoxIsClosed is given no preset above and plays nothing, so three signals leave two
    // vibrations.
    for (const VibratonSignalType signal : {BoxIsFull, BoxIsClosed, ScrewSelectionMistake})
        GameEvent::SignalForVibration->Raise(signal);
    EXPECT_THAT(haptics.played, ElementsAre(VibrationType::Complete, VibrationType::Warning));
}

} // namespace
} // namespace pindra::tests
