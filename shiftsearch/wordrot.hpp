// The whole-word rotation trial of the wordrot programs: A's words read as one string of 64 bits
// per word, rotated left by k and compared with B's words. The surplus bits and zeros of a
// partial last word take part, so the answer is the plain one only when n is a multiple of 32.
// m shifted words per rotation.
#pragma once

#include <cstdint>
#include <string>

#include "shiftsearch/word_form.hpp"

struct WholeWordTrial {
    using Stored = Words;

    explicit WholeWordTrial(uint32_t) {}

    static Stored parse(const std::string& s) { return parse_words<true>(s); }

    bool check(const Stored& A, const Stored& B, uint32_t k) const {
        uint32_t m = static_cast<uint32_t>(B.size());
        uint32_t w0 = k / 64, sh = k % 64;
        for (uint32_t j = 0; j < m; j++) {
            uint32_t idx = (w0 + j) % m;
            uint64_t x = A[idx] << sh;
            if (sh != 0) x |= A[(idx + 1) % m] >> (64 - sh);
            if (x != B[j]) return false;
        }
        return true;
    }
};
