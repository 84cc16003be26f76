// popcount-histogram-tree: range sum, assign and popcount queries on the histogram tree, with
// sparse popcount steps over each node's class list and a dense sum where the children list 16
// classes or more together. 1-based bounds in the input; O(log n) nodes per query, O(30) each.
#include <cstdint>

#include "common/frame.hpp"
#include "popcount/histograms.hpp"

static int32_t bit[32];  // bit[k] = popcount(k) for k = 0 .. 29

// One popcount step on node w from its class list: class k becomes the value k, of class bit[k].
// Every class of 0 .. 29 has a popcount of at most 4, so five counters hold the new histogram.
static void sparseStep(int32_t w) {
    int32_t b[5] = {0, 0, 0, 0, 0};
    int32_t s = 0;
    for (int32_t i = 0; i < sz[w]; i++) {
        int32_t k = was[w][i];
        int32_t m = c[w][k];
        c[w][k] = 0;
        b[bit[k]] += m;
        s += k * m;
    }
    sz[w] = 0;
    for (int32_t j = 0; j < 5; j++) {
        if (b[j] != 0) {
            was[w][sz[w]++] = j;
            c[w][j] = b[j];
        }
    }
    t[w] = s;
}

struct SparseSteps {
    static void fillBit() {
        for (int32_t k = 0; k < 30; k++) bit[k] = popcount(k);
    }
    static void combine(int32_t v) {
        if (sz[2 * v] + sz[2 * v + 1] < 16) return mergeLists(v);
        for (int32_t k = 0; k < 30; k++) {
            c[v][k] = c[2 * v][k] + c[2 * v + 1][k];
            if (c[v][k] > 0) was[v][sz[v]++] = k;
        }
    }
    static void stepChild(int32_t ch, int32_t cnt) {
        for (int32_t i = 0; i < cnt; i++) sparseStep(ch);
        pc[ch] += cnt;
    }
    static void stepNode(int32_t v) { sparseStep(v); }
};

int main() { return run_program(Streams::fast, solve<SparseSteps>); }
