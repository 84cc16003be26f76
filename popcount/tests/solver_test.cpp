// The min/max tree class on its own: single elements, steps over equal values, pending counts and
// assignments, the assertion, ranges past either end, and a seeded random run against a plain
// array with the invariants checked on every node after every operation, for both loop forms of
// the repeated popcount.
#include "popcount/solver.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using Tree = solver<PopcntLoop::stopAtOne>;

TEST(IterativePopcnt, FormsAgreeAboveOneAndDifferOnlyBelow) {
    for (int64_t x : {2, 3, 127, 1073741822, 2147483647}) {
        for (int32_t k = 0; k <= 6; k++)
            EXPECT_EQ(iterativePopcnt<PopcntLoop::stopAtOne>(x, k), iterativePopcnt<PopcntLoop::exact>(x, k));
    }
    EXPECT_EQ(iterativePopcnt<PopcntLoop::stopAtOne>(127, 1), 7);
    EXPECT_EQ(iterativePopcnt<PopcntLoop::stopAtOne>(127, 3), 2);
    EXPECT_EQ(iterativePopcnt<PopcntLoop::stopAtOne>(127, 0), 127);
    EXPECT_EQ(iterativePopcnt<PopcntLoop::stopAtOne>(127, -2), 127);
    // Only the low 32 bits count; the stopping form leaves values up to 1 as they are.
    EXPECT_EQ(iterativePopcnt<PopcntLoop::exact>(int64_t{1} << 32 | 7, 1), 3);
    EXPECT_EQ(iterativePopcnt<PopcntLoop::exact>(-1, 1), 32);
    EXPECT_EQ(iterativePopcnt<PopcntLoop::stopAtOne>(-1, 1), -1);
}

TEST(Solver, SingleElement) {
    Tree tree(std::vector<int32_t>{7});
    tree.modify(1, 0, 0, 0, 0);
    EXPECT_EQ(tree.sum(1, 0, 0, 0, 0), 3);
    // The leaf hands nothing on: entries 2 and 3 keep their initial values.
    EXPECT_EQ(tree.tCnt[2] + tree.tCnt[3], 0);
    EXPECT_EQ(tree.tSet[2], -1);
    EXPECT_EQ(tree.tSet[3], -1);
}

TEST(Solver, StepOverHalfOfEqualValues) {
    Tree tree(std::vector<int32_t>{7, 7, 7, 7});
    tree.modify(1, 0, 3, 0, 1);
    EXPECT_EQ(tree.sum(1, 0, 3, 0, 3), 20);
}

TEST(Solver, StepOverEqualValuesStopsAtTheRoot) {
    Tree tree(std::vector<int32_t>{7, 7, 7, 7});
    tree.modify(1, 0, 3, 0, 3);
    EXPECT_EQ(tree.tSum[1], 12);
    EXPECT_EQ(tree.tCnt[2], 1);
    EXPECT_EQ(tree.tCnt[3], 1);
    EXPECT_EQ(tree.sum(1, 0, 3, 0, 1), 6);
}

TEST(Solver, EmptyRangeStillPushesTheNodesOnTheWay) {
    Tree tree(std::vector<int32_t>{7, 7, 7, 7});
    tree.modify(1, 0, 3, 0, 3);
    EXPECT_EQ(tree.sum(1, 0, 3, 3, 2), 0);
    EXPECT_EQ(tree.tCnt[2], 0);  // pushed on the way: its children hold the step now
    EXPECT_EQ(tree.tCnt[4], 1);
    EXPECT_EQ(tree.sum(1, 0, 3, 0, 3), 12);
}

TEST(Solver, ZerosOnesAndNegativesTakeNoStep) {
    Tree tree(std::vector<int32_t>{0, 1, -5, 1, 0, -2147483647});
    tree.modify(1, 0, 5, 0, 5);
    for (int32_t count : tree.tCnt) EXPECT_EQ(count, 0);
    EXPECT_EQ(tree.sum(1, 0, 5, 0, 5), int64_t{2} - 5 - 2147483647);
}

TEST(Solver, PendingCountStopsAtFour) {
    Tree tree(std::vector<int32_t>{127, 127, 127, 127});
    for (int64_t want : {7, 3, 2, 1}) {
        tree.modify(1, 0, 3, 0, 3);
        EXPECT_EQ(tree.tMax[1], want);
    }
    EXPECT_EQ(tree.tCnt[2], 4);
    tree.modify(1, 0, 3, 0, 3);
    EXPECT_EQ(tree.tCnt[2], 4);
    EXPECT_EQ(tree.sum(1, 0, 3, 0, 3), 4);
    EXPECT_EQ(tree.sum(1, 0, 3, 2, 2), 1);
}

TEST(Solver, AssignmentDropsPendingCounts) {
    Tree tree(std::vector<int32_t>{127, 127, 127, 127});
    tree.modify(1, 0, 3, 0, 3);  // the root's children now hold one pending step each
    tree.set(1, 0, 3, 0, 1, 100);
    EXPECT_EQ(tree.tCnt[2], 0);
    EXPECT_EQ(tree.sum(1, 0, 3, 0, 3), 100 + 100 + 7 + 7);
    EXPECT_EQ(tree.sum(1, 0, 3, 0, 0), 100);
}

TEST(Solver, StepFoldsIntoAChildsPendingAssignment) {
    Tree tree(std::vector<int32_t>{1, 2, 3, 4});
    tree.set(1, 0, 3, 0, 3, 255);  // the root's children receive the pending assignment 255
    tree.modify(1, 0, 3, 0, 3);    // equal values at the root: the step goes to the children's tags
    EXPECT_EQ(tree.tSet[2], 8);
    EXPECT_EQ(tree.tCnt[2], 0);
    EXPECT_EQ(tree.sum(1, 0, 3, 1, 2), 16);
}

TEST(Solver, RangesPastEitherEndAndEmptyRanges) {
    std::vector<int32_t> a{5, 6, 7, 8, 9};
    Tree tree(a);
    EXPECT_EQ(tree.sum(1, 0, 4, 3, 2), 0);
    tree.set(1, 0, 4, 3, 1, 100);
    tree.modify(1, 0, 4, 4, 0);
    EXPECT_EQ(tree.sum(1, 0, 4, 0, 4), 35);
    EXPECT_EQ(tree.sum(1, 0, 4, 0, 4 + 5), 35);
    EXPECT_EQ(tree.sum(1, 0, 4, -3, 0), 5);
    tree.modify(1, 0, 4, -3, 0);
    EXPECT_EQ(tree.sum(1, 0, 4, 0, 1), 2 + 6);
    tree.set(1, 0, 4, 3, 9, 1000);
    EXPECT_EQ(tree.sum(1, 0, 4, -100, 100), 2 + 6 + 7 + 2000);
}

TEST(SolverDeathTest, PendingCountOnUnequalValuesAsserts) {
    Tree tree(std::vector<int32_t>{2, 3});
    tree.tCnt[1] = 1;  // a state no operation makes
    EXPECT_DEATH(tree.sum(1, 0, 1, 0, 1), "tMin\\[v\\] == tMax\\[v\\]");
}

// The maximum, minimum and sum of node v's range as v's own tags make them: a pending assignment
// or count stands for values that v's stored fields do not show until v is pushed.
struct Range {
    int64_t max, min, sum;
};

template <PopcntLoop loop>
Range as_tagged(const solver<loop>& tree, int32_t v, int32_t width) {
    int64_t y = tree.tSet[v];
    if (y == -1 && tree.tCnt[v] == 0) return {tree.tMax[v], tree.tMin[v], tree.tSum[v]};
    if (y == -1) {
        y = tree.tMax[v];
        for (int32_t k = 0; k < tree.tCnt[v]; k++) y = __builtin_popcount(static_cast<uint32_t>(y));
    }
    return {y, y, y * width};
}

// Invariants on every node of the tree's numbering: never both tags, a count only over equal
// values above 1 and at most 4, and an untagged inner node's fields the max, min and sum of its
// children as their tags make them. A tagged node's own fields lag behind its tag, so only
// untagged inner nodes are compared.
template <PopcntLoop loop>
void expect_invariants(const solver<loop>& tree, int32_t v, int32_t tl, int32_t tr) {
    ASSERT_TRUE(tree.tCnt[v] == 0 || tree.tSet[v] == -1) << "node " << v;
    ASSERT_LE(tree.tCnt[v], 4) << "node " << v;
    if (tree.tCnt[v] > 0) {
        ASSERT_EQ(tree.tMin[v], tree.tMax[v]) << "node " << v;
        ASSERT_GT(tree.tMax[v], 1) << "node " << v;
    }
    if (tl == tr) return;
    int32_t tm = (tl + tr) / 2;
    if (tree.tCnt[v] == 0 && tree.tSet[v] == -1) {
        Range left = as_tagged(tree, 2 * v, tm - tl + 1), right = as_tagged(tree, 2 * v + 1, tr - tm);
        ASSERT_EQ(tree.tMax[v], std::max(left.max, right.max)) << "node " << v;
        ASSERT_EQ(tree.tMin[v], std::min(left.min, right.min)) << "node " << v;
        ASSERT_EQ(tree.tSum[v], left.sum + right.sum) << "node " << v;
    }
    expect_invariants(tree, 2 * v, tl, tm);
    expect_invariants(tree, 2 * v + 1, tm + 1, tr);
}

template <PopcntLoop loop>
void random_run(uint32_t seed) {
    std::mt19937 rng(seed);
    auto below = [&](int32_t bound) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(bound)); };
    auto value = [&]() -> int32_t {
        switch (below(4)) {
            case 0: return below(4);
            case 1: return 1073741822 - below(3);
            case 2: return static_cast<int32_t>(rng() >> 1);
            default: return static_cast<int32_t>((1u << below(31)) - 1);
        }
    };
    for (int32_t round = 0; round < 200; round++) {
        int32_t n = 1 + below(round < 100 ? 9 : 70);
        std::vector<int32_t> a(n);
        for (int32_t& x : a) x = value();
        std::vector<int64_t> plain(a.begin(), a.end());
        solver<loop> tree(a);
        for (int32_t op = 0; op < 60; op++) {
            int32_t l = below(n + 4) - 2, r = below(n + 4) - 2;  // ranges past the ends, some empty
            if (below(4) != 0 && l > r) std::swap(l, r);
            int32_t lo = std::max(l, 0), hi = std::min(r, n - 1);
            int32_t kind = below(3);
            if (kind == 0) {
                int64_t want = 0;
                for (int32_t i = lo; i <= hi; i++) want += plain[i];
                ASSERT_EQ(tree.sum(1, 0, n - 1, l, r), want) << "seed " << seed << " round " << round;
            } else if (kind == 1) {
                int32_t x = value();
                tree.set(1, 0, n - 1, l, r, x);
                for (int32_t i = lo; i <= hi; i++) plain[i] = x;
            } else {
                // Repeated steps over one range reach the pending-count limit.
                for (int32_t times = 1 + below(3); times > 0; times--) {
                    tree.modify(1, 0, n - 1, l, r);
                    for (int32_t i = lo; i <= hi; i++)
                        if (plain[i] > 1) plain[i] = __builtin_popcount(static_cast<uint32_t>(plain[i]));
                }
            }
            ASSERT_NO_FATAL_FAILURE(expect_invariants(tree, 1, 0, n - 1)) << "seed " << seed << " round " << round;
        }
    }
}

TEST(Solver, RandomOperationsMatchAPlainArray) {
    for (uint32_t seed = 1; seed <= 5; seed++) {
        random_run<PopcntLoop::stopAtOne>(seed);
        random_run<PopcntLoop::exact>(seed);
    }
}

}  // namespace
