/*
 * Checks values kept in the preferences and objects kept in files, in both cases through what can
 * be read back afterwards. A restart in the middle of a test proves that a value was really stored
 * and not just remembered. Failed reads are part of the contract too: each kind has its own
 * result, and just one of them is reported as an error.
 */
#include "framework/prefs/PrefsValue.h"

#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "framework/prefs/Serializer.h"
#include "support/EngineTest.h"

namespace pindra::tests {
namespace {

using PrefsValueTest = EngineTest;

TEST_F(PrefsValueTest, OnlyAStringCreatesItsKeyUnasked) {
    const PrefsInt number("int");
    const PrefsDouble precise("double");
    const PrefsIntArray array("array");
    const PrefsString text("string");
    // The other three types were constructed as well, but leave no key behind until a value is
    // set.
    EXPECT_THAT(Preferences::All(), ElementsAre(testing::Key("string")));
}

TEST_F(PrefsValueTest, ValuesSurviveARestartAndBeatTheirFallbacks) {
    PrefsBool("bool", true).SetValue(false);
    // With nothing stored, Add starts from the fallback, so 5 + 2 stores 7. Later reads give 7,
    // not the fallback.
    PrefsInt("int", 5).Add(2);
    PrefsDouble("double", 0.1).Add(0.2);
    PrefsIntArray("array").SetValue({1, 2});
    Preferences::SetString("garbled", "1x");

    Restart();
    EXPECT_FALSE(PrefsBool("bool", true).Value());
    EXPECT_EQ(PrefsInt("int", 5).Value(), 7);
    // The exact comparison holds only if the text form keeps every digit of the double.
    EXPECT_EQ(PrefsDouble("double", 1).Value(), 0.1 + 0.2);
    // A stored text that is no number reads as 0, not as the fallback of 1.
    EXPECT_EQ(PrefsDouble("garbled", 1).Value(), 0);
    EXPECT_EQ(Preferences::GetString("array"), R"({"Array":[1,2]})");
    EXPECT_THAT(PrefsIntArray("array").Value(), ElementsAre(1, 2));
    // The stored 7 plus the largest int does not fit, which throws instead of wrapping round.
    EXPECT_THROW(PrefsInt("int").Add(std::numeric_limits<int>::max()), std::overflow_error);
}

TEST_F(PrefsValueTest, AnEqualValueIsAnnouncedByADoubleButNotByAnInteger) {
    PrefsInt number("int");
    PrefsDouble precise("double");
    std::string announced;
    number.OnChanged.Subscribe(Lifetime::Endless(), [&](int) { announced += "i"; });
    precise.OnChanged.Subscribe(Lifetime::Endless(), [&](double) { announced += "d"; });
    number.SetValue(0);
    precise.SetValue(0);
    number.SetValue(1);
    // Both hold 0 already, so setting 0 is announced by the double alone. The integer speaks up at
    // 1.
    EXPECT_EQ(announced, "di");
}

TEST_F(PrefsValueTest, TheSerializerReplacesAFileWholeAndGivesOnlyTheTypeThatWasSaved) {
    EXPECT_EQ(Serializer::Load<int>("slot"), std::nullopt);
    Serializer::Save("slot", std::string(100, 'x'));
    // A much shorter value over a long one shows that nothing of the old file remains.
    Serializer::Save("slot", 7);
    EXPECT_EQ(Serializer::Load<int>("slot"), 7);
    EXPECT_EQ(Serializer::Load<float>("slot"), std::nullopt);

    DataFolder::Write("slot.dat", "damaged");
    EXPECT_EQ(Serializer::Load<int>("slot"), std::nullopt);
    // The one error comes from the damaged file. A missing file and a wrong type were answered
    // quietly with nullopt.
    EXPECT_EQ(TakeErrors().size(), 1u);
    Serializer::Delete("slot");
    EXPECT_FALSE(Serializer::IsFileExist("slot"));
}

} // namespace
} // namespace pindra::tests
