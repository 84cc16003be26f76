// The word form of a token: 64-bit words, all full but the last, bit 0 of the bit string in the
// most significant bit of word 0; the last word holds the remaining 1..64 bits right-aligned.
// O(length) time; ceil(6 length / 64) words.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shiftsearch/symbol_value.hpp"

using Words = std::vector<uint64_t>;

// keepWholeSymbol: a symbol that does not fit into a word starts the next word with its whole
// value, so its high bits, already in the word before, sit directly above the new word's real
// bits until later symbols shift them out at the top. Otherwise the new word gets only the low
// bits. A value outside 0..63 also sets bits outside its six, as the shifts and ors carry them.
template <bool keepWholeSymbol>
Words parse_words(const std::string& s) {
    Words words{0};
    words.reserve(6 * s.size() / 64 + 1);
    uint32_t used = 0;  // bits in the last word
    for (char c : s) {
        uint64_t v = static_cast<uint64_t>(int64_t{symbol_value(c)});
        if (used + 6 <= 64) {
            words.back() = (words.back() << 6) | v;
            used += 6;
        } else {
            uint32_t t = used - 58;  // the symbol's bits that do not fit, 1..6
            words.back() = (words.back() << (64 - used)) | (v >> t);
            words.push_back(keepWholeSymbol ? v : v & ((uint64_t{1} << t) - 1));
            used = t;
        }
    }
    return words;
}
