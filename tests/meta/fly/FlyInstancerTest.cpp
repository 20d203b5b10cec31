/*
 * Lets bursts of items fly to a target and checks landings, pausing, reuse and the shape of the
 * path. Burst builds the target, the item template and the instancer, and every landing event adds
 * to one shared counter.
 */
#include "engine/scene/Scenes.h"
#include "meta/fly/FlyItem.h"
#include "support/EngineTest.h"

namespace pindra::tests {

using namespace meta;

class FlyInstancerTest : public EngineTest {
protected:
    // Ten items, each a second on its way.
    FlyInstancer& Burst(Vec3 to, bool isBounce = true) {
        SceneObject& target = Scenes::Active().CreateChild("Target");
        target.SetPosition(to);
        auto& counter = target.AddComponent<FlyTarget>(isBounce);
        counter.addScoreEvent.Subscribe(counter, [this] { ++landings; });

        // Both speeds equal the distance, which gives a flight of one second, and equal amplitude
        // bounds leave no range to vary in. The speed is captured by value because the template is
        // used after Burst has returned.
        const Template item = [speed = glm::length(to)](SceneObject& root) {
            root.CreateChild("Body");
            root.AddComponent<FlyItem>(FlyItem::Parts{speed, speed, {.amplitudeMin = 0.2f, .amplitudeMax = 0.2f}});
        };
        return Scenes::Active()
            .CreateChild("Instancer")
            .AddComponent<FlyInstancer>(FlyInstancer::Parts{.pref = item, .target = counter, .playOnEnable = true});
    }

    int landings = 0;
};

TEST_F(FlyInstancerTest, EveryItemLandsOnceAndAPauseHoldsThemAll) {
    FlyInstancer& instancer = Burst({0, 10, 0});
    // This second burst also subscribes to the counter, yet the total stays at 10: a target with
    // isBounce false raises no addScoreEvent.
    Burst({0, 10, 0}, /*isBounce*/ false);
    RunFor(0.1s);
    instancer.SetPause(true);
    RunFor(2s);
    // Items start one after another, and the pause also holds back those that have not started.
    EXPECT_LT(instancer.Object().ChildCount(), 10);
    EXPECT_EQ(landings, 0);

    instancer.SetPause(false);
    RunFor(2s);
    EXPECT_EQ(landings, 10);
    EXPECT_EQ(instancer.Target().Object().LocalScale(), Vec3(1));

    instancer.Fly();
    RunFor(2s);
    EXPECT_EQ(landings, 20);
    // Two flights still leave ten children, so landed items are used again.
    EXPECT_EQ(instancer.Object().ChildCount(), 10);
}

TEST_F(FlyInstancerTest, TheArcBendsToTheSideOfTheTarget) {
    for (const float side : {-1.0f, 1.0f}) {
        const SceneObject& item = Burst({side * 6, 8, 0}).Object().Child(0);
        RunFor(0.5s);
        const Vec3 swing = item.Child(0).Position() - item.Position();
        // The path is 10 long and runs along (±0.6, 0.8). The body swings out by 0.2 * 10 = 2 at
        // right angles to it, which gives (±1.6, -1.2) at half time.
        EXPECT_NEAR(swing.x, side * 1.6f, 0.05f);
        EXPECT_NEAR(swing.y, -1.2f, 0.05f);
    }
}

} // namespace pindra::tests
