/*
 * Exercises weak references, event dispatch and state that lasts for one run, chiefly at the
 * moments when an object dies or the list of handlers changes. The handlers act on the very event
 * that is calling them, and what they record shows who was still reached. The last test uses the
 * engine fixture because it has to end one run and begin another.
 */
#include "engine/core/Event.h"

#include "engine/core/RunLocal.h"
#include "support/EngineTest.h"

namespace pindra::tests {
namespace {

struct IShape {
    virtual ~IShape() = default;
    virtual int Corners() const = 0;
};

struct Square : Trackable, IShape {
    int Corners() const override { return 4; }
};

TEST(Ref, ReadsAsAbsentOnceItsTargetIsGoneEvenIfTheSlotIsReused) {
    auto square = std::make_unique<Square>();
    const Ref<IShape> shape = static_cast<IShape*>(square.get());
    EXPECT_EQ(shape->Corners(), 4);

    square.reset();
    // Built right after the first square is freed, so that it may take over what the old target
    // used; the reference must not accept it instead.
    const Square successor;
    EXPECT_FALSE(shape);
    EXPECT_EQ(shape, nullptr);
    EXPECT_THAT([&] { shape->Corners(); }, testing::ThrowsMessage<AbsentError>("Ref<IShape> is absent"));
}

TEST(Event, ChangesDuringADispatchAddNobodyAndCallNobodyWhoLeft) {
    Event<> event;
    std::string calls;
    Subscription second;
    auto owner = std::make_unique<Square>();
    Subscription first = event.Subscribe([&] {
        calls += "a";
        first.End();
        second.End();
        owner.reset();
        event.Subscribe(Lifetime::Endless(), [&] { calls += "e"; });
    });
    second = event.Subscribe([&] { calls += "b"; });
    event.Subscribe(*owner, [&] { calls += "c"; });
    const Subscription last = event.Subscribe([&] { calls += "d"; });

    // In the first raise, a ends itself and b, destroys the owner of c and adds e, which leaves d:
    // "ad". The second raise reaches d, then e.
    event.Raise();
    EXPECT_EQ(calls, "ad");
    event.Raise();
    EXPECT_EQ(calls, "adde");
}

TEST(Event, SurvivesBeingRaisedAgainAndDestroyedByItsOwnHandler) {
    auto event = std::make_unique<Event<int>>();
    std::vector<int> seen;
    const Subscription first = event->Subscribe([&](int depth) {
        if (depth == 0)
            event->Raise(1);
        else
            event.reset();
    });
    const Subscription second = event->Subscribe([&](int depth) { seen.push_back(depth); });

    // Depth 0 raises depth 1, where the first handler destroys the event. The second handler still
    // gets 1, then 0 as the outer dispatch resumes, so the handlers must outlive both.
    event->Raise(0);
    EXPECT_THAT(seen, ElementsAre(1, 0));
    EXPECT_FALSE(second.IsActive());
}

using RunLocalTest = EngineTest;

TEST_F(RunLocalTest, NothingOfOneRunReachesTheNext) {
    static RunLocal<int> counter;
    static RunLocal<Event<>> hub;
    ++*counter;
    hub->Subscribe(Lifetime::Endless(), [] { ADD_FAILURE(); });
    CallAfter(NextFrame(), Lifetime::Endless(), [] { ADD_FAILURE(); });
    const Ref<SceneObject> object = CreateObject();

    Restart();
    CreateObject();
    hub->Raise();
    RunFrames(2);
    EXPECT_EQ(*counter, 0);
    EXPECT_FALSE(object);
}

} // namespace
} // namespace pindra::tests
