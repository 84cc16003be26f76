// SegTreeDP: the state of largest cost over a range of a vertex's states, the earliest on equal
// costs. Leaves: size - 1 + k for state k (0-based); node v covers [tl, tr), children 2v+1, 2v+2.
// Build O(size) with size the least power of two above the count; ssum O(log size).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "forkchain/records.hpp"

struct SegTreeDP {
    ForkState neutral = no_state;
    int32_t size = 1;
    std::vector<ForkState> nodes;

    static ForkState merge(const ForkState& L, const ForkState& R) {
        if (L.target == -1) return R;
        if (R.target == -1) return L;
        return R.cost > L.cost ? R : L;
    }

    explicit SegTreeDP(const std::vector<ForkState>& states) {
        while (size <= static_cast<int32_t>(states.size())) size *= 2;
        nodes.assign(2 * static_cast<std::size_t>(size), neutral);
        for (std::size_t k = 0; k < states.size(); k++) nodes[size - 1 + k] = states[k];
        for (int32_t i = size - 2; i >= 0; i--) nodes[i] = merge(nodes[2 * i + 1], nodes[2 * i + 2]);
    }

    // Merge of the states with index in [l, r), from node v covering [tl, tr).
    ForkState ssum(int32_t l, int32_t r, int32_t v, int32_t tl, int32_t tr) const {
        if (tr <= l || r <= tl) return neutral;
        if (l <= tl && tr <= r) return nodes[v];
        int32_t mid = (tl + tr) / 2;
        ForkState R = ssum(l, r, 2 * v + 2, mid, tr);
        ForkState L = ssum(l, r, 2 * v + 1, tl, mid);
        return merge(L, R);
    }
};
