// Floating angle tests: the side tests of a sweep and the two turn-window searches decided on
// theta = atan2(cross, dot) against 0 and +-0.7853981633974483, strictly. theta is 0 whenever a
// vector is zero, so a zero-length edge points every way. O(1) per test, O(log |states|) per search.
#pragma once

#include <cstdint>
#include <vector>

#include "forkchain/farthest_first/geometry.hpp"
#include "forkchain/farthest_first/records.hpp"

// -C < theta < 0 and 0 < theta < C with C = radial_limit, the double just below pi/4, so an
// angle of exactly 45 degrees lies outside both windows.
struct FloatTests {
    static bool same_way(Point64 v, Point64 w, Point64 c) { return angle(v, w, v, c) == 0; }
    static bool ccw_side(Point64 v, Point64 w, Point64 c) {
        double theta = angle(v, w, v, c);
        return 0 < theta && theta < radial_limit;
    }
    static bool cw_side(Point64 v, Point64 w, Point64 c) {
        double theta = angle(v, w, v, c);
        return -radial_limit < theta && theta < 0;
    }
};

namespace floating {

// The turn from p->q to q->t is -45 degrees or more clockwise (not above -C).
inline bool turn_not_above_npid4(Point64 p, Point64 q, Point64 q2, Point64 t) {
    return !(angle(p, q, q2, t) > -radial_limit);
}

// The turn from p->q to q->t is below +45 degrees.
inline bool turn_below_pid4(Point64 p, Point64 q, Point64 q2, Point64 t) { return angle(p, q, q2, t) < radial_limit; }

// First index whose turn is above -C; |states| when none, 0 for an empty list.
inline int32_t out_edge_bin_search_l(const std::vector<ForkState>& states, const std::vector<Point64>& points,
                                     Point64 p, const Point64& q) {
    return turn_prefix_end<turn_not_above_npid4>(states, points, p, q);
}

// Last index whose turn is below C; -1 when none.
inline int32_t out_edge_bin_search_r(const std::vector<ForkState>& states, const std::vector<Point64>& points,
                                     Point64 p, const Point64& q) {
    return turn_prefix_end<turn_below_pid4>(states, points, p, q) - 1;
}

}  // namespace floating
