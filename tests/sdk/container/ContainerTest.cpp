/*
 * Checks how services are bound, found and started. The first tests bind small local types to a
 * locator and watch when they are created, which pointer comes back and in what order installers
 * run. The later ones hand vendors with a chosen result to a ServicesInitializer and collect the
 * statuses it reports. Those tests subscribe before they call Initialize, because a group may
 * report before that call returns.
 */
#include "sdk/Vossel.h"
#include "sdk/container/ServicesInitializer.h"
#include "support/EngineTest.h"

namespace pindra::tests {
namespace {

using sdk::InitializationStatus;
using sdk::InstallerPriority;

using ContainerTest = EngineTest;

struct IShape {
    virtual ~IShape() = default;
    int sides = 0;
};

// The interface is not its first base, so a pointer to it needs adjusting.
struct Square : sdk::IResolvable, IShape {
    // The sides stay 0 until the locator calls this, so the 4 in the test proves that dependencies
    // are resolved even for an object found through its base.
    void ResolveDependencies(sdk::ServiceLocator&) override { sides = 4; }
};

// The counter is static and is not reset, so the expected 1 holds only as long as a single test
// creates this type.
struct Eager {
    Eager() { ++created; }
    static inline int created = 0;
};

// Fails the test from its constructor. The search by base below passes over this binding and must
// judge it by its type, without creating the object.
struct Unwanted {
    Unwanted() { ADD_FAILURE() << "a lazy singleton was created unasked"; }
};

TEST_F(ContainerTest, ResolvesByExactKeyAndEnumeratesByBase) {
    sdk::ServiceLocator locator;
    locator.Bind<Unwanted>().AsSingleton();
    locator.Bind<Square>().AsSingleton();

    // The binding was made under Square, and a lookup of a single service does not search base
    // classes.
    EXPECT_EQ(locator.Resolve<IShape>(), nullptr);
    const std::vector<IShape*> shapes = locator.ResolveMany<IShape>();
    // The Square pointer is converted to IShape for the comparison. An address passed on without
    // the adjustment would differ here.
    ASSERT_THAT(shapes, ElementsAre(locator.Resolve<Square>()));
    EXPECT_EQ(shapes[0]->sides, 4);

    // A transient binding creates an object at each request, so two requests give two addresses.
    locator.Bind<IShape>().AsTransient<Square>();
    EXPECT_NE(locator.Resolve<IShape>(), locator.Resolve<IShape>());

    // The false turns laziness off: the object exists before anyone asks for it. Resolving it
    // twice afterwards creates no other.
    locator.Bind<Eager>().AsSingleton(false);
    EXPECT_EQ(Eager::created, 1);
    EXPECT_EQ(locator.Resolve<Eager>(), locator.Resolve<Eager>());
    EXPECT_EQ(Eager::created, 1);
}

TEST_F(ContainerTest, KeepsTheFirstBindingAndForgetsAnInstanceThatIsGone) {
    sdk::ServiceLocator& locator = sdk::Vossel::GetServiceLocator();
    SceneObject& first = CreateObject();
    locator.Bind<SceneObject>().FromInstance(first);
    // The second binding is refused with false and a warning, and the first object stays in place.
    EXPECT_FALSE(locator.Bind<SceneObject>().FromInstance(CreateObject()));
    EXPECT_EQ(logLines.back(), "Vossel:W: SceneObject is already binded! Skipped.");
    EXPECT_EQ(locator.Resolve<SceneObject>(), &first);

    // The locator does not keep the object alive. After a frame has completed the destruction, it
    // must answer null and not a pointer to the dead object.
    first.Destroy();
    RunFrames();
    EXPECT_EQ(locator.Resolve<SceneObject>(), nullptr);
}

// Each pair of letter and priority makes a class of its own, and the class is what the locator
// tells duplicates by. The installer writes to the test's string through a reference, so the
// string must live as long as Install can be called.
template <char Name, InstallerPriority Rank>
struct Noting : sdk::IServiceInstaller {
    explicit Noting(std::string& order) : order(order) {}
    InstallerPriority Priority() const override { return Rank; }
    void Install(sdk::ServiceLocator&) override { order += Name; }

    std::string& order;
};

TEST_F(ContainerTest, InstallsEachClassOnceByPriority) {
    sdk::ServiceLocator locator;
    std::string order;
    locator.AddInstaller(std::make_unique<Noting<'d', InstallerPriority::Default>>(order));
    locator.AddInstaller(std::make_unique<Noting<'b', InstallerPriority::Module>>(order));
    locator.AddInstaller(std::make_unique<Noting<'c', InstallerPriority::Module>>(order));
    // Another object, but of the same class as the earlier 'b', so it is not installed.
    locator.AddInstaller(std::make_unique<Noting<'b', InstallerPriority::Module>>(order));
    // An Instant installer runs while it is being added, which puts "a" in the string before the
    // others are processed.
    locator.AddInstaller(std::make_unique<Noting<'a', InstallerPriority::Instant>>(order));
    EXPECT_EQ(order, "a");

    locator.ProcessInstallers();
    // The second pass finds nothing left to do. The others were added as d, b, c and ran as b, c,
    // d: Module goes before Default, and equals keep the order in which they were added.
    locator.ProcessInstallers();
    EXPECT_EQ(order, "abcd");
}

// With a status, it reports from inside Initialize; without one, it stays pending until the test
// calls InvokeOnServiceInitialized, which is made public here for that purpose.
struct Vendor : sdk::AbstractInitializable {
    explicit Vendor(std::optional<InitializationStatus> atOnce = {}) : atOnce(atOnce) {}
    int Priority() const override { return 0; }
    void Initialize(bool) override {
        if (atOnce)
            InvokeOnServiceInitialized(*atOnce);
    }
    using AbstractInitializable::InvokeOnServiceInitialized;

    std::optional<InitializationStatus> atOnce;
};

TEST_F(ContainerTest, AGroupReportsOnceAfterItsLastServiceAndHearsLaterReports) {
    Vendor quick(InitializationStatus::Warning);
    Vendor slow;
    sdk::ServicesInitializer group;
    std::vector<InitializationStatus> results;
    group.OnInitialized.Subscribe(group, [&](InitializationStatus result) { results.push_back(result); });

    // The quick one reports its warning during this call, but the group has to wait for the slow
    // one.
    group.Initialize({&quick, &slow}, false);
    EXPECT_FALSE(group.IsInitialized());

    slow.InvokeOnServiceInitialized(InitializationStatus::Failed);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Vendor initialized with status Failed")));
    // The failed service is not available, and neither is the one that reported a warning.
    EXPECT_THAT(group.AvailableServices(), IsEmpty());

    // A later success makes the service available, but the group does not report again: the
    // results still hold the single Failed.
    quick.InvokeOnServiceInitialized(InitializationStatus::Success);
    EXPECT_THAT(group.AvailableServices(), ElementsAre(&quick));
    EXPECT_THAT(results, ElementsAre(InitializationStatus::Failed));
}

TEST_F(ContainerTest, AnEmptyGroupReportsNoneAtOnceAndWarningsCountAsSuccess) {
    Vendor first(InitializationStatus::Warning);
    Vendor second(InitializationStatus::Warning);
    // With no services there is nothing to wait for, so None comes at once. Two warnings give
    // Success for the group although neither service becomes available.
    const std::pair<std::vector<sdk::IInitializable*>, InitializationStatus> cases[]{
        {{}, InitializationStatus::None}, {{&first, &second}, InitializationStatus::Success}};
    for (const auto& [services, expected] : cases) {
        sdk::ServicesInitializer group;
        std::vector<InitializationStatus> results;
        group.OnInitialized.Subscribe(group, [&](InitializationStatus result) { results.push_back(result); });
        group.Initialize(services, false);
        EXPECT_TRUE(group.IsInitialized());
        EXPECT_THAT(results, ElementsAre(expected));
        EXPECT_THAT(group.AvailableServices(), IsEmpty());
    }
}

} // namespace
} // namespace pindra::tests
