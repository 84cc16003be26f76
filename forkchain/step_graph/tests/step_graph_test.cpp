// The shortcut angle tests of the step-graph programs against atan2 evaluated every time, on
// products of coordinate differences up to 2*10^9, many of them near 0 and near 45 degrees.
#include "forkchain/step_graph/step_graph.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

constexpr long double quarter = 3.14159265358979323846264338327950288L / 4;
constexpr long double bounds[] = {0.25L * 3.141592653589793 - 1e-10L, quarter - 1e-9L};

long double direct(Point<int64_t> p, Point<int64_t> q) {
    int64_t cross = p.x * q.y - p.y * q.x, dot = p.x * q.x + p.y * q.y;
    return std::atan2(static_cast<long double>(static_cast<double>(cross)),
                      static_cast<long double>(static_cast<double>(dot)));
}

// Pairs of difference vectors: random, turned by about 45 degrees, or nearly parallel.
Point<int64_t> partner(std::mt19937_64& rng, Point<int64_t> p) {
    std::uniform_int_distribution<int64_t> wiggle(-3, 3), any(-2000000000, 2000000000);
    switch (rng() % 5) {
        case 0: return {any(rng), any(rng)};
        case 1: return {p.x - p.y + wiggle(rng), p.x + p.y + wiggle(rng)};  // 45 degrees ccw, times sqrt 2
        case 2: return {p.x + p.y + wiggle(rng), p.y - p.x + wiggle(rng)};  // 45 degrees cw
        case 3: return {p.x + wiggle(rng), p.y + wiggle(rng)};              // nearly parallel
        default: return {-p.x + wiggle(rng), -p.y + wiggle(rng)};           // nearly opposite
    }
}

TEST(TopoAngles, ShortcutsAgreeWithAtan2) {
    std::mt19937_64 rng(7);
    std::uniform_int_distribution<int64_t> half(-1000000000, 1000000000), small(-3, 3);
    for (int32_t k = 0; k < 400000; k++) {
        Point<int64_t> p = k % 4 == 0 ? Point<int64_t>{small(rng), small(rng)} : Point<int64_t>{half(rng), half(rng)};
        Point<int64_t> q = partner(rng, p);
        long double theta = direct(p, q);
        int64_t cross = p.x * q.y - p.y * q.x, dot = p.x * q.x + p.y * q.y;
        for (long double bound : bounds) {
            ASSERT_EQ(within_quarter_turn(cross, dot, bound), std::fabs(theta) < bound)
                << p.x << " " << p.y << " " << q.x << " " << q.y;
            int32_t want = 1e-9 < theta && theta < bound ? 1 : -bound < theta && theta < -1e-9 ? -1 : 0;
            ASSERT_EQ(side_of(cross, dot, bound, 1e-9), want) << p.x << " " << p.y << " " << q.x << " " << q.y;
        }
    }
}

TEST(TopoAngles, ZeroVectorsAndAxes) {
    EXPECT_TRUE(within_quarter_turn(0, 0, bounds[0]));
    EXPECT_FALSE(within_quarter_turn(0, -5, bounds[0]));
    EXPECT_FALSE(within_quarter_turn(5, 0, bounds[0]));
    EXPECT_FALSE(within_quarter_turn(5, 5, bounds[0]));
    EXPECT_EQ(side_of(0, 0, bounds[1], 1e-9), 0);
    EXPECT_EQ(side_of(0, 7, bounds[1], 1e-9), 0);
    EXPECT_EQ(side_of(1, 999999999, bounds[1], 1e-9), 1);    // about 1.000000001e-9
    EXPECT_EQ(side_of(-1, 1000000001, bounds[1], 1e-9), 0);  // just inside the dead zone
    EXPECT_EQ(side_of(-4, 5, bounds[1], 1e-9), -1);
}

}  // namespace
