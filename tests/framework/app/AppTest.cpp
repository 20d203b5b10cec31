/*
 * Checks that an App loads and unloads the services of its direct children in order, and that the
 * service locator hands out the newest App only while that one lives.
 */
#include "framework/app/App.h"

#include "support/EngineTest.h"

namespace pindra::tests {
namespace {

// Writes "+name" on registering and "-name" on unregistering into a string owned by the test,
// which must outlive the object.
struct Service : PlainClassBootstrap {
    explicit Service(std::string& trace) : trace(trace) {}
    void DoRegisterPlainClassServices() override { trace += "+" + Object().Name(); }
    void DoUnRegisterPlainClassServices() override { trace += "-" + Object().Name(); }

    std::string& trace;
};

using AppTest = EngineTest;

TEST_F(AppTest, LoadsAndUnloadsTheServicesOfItsDirectChildrenInOrder) {
    std::string trace;
    auto& app = CreateObject().AddComponent<App>();
    app.Object().CreateChild("a").AddComponent<Service>(trace);
    app.Object().CreateChild("b").CreateChild("grandchild").AddComponent<Service>(trace);
    app.Object().CreateChild("c").AddComponent<Service>(trace);

    app.Load();
    // The app is registered under its interface only, so asking for the concrete type finds
    // nothing.
    EXPECT_FALSE(IsServiceRegistered<App>());
    ResolveService<IAppService>().Setup();
    app.UnLoad();
    // The grandchild under "b" is passed over, and unloading runs in the same order as loading,
    // not in reverse.
    EXPECT_EQ(trace, "+a+c-a-c");
    EXPECT_THROW(ResolveService<IAppService>(), ServiceNotFoundError);
}

TEST_F(AppTest, TheLocatorKeepsTheNewestServiceAndOnlyWhileItLives) {
    CreateObject().AddComponent<App>().Load();
    auto& newer = CreateObject().AddComponent<App>();
    newer.Load();
    EXPECT_EQ(FindService<IAppService>(), &newer);

    newer.Object().Destroy();
    RunFrames();
    // The older app is still loaded, yet it does not return to the locator when the newer one
    // goes.
    EXPECT_FALSE(IsServiceRegistered<IAppService>());
}

} // namespace
} // namespace pindra::tests
