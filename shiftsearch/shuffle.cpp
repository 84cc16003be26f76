// shiftsearch-shuffle: answers all pairs at once by riffling the list of all 64^n strings 6n times;
// after j riffles position x holds the string whose bit string, rotated left by j, is x.
// Pairs 0-based inside, 1-based in messages. 6n passes, each 64^n map lookups and a list copy.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "common/frame.hpp"
#include "shiftsearch/alphabet.hpp"
#include "shiftsearch/pair_input.hpp"

using List = std::vector<std::string>;

// The next arrangement: p[i] then p[h + i] for i < h = |p| / 2. For 2^(6n) strings the string at
// index x moves to x rotated left by one bit within 6n bits.
static List riffle(const List& p) {
    size_t h = p.size() / 2;
    List next;
    next.reserve(2 * h);
    for (size_t i = 0; i < h; i++) {
        next.push_back(p[i]);
        next.push_back(p[h + i]);
    }
    return next;
}

// Bytes of the three lists a riffle holds at once (all, the current and the next) of 64^n string
// objects, not counting their characters; finite and far above any memory for every large n.
static double simulation_bytes(uint32_t n) {
    return 3 * std::pow(64.0, std::min<uint32_t>(n, 100)) * sizeof(std::string);
}

static double machine_memory_bytes() {
    return static_cast<double>(sysconf(_SC_PHYS_PAGES)) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

static void solve() {
    uint32_t n = read<uint32_t>("n");
    uint32_t m = read<uint32_t>("q");  // the number of pairs

    // answers[i] is -1 until found; a repeat of pair f holds -2 - f until the final pass. It grows
    // with the pairs read, so a count beyond the input allocates nothing.
    std::vector<int32_t> answers;
    std::map<std::string, std::map<std::string, int32_t>> pairIndex;
    for (uint32_t i = 0; i < m; i++) {
        // -2 - f must fit 32 bits for every first occurrence f.
        if (i == INT32_MAX) stop("pair ", i + uint64_t{1}, ": more than 2147483647 pairs");
        Pair p = read_pair(i + 1);
        answers.push_back(-1);
        auto [entry, inserted] = pairIndex[p.s1].try_emplace(p.s2, static_cast<int32_t>(i));
        if (!inserted) answers[i] = -2 - entry->second;
    }

    // Beyond the machine's memory the lists cannot be built: stop rather than fail an allocation.
    if (simulation_bytes(n) > machine_memory_bytes())
        stop("n = ", n, ": three lists of 64^", n, " strings do not fit in this machine's memory");

    std::function<List(uint32_t)> genAll = [&](uint32_t a) -> List {
        if (a == 0) return List{""};
        List shorter = genAll(a - 1);
        List longer;
        longer.reserve(shorter.size() * alphabet.size());
        for (const std::string& p : shorter)
            for (char c : alphabet) longer.push_back(p + c);
        return longer;
    };
    const List all = genAll(n);
    List cur = all;

    // Every string stands at one position of cur in each pass and passes run in increasing j, so
    // the first j that finds a pair is its least rotation.
    uint32_t passes = 6 * n;
    for (uint32_t j = 0; j < passes; j++) {
        for (size_t x = 0; x < cur.size(); x++) {
            auto firsts = pairIndex.find(cur[x]);
            if (firsts == pairIndex.end()) continue;
            auto pair = firsts->second.find(all[x]);
            if (pair != firsts->second.end() && answers[pair->second] == -1)
                answers[pair->second] = static_cast<int32_t>(j);
        }
        cur = riffle(cur);
    }

    // A repeat's first occurrence lies earlier and already holds its final answer.
    for (int32_t& answer : answers)
        if (answer < -1) answer = answers[-2 - answer];
    for (int32_t answer : answers) std::cout << answer << "\n";
    std::cout << "\n";
}

int main() { return run_program(Streams::plain, solve); }
