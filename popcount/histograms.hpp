// Segment tree of popcount-class histograms in static node arrays, shared by the two histogram
// programs; a variant struct supplies how a node combines its children and takes popcount steps.
// Node 1 covers [0, n-1]; node v over [tl, tr] has 2v over [tl, tm], 2v+1 over [tm+1, tr].
// Bounds are 0-based inclusive. O(log n) nodes per query, O(30) work per node.
#pragma once

#include <bit>
#include <cstdint>
#include <iostream>
#include <vector>

#include "common/numbers.hpp"
#include "popcount/query_input.hpp"

// Node indices stay below 600000 up to n = 262145 (the largest is 524289); n = 262146 needs 786433.
inline constexpr int32_t maxN = 262145;

inline int32_t sz[600000];       // classes listed for node v
inline int32_t was[600000][32];  // the listed classes, strictly increasing
inline int32_t c[600000][32];    // elements per popcount class 0 .. 29; 0 for every unlisted class
inline int32_t pc[600000];       // steps applied to the node but not yet to its children
inline int32_t del[600000];      // every element equals del[v]; -1: no assign tag
inline int64_t t[600000];        // sum of the node's range
inline std::vector<int32_t> a;   // the input elements

inline int32_t popcount(int32_t value) { return std::popcount(static_cast<uint32_t>(value)); }

// The node's histogram for a range of `length` elements that all hold e.
inline void setValue(int32_t v, int32_t e, int32_t length) {
    for (int32_t k = 0; k < 30; k++) c[v][k] = 0;
    sz[v] = 1;
    was[v][0] = popcount(e);
    c[v][popcount(e)] = length;
}

// Appends to v's (empty) list the merge of its children's increasing lists, with summed counts.
inline void mergeLists(int32_t v) {
    const int32_t* left = was[2 * v];
    const int32_t* right = was[2 * v + 1];
    int32_t i = 0, j = 0;
    while (i < sz[2 * v] && j < sz[2 * v + 1]) {
        int32_t x = left[i], y = right[j];
        if (x == y) {
            c[v][x] = c[2 * v][x] + c[2 * v + 1][x];
            was[v][sz[v]++] = x;
            i++, j++;
        } else if (y < x) {
            c[v][y] = c[2 * v + 1][y];
            was[v][sz[v]++] = y;
            j++;
        } else {
            c[v][x] = c[2 * v][x];
            was[v][sz[v]++] = x;
            i++;
        }
    }
    for (; i < sz[2 * v]; i++) c[v][left[i]] = c[2 * v][left[i]], was[v][sz[v]++] = left[i];
    for (; j < sz[2 * v + 1]; j++) c[v][right[j]] = c[2 * v + 1][right[j]], was[v][sz[v]++] = right[j];
}

template <class Variant>
void recalc(int32_t v) {
    for (int32_t i = 0; i < sz[v]; i++) c[v][was[v][i]] = 0;
    sz[v] = 0;
    Variant::combine(v);
    t[v] = t[2 * v] + t[2 * v + 1];
    del[v] = -1;
    pc[v] = 0;
}

template <class Variant>
void build(int32_t v, int32_t tl, int32_t tr) {
    if (tl == tr) {
        pc[v] = 0;
        del[v] = -1;
        t[v] = a[tl];
        setValue(v, a[tl], 1);
        return;
    }
    int32_t tm = (tl + tr) / 2;
    build<Variant>(2 * v, tl, tm);
    build<Variant>(2 * v + 1, tm + 1, tr);
    recalc<Variant>(v);
}

template <class Variant>
void push(int32_t v, int32_t tl, int32_t tr, int32_t tm) {
    int32_t length[2] = {tm - tl + 1, tr - tm};
    if (del[v] != -1) {
        for (int32_t side = 0; side < 2; side++) {
            int32_t ch = 2 * v + side;
            setValue(ch, del[v], length[side]);
            del[ch] = del[v];
            pc[ch] = 0;
            t[ch] = int64_t{length[side]} * del[v];
        }
        del[v] = -1;
        return;
    }
    int32_t cnt = pc[v];
    if (cnt == 0) return;
    // Four steps bring every value of the input domain to 0 or 1, so more act like four.
    if (cnt > 4) pc[v] = cnt = 4;
    for (int32_t side = 0; side < 2; side++) {
        int32_t ch = 2 * v + side;
        if (del[ch] != -1) {
            int32_t e = del[ch];
            for (int32_t i = 0; i < cnt; i++) e = popcount(e);
            c[ch][popcount(del[ch])] = 0;
            del[ch] = e;
            sz[ch] = 1;
            was[ch][0] = popcount(e);
            c[ch][popcount(e)] = length[side];
            t[ch] = int64_t{length[side]} * e;
        } else {
            Variant::stepChild(ch, cnt);
        }
    }
    pc[v] = 0;
}

template <class Variant>
void upd0(int32_t v, int32_t tl, int32_t tr, int32_t l, int32_t r, int32_t x) {
    if (l <= tl && tr <= r) {
        pc[v] = 0;
        del[v] = x;
        t[v] = int64_t{x} * (tr - tl + 1);
        setValue(v, x, tr - tl + 1);
        return;
    }
    int32_t tm = (tl + tr) / 2;
    push<Variant>(v, tl, tr, tm);
    if (l <= tm) upd0<Variant>(2 * v, tl, tm, l, r, x);
    if (r > tm) upd0<Variant>(2 * v + 1, tm + 1, tr, l, r, x);
    recalc<Variant>(v);
}

template <class Variant>
void upd1(int32_t v, int32_t tl, int32_t tr, int32_t l, int32_t r) {
    if (l <= tl && tr <= r) {
        if (del[v] != -1) {
            int32_t e = popcount(del[v]);
            del[v] = e;
            setValue(v, e, tr - tl + 1);
            t[v] = int64_t{e} * (tr - tl + 1);
            return;
        }
        // At least four steps since the node was last rebuilt: its elements are 0 or 1.
        if (pc[v] > 3) return;
        Variant::stepNode(v);
        pc[v] += 1;
        return;
    }
    int32_t tm = (tl + tr) / 2;
    push<Variant>(v, tl, tr, tm);
    if (l <= tm) upd1<Variant>(2 * v, tl, tm, l, r);
    if (r > tm) upd1<Variant>(2 * v + 1, tm + 1, tr, l, r);
    recalc<Variant>(v);
}

template <class Variant>
int64_t get(int32_t v, int32_t tl, int32_t tr, int32_t l, int32_t r) {
    if (l <= tl && tr <= r) return t[v];
    int32_t tm = (tl + tr) / 2;
    push<Variant>(v, tl, tr, tm);
    int64_t sum = 0;
    if (l <= tm) sum += get<Variant>(2 * v, tl, tm, l, r);
    if (r > tm) sum += get<Variant>(2 * v + 1, tm + 1, tr, l, r);
    return sum;
}

// Reads the instance and answers it; a query type other than 1, 2, 3 reads three integers only.
template <class Variant>
void solve() {
    int32_t n = read_n(maxN);
    int32_t q = read_q();
    Variant::fillBit();
    a.resize(n);
    for (int32_t i = 0; i < n; i++) a[i] = read_element(i);
    build<Variant>(1, 0, n - 1);
    for (int32_t number : numbers(1, q)) {
        Query query = read_query(number, n, OtherTypes::ignored);
        // The bounds of another type are unchecked and may be -2147483648: they are not shifted.
        if (query.type < 1 || query.type > 3) continue;
        int32_t l = query.l - 1, r = query.r - 1;
        if (query.type == 1) std::cout << get<Variant>(1, 0, n - 1, l, r) << "\n";
        else if (query.type == 2) upd0<Variant>(1, 0, n - 1, l, r, query.x);
        else if (query.type == 3) upd1<Variant>(1, 0, n - 1, l, r);
    }
}
