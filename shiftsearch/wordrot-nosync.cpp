// shiftsearch-wordrot-nosync: shiftsearch-wordrot with fast streams.
// m shifted words per rotation.
#include "common/frame.hpp"
#include "shiftsearch/rotation_trials.hpp"
#include "shiftsearch/wordrot.hpp"

int main() { return run_program(Streams::fast, solve_trials<WholeWordTrial>); }
