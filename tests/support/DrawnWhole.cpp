#include "support/DrawnWhole.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace pindra::tests {
namespace {

// A channel may be rounded by this much.
constexpr int MostRounded = 2;
// Of pixels on the other side of an edge. The island's crane gives runs of up to 5; the smallest box that a picture
// draws anew is wider than this.
constexpr int MostDiffering = 100;
constexpr int MostInARun = 8;

} // namespace

testing::AssertionResult LooksAsIfDrawnWhole(const Snapshot& shot, const Snapshot& whole) {
    if (shot.width != whole.width || shot.height != whole.height)
        return testing::AssertionFailure() << "the two differ in size";
    const auto differs = [&](int x, int y) {
        const std::size_t pixel = (static_cast<std::size_t>(y) * shot.width + x) * 4;
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel) {
            if (std::abs(shot.pixels[channel] - whole.pixels[channel]) > MostRounded)
                return true;
        }
        return false;
    };
    int differing = 0;
    int longestRun = 0;
    std::vector<int> downRuns(shot.width, 0);
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0, acrossRun = 0; x < shot.width; ++x) {
            const bool isDifferent = differs(x, y);
            differing += isDifferent;
            acrossRun = isDifferent ? acrossRun + 1 : 0;
            downRuns[x] = isDifferent ? downRuns[x] + 1 : 0;
            longestRun = std::max({longestRun, acrossRun, downRuns[x]});
        }
    }
    if (differing <= MostDiffering && longestRun <= MostInARun)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << differing << " pixels differ, " << longestRun << " of them in a row";
}

} // namespace pindra::tests
