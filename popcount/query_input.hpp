// Checked reading of a range popcount instance: n, q, the elements and the queries, in input
// order. Stops with one line on input outside the problem's limits; counts and bounds stay 1-based
// as read, and elements and queries are numbered from 1 in messages. O(1) per value.
#pragma once

#include <cstdint>
#include <string>

#include "common/checked_input.hpp"

// Elements and assigned values lie in 0 .. 2^30 - 2: popcount at most 29, and -1 stays free as the
// mark of "no pending assignment".
inline constexpr int32_t max_value = (1 << 30) - 2;

// n >= 1, and at most `max_n` for programs whose storage is sized in advance.
inline int32_t read_n(int32_t max_n = INT32_MAX) {
    int32_t n = read<int32_t>("n");
    if (n < 1) stop("n = ", n, " must be at least 1");
    if (n > max_n) stop("n = ", n, " is above ", max_n, ", the most this program holds");
    return n;
}

inline int32_t read_q() {
    int32_t q = read<int32_t>("q");
    if (q < 0) stop("q = ", q, " must be at least 0");
    return q;
}

// Element `i` (0-based position; its message says element i + 1).
inline int32_t read_element(int32_t i) {
    int32_t e = read<int32_t>([i] { return "element " + std::to_string(i + 1); });
    if (e < 0 || e > max_value) stop("element ", i + 1, ": ", e, " is outside 0..", max_value);
    return e;
}

// What a program does with a query type other than 1, 2 and 3: reads three integers and does
// nothing (so its bounds are free), or treats it as a popcount query (so its bounds are checked).
enum class OtherTypes { ignored, popcount };

// One query as read: type, 1-based inclusive bounds, and for type 2 the value (else 0).
struct Query {
    int32_t type;
    int32_t l;
    int32_t r;
    int32_t x;
};

// Reads query number `number` (1-based) of an instance of n elements: t, l, r, then x for t = 2.
// The bounds are checked before x is read: 1 <= l <= r <= n.
inline Query read_query(int32_t number, int32_t n, OtherTypes other) {
    auto where = [number](const char* name) {
        return [number, name] { return "query " + std::to_string(number) + ": " + name; };
    };
    Query query{};
    query.type = read<int32_t>(where("type"));
    query.l = read<int32_t>(where("l"));
    query.r = read<int32_t>(where("r"));
    bool known = query.type >= 1 && query.type <= 3;
    if (known || other == OtherTypes::popcount) {
        if (query.l < 1 || query.l > n) stop("query ", number, ": l = ", query.l, " is outside 1..", n);
        if (query.r < 1 || query.r > n) stop("query ", number, ": r = ", query.r, " is outside 1..", n);
        if (query.l > query.r) stop("query ", number, ": l = ", query.l, " is greater than r = ", query.r);
    }
    if (query.type == 2) {
        query.x = read<int32_t>(where("x"));
        if (query.x < 0 || query.x > max_value) stop("query ", number, ": x = ", query.x, " is outside 0..", max_value);
    }
    return query;
}
