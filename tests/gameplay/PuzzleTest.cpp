#include "gameplay/PuzzleTest.h"

#include "engine/core/EnumNames.h"

#include <cctype>
#include <sstream>

namespace pindra::tests {

using namespace gameplay;

namespace {

std::string ColorOf(char letter) {
    static const std::map<int, std::string> names{{'R', "Red"}, {'G', "Green"}, {'B', "Blue"}, {'Y', "Yellow"}};
    return names.at(std::toupper(letter));
}

std::string HeadOf(char letter) {
    return std::islower(letter) ? "Star" : "Cross";
}

} // namespace

Json PuzzleTest::Level(std::string_view boxes, std::string_view screws, int emptySlots) {
    Json level{{"emptySlots", emptySlots}};
    std::istringstream words{std::string(boxes)};
    for (std::string word; words >> word;) {
        Json box{{"color", ColorOf(word.front())}};
        for (const char slot : word)
            box["slots"].push_back(HeadOf(slot));
        level["boxes"].push_back(box);
    }

    // The lowest row lies on top, so that a falling plate covers no screw.
    for (int i = 0; i < std::ssize(screws); ++i) {
        Json plate = Json::parse(R"({"color":"Gray", "outline":[[-0.5,-0.5],[0.5,-0.5],[0.5,0.5],[-0.5,0.5]]})");
        const int row = i / 7, column = i % 7;
        plate["layer"] = 10 - row;
        plate["position"] = {1.25 * (column - 3), 1.5 * row - 4};
        plate["holes"].push_back({{"at", {0, 0}}, {"color", ColorOf(screws[i])}, {"head", HeadOf(screws[i])}});
        level["plates"].push_back(plate);
    }
    return level;
}

void PuzzleTest::Load(const Json& level) {
    WriteDataFile("level.json", level.dump());
    options.levelFile = options.run.dataFolder / "level.json";
    Start();

    const auto record = [this]<class Message>(std::string (*describe)(const Message&)) {
        RegisterHandler<Message>(Lifetime::Endless(),
                                 [this, describe](const Message& message) { _messages.push_back(describe(message)); });
    };
    _messages.clear();
    record(+[](const MessageUseBoosterResponse& sent) { return (sent.isUsed ? "used " : "unused ") + sent.boosterId; });
    record(+[](const MessageGameLockBooster& sent) { return (sent.isLocked ? "lock " : "unlock ") + sent.boosterId; });
    record(+[](const MessageGameLevelWin&) { return std::string("win"); });
    record(+[](const MessageGameLevelLose& sent) {
        return "lose " + sent.loseReasonId + (sent.isKeepPlayingOfUse ? "" : " for good");
    });
}

void PuzzleTest::Tap(std::initializer_list<int> holes) {
    for (const int hole : holes) {
        Puzzle::TapScrew(Driver(), hole);
        ASSERT_TRUE(Puzzle::Settle(Driver()));
    }
}

void PuzzleTest::UseBooster(std::string id) {
    DispatchMessage(MessageUseBoosterRequest{std::move(id)});
    ASSERT_TRUE(Puzzle::Settle(Driver()));
}

void PuzzleTest::KeepPlaying() {
    DispatchMessage(MessageGameKeepPlaying{1, Puzzle::Result().value()});
    ASSERT_TRUE(Puzzle::Settle(Driver()));
}

std::string PuzzleTest::Holding() {
    std::string letters;
    for (const ColorType color : Puzzle::Holding())
        letters += color == ColorType::None ? '.' : EnumName(color).front();
    return letters;
}

} // namespace pindra::tests
