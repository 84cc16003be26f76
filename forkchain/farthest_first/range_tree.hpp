// RangeTree<Rule>: a segment tree answering the merge of the leaf values with index in [l, r)
// (0-based, half-open). Leaves: size - 1 + k for value k, size the least power of two above the
// count; node v covers [tl, tr), children 2v+1 and 2v+2. Build O(size), ssum O(log size).
// SegTreeDP: the costliest of a vertex's states; SegTree: the shortest of its sorted out-edges.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "forkchain/farthest_first/records.hpp"

template <class Rule>
struct RangeTree {
    using Value = typename Rule::Value;
    Value neutral = Rule::neutral;
    int32_t size = 1;
    std::vector<Value> nodes;

    // Leaf k holds leaf(items[k]).
    template <class Item, class Leaf = std::identity>
    explicit RangeTree(const std::vector<Item>& items, Leaf leaf = {}) {
        while (size <= static_cast<int32_t>(items.size())) size *= 2;
        nodes.assign(2 * static_cast<std::size_t>(size), neutral);
        for (std::size_t k = 0; k < items.size(); k++) nodes[size - 1 + k] = std::invoke(leaf, items[k]);
        for (int32_t i = size - 2; i >= 0; i--) nodes[i] = Rule::merge(nodes[2 * i + 1], nodes[2 * i + 2]);
    }

    // Merge of the values with index in [l, r), from node v covering [tl, tr); neutral when empty.
    Value ssum(int32_t l, int32_t r, int32_t v, int32_t tl, int32_t tr) const {
        if (tr <= l || r <= tl) return neutral;
        if (l <= tl && tr <= r) return nodes[v];
        int32_t mid = (tl + tr) / 2;
        Value R = ssum(l, r, 2 * v + 2, mid, tr);
        Value L = ssum(l, r, 2 * v + 1, tl, mid);
        return Rule::merge(L, R);
    }
};

// Both merges take the right value R over the left L only when R is strictly better, so equal
// values keep the earlier index; a value with vertex -1 is empty and gives way to the other.
struct LargestCost {
    using Value = ForkState;
    static constexpr ForkState neutral = no_state;
    static ForkState merge(const ForkState& L, const ForkState& R) {
        if (L.target == -1) return R;
        if (R.target == -1) return L;
        return R.cost > L.cost ? R : L;
    }
};

// The vertex number plays no part in the order.
struct ShortestLength {
    using Value = Key;
    static constexpr Key neutral{0, -1};
    static Key merge(const Key& L, const Key& R) {
        if (L.second == -1) return R;
        if (R.second == -1) return L;
        return R.first < L.first ? R : L;
    }
};

// Over the states of a vertex, in out[v] order.
using SegTreeDP = RangeTree<LargestCost>;

// Over the keys of a vertex's sorted out-edges: SegTree tree(out[v], &OutEdge::key).
using SegTree = RangeTree<ShortestLength>;
