/*
 * Builds small levels from strings of letters, runs them through the game without a window, and
 * turns what happens into text and pixel counts that tests can compare. Level gives the data and
 * Load writes it out, starts the game and begins recording messages, so the other methods need
 * Load first. Tap, UseBooster and KeepPlaying each wait until the board has settled, so a check
 * that follows sees the outcome. The two picture methods compare snapshots taken with and without
 * some drawables, and put those drawables back before they return.
 */
#include "gameplay/PuzzleTest.h"

#include "engine/core/EnumNames.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Scenes.h"
#include "gameplay/board/BoardLayers.h"
#include "gameplay/board/Hinge.h"
#include "gameplay/board/Hole.h"
#include "gameplay/board/Plate.h"
#include "gameplay/levels/LevelDescriptor.h"
#include "gameplay/levels/LevelManager.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace pindra::tests {

using namespace gameplay;

namespace {

// Case carries the head and not the colour, so 'r' and 'R' are both Red. Any letter outside the
// four makes at() throw.
std::string ColorOf(char letter) {
    static const std::map<int, std::string> names{{'R', "Red"}, {'G', "Green"}, {'B', "Blue"}, {'Y', "Yellow"}};
    return names.at(std::toupper(letter));
}

std::string HeadOf(char letter) {
    return std::islower(letter) ? "Star" : "Cross";
}

// A shadow darkens what lies beneath it, evenly and by a third at most; anything else that is drawn over it shows.
bool IsCovered(Color bare, Color shown) {
    const Vec3 under(bare.r, bare.g, bare.b), over(shown.r, shown.g, shown.b);
    const auto largest = [](Vec3 difference) {
        return std::max({std::abs(difference.x), std::abs(difference.y), std::abs(difference.z)});
    };
    constexpr float Noise = 0.03f;
    if (largest(over - under) < Noise)
        return false;
    // The factor by which the bare colour must be scaled to come nearest to the shown one. Bare
    // (0.8, 0.4, 0.2) shown as (0.6, 0.3, 0.15) gives 0.63 / 0.84 = 0.75 with nothing left over,
    // which is a shadow; shown at half strength it gives 0.5 and counts as covered. The lower
    // bound on the divisor keeps a black pixel from dividing by zero.
    const float darkening = glm::dot(over, under) / std::max(glm::dot(under, under), 1e-6f);
    return darkening < 0.62f || darkening > 1 || largest(over - darkening * under) > Noise;
}

} // namespace

Json PuzzleTest::Level(std::string_view boxes, std::string_view screws, int emptySlots) {
    Json level{{"emptySlots", emptySlots}};
    std::istringstream words{std::string(boxes)};
    // "Rr B" makes two boxes: a red one with a cross and then a star, and a blue one with a single
    // cross. The first letter alone sets a box's colour.
    for (std::string word; words >> word;) {
        Json box{{"color", ColorOf(word.front())}};
        for (const char slot : word)
            box["slots"].push_back(HeadOf(slot));
        level["boxes"].push_back(box);
    }

    // The lowest row lies on top, so that a falling plate covers no screw.
    for (int i = 0; i < std::ssize(screws); ++i) {
        Json plate = Json::parse(R"({"color":"Gray", "outline":[[-0.5,-0.5],[0.5,-0.5],[0.5,0.5],[-0.5,0.5]]})");
        // Seven to a row, from the bottom up. Screw 8 has row 1 and column 1, so it goes to (-2.5,
        // -2.5) on layer 9. As each plate has one hole, a screw's index in the string is also its
        // plate's index.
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

    // The leading + below turns each lambda into a plain function pointer, from whose parameter
    // the message type is deduced.
    const auto record = [this]<class Message>(std::string (*describe)(const Message&)) {
        RegisterHandler<Message>(Lifetime::Endless(),
                                 [this, describe](const Message& message) { _messages.push_back(describe(message)); });
    };
    // Whatever came in before this point, from an earlier level too, is dropped, so that a test
    // reads its own messages only.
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
        // A failed ASSERT leaves this method but not the test: the remaining holes go untapped and
        // the caller carries on.
        Puzzle::TapScrew(Driver(), hole);
        ASSERT_TRUE(Puzzle::Settle(Driver()));
    }
}

void PuzzleTest::UseBooster(std::string id) {
    DispatchMessage(MessageUseBoosterRequest{std::move(id)});
    ASSERT_TRUE(Puzzle::Settle(Driver()));
}

void PuzzleTest::KeepPlaying() {
    // Needs a result to be there already, as value() throws on an empty one.
    DispatchMessage(MessageGameKeepPlaying{1, Puzzle::Result().value()});
    ASSERT_TRUE(Puzzle::Settle(Driver()));
}

// Each number must name a hole that still holds a screw, since the hinge is followed without a
// check. Screws on the same layer share one bare picture.
std::map<int, int> PuzzleTest::CoveredFaces(std::span<const int> holes) {
    const LevelManager& loader = *LevelManager::Instance();
    const Camera& camera = *Camera::Main();
    HeadlessHost& host = Driver().Host();
    const Snapshot shown = host.Shoot();

    // References into a std::map outlast later insertions, so a picture returned by the lambda
    // stays valid while others are added.
    std::map<int, Snapshot> bareAbove;
    const auto bare = [&](int layer) -> const Snapshot& {
        if (const auto known = bareAbove.find(layer); known != bareAbove.end())
            return known->second;
        // The plates above, and the screws that they carry, which may stand right over one below.
        std::vector<Drawable*> hidden;
        const auto hide = [&](const SceneObject& object) {
            for (Drawable* const picture : object.GetComponentsInChildren<Drawable>()) {
                // Only what is enabled now is noted, so that drawables that were off before stay
                // off afterwards.
                if (picture->IsEnabled())
                    hidden.push_back(picture);
            }
        };
        for (Plate* const plate : Scenes::All().GetComponentsInChildren<Plate>()) {
            if (plate->LayerNumber() > layer)
                hide(plate->Object());
        }
        for (const Ref<Hole>& hole : Puzzle::Level()->Holes()) {
            if (hole && hole->HingeLink() && hole->HingeLink()->Layer() > layer)
                hide(hole->HingeLink()->Object());
        }
        for (Drawable* const picture : hidden)
            picture->SetEnabled(false);
        Snapshot picture = host.Shoot();
        for (Drawable* const hiddenPicture : hidden)
            hiddenPicture->SetEnabled(true);
        return bareAbove.emplace(layer, std::move(picture)).first->second;
    };

    std::map<int, int> covered;
    for (const int number : holes) {
        const Hinge& hinge = *Puzzle::Level()->Holes().at(number)->HingeLink();
        const Snapshot& under = bare(hinge.Layer());

        // Short of the face's outermost pixel, which the picture of the head itself blends with its dark line.
        const Vec3 centre = hinge.Object().Position();
        const float worldRadius = ScrewFaceRadius * loader.TotalScale() * loader.ScrewsScale();
        const Vec2 middle = camera.WorldToScreenPoint(centre);
        // The radius in pixels, measured by projecting a second point one world radius to the
        // right of the centre.
        const float radius = glm::distance(middle, Vec2(camera.WorldToScreenPoint(centre + Vec3(worldRadius, 0, 0))));
        // Screen points count y from the bottom and snapshot rows from the top: at a height of
        // 960, y 200 is row 760.
        const Vec2 fromTop(middle.x, static_cast<float>(shown.height) - middle.y);
        // Makes the entry even if no pixel is covered, so a clear face is listed with 0.
        int& count = covered[number];
        for (int y = static_cast<int>(fromTop.y - radius); y <= static_cast<int>(fromTop.y + radius); ++y) {
            for (int x = static_cast<int>(fromTop.x - radius); x <= static_cast<int>(fromTop.x + radius); ++x) {
                // The half moves the test to the pixel's centre. The bounds come before At, so a
                // face that is partly off the picture is read only where pixels exist.
                if (glm::distance(Vec2(x, y) + 0.5f, fromTop) <= radius - 1 && x >= 0 && y >= 0 && x < shown.width &&
                    y < shown.height && IsCovered(under.At(x, y), shown.At(x, y)))
                    ++count;
            }
        }
    }
    return covered;
}

// The pictures should be enabled on entry, as all of them are enabled on return.
std::map<int, int> PuzzleTest::FacesDrawnOverBy(std::span<Drawable* const> pictures) {
    const LevelManager& loader = *LevelManager::Instance();
    const Camera& camera = *Camera::Main();
    HeadlessHost& host = Driver().Host();
    const Snapshot shown = host.Shoot();
    for (Drawable* const picture : pictures)
        picture->SetEnabled(false);
    const Snapshot bare = host.Shoot();
    for (Drawable* const picture : pictures)
        picture->SetEnabled(true);

    std::map<int, int> changed;
    for (const int number : Puzzle::Screws()) {
        const Vec3 centre = Puzzle::Level()->Holes().at(number)->HingeLink()->Object().Position();
        const float worldRadius = ScrewFaceRadius * loader.TotalScale() * loader.ScrewsScale();
        const Vec2 middle = camera.WorldToScreenPoint(centre);
        const float radius = glm::distance(middle, Vec2(camera.WorldToScreenPoint(centre + Vec3(worldRadius, 0, 0))));
        const Vec2 fromTop(middle.x, static_cast<float>(shown.height) - middle.y);
        for (int y = static_cast<int>(fromTop.y - radius); y <= static_cast<int>(fromTop.y + radius); ++y) {
            for (int x = static_cast<int>(fromTop.x - radius); x <= static_cast<int>(fromTop.x + radius); ++x) {
                // The entry is made by the first changed pixel, so an untouched screw has none.
                if (glm::distance(Vec2(x, y) + 0.5f, fromTop) <= radius - 1 && x >= 0 && y >= 0 && x < shown.width &&
                    y < shown.height && IsCovered(bare.At(x, y), shown.At(x, y)))
                    ++changed[number];
            }
        }
    }
    return changed;
}

std::string PuzzleTest::Holding() {
    std::string letters;
    // The head is not told: a star and a cross of one colour give the same letter.
    for (const ColorType color : Puzzle::Holding())
        letters += color == ColorType::None ? '.' : EnumName(color).front();
    return letters;
}

} // namespace pindra::tests
