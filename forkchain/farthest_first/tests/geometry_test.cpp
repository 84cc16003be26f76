// The exact predicates on a table of angles, at small scale and blown up to +-10^9 coordinates,
// on angles a hair from +-45 degrees, and the two turn-window searches over a vertex's states.
#include "forkchain/farthest_first/geometry.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

struct AngleCase {
    const char* name;
    Point64 u, v;  // the vectors A->B and C->D
    // is_angle_in_pid4_0, is_angle_in_0_pid4, is_angle_le_pid4, is_angle_leq_npid4, is_angle_0,
    // is_angle_in_npid4_pid4
    bool cw, ccw, le, leq, zero, inside;
};

const AngleCase angle_cases[] = {
    {"+45 exactly", {10, 0}, {5, 5}, false, false, false, false, false, false},
    {"-45 exactly", {10, 0}, {5, -5}, false, false, true, true, false, false},
    {"between 0 and +45", {10, 0}, {5, 4}, false, true, true, false, false, true},
    {"between -45 and 0", {10, 0}, {5, -4}, true, false, true, false, false, true},
    {"same way, shorter", {10, 0}, {3, 0}, false, false, true, false, true, true},
    {"same way, longer", {1, 1}, {7, 7}, false, false, true, false, true, true},
    {"opposite", {10, 0}, {-3, 0}, false, false, true, true, false, false},
    {"+90", {10, 0}, {0, 5}, false, false, false, false, false, false},
    {"-90", {10, 0}, {0, -5}, false, false, true, true, false, false},
    {"+135", {10, 0}, {-5, 5}, false, false, false, false, false, false},
    {"-135", {10, 0}, {-5, -5}, false, false, true, true, false, false},
    {"-60", {10, 0}, {3, -5}, false, false, true, true, false, false},
    {"+60", {10, 0}, {3, 5}, false, false, false, false, false, false},
    {"rotated frame, +30", {0, 7}, {-2, 4}, false, true, true, false, false, true},
    {"opposite corners, -90", {1, 1}, {1, -1}, false, false, true, true, false, false},
    {"zero first vector", {0, 0}, {5, 4}, false, false, true, true, false, false},
    {"zero second vector", {5, 4}, {0, 0}, false, false, true, true, false, false},
    {"both zero", {0, 0}, {0, 0}, false, false, true, true, false, false},
};

void expect_predicates(const AngleCase& c, Point64 A, Point64 B, Point64 C, Point64 D, const char* scale) {
    SCOPED_TRACE(std::string(c.name) + ", " + scale);
    EXPECT_EQ(is_angle_in_pid4_0(A, B, C, D), c.cw);
    EXPECT_EQ(is_angle_in_0_pid4(A, B, C, D), c.ccw);
    EXPECT_EQ(is_angle_le_pid4(A, B, C, D), c.le);
    EXPECT_EQ(is_angle_leq_npid4(A, B, C, D), c.leq);
    EXPECT_EQ(is_angle_0(A, B, C, D), c.zero);
    EXPECT_EQ(is_angle_in_npid4_pid4(A, B, C, D), c.inside);
}

// A start point in the corner opposite the vector's direction, so that start + f * vector stays
// within +-10^9 while the vector spans up to 2 * 10^9 per coordinate.
Point64 corner_for(Point64 vec) {
    const int64_t e = 1000000000;
    return {vec.x >= 0 ? -e : e, vec.y >= 0 ? -e : e};
}

Point64 plus(Point64 p, Point64 vec, int64_t f) { return {p.x + vec.x * f, p.y + vec.y * f}; }

TEST(Predicates, AngleTable) {
    for (const AngleCase& c : angle_cases) {
        Point64 A{3, -2}, C{-7, 5};
        expect_predicates(c, A, plus(A, c.u, 1), C, plus(C, c.v, 1), "small");
        // 2 * 10^9 / 10 per unit of the first vector, 2 * 10^9 / 7 rounded down for the second:
        // every component reaches about 2 * 10^9 and the products about 8 * 10^18.
        Point64 A9 = corner_for(c.u), C9 = corner_for(c.v);
        expect_predicates(c, A9, plus(A9, c.u, 200000000), C9, plus(C9, c.v, 285714285), "10^9");
    }
}

// Angles at most 3.4e-19 radians from +-45 degrees: |cross| and dot differ by 1 at about 1.5e18 to
// 3e18, so both round to the same double and only the exact comparison tells the side. The vectors
// span up to 2 * 10^9 per coordinate, so they are tried from the opposite corner only.
const Point64 hair_u{1999999973, 700000000};
const AngleCase hair_cases[] = {
    {"a hair inside +45", hair_u, {429894171, 892857134}, false, true, true, false, false, true},
    {"a hair outside +45", hair_u, {870105802, 1807142839}, false, false, false, false, false, false},
    {"a hair inside -45", hair_u, {1807142839, -870105802}, true, false, true, false, false, true},
    {"a hair outside -45", hair_u, {892857134, -429894171}, false, false, true, true, false, false},
};

TEST(Predicates, AHairFromFortyFive) {
    for (const AngleCase& c : hair_cases) {
        Point64 A = corner_for(c.u), C = corner_for(c.v);
        expect_predicates(c, A, plus(A, c.u, 1), C, plus(C, c.v, 1), "10^9");
        // The figure itself: dot and |cross| one apart, on the side the name says.
        int64_t cross = c.u.x * c.v.y - c.u.y * c.v.x, dot = c.u.x * c.v.x + c.u.y * c.v.y;
        EXPECT_EQ(dot - (cross < 0 ? -cross : cross), c.inside ? 1 : -1) << c.name;
    }
}

TEST(Predicates, ProductsAtTheCoordinateLimit) {
    const int64_t e = 1000000000;
    Point64 A{-e, -e}, B{e, e}, C{-e, e}, D{e, -e};
    EXPECT_EQ(vectmp(A, B, C, D), -8 * e * e);
    EXPECT_EQ(scvmp(A, B, A, B), 8 * e * e);
    EXPECT_EQ(dist(A, B), 8 * e * e);
    EXPECT_DOUBLE_EQ(angle(A, B, C, D), -M_PI / 2);
    EXPECT_EQ(angle(A, A, C, D), 0.0);
}

std::vector<ForkState> states_to(const std::vector<int32_t>& targets) {
    std::vector<ForkState> states;
    for (int32_t t : targets) states.push_back({1, t, -1, -1});
    return states;
}

// Previous step (-10, 0) -> (0, 0); targets at turns of about -60, exactly -45, about -27, 0,
// about 27, exactly 45 and about 60 degrees.
const std::vector<Point64> fan = {{-10, 0}, {0, 0},  {10, -17}, {10, -10}, {10, -5},
                                  {10, 0},  {10, 5}, {10, 10},  {10, 17}};

TEST(TurnSearch, KeepsTheTurnsStrictlyInsideFortyFive) {
    auto states = states_to({2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(out_edge_bin_search_l(states, fan, fan[0], fan[1]), 2);
    EXPECT_EQ(out_edge_bin_search_r(states, fan, fan[0], fan[1]), 4);
    auto straight = states_to({5});
    EXPECT_EQ(out_edge_bin_search_l(straight, fan, fan[0], fan[1]), 0);
    EXPECT_EQ(out_edge_bin_search_r(straight, fan, fan[0], fan[1]), 0);
    auto outside = states_to({2, 3, 7, 8});
    EXPECT_LT(out_edge_bin_search_r(outside, fan, fan[0], fan[1]), out_edge_bin_search_l(outside, fan, fan[0], fan[1]));
}

TEST(TurnSearch, EmptyListHasNoContinuation) {
    std::vector<ForkState> none;
    EXPECT_EQ(out_edge_bin_search_l(none, fan, fan[0], fan[1]), 0);
    EXPECT_EQ(out_edge_bin_search_r(none, fan, fan[0], fan[1]), -1);
}

TEST(TurnSearch, ZeroLengthPreviousStepHasNoContinuation) {
    auto states = states_to({2, 4, 5, 6, 8});
    EXPECT_EQ(out_edge_bin_search_l(states, fan, fan[1], fan[1]), 5);
    EXPECT_EQ(out_edge_bin_search_r(states, fan, fan[1], fan[1]), 4);
}

}  // namespace
