// forkchain-exhaustive: depth-first search over every fork chain from the start vertex, every
// vertex used once as a chain vertex or a side; 32-bit coordinates, an n x n adjacency matrix.
// Vertices 0-based; totals exact in 128 bits. Cost: exponential (three loops over all n vertices
// at every level).
#include <cmath>
#include <cstdint>
#include <vector>

#include "common/frame.hpp"
#include "common/numbers.hpp"
#include "forkchain/step_graph/step_graph.hpp"

static int32_t n, m, v;
static std::vector<Point<int32_t>> a;
static std::vector<std::vector<int32_t>> e;
static std::vector<int32_t> used, path, left_, right_, pathAns, leftAns, rightAns;
static int128 ans = 0;  // a chain may circle s lap after lap, past 2^63 - 1
static const double eps = 1e-9;
// The threshold, formed in long double at every test.
static const long double thr = static_cast<long double>(0.7853981633974483) - static_cast<long double>(eps);

static int32_t vec(Point<int32_t> p, Point<int32_t> q) {
    int64_t cross = int64_t(p.x) * q.y - int64_t(p.y) * q.x;
    return (cross > 0) - (cross < 0);
}

static int64_t dist(Point<int32_t> p, Point<int32_t> q) {
    int64_t dx = int64_t(p.x) - q.x, dy = int64_t(p.y) - q.y;
    return dx * dx + dy * dy;
}

// The unsigned angle between p and q; not a number when either is the zero vector. The roots
// and the quotient are taken in long double, so that collinear vectors give exactly 0 or pi.
static double getAngle(Point<int32_t> p, Point<int32_t> q) {
    int64_t dot = int64_t(p.x) * q.x + int64_t(p.y) * q.y;
    int64_t pp = int64_t(p.x) * p.x + int64_t(p.y) * p.y, qq = int64_t(q.x) * q.x + int64_t(q.y) * q.y;
    long double quotient = (static_cast<long double>(dot) / std::sqrt(static_cast<long double>(pp))) /
                           std::sqrt(static_cast<long double>(qq));
    return std::acos(static_cast<double>(quotient));
}

// A test rejects only on a definite comparison: an undefined angle passes.
static bool above_thr(double angle) { return static_cast<long double>(angle) > thr; }

static void searchAns(int128 len, int32_t cur, int32_t prev) {
    if (len > ans) {
        pathAns = path, leftAns = left_, rightAns = right_;
        ans = len;
    }
    for (int32_t i = 0; i < n; i++) {
        if (used[i] || !e[cur][i]) continue;
        if (above_thr(getAngle(a[i] - a[v], a[cur] - a[v]))) continue;
        Point<int32_t> step = a[i] - a[cur];
        for (int32_t j = 0; j < n; j++) {
            if (used[j] || !e[cur][j] || j == i) continue;
            double sideJ = getAngle(step, a[j] - a[cur]);
            if (above_thr(sideJ) || sideJ < eps) continue;
            for (int32_t l = 0; l < n; l++) {
                if (used[l] || !e[cur][l] || l == i || l == j) continue;
                double sideL = getAngle(step, a[l] - a[cur]);
                if (above_thr(sideL) || sideL < eps) continue;
                if (vec(step, a[j] - a[cur]) == vec(step, a[l] - a[cur])) continue;
                if (!(dist(a[cur], a[j]) < dist(a[cur], a[i]) && dist(a[cur], a[l]) < dist(a[cur], a[i]))) continue;
                if (prev >= 0 && above_thr(getAngle(a[prev] - a[cur], a[cur] - a[i]))) continue;
                if (vec(step, a[j] - a[cur]) > 0) {
                    right_.push_back(j), left_.push_back(l);
                } else {
                    right_.push_back(l), left_.push_back(j);
                }
                used[j] = used[l] = used[i] = 1;
                path.push_back(i);
                searchAns(len + dist(a[cur], a[i]), i, cur);
                path.pop_back(), left_.pop_back(), right_.pop_back();
                used[j] = used[l] = used[i] = 0;
            }
        }
    }
}

static void solve() {
    Header h = read_header();
    n = h.n, m = h.m, v = h.s;
    // The points come first, so that a short input stops before the matrix is made.
    a = read_points<Point<int32_t>>(n);
    used.assign(n, 0);
    e.assign(n, std::vector<int32_t>(n, 0));
    for (int32_t k : numbers(1, m)) {
        auto [x, y] = read_segment(k, n);
        e[y][x] = 1;
        e[x][y] = 1;
    }
    used[v] = 1;
    path.push_back(v);
    pathAns.push_back(v);
    searchAns(0, v, -1);
    std::vector<ChainStep> steps;
    for (size_t k = 0; k < leftAns.size(); k++) steps.push_back({rightAns[k], pathAns[k + 1], leftAns[k]});
    write_chain(steps, decimal(ans));
}

int main() { return run_program(Streams::fast, solve); }
