// Square-root blocks for range popcount: per block the sum, a histogram by popcount class, a
// pending assignment and a count of pending popcount steps; a variant row fixes the block size,
// the classes and the indexing. 0-based half-open [L, R) inside. O(B + numBlocks * K) per query,
// plus, in the blocks it pushes, one popcount per pending step and non-zero value.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <vector>

#include "common/numbers.hpp"
#include "popcount/query_input.hpp"

// A variant row provides: `blockSize(n, s)` with s the integer square root of n; `classes`, the
// histogram classes K; `lookupTables`, block index and position by table instead of division;
// `histogramStepCap`, the pending steps up to which a whole-block popcount redoes the histogram.

// Bits counted in place, without a processor instruction and without a call into the runtime
// library, since element loops and block replays do two popcounts per element.
inline int32_t pc(int32_t v) {
    uint32_t x = static_cast<uint32_t>(v);
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    x = (x + (x >> 4)) & 0x0f0f0f0fu;
    return static_cast<int32_t>((x * 0x01010101u) >> 24);
}

// pc of every class number, so that a histogram step does no popcount of its own.
inline constexpr auto popcountOfClass = [] {
    std::array<int32_t, 32> classes{};
    for (int32_t c = 0; c < 32; c++) classes[c] = __builtin_popcount(static_cast<uint32_t>(c));
    return classes;
}();

template <int32_t K>
struct Block {
    int32_t pendingSteps = 0;  // popcount steps the values have undergone but a does not show yet
    int32_t assignValue = 0;   // the value of every element while hasAssign is set
    bool hasAssign = false;
    int64_t blockSum = 0;
    int32_t classCount[K] = {};  // elements per popcount class of their current value
};

template <class Row>
void solve_blocks() {
    using Record = Block<Row::classes>;
    int32_t n = read_n();
    int32_t q = read_q();
    std::vector<int32_t> a;
    for (int32_t i = 0; i < n; i++) a.push_back(read_element(i));

    int32_t s = static_cast<int32_t>(std::sqrt(static_cast<double>(n)));
    const int32_t B = Row::blockSize(n, s);
    // In 64 bits: for n near 2^31 the padded size and the tables' 2n + 30 pass 32 bits.
    const int64_t numBlocks = (int64_t{n} + B - 1) / B;
    const int64_t paddedN = numBlocks * B;
    std::vector<int32_t> blockOf, posIn;
    if constexpr (Row::lookupTables) {
        const int64_t size = 2 * int64_t{n} + 30;
        blockOf.assign(size, 0);
        posIn.assign(size, 0);
        for (int64_t k = 0; k < B; k++) posIn[k] = static_cast<int32_t>(k);
        for (int64_t k = B; k < size; k++) {
            blockOf[k] = blockOf[k - B] + 1;
            posIn[k] = posIn[k - B];
        }
    }
    // Positions up to n fit 32 bits; only paddedN - L, for n near 2^31, needs 64.
    auto blockOfPos = [&](int32_t k) -> int32_t {
        if constexpr (Row::lookupTables) return blockOf[k];
        else return k / B;
    };
    auto posInBlock = [&](int32_t k) -> int32_t {
        if constexpr (Row::lookupTables) return posIn[k];
        else return k % B;
    };
    auto posInBlockFromEnd = [&](int64_t k) -> int32_t {
        if constexpr (Row::lookupTables) return posIn[k];
        else return static_cast<int32_t>(k % B);
    };

    a.resize(paddedN, 0);
    std::vector<Record> blocks(numBlocks);
    for (int64_t b = 0; b < numBlocks; b++) {
        for (int64_t i = b * B; i < b * B + B; i++) {
            blocks[b].blockSum += a[i];
            blocks[b].classCount[pc(a[i])] += 1;
        }
    }

    // A pushed block's non-zero values and their positions in it, while they are replayed.
    std::vector<int32_t> nonZero(B), nonZeroAt(B);
    auto pushBlock = [&](int64_t b) {
        Record& block = blocks[b];
        int32_t* values = a.data() + b * B;
        if (block.hasAssign) {
            std::fill_n(values, B, block.assignValue);
            block.hasAssign = false;
            return;
        }
        // Every pending step is replayed on every non-zero value, however many: the histogram
        // alone stopped at the cap. Zeros stay zeros and are not replayed. pc(v) = 0 only for
        // v = 0, so a's zeros are exactly the current ones, and class 0, which neither a histogram
        // step nor the cap ever moves, counts them (tail zeros included).
        const int32_t steps = block.pendingSteps;
        const int32_t zeros = block.classCount[0];
        block.pendingSteps = 0;
        if (steps == 0 || zeros == B) return;
        // Step by step over the values, so the processor overlaps their independent popcounts.
        auto replay = [steps](int32_t* v, int32_t count) {
            for (int32_t step = 0; step < steps; step++)
                for (int32_t i = 0; i < count; i++) v[i] = pc(v[i]);
        };
        if (zeros == 0) {
            replay(values, B);
            return;
        }
        // The non-zero values are gathered with their positions, without a branch per value, as
        // zeros and others may alternate at random; count <= i keeps every store inside B.
        int32_t count = 0;
        for (int32_t i = 0; i < B; i++) {
            const int32_t v = values[i];
            nonZero[count] = v;
            nonZeroAt[count] = i;
            count += v != 0;
        }
        replay(nonZero.data(), count);
        for (int32_t k = 0; k < count; k++) values[nonZeroAt[k]] = nonZero[k];
    };

    for (int32_t number : numbers(1, q)) {
        Query query = read_query(number, n, OtherTypes::popcount);
        const int32_t L = query.l - 1, R = query.r;
        if (posInBlock(L) != 0) pushBlock(blockOfPos(L));
        if (posInBlock(R) != 0) pushBlock(blockOfPos(R));
        const int32_t leftCount = posInBlockFromEnd(paddedN - L);
        const int32_t rightCount = posInBlock(R);
        const int32_t bl = blockOfPos(L), br = blockOfPos(R);
        const int32_t t = query.type, x = query.x, classOfX = pc(x);
        int64_t total = 0;

        // The element operations of the query on positions [from, to) of one block. The changes
        // to the block's histogram and sum are gathered locally and added once, so the loop does
        // not wait on the record that its stores to a might alias.
        auto elements = [&](Record& block, int32_t from, int32_t to) {
            if (t == 1) {
                for (int32_t i = from; i < to; i++) total += a[i];
                return;
            }
            int32_t change[Row::classes] = {};
            int64_t sumChange = 0;
            if (t == 2) {
                for (int32_t i = from; i < to; i++) {
                    change[pc(a[i])] -= 1;
                    sumChange += x - a[i];
                    a[i] = x;
                }
                change[classOfX] += to - from;
            } else {
                for (int32_t i = from; i < to; i++) {
                    int32_t p = pc(a[i]);
                    change[p] -= 1;
                    change[pc(p)] += 1;
                    sumChange += p - a[i];
                    a[i] = p;
                }
            }
            for (int32_t c = 0; c < Row::classes; c++) block.classCount[c] += change[c];
            block.blockSum += sumChange;
        };
        auto whole = [&](Record& block) {
            if (t == 1) {
                total += block.blockSum;
            } else if (t == 2) {
                block.hasAssign = true;
                block.assignValue = x;
                block.pendingSteps = 0;
                for (int32_t& count : block.classCount) count = 0;
                block.classCount[classOfX] = B;
                block.blockSum = int64_t{B} * x;
            } else if (block.hasAssign) {
                int32_t v = pc(block.assignValue);
                block.classCount[v] = 0;
                block.classCount[pc(v)] = B;
                block.assignValue = v;
                block.blockSum = int64_t{v} * B;
            } else if (++block.pendingSteps <= Row::histogramStepCap) {
                // pc(c) < c for c >= 2 and pc(c) = c below, so counts only move to classes already
                // passed, and one pass turns the histogram of the values into that of their popcounts.
                int64_t sum = 0;
                for (int32_t c = 0; c < Row::classes; c++) {
                    int32_t m = block.classCount[c];
                    sum += int64_t{c} * m;
                    block.classCount[popcountOfClass[c]] += m;
                    block.classCount[c] -= m;
                }
                block.blockSum = sum;
            }
        };

        // Left part: from L to the end of its block, when L is inside one; right part: from the
        // start of R's block to R, when R is inside one and the left part did not reach R.
        int32_t left = L;
        if (leftCount > 0 && L < R) {
            left = static_cast<int32_t>(std::min<int64_t>(int64_t{L} + leftCount, R));
            elements(blocks[bl], L, left);
        }
        int32_t right = R;
        if (rightCount > 0 && left < R) {
            right = std::max(R - rightCount, left);
            elements(blocks[br], right, R);
        }
        for (int32_t b = blockOfPos(left), end = blockOfPos(right); b < end; b++) whole(blocks[b]);
        if (t == 1) std::cout << total << "\n";
    }
}
