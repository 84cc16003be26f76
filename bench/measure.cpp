// measure <report-file> <program> [args...]: runs the program with this process's standard
// streams and writes "<wall seconds> <peak resident KiB> <exit status>" to <report-file>.
// A separate small launcher, so the peak memory is the program's own and not its parent's.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: measure <report-file> <program> [args...]\n");
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    FILE* report = std::fopen(argv[1], "w");
    if (!report) return 2;
    std::fprintf(report, "%.6f %ld %d\n", seconds, usage.ru_maxrss, code);
    std::fclose(report);
    return 0;
}
