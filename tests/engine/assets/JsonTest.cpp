/*
 * Reads and writes JSON through described structs that together cover enums, inheritance,
 * optionals, containers, required fields and validation. ReadJsonText fills a struct or throws a
 * DataError that names the file and field, WriteJsonText turns it back into text, and ParseJson is
 * compared with the library's own parser.
 */
#include "engine/assets/Json.h"

#include "engine/core/Random.h"
#include "support/EngineTest.h"

namespace pindra::tests {
namespace {

using testing::ThrowsMessage;

BOOST_DEFINE_ENUM_CLASS(Shape, Round, Flat)

struct Named {
    std::string name = "nameless";
};
BOOST_DESCRIBE_STRUCT(Named, (), (name))

struct Hole {
    Vec2 at;
    unsigned ice = 0;

    // A hole without `at` is refused, while one without `ice` keeps 0.
    static constexpr std::array RequiredFields{"at"};
    // Runs on the values already read; the field is passed along so that the error can name its
    // path, as in holes[0].ice.
    void Validate(const JsonField& field) const { field["ice"].Require(ice < 10, "less than 10"); }
};
BOOST_DESCRIBE_STRUCT(Hole, (), (at, ice))

struct Plate : Named {
    Shape shape = Shape::Round;
    float scale = 1;
    Color tint;
    std::optional<Seconds> delay;
    std::vector<Hole> holes;
    std::array<int, 2> rope{};
    std::map<Shape, bool> flags;
};
BOOST_DESCRIBE_STRUCT(Plate, (Named), (shape, scale, tint, delay, holes, rope, flags))

struct Tray {
    std::vector<int> slots;
    // Bench holds a Tray so that this rule can be tested on an object that the text leaves out.
    void Validate(const JsonField& field) const { field["slots"].Require(!slots.empty(), "a slot"); }
};
BOOST_DESCRIBE_STRUCT(Tray, (), (slots))

struct Bench {
    Tray tray;
};
BOOST_DESCRIBE_STRUCT(Bench, (), (tray))

constexpr std::string_view FullPlate = R"({"shape":"Flat","scale":0.3,"tint":"#FF880080","delay":1.5,)"
                                       R"("holes":[{"at":[1.0,-2.5],"ice":3}],"rope":[0,2],"flags":{"Flat":true},)"
                                       R"("name":"lid"})";

TEST(JsonTest, WritesWhatItRead) {
    // The text must come back character for character, so FullPlate lists the members in the order
    // of writing: Plate's own as described, then those of its base. It also means that 0.3 may not
    // turn into the longer decimal of its nearest float.
    EXPECT_EQ(WriteJsonText(ReadJsonText<Plate>(FullPlate, "f")), FullPlate);
}

TEST(JsonTest, MissingMembersKeepTheirDefaultsAndUnknownOnesCanBeIgnored) {
    const auto plate = ReadJsonText<Plate>(R"({"scale": 2, "delay": null, "new": 1})", "f", UnknownFields::Ignore);
    EXPECT_EQ(plate.scale, 2);
    EXPECT_EQ(plate.name, "nameless");
    // A null counts as no value for an optional.
    EXPECT_FALSE(plate.delay);
}

TEST(JsonTest, AnErrorNamesTheFileTheFieldAndWhatWasExpected) {
    // The numbers sit at limits: 18446744073709551615 fits 64 unsigned bits but no int, 1e39 fits
    // a double but no float, and 1e999 fits neither, so that one already fails as JSON. The last
    // text is 100,000 arrays deep and must be refused before recursion exhausts the stack.
    const std::pair<std::string, const char*> cases[] = {
        {"[]", "f: expected an object"},
        {R"({"name": 1})", "f: name: expected a string, not 1"},
        {R"({"shape": "Oval"})", R"(f: shape: expected one of "Round", "Flat", not "Oval")"},
        {R"({"colour": 1})", "f: colour: unknown field"},
        {R"({"holes": [{"at": [0, 0]}, {}]})", "f: holes[1].at: expected a value"},
        {R"({"holes": [{"at": [0]}]})", "f: holes[0].at: expected an array of 2 numbers"},
        {R"({"holes": [{"at": [0, 0], "ice": -1}]})", "f: holes[0].ice: expected a whole number from 0 to"},
        {R"({"holes": [{"at": [0, 0], "ice": 10}]})", "f: holes[0].ice: expected less than 10, not 10"},
        {R"({"rope": [1, 18446744073709551615]})", "f: rope[1]: expected a whole number from"},
        {R"({"rope": [1, 0.5]})", "f: rope[1]: expected a whole number"},
        {R"({"rope": [1, 2, 3]})", "f: rope: expected an array of 2"},
        {R"({"scale": 1e39})", "f: scale: expected a smaller number"},
        {R"({"scale": 1e999})", "f: expected JSON"},
        {R"({"tint": "#FF88GG"})", "f: tint: expected a colour"},
        {R"({"flags": {"Oval": true}})", "f: flags.Oval: expected a known name"},
        {R"({"name": )", "f: expected JSON"},
        {std::string(100'000, '[') + std::string(100'000, ']'), "f: expected JSON nested at most"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { ReadJsonText<Plate>(text, "f"); }, ThrowsMessage<DataError>(HasSubstr(message)));

    // Neither tray nor slots is in the text, yet Tray's rule still applies to the defaults. The
    // whole message is compared here, not a part of it.
    EXPECT_THAT([] { ReadJsonText<Bench>("{}", "f"); }, ThrowsMessage<DataError>("f: tray.slots: expected a slot"));
}

// Each member is appended where the library would look for it among the others first.
TEST(JsonTest, ParsingGivesTheLibrarysDocumentInLinearTime) {
    for (const char* text :
         {R"({"b": 1, "a": [true, null, {"c": "x", "b": 2}], "a": {"d": 0.5}, "b": -3})",
          R"([{}, [], "", 0, 18446744073709551615, -1e300, {"k": {"k": {"k": 1}}}])", R"("\u00e9")"}) {
        EXPECT_EQ(ParseJson(text, "f"), Json::parse(text)) << text;
        // Equality treats 1 and 1.0 as the same; the dumped text also tells number types apart.
        EXPECT_EQ(ParseJson(text, "f").dump(), Json::parse(text).dump()) << text;
    }

    std::string many = "{";
    for (int i = 0; i < 100'000; ++i)
        many += fmt::format(R"("k{}":{},)", i, i);
    // Replaces the comma after the last member with the closing brace.
    many.back() = '}';
    const auto start = std::chrono::steady_clock::now();
    const Json document = ParseJson(many, "f");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s) << "well under a second; minutes if quadratic";
    EXPECT_EQ(document.size(), 100'000);
    EXPECT_EQ(document.back(), 99'999);
}

TEST(JsonTest, DamagedTextIsReadOrRefusedButNothingElse) {
    RandomGenerator random;
    for (int round = 0; round < 2000; ++round) {
        std::string text(FullPlate);
        const int length = static_cast<int>(text.size());
        // Odd rounds copy a character from elsewhere in the text, which often stays close to valid
        // JSON; even rounds write a random one.
        text[random.Range(0, length)] = round % 2 ? text[random.Range(0, length)] : char(random.Next());
        try {
            // Whatever is accepted must also be writable, so the result is written at once.
            WriteJsonText(ReadJsonText<Plate>(text, "f"));
        } catch (const DataError&) { // NOLINT(bugprone-empty-catch)
            // A refusal is one of the two answers; any other exception fails the test.
        }
    }
}

} // namespace
} // namespace pindra::tests
