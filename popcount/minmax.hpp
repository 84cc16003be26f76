// The query loop of the min/max tree programs: reads an instance, answers sum queries with
// `solver`, assigns with `set` and treats every other type as a popcount query. Bounds are
// 1-based in the input and 0-based in the tree. O(log n) per query, plus the popcount descents.
#pragma once

#include <cstdint>
#include <iostream>
#include <vector>

#include "common/numbers.hpp"
#include "popcount/query_input.hpp"
#include "popcount/solver.hpp"

template <PopcntLoop loop>
void solve_minmax() {
    int32_t n = read_n();
    int32_t q = read_q();
    std::vector<int32_t> a;
    for (int32_t i = 0; i < n; i++) a.push_back(read_element(i));
    solver<loop> tree(a);
    for (int32_t number : numbers(1, q)) {
        Query query = read_query(number, n, OtherTypes::popcount);
        int32_t l = query.l - 1, r = query.r - 1;
        if (query.type == 1) std::cout << tree.sum(1, 0, n - 1, l, r) << "\n";
        else if (query.type == 2) tree.set(1, 0, n - 1, l, r, query.x);
        else tree.modify(1, 0, n - 1, l, r);
    }
}
