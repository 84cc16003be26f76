// The program frame every program runs in: stream set-up, then the program's body on a
// 256 MB stack, then exit status 0. Output is flushed by the stream library at exit.
#pragma once

#include <pthread.h>

#include <cstddef>
#include <iostream>

#include "common/checked_input.hpp"

enum class Streams { plain, fast };

// Fast streams: no synchronisation with C stdio and cin untied from cout. Plain streams: no set-up.
inline void set_up_streams(Streams streams) {
    if (streams == Streams::fast) {
        std::ios::sync_with_stdio(false);
        std::cin.tie(nullptr);
    }
}

// Linux fixes the main thread's stack when the process starts and cannot take a reserve from the
// executable, so the body runs on a thread that owns the 256 MB reserve; main waits for it.
inline constexpr std::size_t program_stack_bytes = std::size_t{256} << 20;

inline int run_program(Streams streams, void (*body)()) {
    set_up_streams(streams);
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, program_stack_bytes);
    pthread_t thread;
    auto trampoline = [](void* f) -> void* {
        reinterpret_cast<void (*)()>(f)();
        return nullptr;
    };
    if (pthread_create(&thread, &attributes, trampoline, reinterpret_cast<void*>(body)) != 0)
        stop("cannot reserve a ", program_stack_bytes >> 20, " MB stack");
    pthread_attr_destroy(&attributes);
    pthread_join(thread, nullptr);
    return 0;
}
