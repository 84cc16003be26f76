// The topological-order fork chain solver over a row of angle constants (angle type, pi, eps):
// steps fixed by the radial test while reading, sides by two sweeps over doubled rays per vertex,
// a dynamic program in reverse Kahn order with two turn sweeps per vertex. Vertices 0-based.
// Cost: O((n + m) log m) time, O(n + m) memory.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "common/numbers.hpp"
#include "forkchain/step_graph/step_graph.hpp"

// Differences of stored angles and every comparison with eps or thr are made in long double.
template <class Row>
inline constexpr long double topo_eps = static_cast<long double>(Row::eps);
template <class Row>
inline constexpr long double topo_thr = 0.25L * static_cast<long double>(Row::pi) - topo_eps<Row>;
template <class Row>
inline constexpr typename Row::Angle topo_two_pi = Row::pi + Row::pi;

// The radial test |angleBetween(p, q)| < thr.
template <class Row>
bool radial(Point<int64_t> p, Point<int64_t> q) {
    return within_quarter_turn(p.x * q.y - p.y * q.x, p.x * q.x + p.y * q.y, topo_thr<Row>);
}

// The direction of d in [0, 2pi): one rounding to double of atan2, plus 2pi when negative.
template <class Row>
double dirAngle(Point<int64_t> d) {
    long double r = std::atan2(static_cast<long double>(static_cast<double>(d.y)),
                               static_cast<long double>(static_cast<double>(d.x)));
    if (r < 0) r += static_cast<long double>(topo_two_pi<Row>);
    return static_cast<double>(r);
}

// The copy of a direction one turn further on, so that a sweep wraps around the circle.
template <class Row>
typename Row::Angle shifted(double alpha) {
    return static_cast<typename Row::Angle>(alpha) + topo_two_pi<Row>;
}

template <class Row>
bool angles_within(typename Row::Angle a, typename Row::Angle b, long double bound) {
    return std::fabs(static_cast<long double>(a) - static_cast<long double>(b)) < bound;
}

template <class Row>
bool angles_apart(typename Row::Angle a, typename Row::Angle b) {
    return std::fabs(static_cast<long double>(a) - static_cast<long double>(b)) > topo_thr<Row>;
}

struct AdjEntry {
    int32_t to;
    int64_t weight;  // squared length of a forward entry, minus it of a side-only entry
};

struct TopoGraph {
    int32_t n, s;
    std::vector<Point<int64_t>> P;
    Lists<AdjEntry> adj;
    Lists<edge> good;
    std::vector<double> goodAngle;  // `dirAngle` of every `good` edge, flat as `good`.items
    Lists<int32_t> dagAdj;
};

// A first-in first-out window of positions that keeps its least (or greatest) key at the front:
// positions enter in increasing order and leave from the front, so a key that a later one beats
// can never be the extreme again and is dropped at once.
struct MonotoneWindow {
    std::vector<int32_t> pos;
    size_t head = 0;
    void clear() { pos.clear(), head = 0; }
    bool empty() const { return head == pos.size(); }
    int32_t front() const { return pos[head]; }
    void leave(int32_t p) {
        if (!empty() && pos[head] == p) head++;
    }
    template <class Beats>
    void enter(int32_t p, Beats beats) {
        while (!empty() && beats(p, pos.back())) pos.pop_back();
        pos.push_back(p);
    }
};

// Reads the segments and builds `adj`: one side-only entry (negative weight) at each end, plus a
// forward entry where the segment is a step candidate, each list in the order of the segments.
template <class Row>
void read_adjacency(TopoGraph& g, int32_t m) {
    struct SegmentEnds {
        int32_t a, b;
        bool forwardA, forwardB;  // a -> b, b -> a are forward entries at a, b
    };
    const auto& P = g.P;
    int32_t s = g.s;
    // All segments are read first: the tests then look up the points of many segments at once,
    // instead of one between two parses.
    std::vector<SegmentEnds> segments;
    for (int32_t k : numbers(1, m)) {
        auto [a, b] = read_segment(k, g.n);
        segments.push_back({a, b, false, false});
    }
    std::vector<int32_t>& start = g.adj.start;
    start.assign(int64_t{g.n} + 1, 0);
    int64_t entries = 0;  // list positions are 32-bit, and every later list is a part of adj
    for (SegmentEnds& seg : segments) {
        int32_t a = seg.a, b = seg.b;
        if (a == s) {
            seg.forwardA = true;
        } else if (b == s) {
            seg.forwardB = true;
        } else {
            seg.forwardA = radial<Row>(P[a] - P[s], P[b] - P[a]);
            seg.forwardB = radial<Row>(P[b] - P[s], P[a] - P[b]);
        }
        entries += 2 + seg.forwardA + seg.forwardB;
        if (entries > INT32_MAX) stop("m = ", m, ": the segments make more than 2147483647 list entries");
        start[a + 1] += 1 + seg.forwardA;
        start[b + 1] += 1 + seg.forwardB;
    }
    for (int32_t v = 0; v < g.n; v++) start[v + 1] += start[v];
    g.adj.items.resize(start[g.n]);
    std::vector<int32_t> next(start.begin(), start.end() - 1);
    for (const SegmentEnds& seg : segments) {
        int64_t d2 = dist2(P[seg.a], P[seg.b]);
        g.adj.items[next[seg.a]++] = {seg.b, -d2};
        g.adj.items[next[seg.b]++] = {seg.a, -d2};
        if (seg.forwardA) g.adj.items[next[seg.a]++] = {seg.b, d2};
        if (seg.forwardB) g.adj.items[next[seg.b]++] = {seg.a, d2};
    }
}

// The side edges of every entry of every vertex, and the `good` edges that have both.
template <class Row>
void find_forks(TopoGraph& g) {
    using Angle = typename Row::Angle;
    struct Ray {
        Angle angle;
        int32_t j;
        int64_t len;
    };
    std::vector<Ray> rays;
    std::vector<int32_t> ccwSide, cwSide;
    std::vector<double> alphas;
    std::vector<Point<int64_t>> differences;
    MonotoneWindow Z;

    // Groups of rays joined by gaps below eps take the least (length, position) of the earlier
    // rays at most thr away from the group's last ray: the cw sides when the rays ascend, the
    // ccw sides when they descend. Equal lengths go to the smaller position, the farther ray.
    auto sideSweep = [&](int flag) {
        std::vector<int32_t>& side = flag == 0 ? cwSide : ccwSide;
        int32_t R = int32_t(rays.size()), f = 0;
        Z.clear();
        for (int32_t i = 0; i < R;) {
            int32_t last = i;
            while (last + 1 < R && angles_within<Row>(rays[last + 1].angle, rays[last].angle, topo_eps<Row>)) last++;
            for (; f < i && angles_apart<Row>(rays[f].angle, rays[last].angle); f++) Z.leave(f);
            if (!Z.empty()) {
                const Ray& m = rays[Z.front()];
                for (int32_t q = i; q <= last; q++)
                    if (rays[q].len >= m.len) side[rays[q].j] = m.j;
            }
            for (int32_t q = i; q <= last; q++)
                Z.enter(q, [&](int32_t p, int32_t o) { return rays[p].len < rays[o].len; });
            i = last + 1;
        }
    };

    for (int32_t i = 0; i < g.n; i++) {
        std::span<const AdjEntry> entries = g.adj[i];
        int32_t deg = int32_t(entries.size());
        ccwSide.assign(deg, -1);
        cwSide.assign(deg, -1);
        rays.clear();
        alphas.resize(deg);
        // The neighbours' points are gathered first, so that their loads overlap, and those of
        // a later vertex are fetched ahead.
        if (i + 2 < g.n)
            for (const AdjEntry& ahead : g.adj[i + 2]) __builtin_prefetch(&g.P[ahead.to]);
        differences.resize(deg);
        for (int32_t j = 0; j < deg; j++) differences[j] = g.P[entries[j].to] - g.P[i];
        for (int32_t j = 0; j < deg; j++) {
            // A forward entry follows the side-only entry of its segment: one direction for both.
            bool again = j > 0 && entries[j].to == entries[j - 1].to;
            double alpha = alphas[j] = again ? alphas[j - 1] : dirAngle<Row>(differences[j]);
            int64_t len = entries[j].weight < 0 ? -entries[j].weight : entries[j].weight;
            rays.push_back({static_cast<Angle>(alpha), j, len});
            rays.push_back({shifted<Row>(alpha), j, len});
        }
        std::sort(rays.begin(), rays.end(), [](const Ray& p, const Ray& q) {
            if (p.angle != q.angle) return p.angle < q.angle;
            if (p.j != q.j) return p.j < q.j;
            return p.len < q.len;
        });
        sideSweep(0);
        std::reverse(rays.begin(), rays.end());
        sideSweep(1);
        for (int32_t j = 0; j < deg; j++) {
            if (ccwSide[j] < 0 || cwSide[j] < 0 || entries[j].weight < 0) continue;
            int32_t to = entries[j].to;
            g.good.items.push_back({entries[j].weight, to, entries[ccwSide[j]].to, entries[cwSide[j]].to});
            g.goodAngle.push_back(alphas[j]);
            g.dagAdj.items.push_back(to);
        }
        g.good.close();
        g.dagAdj.close();
    }
}

// `best`[v][t]: the greatest total of a chain starting with `good` edge t of v (unsigned,
// wrapping); `nextEdge`[v][t]: the index of its continuation in `good` of the target, or -1.
// Both are stored flat, at the position good.start[v] + t.
struct ChainTotals {
    std::vector<uint64_t> best;
    std::vector<int32_t> nextEdge;
};

// The dynamic program in reverse order of ts: every target is final before its sources. At each
// vertex, incoming and outgoing steps are swept by direction, both ways, and an incoming step
// takes the greatest total among the outgoing ones at most thr from its direction.
template <class Row>
ChainTotals chain_totals(const TopoGraph& g, const std::vector<int32_t>& ts) {
    using Angle = typename Row::Angle;
    struct Incoming {
        double alpha;  // `dirAngle` of P[v] - P[u]
        int32_t u, t;
    };
    struct Entry {
        Angle angle;
        int64_t value;  // -1 for an incoming step
        int32_t vertex, index;
    };
    const std::vector<int32_t>& at = g.good.start;
    ChainTotals c{std::vector<uint64_t>(g.good.items.size(), 0), std::vector<int32_t>(g.good.items.size(), -1)};
    std::vector<std::pair<int32_t, Incoming>> appends;
    for (int32_t u = 0; u < g.n; u++) {
        for (int32_t t = 0; t < g.good.size(u); t++) {
            int32_t to = g.good[u][t].to;
            appends.push_back({to, {g.goodAngle[at[u] + t], u, t}});
        }
    }
    Lists<Incoming> incoming = group_by_vertex(g.n, appends);
    appends = {};
    std::vector<Entry> sweep;
    MonotoneWindow Q;
    auto turnSweep = [&] {
        auto greater = [&](int32_t p, int32_t o) {
            uint64_t vp = uint64_t(sweep[p].value), vo = uint64_t(sweep[o].value);
            return vp != vo ? vp > vo : sweep[p].index > sweep[o].index;
        };
        int32_t f = 0;
        Q.clear();
        for (int32_t p = 0; p < int32_t(sweep.size()); p++) {
            for (; f < p && angles_apart<Row>(sweep[p].angle, sweep[f].angle); f++) Q.leave(f);
            const Entry& e = sweep[p];
            if (e.value >= 0) {
                Q.enter(p, greater);
            } else if (!Q.empty()) {
                const Entry& M = sweep[Q.front()];
                int32_t k = at[e.vertex] + e.index;
                if (uint64_t(M.value) > c.best[k]) {
                    c.best[k] = uint64_t(M.value);
                    c.nextEdge[k] = M.index;
                }
            }
        }
    };
    for (size_t k = ts.size(); k-- > 0;) {
        int32_t v = ts[k];
        sweep.clear();
        for (int32_t t = 0; t < g.good.size(v); t++) {
            const edge& e = g.good[v][t];
            uint64_t& total = c.best[at[v] + t];
            total += uint64_t(e.len2);
            double alpha = g.goodAngle[at[v] + t];
            sweep.push_back({static_cast<Angle>(alpha), int64_t(total), v, t});
            sweep.push_back({shifted<Row>(alpha), int64_t(total), v, t});
        }
        for (const Incoming& in : incoming[v]) {
            sweep.push_back({static_cast<Angle>(in.alpha), -1, in.u, in.t});
            sweep.push_back({shifted<Row>(in.alpha), -1, in.u, in.t});
        }
        std::sort(sweep.begin(), sweep.end(), [](const Entry& p, const Entry& q) {
            if (p.angle != q.angle) return p.angle < q.angle;
            if (p.value != q.value) return p.value < q.value;
            if (p.vertex != q.vertex) return p.vertex < q.vertex;
            return p.index < q.index;
        });
        turnSweep();
        std::reverse(sweep.begin(), sweep.end());
        turnSweep();
    }
    return c;
}

// The whole program of a row. The row's own file holds its assertions, through
// Row::check_order(ts, n) and Row::check_total(ans).
template <class Row>
void solve_toposort() {
    Header h = read_header();
    TopoGraph g{h.n, h.s, read_points<Point<int64_t>>(h.n), {}, {}, {}, {}};
    read_adjacency<Row>(g, h.m);
    find_forks<Row>(g);
    std::vector<int32_t> ts = topo_order(g.dagAdj);
    Row::check_order(ts, g.n);
    ChainTotals c = chain_totals<Row>(g, ts);
    std::span<const uint64_t> roots(c.best.data() + g.good.start[g.s], g.good.size(g.s));
    if (roots.empty()) return write_chain({}, 0);
    int32_t t = int32_t(std::max_element(roots.begin(), roots.end()) - roots.begin());
    Row::check_total(roots[t]);
    // The printed total is summed again from the printed steps.
    std::vector<ChainStep> steps;
    int64_t total = 0;
    for (int32_t cur = g.s;; cur = steps.back().to) {
        const edge& e = g.good[cur][t];
        total += dist2(g.P[cur], g.P[e.to]);
        steps.push_back({e.ccw, e.to, e.cw});
        t = c.nextEdge[g.good.start[cur] + t];
        if (t < 0) break;
    }
    write_chain(steps, total);
}
