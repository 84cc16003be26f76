// Records of one farthest-first run: points, the processing-order key, out- and in-edges, fork
// states, the memo of best continuations, and the oriented graph that holds them all.
// Vertex numbers are 0-based everywhere inside; the output adds 1.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

struct Point64 {
    int64_t x = 0, y = 0;
};

// A window entry: (squared length, vertex), ordered lexicographically.
using Key = std::pair<int64_t, int32_t>;

// Sorted descending it is the processing order: farthest from s first, larger vertex first on ties.
struct VertexOrderKey {
    int64_t dist;  // squared distance from s
    int32_t vertex;
    friend bool operator<(const VertexOrderKey& a, const VertexOrderKey& b) {
        return a.dist != b.dist ? a.dist < b.dist : a.vertex < b.vertex;
    }
};

// A forward edge u->to. alpha: from the ray s->u to the edge (for u = s: from the upward direction).
struct OutEdge {
    double alpha;
    int64_t len;  // squared length
    int32_t to;
    Key key() const { return {len, to}; }
    friend bool operator<(const OutEdge& a, const OutEdge& b) {
        if (a.alpha != b.alpha) return a.alpha < b.alpha;
        return a.len != b.len ? a.len < b.len : a.to < b.to;
    }
};

// A forward edge from->w held at w; angle (at w, from w->from to w->s) only orders in[w].
struct InEdge {
    double angle;
    int32_t from;
    friend bool operator<(const InEdge& a, const InEdge& b) {
        return a.angle != b.angle ? a.angle < b.angle : a.from < b.from;
    }
};

// A step v->target with a fork: its sides and the total of the best chain that begins with it.
// target -1 means no state.
struct ForkState {
    int64_t cost = 0;
    int32_t target = -1;
    int32_t ccw = -1;
    int32_t cw = -1;
    friend bool operator==(const ForkState&, const ForkState&) = default;
};

inline constexpr ForkState no_state{0, -1, -1, -1};

// (vertex v, previous vertex u) -> the best continuation after arriving at v by u->v.
using ChainMemo = std::map<std::pair<int32_t, int32_t>, ForkState>;

// The instance after reading and orientation.
struct Graph {
    int32_t n = 0;
    int32_t s = 0;
    std::vector<Point64> P;
    std::vector<VertexOrderKey> order;  // sorted descending
    std::vector<std::vector<OutEdge>> out;
    std::vector<std::vector<InEdge>> in;
};

// The cost stored for the continuation after u->v, 0 when there is none.
inline int64_t memo_cost(const ChainMemo& memo, int32_t v, int32_t u) {
    auto it = memo.find({v, u});
    return it == memo.end() ? 0 : it->second.cost;
}
