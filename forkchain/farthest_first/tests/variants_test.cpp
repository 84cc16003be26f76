// The variants' own pieces: the floating side tests and turn searches (zero vectors, exact 45
// degrees), SegTree (size rule, earliest of equal lengths whatever the vertex, empty ranges) and the
// edge searches over ranges where their test holds for a suffix or prefix and where it does not.
#include "forkchain/farthest_first/geometry-float.hpp"
#include "forkchain/farthest_first/range_min.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

const Point64 O{0, 0}, E{10, 0};

TEST(FloatTests, SidesAndBoundaries) {
    EXPECT_TRUE(FloatTests::ccw_side(O, E, {5, 4}));
    EXPECT_TRUE(FloatTests::cw_side(O, E, {5, -4}));
    EXPECT_FALSE(FloatTests::ccw_side(O, E, {5, 5}));  // exactly 45 degrees
    EXPECT_FALSE(FloatTests::cw_side(O, E, {5, -5}));
    EXPECT_TRUE(FloatTests::same_way(O, E, {3, 0}));
    EXPECT_FALSE(FloatTests::same_way(O, E, {-3, 0}));
    EXPECT_FALSE(FloatTests::ccw_side(O, E, {-3, 0}));  // theta = pi
    // A zero vector, as the candidate or as the step, points every way and lies in neither window.
    EXPECT_TRUE(FloatTests::same_way(O, E, O));
    EXPECT_FALSE(FloatTests::ccw_side(O, E, O));
    EXPECT_FALSE(FloatTests::cw_side(O, E, O));
    EXPECT_TRUE(FloatTests::same_way(O, O, {-7, 7}));
    EXPECT_FALSE(FloatTests::ccw_side(O, O, {-7, 7}));
    EXPECT_FALSE(FloatTests::cw_side(O, O, {7, -7}));
}

// States of a vertex q = (10, 0) reached from p = (0, 0), with targets at the given points.
struct Turns {
    std::vector<Point64> points;
    std::vector<ForkState> states;
    explicit Turns(const std::vector<Point64>& targets) : points{{0, 0}, {10, 0}} {
        for (Point64 t : targets) {
            states.push_back({1, static_cast<int32_t>(points.size()), -1, -1});
            points.push_back(t);
        }
    }
    int32_t l(Point64 p) const { return floating::out_edge_bin_search_l(states, points, p, points[1]); }
    int32_t r(Point64 p) const { return floating::out_edge_bin_search_r(states, points, p, points[1]); }
};

TEST(FloatSearch, TurnWindow) {
    // Turns -45 (excluded), -30, 0, 30, +45 (excluded).
    Turns t({{15, -5}, {20, -6}, {20, 0}, {20, 6}, {15, 5}});
    EXPECT_EQ(t.l(O), 1);
    EXPECT_EQ(t.r(O), 3);
    Turns none({});
    EXPECT_EQ(none.l(O), 0);
    EXPECT_EQ(none.r(O), -1);
}

TEST(FloatSearch, ZeroLengthPreviousStepKeepsEveryState) {
    // theta is 0 against a zero vector, so every state passes (the exact searches keep none).
    Turns t({{15, -5}, {20, 0}, {15, 5}});
    EXPECT_EQ(t.l(t.points[1]), 0);
    EXPECT_EQ(t.r(t.points[1]), 2);
    EXPECT_EQ(out_edge_bin_search_l(t.states, t.points, t.points[1], t.points[1]), 3);
}

// The tree as forkchain-rangemin builds it, over out-edges with these (squared length, target) keys.
SegTree tree_over(const std::vector<std::pair<int64_t, int32_t>>& keys) {
    std::vector<OutEdge> edges;
    for (auto [len, to] : keys) edges.push_back({0, len, to});
    return SegTree(edges, &OutEdge::key);
}

TEST(SegTree, SizeRule) {
    EXPECT_EQ(tree_over({{1, 0}}).size, 2);
    EXPECT_EQ(tree_over({{1, 0}, {1, 1}, {1, 2}, {1, 3}}).size, 8);
    EXPECT_EQ(tree_over({{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}}).size, 8);
}

TEST(SegTree, EarliestOfEqualLengthsWhateverTheVertex) {
    const SegTree tree = tree_over({{7, 9}, {3, 8}, {3, 2}, {5, 1}, {3, 0}});
    auto at = [&](int32_t l, int32_t r) { return tree.ssum(l, r, 0, 0, tree.size); };
    EXPECT_EQ(at(0, 5), Key(3, 8));
    EXPECT_EQ(at(2, 5), Key(3, 2));
    EXPECT_EQ(at(3, 4), Key(5, 1));
    EXPECT_EQ(at(0, 1), Key(7, 9));
    EXPECT_EQ(at(2, 2), Key(0, -1));  // empty range
    EXPECT_EQ(at(5, 8), Key(0, -1));  // past the out-edges
}

TEST(SegTree, ZeroLengthEntryIsAValue) {
    const SegTree tree = tree_over({{4, 3}, {0, 5}});
    EXPECT_EQ(tree.ssum(0, 2, 0, 0, tree.size), Key(0, 5));
}

// Out-edges of v = (10, 0) for the step to w = (40, 24), at the given points (targets 2, 3, ...).
struct Fan {
    std::vector<Point64> points{{40, 24}, {10, 0}};
    std::vector<OutEdge> edges;
    explicit Fan(const std::vector<Point64>& ends) {
        for (Point64 e : ends) {
            edges.push_back({0, dist(points[1], e), static_cast<int32_t>(points.size())});
            points.push_back(e);
        }
    }
    int32_t l(int32_t lo, int32_t hi) const {
        return edge_bin_search_l(edges, points, points[1], lo, hi, {points[0], points[1]});
    }
    int32_t r(int32_t lo, int32_t hi) const {
        return edge_bin_search_r(edges, points, points[1], lo, hi, {points[0], points[1]});
    }
};

const Point64 back{-10, -4};  // theta 152.6: passes the left test
const Point64 cw60{30, -8};   // theta -60.5: fails it
const Point64 cw20{30, 4};    // theta -27.4
const Point64 ahead{70, 48};  // theta 0
const Point64 ccw22{15, 9};   // theta 22.3
const Point64 ccw60{10, 20};  // theta 51.3: fails the right test
const Point64 cw45{64, -6};   // theta exactly -45
const Point64 ccw45{16, 54};  // theta exactly +45

TEST(EdgeSearch, SuffixAndPrefix) {
    Fan f({cw60, cw20, ahead, ccw22, ccw60});
    EXPECT_EQ(f.l(-1, 2), 1);  // cw range 1 .. 1
    EXPECT_EQ(f.r(2, 5), 3);   // ccw range 3 .. 3
    EXPECT_EQ(f.l(-1, 1), 1);  // nothing qualifies: hi
    EXPECT_EQ(f.r(3, 5), 3);   // from the entry after ccw22: nothing qualifies, lo
    EXPECT_EQ(f.l(-1, 0), 0);  // empty ranges
    EXPECT_EQ(f.r(4, 5), 4);
    // Exactly 45 degrees either way is outside.
    EXPECT_EQ(Fan({cw45, cw20, ahead}).l(-1, 2), 1);
    EXPECT_EQ(Fan({ahead, ccw22, ccw45}).r(0, 3), 1);
}

TEST(EdgeSearch, WhateverTheHalvingReaches) {
    // An edge far behind the step passes the left test: the halving stops on it and the whole
    // range from it is the cw range, the failing edge at -60 degrees included.
    EXPECT_EQ(Fan({back, cw60, ahead}).l(-1, 2), 0);
    // With a passing edge after the failing one the halving never looks at the first.
    EXPECT_EQ(Fan({back, cw60, cw20, ahead}).l(-1, 3), 2);
    // Right search: a failing edge in the middle hides the passing ones behind it, or not.
    EXPECT_EQ(Fan({ahead, ccw22, ccw60, ccw22}).r(0, 4), 1);
    EXPECT_EQ(Fan({ahead, ccw60, ccw22, ccw22}).r(0, 4), 3);
}

}  // namespace
