// Exact angular geometry of the fork search: vector helpers, six predicates on the angle theta
// from A->B to C->D (cross and dot exact in signed 64 bits for |coordinates| <= 10^9), and the
// two turn-window searches over a vertex's states. O(1) per predicate, O(log |states|) per search.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "forkchain/farthest_first/records.hpp"

// The radial and floating turn bound: the double nearest pi/4, which lies below it.
inline constexpr double radial_limit = 0.7853981633974483;

inline int64_t dist(Point64 a, Point64 b) {
    int64_t dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// dot(B - A, D - C)
inline int64_t scvmp(Point64 A, Point64 B, Point64 C, Point64 D) {
    return (B.x - A.x) * (D.x - C.x) + (B.y - A.y) * (D.y - C.y);
}

// cross(B - A, D - C)
inline int64_t vectmp(Point64 A, Point64 B, Point64 C, Point64 D) {
    return (B.x - A.x) * (D.y - C.y) - (B.y - A.y) * (D.x - C.x);
}

// theta in radians, in (-pi, pi]; 0 when either vector is zero.
inline double angle(Point64 A, Point64 B, Point64 C, Point64 D) {
    return std::atan2(static_cast<double>(vectmp(A, B, C, D)), static_cast<double>(scvmp(A, B, C, D)));
}

// -45 < theta < 0
inline bool is_angle_in_pid4_0(Point64 A, Point64 B, Point64 C, Point64 D) {
    int64_t cross = vectmp(A, B, C, D), dot = scvmp(A, B, C, D);
    return cross < 0 && -cross < dot;
}

// 0 < theta < 45
inline bool is_angle_in_0_pid4(Point64 A, Point64 B, Point64 C, Point64 D) {
    int64_t cross = vectmp(A, B, C, D), dot = scvmp(A, B, C, D);
    return cross > 0 && cross < dot;
}

// theta < 45 or theta = 180; true for a zero vector
inline bool is_angle_le_pid4(Point64 A, Point64 B, Point64 C, Point64 D) {
    int64_t cross = vectmp(A, B, C, D), dot = scvmp(A, B, C, D);
    return cross <= 0 || dot > cross;
}

// theta <= -45 or theta = 180; true for a zero vector
inline bool is_angle_leq_npid4(Point64 A, Point64 B, Point64 C, Point64 D) {
    int64_t cross = vectmp(A, B, C, D), dot = scvmp(A, B, C, D);
    return (dot <= 0 && cross <= 0) || (dot > 0 && -cross >= dot);
}

// theta = 0: C->D points exactly the way of A->B
inline bool is_angle_0(Point64 A, Point64 B, Point64 C, Point64 D) {
    return vectmp(A, B, C, D) == 0 && scvmp(A, B, C, D) > 0;
}

// -45 < theta < 45
inline bool is_angle_in_npid4_pid4(Point64 A, Point64 B, Point64 C, Point64 D) {
    int64_t cross = vectmp(A, B, C, D), dot = scvmp(A, B, C, D);
    return dot >= 0 && (cross < 0 ? -cross : cross) < dot;
}

// The side tests of a sweep, for a step v->w and a candidate v->c. A sweep takes its tests as a
// template parameter so that a variant can decide them another way.
struct ExactTests {
    static bool same_way(Point64 v, Point64 w, Point64 c) { return is_angle_0(v, w, v, c); }
    static bool ccw_side(Point64 v, Point64 w, Point64 c) { return is_angle_in_0_pid4(v, w, v, c); }
    static bool cw_side(Point64 v, Point64 w, Point64 c) { return is_angle_in_pid4_0(v, w, v, c); }
};

// The states of v are ordered by alpha and every one passed the radial test, while the previous
// step p->q points within 90 degrees of the ray s->q; so the turn from p->q to each state stays
// inside (-135, 135) degrees and does not decrease along states. Each predicate below therefore
// holds for a prefix of states, and l..r (inclusive) is exactly the states turning strictly less
// than 45 degrees either way.

// The end of the prefix of states whose continuation from p->q satisfies `holds`.
template <bool (*holds)(Point64, Point64, Point64, Point64)>
int32_t turn_prefix_end(const std::vector<ForkState>& states, const std::vector<Point64>& points, Point64 p,
                        const Point64& q) {
    int32_t lo = -1, hi = static_cast<int32_t>(states.size());
    while (hi - lo > 1) {
        int32_t mid = (lo + hi) / 2;
        if (holds(p, q, q, points[states[mid].target])) lo = mid;
        else hi = mid;
    }
    return hi;
}

// First index whose turn is above -45 degrees; |states| when none, 0 for an empty list.
inline int32_t out_edge_bin_search_l(const std::vector<ForkState>& states, const std::vector<Point64>& points,
                                     Point64 p, const Point64& q) {
    return turn_prefix_end<is_angle_leq_npid4>(states, points, p, q);
}

// Last index whose turn is below +45 degrees; -1 when none.
inline int32_t out_edge_bin_search_r(const std::vector<ForkState>& states, const std::vector<Point64>& points,
                                     Point64 p, const Point64& q) {
    return turn_prefix_end<is_angle_le_pid4>(states, points, p, q) - 1;
}
