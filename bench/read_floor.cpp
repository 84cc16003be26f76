// read-floor <fast|plain> <head> <tail>: the benchmark's floor. Reads its input the way a program
// does and nothing else: one token per letter of <head> ('i' 64-bit integer, 's' string), then
// tokens of type <tail> until the input ends. Prints nothing.
#include <cstdint>
#include <cstring>
#include <iostream>
#include <string>

template <class T>
static bool extract(T& value) {
    return static_cast<bool>(std::cin >> value);
}

static bool extract_one(char type) {
    if (type == 's') {
        static std::string text;
        return extract(text);
    }
    static int64_t number;
    return extract(number);
}

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: read-floor <fast|plain> <head> <tail>\n";
        return 2;
    }
    if (std::strcmp(argv[1], "fast") == 0) {
        std::ios::sync_with_stdio(false);
        std::cin.tie(nullptr);
    }
    for (const char* type = argv[2]; *type && *type != '-'; type++) extract_one(*type);
    while (extract_one(argv[3][0])) {
    }
    return 0;
}
