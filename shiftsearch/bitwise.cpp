// shiftsearch-bitwise: tries k = 0, 1, ... with the strings as packed bit sequences, comparing
// bit by bit with indices taken modulo the bit length. Fast streams.
// Bit 0 is the first symbol's bit 5. Up to 36 n^2 bit tests per pair.
#include <cstdint>
#include <string>
#include <vector>

#include "common/frame.hpp"
#include "shiftsearch/rotation_trials.hpp"
#include "shiftsearch/symbol_value.hpp"

struct BitwiseTrial {
    using Stored = std::vector<bool>;

    explicit BitwiseTrial(uint32_t) {}

    // A byte outside the alphabet contributes the bits of its value modulo 64.
    static Stored parse(const std::string& s) {
        Stored bits;
        bits.reserve(6 * s.size());
        for (char c : s) {
            uint32_t v = static_cast<uint32_t>(symbol_value(c));
            for (int32_t b = 5; b >= 0; b--) bits.push_back((v >> b) & 1);
        }
        return bits;
    }

    bool check(const Stored& A, const Stored& B, uint32_t k) const {
        uint32_t Ln = static_cast<uint32_t>(A.size());
        for (uint32_t i = 0; i < Ln; i++)
            if (A[(k + i) % Ln] != B[i]) return false;
        return true;
    }
};

int main() { return run_program(Streams::fast, solve_trials<BitwiseTrial>); }
