// shiftsearch-words: tries k = 0, 1, ... with the strings in word form, gathering A's bits from
// bit k on, cyclically across word boundaries and the partial last word, one word of B at a time.
// Fast streams. About 6n / 64 gathered words per rotation.
#include <algorithm>
#include <cstdint>

#include "common/frame.hpp"
#include "shiftsearch/rotation_trials.hpp"
#include "shiftsearch/word_form.hpp"

struct WordsTrial {
    using Stored = Words;

    uint32_t lastBits;  // bits of the last word of a string of n symbols

    explicit WordsTrial(uint32_t L) : lastBits(L % 64 == 0 ? 64 : L % 64) {}

    static Stored parse(const std::string& s) { return parse_words<false>(s); }

    bool check(const Stored& A, const Stored& B, uint32_t k) const {
        uint32_t m = static_cast<uint32_t>(B.size());
        if (m == 0) return true;
        uint32_t d = static_cast<uint32_t>(A.size()) - 1;
        auto len = [&](uint32_t e) { return e < d ? 64 : lastBits; };
        for (uint32_t i = 0; i < m; i++) {
            uint32_t e = k / 64 + i, f = k % 64;
            if (e >= m) {
                // Past the end of the bit string: back by its length, 64 (m - 1) + lastBits.
                e -= m;
                f += 64 - lastBits;
            }
            while (f > len(e)) {
                f -= len(e);
                e = (e + 1) % m;
            }
            uint32_t want = i < d ? 64 : lastBits;
            uint64_t value = 0;
            uint32_t got = 0;
            if (want > 0) {
                do {
                    uint32_t take = std::min(want - got, len(e) - f);
                    if (take <= 63) {
                        value = (value << take) | ((A[e] >> (len(e) - f - take)) & ((uint64_t{1} << take) - 1));
                    } else {
                        value = A[e];
                    }
                    got += take;
                    f += take;
                    if (f == len(e)) {
                        f = 0;
                        e = (e + 1) % m;
                    }
                } while (got < want);
            }
            if (value != B[i]) return false;
        }
        return true;
    }
};

int main() { return run_program(Streams::fast, solve_trials<WordsTrial>); }
