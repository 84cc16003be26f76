// shiftsearch-prefixfn: least bit rotation per pair by the prefix function of the search text
// B '$' A A; a border |A| ending at position i is the rotation k = i - 2|A|. Plain streams.
// 0-based positions. O(n) time and memory per pair.
#include <cstdint>
#include <string>

#include "common/frame.hpp"
#include "shiftsearch/linear_matcher.hpp"

// pi[i]: the longest proper prefix of T[0..i] that is also a suffix of it.
static int32_t prefix_scan(const std::string& T, int32_t lengthA, int32_t* pi) {
    int32_t size = static_cast<int32_t>(T.size());
    for (int32_t i = 1; i < size; i++) {
        int32_t j = pi[i - 1];
        while (j > 0 && T[i] != T[j]) j = pi[j - 1];
        if (T[i] == T[j]) j++;
        pi[i] = j;
        if (pi[i] == lengthA) return i - 2 * lengthA;
    }
    return -1;
}

int main() { return run_program(Streams::plain, solve_linear<prefix_scan>); }
