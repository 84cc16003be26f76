// popcount-histogram-merge: the histogram tree with list merges in every recalc and popcount
// steps on dense prefixes of the counts: 30 or 5 classes for a node's step, and after the first
// step of a push 5, 3 and 2. 1-based bounds in the input; O(log n) nodes per query, O(30) each.
#include <cstdint>
#include <vector>

#include "common/frame.hpp"
#include "popcount/histograms.hpp"

static std::vector<int32_t> bit;  // bit[k] = popcount(k) for k = 0 .. 29; bit[30] = 0

// The list of node w from its counts of classes 0 .. 4, where a stepped node has all its elements.
static void listFromCounts(int32_t w) {
    sz[w] = 0;
    for (int32_t j = 0; j < 5; j++)
        if (c[w][j] != 0) was[w][sz[w]++] = j;
}

struct DenseSteps {
    static void fillBit() {
        bit.resize(31);
        for (int32_t k = 0; k < 30; k++) bit[k] += popcount(k);
    }
    static void combine(int32_t v) { mergeLists(v); }

    // The first step walks the class list; the counts of classes 5 .. 29 are cleared only when
    // the child had no step since it was rebuilt (else they are 0 already). Later steps work on
    // the classes that can still be present: 0 .. 4, then 0 .. 2, then 0 .. 1.
    static void stepChild(int32_t ch, int32_t cnt) {
        int32_t p0 = pc[ch];
        int32_t b[5] = {0, 0, 0, 0, 0};
        int32_t s = 0;
        for (int32_t i = 0; i < sz[ch]; i++) {
            int32_t k = was[ch][i];
            b[bit[k]] += c[ch][k];
            s += k * c[ch][k];
        }
        t[ch] = s;
        for (int32_t j = 0; j < 5; j++) c[ch][j] = b[j];
        if (p0 == 0)
            for (int32_t k = 5; k < 30; k++) c[ch][k] = 0;
        // bit[j] <= j, so b[bit[j]] is cleared before class j adds to it.
        for (int32_t step = 1, E = 5; step < cnt && E > 1; step++, E = (E + 1) / 2) {
            s = 0;
            for (int32_t j = 0; j < E; j++) {
                b[j] = 0;
                b[bit[j]] += c[ch][j];
                s += j * c[ch][j];
            }
            for (int32_t j = 0; j < E; j++) c[ch][j] = b[j];
            t[ch] = s;
        }
        listFromCounts(ch);
        pc[ch] = p0 + cnt;
    }

    static void stepNode(int32_t v) {
        int32_t W = pc[v] == 0 ? 30 : 5;
        int32_t b[5] = {0, 0, 0, 0, 0};
        int32_t s = 0;
        for (int32_t k = 0; k < W; k++) {
            b[bit[k]] += c[v][k];
            s += k * c[v][k];
        }
        for (int32_t j = 0; j < 5; j++) c[v][j] = b[j];
        t[v] = s;
        if (W == 30)
            for (int32_t k = 5; k < 30; k++) c[v][k] = 0;
        listFromCounts(v);
    }
};

int main() { return run_program(Streams::fast, solve<DenseSteps>); }
