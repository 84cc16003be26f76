// forkchain-toposort: the topological-order fork chain solver with double angles, pi and eps
// 1e-10 as doubles; it asserts that the order holds every vertex. Fast streams.
#include <cassert>

#include "common/frame.hpp"
#include "forkchain/step_graph/toposort.hpp"

using ll = long long;

struct Row {
    using Angle = double;
    static constexpr double pi = 3.141592653589793;
    static constexpr double eps = 1e-10;
    static void check_order(const std::vector<int32_t>& ts, int32_t n) { assert(int(ts.size()) == n); }
    static void check_total(uint64_t ans) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wtype-limits"
#pragma GCC diagnostic ignored "-Wsign-compare"
        assert(ans >= 0 && ans <= (ll) 9e18);
#pragma GCC diagnostic pop
    }
};

static void solve() { solve_toposort<Row>(); }

int main() { return run_program(Streams::fast, solve); }
