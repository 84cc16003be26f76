// solver: segment tree over an array of 32-bit values keeping per node the maximum, minimum and sum,
// with lazy assignment and lazy popcount steps. Ranges are 0-based and inclusive; node 1 is the
// root over 0 .. n - 1. O(log n) per sum and assignment, popcount steps stop at nodes <= 1 or equal.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <vector>

// The two loop forms of repeated popcount: stop once the value is 0 or 1 (a fixed point), or run
// every step. The tree only passes values above 1, so both forms give the same results there.
enum class PopcntLoop { stopAtOne, exact };

template <PopcntLoop loop>
int64_t iterativePopcnt(int64_t x, int32_t k) {
    if constexpr (loop == PopcntLoop::stopAtOne) {
        for (; k > 0 && x > 1; k--) x = __builtin_popcount(static_cast<uint32_t>(x));
    } else {
        for (int32_t i = 0; i < k; i++) x = __builtin_popcount(static_cast<uint32_t>(x));
    }
    return x;
}

template <PopcntLoop loop>
struct solver {
    std::vector<int64_t> tMax, tMin, tSet, tSum;  // tSet[v] = -1: no pending assignment
    std::vector<int32_t> tCnt;                    // popcount steps pending on v's range, at most 4
    int32_t n;

    explicit solver(const std::vector<int32_t>& a)
        : tMax(4 * a.size(), 0), tMin(4 * a.size(), 0), tSet(4 * a.size(), -1), tSum(4 * a.size(), 0),
          tCnt(4 * a.size(), 0), n(static_cast<int32_t>(a.size())) {
        build(1, 0, n - 1, a);
    }

    void build(int32_t v, int32_t tl, int32_t tr, const std::vector<int32_t>& a) {
        if (tl == tr) {
            tMax[v] = tMin[v] = tSum[v] = a[tl];
            return;
        }
        int32_t tm = (tl + tr) / 2;
        build(2 * v, tl, tm, a);
        build(2 * v + 1, tm + 1, tr, a);
        recalc(v);
    }

    void recalc(int32_t v) {
        tMax[v] = std::max(tMax[2 * v], tMax[2 * v + 1]);
        tMin[v] = std::min(tMin[2 * v], tMin[2 * v + 1]);
        tSum[v] = tSum[2 * v] + tSum[2 * v + 1];
    }

    // Applies v's tags to its own fields and hands them on; d = tr - tl. A node holds a count or an
    // assignment, never both; a count reaching a child with a pending assignment folds into it.
    void push(int32_t v, int32_t d) {
        int32_t k = tCnt[v];
        if (k > 0) {
            assert(tMin[v] == tMax[v]);
            int64_t x = iterativePopcnt<loop>(tMax[v], k);
            tSum[v] = x * (d + 1);
            tMin[v] = tMax[v] = x;
            if (d > 0) {
                for (int32_t c : {2 * v, 2 * v + 1}) {
                    if (tSet[c] == -1) tCnt[c] += k;
                    else tSet[c] = iterativePopcnt<loop>(tSet[c], k);
                }
            }
            tCnt[v] = 0;
        }
        int64_t y = tSet[v];
        if (y != -1) {
            tSum[v] = y * (d + 1);
            tMin[v] = tMax[v] = y;
            if (d > 0) {
                tSet[2 * v] = tSet[2 * v + 1] = y;
                tCnt[2 * v] = tCnt[2 * v + 1] = 0;
            }
            tSet[v] = -1;
        }
    }

    void set(int32_t v, int32_t tl, int32_t tr, int32_t l, int32_t r, int32_t x) {
        push(v, tr - tl);
        if (r < tl || tr < l) return;
        if (l <= tl && tr <= r) {
            tSet[v] = x;
            push(v, tr - tl);
            return;
        }
        int32_t tm = (tl + tr) / 2;
        set(2 * v, tl, tm, l, r, x);
        set(2 * v + 1, tm + 1, tr, l, r, x);
        recalc(v);
    }

    // One popcount step on l .. r. Four steps bring any value to 0 or 1, which popcount keeps,
    // so a node's pending count stays at most 4 and a node with maximum <= 1 needs no visit.
    void modify(int32_t v, int32_t tl, int32_t tr, int32_t l, int32_t r) {
        push(v, tr - tl);
        if (r < tl || tr < l) return;
        if (tMax[v] <= 1) return;
        if (tMin[v] == tMax[v] && l <= tl && tr <= r) {
            tCnt[v] += 1;
            push(v, tr - tl);
            return;
        }
        int32_t tm = (tl + tr) / 2;
        modify(2 * v, tl, tm, l, r);
        modify(2 * v + 1, tm + 1, tr, l, r);
        recalc(v);
    }

    int64_t sum(int32_t v, int32_t tl, int32_t tr, int32_t l, int32_t r) {
        push(v, tr - tl);
        if (r < tl || tr < l) return 0;
        if (l <= tl && tr <= r) return tSum[v];
        int32_t tm = (tl + tr) / 2;
        return sum(2 * v, tl, tm, l, r) + sum(2 * v + 1, tm + 1, tr, l, r);
    }
};
