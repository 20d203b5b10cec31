/*
 * Checks helpers for grids, sequences, lists, weighted draws, stacks, enums and numbers against
 * small worked cases. Random helpers mostly go through `Outcomes`, which gathers the distinct
 * results of 300 draws, so a test can name the exact set of values that may turn up. Where a
 * helper logs an error as well as throwing, the test must take that error before it ends.
 */
#include "support/EngineTest.h"
#include "utilities/collections/Array2D.h"
#include "utilities/collections/ExtendedStack.h"
#include "utilities/collections/ListExtensions.h"
#include "utilities/collections/WeightExtensions.h"
#include "utilities/values/DisposableUtils.h"
#include "utilities/values/EnumExtensions.h"
#include "utilities/values/NumberExtensions.h"

#include <climits>
#include <forward_list>

namespace pindra::tests {
namespace {

using namespace utilities;
using CollectionsTest = EngineTest;

// Declared out of order and with a negative number, so that neither the declaration nor the signed
// value gives the expected round: as unsigned numbers it is A, B, C, Z.
enum class Letter { Z = -1, C = 2, A = 0, B = 1 };
BOOST_DESCRIBE_ENUM(Letter, Z, C, A, B)

struct Prize final : IWeighted {
    Prize(int weight) : weight(weight) {}
    int Weight() const override { return weight; }
    void Dispose() { weight = 0; }

    int weight;
};

// All the values that turn up in many draws.
auto Outcomes(const auto& draw) {
    std::set<decltype(draw())> outcomes;
    // One of 12 equally likely cells is missed with a chance of (11/12)^300, about 5 in 10^12.
    IntExtensions::RepeatAction(300, [&](int) { outcomes.insert(draw()); });
    return outcomes;
}

TEST_F(CollectionsTest, Int2WrapsAndNeverTraps) {
    const Int2 lowest{INT_MIN, -7};
    // INT_MIN has no positive counterpart, so negating it or dividing it by -1 wraps back to
    // INT_MIN, where a plain int division could trap. Division rounds towards zero: -7 / 2 is -3.
    const std::pair<Int2, Int2> cases[]{
        {Int2{7, -7} / Int2{2, 2}, {3, -3}}, {lowest / Int2{-1, -1}, {INT_MIN, 7}}, {-lowest, {INT_MIN, 7}},
        {lowest.Abs(), {INT_MIN, 7}},        {lowest - Int2{1, 1}, {INT_MAX, -8}},  {lowest + lowest, {0, -14}},
        {lowest * 3, {INT_MIN, -21}}};
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected) << actual.ToString();
    EXPECT_THROW((lowest / Int2{1, 0}), std::domain_error);
    EXPECT_EQ((Int2{2, 3} * Vec2(0.5f, 2)), Vec2(1, 6));
    EXPECT_EQ((Int2{3, -4}.ToString()), "(3:-4)");
}

TEST_F(CollectionsTest, AGridIsIndexedByXThenY) {
    using namespace TwoDimensionalArrayExtensions;
    Array2D<int> grid({3, 4});
    grid[{2, 3}] = 5;
    EXPECT_EQ(Get(grid, {2, 3}), 5);
    // Width 3 and height 4 make {2, 3} the last cell; {3, 2} would pass if the axes were swapped.
    for (const Int2 cell : {Int2{3, 2}, Int2{-1, 0}, Int2{0, 4}}) {
        EXPECT_FALSE(cell.CheckIfInBounds(grid));
        EXPECT_THROW(Get(grid, cell), std::out_of_range);
    }
    EXPECT_THAT(Outcomes([&] { return GetRandomElement(grid); }), ElementsAre(0, 5));
    // An empty grid is both thrown and logged. The single entry taken below shows that the failed
    // `Get` calls logged nothing.
    EXPECT_THROW(GetRandomElement(Array2D<bool>({3, 0})), std::out_of_range);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Source array is empty.")));
}

TEST_F(CollectionsTest, Sequences) {
    using namespace EnumerableExtensions;
    const std::forward_list<int> numbers{1, 2, 3}, none;
    EXPECT_THAT(Outcomes([&] { return GetRandomElement(numbers); }), ElementsAre(1, 2, 3));
    EXPECT_THROW(GetRandomElement(none), std::out_of_range);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Source IEnumerable is empty.")));

    const std::tuple<std::vector<int>, bool, bool> cases[]{
        {{}, true, false}, {{3, 1}, true, true}, {{4, 2}, false, true}, {{4}, false, false}};
    for (const auto& [target, hasAll, hasAny] : cases) {
        EXPECT_EQ(ContainsAllItems(numbers, target), hasAll);
        EXPECT_EQ(ContainsAnyItems(numbers, target), hasAny);
    }
}

TEST_F(CollectionsTest, Lists) {
    using namespace ListExtensions;
    std::vector<int> list{2};
    // The insert count is `item > 0`, so 2 adds 1, 1 adds 0, and 0 adds nothing. The item is a
    // copy because inserting may move the vector's storage.
    ForEach(list, [&](int item) { list.insert(list.end(), item > 0, item - 1); });
    EXPECT_THAT(list, ElementsAre(2, 1, 0)) << "the loop sees what it added";
    For(list, nullptr);

    const auto shuffled = [&] {
        auto copy = list;
        Shuffle(copy);
        return copy;
    };
    EXPECT_EQ(Outcomes(shuffled).size(), 6);

    EXPECT_EQ(GetRandomAndRemove(list) + GetRandomAndRemove(list) + GetRandomAndRemove(list), 3);
    EXPECT_EQ(GetRandomAndRemove(list), 0);
    EXPECT_THROW(GetFirst(list), std::out_of_range);
    EXPECT_THROW(GetLast(list), std::out_of_range);
    EXPECT_THROW(RandomElement(list), std::out_of_range);
}

TEST_F(CollectionsTest, ADrawGoesToTheFirstItemWhoseRunningWeightExceedsIt) {
    using WeightExtensions::GetRandomWeight;
    std::vector<Prize> prizes{0, 3, 0, 5};
    for (int seed = 0; seed < 50; ++seed) {
        Random::Seed(seed);
        // Equal seeds give both sides the same number from 0 to 7. The running weights are 0, 3, 3
        // and 8, so 0 to 2 draws the 3, and 3 to 7 the 5.
        EXPECT_EQ(GetRandomWeight(prizes).weight, RandomGenerator(seed).Range(0, 8) < 3 ? 3 : 5);
    }

    prizes = {INT_MAX, 1};
    const std::array pointers{&prizes[0], &prizes[1]};
    EXPECT_THROW(GetRandomWeight(pointers), std::overflow_error);
    // The null is passed over, and both weights drop to 0, which leaves nothing to draw.
    Utils::DisposableUtils::DisposeAll(std::array<Prize*, 3>{pointers[0], nullptr, pointers[1]});
    EXPECT_THROW(GetRandomWeight(pointers), std::out_of_range);
}

TEST_F(CollectionsTest, AFullStackDropsFromTheOtherEnd) {
    ExtendedStack<char> stack(2);
    // The array lists the top first. Pushing 'c' drops 'a' from the bottom, adding 'd' at the
    // bottom drops 'c' from the top, and the override puts 'e' in place of 'b'.
    for (const char item : {'a', 'b', 'c'})
        stack.Push(item);
    EXPECT_THAT(stack.ToArray(), ElementsAre('c', 'b'));
    stack.Add('d');
    EXPECT_THAT(stack.ToArray(), ElementsAre('b', 'd'));
    stack.PushOverride('e');
    EXPECT_EQ(stack.Pop(), 'e');
    EXPECT_EQ(stack.Peek(), 'd');

    stack.RemoveAll();
    EXPECT_EQ(stack.Peek(), '\0');
    EXPECT_THROW(stack.Pop(), std::logic_error);
    EXPECT_THROW(stack.PushOverride('f'), std::logic_error);

    ExtendedStack<int> unlimited;
    for (const int item : {1, 2, 1, 3, 2})
        unlimited.Add(item);
    unlimited.Remove(2);
    unlimited.RemoveAll([](int item) { return item == 1; });
    EXPECT_THAT(unlimited.ToArray(), ElementsAre(3, 2));
}

TEST_F(CollectionsTest, EnumsGoRoundInTheOrderOfTheirUnsignedNumbers) {
    using namespace EnumExtensions;
    using enum Letter;
    for (const auto& [before, after] : {std::pair{A, B}, {B, C}, {C, Z}, {Z, A}}) {
        EXPECT_EQ(Next(before), after);
        EXPECT_EQ(Prev(after), before);
    }
    // An undeclared value has no neighbours, not even C and Z: Next gives the first entry and Prev
    // the last.
    EXPECT_EQ(Next(Letter{9}), A);
    EXPECT_EQ(Prev(Letter{9}), Z);
    EXPECT_EQ(Outcomes(&RandomFrom<Letter>).size(), EntriesCount<Letter>());
    // The set sorts by the signed number, so Z, at -1, comes first here.
    EXPECT_THAT(Outcomes([] { return RandomFromWithExclude(B); }), ElementsAre(Z, A, C));
}

TEST_F(CollectionsTest, NumbersAndChances) {
    EXPECT_THAT(Outcomes([] { return IntExtensions::RandomInRange(2); }), ElementsAre(0, 1, 2));
    EXPECT_GT(IntExtensions::RandomInRange(INT_MAX), 0);
    EXPECT_THAT(Outcomes([] { return BoolExtensions::RandomBool(1); }), ElementsAre(true));
    EXPECT_THAT(Outcomes([] { return Utils::RandomUtils::RandomFromTwoValues(1, 2, 0); }), ElementsAre(2));
    // 12.5 and 37.5 are exact in binary, so these show that halves round to the even neighbour.
    EXPECT_EQ(FloatExtensions::RoundTo2Decimals(0.125f), 0.12f);
    EXPECT_EQ(FloatExtensions::RoundTo2Decimals(0.375f), 0.38f);
    EXPECT_TRUE(BoolExtensions::IsDefault(Ref<SceneObject>()));
}

} // namespace
} // namespace pindra::tests
