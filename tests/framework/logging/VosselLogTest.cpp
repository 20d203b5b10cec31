/*
 * Logs a warning, a formatted line and an error, first as a release build and then as a
 * development build, and compares the lines that came out.
 */
#include "framework/logging/VosselLog.h"

#include "engine/core/Application.h"
#include "support/EngineTest.h"

namespace pindra::tests {
namespace {

using VosselLogTest = EngineTest;

TEST_F(VosselLogTest, OnlyErrorsGetThroughOutsideADevelopmentBuild) {
    for (const bool isDevelopment : {false, true}) {
        Application::SetDevelopmentBuild(isDevelopment);
        VosselLog::LogWarning("w", DebugColor::Red);
        VosselLog::LogFormat("{0}{1}", 1, 2);
        VosselLog::LogError("e");
    }
    // The first entry is all that the first round lets through. The formatted line carries no
    // colour tag, while an error without a given colour gets the default one.
    EXPECT_THAT(logLines,
                ElementsAre("<color=#adadad>e</color>", "<color=#e34234>w</color>", "12", "<color=#adadad>e</color>"));
    EXPECT_EQ(TakeErrors().size(), 2u);
}

} // namespace
} // namespace pindra::tests
