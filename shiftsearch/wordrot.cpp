// shiftsearch-wordrot: tries k = 0, 1, ... rotating the words of the first string as a whole
// (answers differ from the plain ones when n is not a multiple of 32). Plain streams.
// m shifted words per rotation.
#include "common/frame.hpp"
#include "shiftsearch/rotation_trials.hpp"
#include "shiftsearch/wordrot.hpp"

int main() { return run_program(Streams::plain, solve_trials<WholeWordTrial>); }
