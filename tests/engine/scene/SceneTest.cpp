/*
 * Drives scene objects through frames, loads and shutdown, and checks which hooks their components
 * receive and where the objects end up. Probe appends each hook's name to a string owned by the
 * fixture, so a test compares a whole lifetime with one line of text. Spawn puts a Probe on the
 * child of a new root and can make it misbehave in one chosen hook. Follower counts frames and
 * pose notices instead, to test paused steps.
 */
#include "support/EngineTest.h"

namespace pindra::tests {
namespace {

struct Probe : Component {
    explicit Probe(std::string& trace) : trace(trace) {}

    // Records the hook before acting, so that the trace holds it even when the action throws.
    void Note(const std::string& hook) {
        trace += (trace.empty() ? "" : " ") + hook;
        if (hook == actIn)
            act(*this);
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }

    // Belongs to the fixture and must outlive the probe, which still writes to it in OnDestroy.
    std::string& trace;
    std::string actIn;
    std::function<void(Probe&)> act;
};

struct SceneTest : EngineTest {
    // Quits here, while the trace still exists: members are gone by the time the base destructor
    // runs.
    ~SceneTest() override { Quit(); }

    // The action is set after AddComponent and still works for "create", because OnCreate waits
    // until the template has returned.
    SceneObject& Spawn(std::string actIn = {}, std::function<void(Probe&)> act = {}) {
        return Scenes::Active().Instantiate("Probe", [&](SceneObject& root) {
            auto& probe = root.CreateChild("Child").AddComponent<Probe>(trace);
            probe.actIn = actIn;
            probe.act = act;
        });
    }

    std::string trace;
};

TEST_F(SceneTest, HooksComeInTheDocumentedOrder) {
    SceneObject& object = Spawn();
    RunFrames();
    // Frames run while the object is off add nothing to the trace, and switching it on again
    // repeats enable but not start.
    object.SetActive(false);
    RunFrames();
    object.SetActive(true);
    RunFrames();
    SetFocused(false);
    SetFocused(true);
    Quit();
    EXPECT_EQ(trace, "create enable start physics frame late disable enable physics frame late "
                     "blur pause resume focus quit disable destroy");
}

// Destruction waits for the end of the frame, so the trace is the same whichever hook asks for it:
// even an object destroyed in "create" lives through one full frame. The exception is logged once
// and stops none of the later hooks.
TEST_F(SceneTest, AnObjectMayDestroyItselfOrThrowInAnyHook) {
    for (const char* hook : {"create", "enable", "start", "physics", "frame", "late", "disable", "destroy"}) {
        SCOPED_TRACE(hook);
        trace.clear();
        const Ref<SceneObject> object = Spawn(hook, [](Probe& probe) {
            probe.DestroyComponent();
            probe.Object().Destroy();
            probe.Object().Parent()->Destroy();
            throw std::runtime_error("trouble");
        });
        // "disable" and "destroy" come only once something destroys the object, so the test has to
        // do it.
        if (*hook == 'd')
            object->Destroy();
        RunFrames(2);

        EXPECT_FALSE(object);
        EXPECT_EQ(trace, "create enable start physics frame late disable destroy");
        EXPECT_THAT(TakeErrors(), ElementsAre("trouble (in Probe of \"Child\")"));
    }
}

TEST_F(SceneTest, AComponentThatSwitchesItsObjectOffWhileCreatedIsNotEnabled) {
    Spawn("create", [](Probe& probe) { probe.Object().SetActive(false); });
    RunFrames();
    // Without an enable there is no disable either.
    EXPECT_EQ(trace, "create");
}

TEST_F(SceneTest, ATemplateThatThrowsLeavesNothingBehind) {
    const Template broken = [&](SceneObject& root) {
        root.AddComponent<Probe>(trace);
        throw std::runtime_error("bad data");
    };
    EXPECT_THROW(Scenes::Active().Instantiate("Broken", broken), std::runtime_error);
    RunFrames();
    // The probe was added but never created, so it is not told of its destruction.
    EXPECT_EQ(trace, "");
    EXPECT_EQ(Scenes::Active().ChildCount(), 0);
}

TEST_F(SceneTest, ALoadReplacesAllButTheObjectsKeptAcrossLoads) {
    Scenes::Register("Entry", [](SceneObject&) {});
    Scenes::Register("Main", [](SceneObject& scene) { scene.CreateChild("Game"); });
    Scenes::Load("Entry");
    const Ref<SceneObject> kept = CreateObject(), dropped = CreateObject();
    Scenes::KeepAcrossLoads(*kept);

    Scenes::AsyncLoad("Main").Forget();
    RunFrames(2);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_FALSE(Scenes::IsLoaded("Entry"));
    // The template made "Game" as a child of the scene, yet it counts as a root and has no parent.
    EXPECT_EQ(Scenes::Active().FindChild("Game")->Parent(), nullptr);
}

TEST_F(SceneTest, ANewParentKeepsTheWorldPoseAndCarriesTheChildFromThenOn) {
    SceneObject &parent = CreateObject(), &child = CreateObject();
    parent.SetLocalPosition({1, 0, 0});
    parent.SetLocalRotation(RotationZ(90));
    parent.SetLocalScale(2);
    child.SetPosition({1, 4, 0});

    child.SetParent(&parent);
    // The child lies (0, 4) from its parent. Turned back by 90 degrees that is (4, 0), and halved
    // for the scale (2, 0).
    EXPECT_NEAR(glm::distance(child.LocalPosition(), Vec3(2, 0, 0)), 0, 1e-5);
    EXPECT_NEAR(AngleZ(child.Rotation()), 0, 1e-4);
    EXPECT_EQ(child.Scale(), Vec3(1));

    parent.SetLocalScale(1);
    // At scale 1 the local (2, 0) turns into (0, 2), which added to the parent's (1, 0) gives (1,
    // 2).
    EXPECT_NEAR(glm::distance(child.Position(), Vec3(1, 2, 0)), 0, 1e-5);
    // A parent beneath its own child would close a loop.
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
}

// Pauses its frames until its object or one above it moves, as a still backing does.
struct Follower : Component {
    void OnCreate() override { WatchPose(); }
    void OnFrame() override {
        ++frames;
        // Reading the pose arms the next notice; further moves before a read are not announced.
        Object().LocalToWorld();
        PauseStep(Frame);
    }
    void OnPoseChanged() override {
        ++notices;
        ResumeStep(Frame);
    }

    int frames = 0;
    int notices = 0;
};

TEST_F(SceneTest, APausedStepResumesWhenTheObjectOrOneAboveItMovesEvenWhileItWasOff) {
    SceneObject& parent = CreateObject();
    const Follower& follower = parent.CreateChild("Child").AddComponent<Follower>();
    RunFrames(3);
    EXPECT_EQ(follower.frames, 1);

    parent.SetLocalPosition({1, 0, 0});
    parent.SetLocalPosition({2, 0, 0}); // Heard of once, as nothing has read the pose since.
    RunFrames(3);
    EXPECT_EQ(follower.notices, 1);
    // The resumed step ran once and paused itself again.
    EXPECT_EQ(follower.frames, 2);

    follower.Object().SetLocalRotation(RotationZ(30));
    RunFrames(2);
    EXPECT_EQ(follower.frames, 3);

    // The move happens while the child is off, and the step must still run once it is back on.
    parent.SetActive(false);
    parent.SetLocalPosition({3, 0, 0});
    RunFrames(2);
    parent.SetActive(true);
    RunFrames(2);
    EXPECT_EQ(follower.frames, 4);
}

} // namespace
} // namespace pindra::tests
