// popcount-level-tree: range sum, assign and popcount queries on a segment tree whose nodes keep
// the sums of their range after 0 .. 4 popcount steps and a shift naming the current one.
// Node 0 covers [0, n); node v has 2v+1 over [tl, tm) and 2v+2 over [tm, tr); half-open bounds.
// O(log n) nodes per query, O(1) each; 4n nodes.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <iostream>
#include <vector>

#include "common/frame.hpp"
#include "popcount/query_input.hpp"

// Popcount of an element or assigned value: its bits 0 .. 29.
static int32_t popcount30(int32_t x) { return std::popcount(static_cast<uint32_t>(x) & ((1u << 30) - 1)); }

static void solve() {
    int32_t n = read_n();
    int32_t q = read_q();
    std::vector<int32_t> popcountTable(32);
    for (int32_t k = 0; k < 32; k++)
        for (int32_t b = 0; b < 5; b++) popcountTable[k] += (k >> b) & 1;
    // Grown as read, so that a short input stops before n elements are allocated.
    std::vector<int32_t> a;
    for (int32_t i = 0; i < n; i++) a.push_back(read_element(i));

    // levels[v][j]: the node's sum after j steps (4: four or more) on the values its levels stand for.
    std::size_t nodes = 4 * static_cast<std::size_t>(n);
    std::vector<std::vector<int64_t>> levels(nodes, std::vector<int64_t>(5));
    std::vector<int64_t> tagValue(nodes, -1);
    std::vector<int64_t> tagPopcount(nodes, -1);
    std::vector<int32_t> shift(nodes);

    // Levels of `length` elements that all hold e, of popcount p. The products are 64-bit: a
    // 32-bit length times a class would overflow from about 74 million elements on.
    auto setLevels = [&](int32_t v, int32_t length, int64_t e, int64_t p) {
        levels[v][0] = length * e;
        for (int32_t i = 1, f = static_cast<int32_t>(p); i <= 4; i++, f = popcountTable[f])
            levels[v][i] = int64_t{length} * f;
    };

    std::function<void(int32_t, int32_t, int32_t)> buildLevels;
    std::function<void(int32_t)> pullLevels;
    std::function<void(int32_t, int32_t, int32_t)> pushLevels;
    std::function<void(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t)> assignLevels;
    std::function<void(int32_t, int32_t, int32_t, int32_t, int32_t)> popcountLevels;
    std::function<int64_t(int32_t, int32_t, int32_t, int32_t, int32_t)> sumLevels;

    buildLevels = [&](int32_t v, int32_t tl, int32_t tr) {
        if (tr - tl == 1) {
            int32_t x = a[tl];
            levels[v][0] = x;
            levels[v][1] = popcount30(x);
            for (int32_t i = 2; i <= 4; i++) levels[v][i] = popcountTable[levels[v][i - 1]];
            return;
        }
        int32_t tm = (tl + tr) / 2;
        buildLevels(2 * v + 1, tl, tm);
        buildLevels(2 * v + 2, tm, tr);
        for (int32_t j = 0; j < 5; j++) levels[v][j] = levels[2 * v + 1][j] + levels[2 * v + 2][j];
    };

    pullLevels = [&](int32_t v) {
        for (int32_t j = 0; j < 5; j++)
            levels[v][j] = levels[2 * v + 1][std::min(j + shift[2 * v + 1], 4)] +
                           levels[2 * v + 2][std::min(j + shift[2 * v + 2], 4)];
    };

    pushLevels = [&](int32_t v, int32_t tl, int32_t tr) {
        if (tagValue[v] == -1) {
            shift[2 * v + 1] = std::min(shift[2 * v + 1] + shift[v], 4);
            shift[2 * v + 2] = std::min(shift[2 * v + 2] + shift[v], 4);
            shift[v] = 0;
            return;
        }
        int32_t tm = (tl + tr) / 2;
        for (int32_t ch : {2 * v + 1, 2 * v + 2}) {
            tagValue[ch] = tagValue[v];
            tagPopcount[ch] = tagPopcount[v];
            setLevels(ch, ch == 2 * v + 1 ? tm - tl : tr - tm, tagValue[v], tagPopcount[v]);
            shift[ch] = shift[v];
        }
        shift[v] = 0;
        tagValue[v] = tagPopcount[v] = -1;
    };

    assignLevels = [&](int32_t v, int32_t tl, int32_t tr, int32_t l, int32_t r, int32_t x, int32_t px) {
        if (r <= tl || l >= tr) return;
        if (l <= tl && tr <= r) {
            tagValue[v] = x;
            tagPopcount[v] = px;
            setLevels(v, tr - tl, x, px);
            shift[v] = 0;
            return;
        }
        pushLevels(v, tl, tr);
        int32_t tm = (tl + tr) / 2;
        assignLevels(2 * v + 1, tl, tm, l, r, x, px);
        assignLevels(2 * v + 2, tm, tr, l, r, x, px);
        pullLevels(v);
    };

    popcountLevels = [&](int32_t v, int32_t tl, int32_t tr, int32_t l, int32_t r) {
        if (r <= tl || l >= tr) return;
        if (l <= tl && tr <= r) {
            shift[v] = std::min(shift[v] + 1, 4);
            return;
        }
        pushLevels(v, tl, tr);
        int32_t tm = (tl + tr) / 2;
        popcountLevels(2 * v + 1, tl, tm, l, r);
        popcountLevels(2 * v + 2, tm, tr, l, r);
        pullLevels(v);
    };

    // The pull after the push re-bases v's levels on its children, whose shifts now hold v's.
    sumLevels = [&](int32_t v, int32_t tl, int32_t tr, int32_t l, int32_t r) -> int64_t {
        if (r <= tl || l >= tr) return 0;
        if (l <= tl && tr <= r) return levels[v][shift[v]];
        pushLevels(v, tl, tr);
        pullLevels(v);
        int32_t tm = (tl + tr) / 2;
        return sumLevels(2 * v + 1, tl, tm, l, r) + sumLevels(2 * v + 2, tm, tr, l, r);
    };

    buildLevels(0, 0, n);
    for (int32_t i = 0; i < q; i++) {
        Query query = read_query(i + 1, n, OtherTypes::popcount);
        if (query.type == 2) {
            assignLevels(0, 0, n, query.l - 1, query.r, query.x, popcount30(query.x));
        } else if (query.type == 1) {
            std::cout << sumLevels(0, 0, n, query.l - 1, query.r) << "\n";
        } else {
            popcountLevels(0, 0, n, query.l - 1, query.r);
        }
    }
}

int main() { return run_program(Streams::fast, solve); }
