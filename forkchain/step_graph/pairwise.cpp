// forkchain-pairwise: step candidates by the angle their ends subtend at s, sides by testing
// every pair of forward entries of a vertex (the last qualifying one wins), continuations by the
// angle at the step's start. Vertices 0-based; totals exact in 128 bits. Fast streams.
// Cost: O(sum of deg^2) for the sides, O(sum over `good` edges of the target's out-degree) after.
#include <cmath>
#include <cstdint>
#include <vector>

#include "common/frame.hpp"
#include "common/numbers.hpp"
#include "forkchain/step_graph/step_graph.hpp"

static int64_t cross(Point<int64_t> p, Point<int64_t> q) { return p.x * q.y - p.y * q.x; }
static int64_t dot(Point<int64_t> p, Point<int64_t> q) { return p.x * q.x + p.y * q.y; }

static constexpr long double C = 3.14159265358979323846264338327950288L / 4 - 1e-9L;
static constexpr double side_dead_zone = 1e-9;

// |angleBetween(p, q)| < C, the angle from p to q in long double from the products as doubles.
static bool narrow(Point<int64_t> p, Point<int64_t> q) { return within_quarter_turn(cross(p, q), dot(p, q), C); }

static void solve() {
    Header h = read_header();
    int32_t n = h.n, s = h.s;
    std::vector<Point<int64_t>> P = read_points<Point<int64_t>>(n);

    // Forward entries only: (neighbour, squared length); both directions or neither.
    std::vector<std::pair<int32_t, std::pair<int32_t, int64_t>>> appends;
    for (int32_t k : numbers(1, h.m)) {
        auto [a, b] = read_segment(k, n);
        int64_t d2 = dist2(P[a], P[b]);
        if (a == s) {
            appends.push_back({s, {b, d2}});
        } else if (b == s) {
            appends.push_back({s, {a, d2}});
        } else if (narrow(P[a] - P[s], P[b] - P[s])) {
            appends.push_back({a, {b, d2}});
            appends.push_back({b, {a, d2}});
        }
    }
    Lists<std::pair<int32_t, int64_t>> adj = group_by_vertex(n, appends);
    appends = {};

    Lists<edge> good;
    Lists<int32_t> dagAdj;
    for (int32_t v = 0; v < n; v++) {
        for (auto [to, len] : adj[v]) {
            int32_t ccw = -1, cw = -1;
            for (auto [x, xlen] : adj[v]) {
                if (xlen > len) continue;
                // The signed angle theta from the step to the candidate: ccw when
                // 1e-9 < theta < C, cw when -C < theta < -1e-9.
                Point<int64_t> d = P[to] - P[v], u = P[x] - P[v];
                int32_t side = side_of(cross(d, u), dot(d, u), C, side_dead_zone);
                if (side > 0) ccw = x;
                if (side < 0) cw = x;
            }
            if (ccw >= 0 && cw >= 0) {
                good.items.push_back({len, to, ccw, cw});
                dagAdj.items.push_back(to);
            }
        }
        good.close();
        dagAdj.close();
    }

    // A cycle of `good` edges keeps its vertices, and those behind it, out of ts: they are never
    // visited, and a step into one of them ends the chain there.
    std::vector<int32_t> ts = topo_order(dagAdj);
    std::vector<char> ordered(n, 0);
    for (int32_t v : ts) ordered[v] = 1;
    std::vector<std::vector<int128>> best(n);
    std::vector<std::vector<int32_t>> nextEdge(n);
    for (size_t k = ts.size(); k-- > 0;) {
        int32_t v = ts[k];
        for (const edge& e : good[v]) {
            int128 total = e.len2;
            int32_t next = -1;
            if (ordered[e.to]) {
                for (int32_t t2 = 0; t2 < good.size(e.to); t2++) {
                    int32_t w = good[e.to][t2].to;
                    if (!narrow(P[e.to] - P[v], P[w] - P[v])) continue;
                    int128 cand = best[e.to][t2] + e.len2;
                    if (cand > total) total = cand, next = t2;
                }
            }
            best[v].push_back(total);
            nextEdge[v].push_back(next);
        }
    }

    const std::vector<int128>& roots = best[s];
    if (roots.empty()) return write_chain({}, 0);
    int32_t t0 = 0;
    for (int32_t t = 1; t < int32_t(roots.size()); t++)
        if (roots[t] > roots[t0]) t0 = t;
    std::vector<ChainStep> steps;
    for (int32_t cur = s, t = t0; t >= 0; cur = steps.back().to) {
        const edge& e = good[cur][t];
        steps.push_back({e.ccw, e.to, e.cw});
        t = nextEdge[cur][t];
    }
    write_chain(steps, decimal(roots[t0]));
}

int main() { return run_program(Streams::fast, solve); }
