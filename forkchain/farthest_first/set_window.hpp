// The set window: an ordered set of distinct keys plus a FIFO list of the same keys in arrival
// order. The list gives the front and emptiness, the set the minimum. O(log size) per push, pop and
// minimum. Equal keys (copies of one repeated segment) arrive together and leave in one trim.
#pragma once

#include <deque>
#include <set>

template <class T>
struct set_window {
    std::set<T> keys;
    std::deque<T> arrivals;

    void push(const T& key) {
        arrivals.push_back(key);
        keys.insert(key);
    }
    const T& front() const { return arrivals.front(); }
    void pop() {
        keys.erase(arrivals.front());
        arrivals.pop_front();
    }
    bool empty() const { return arrivals.empty(); }
    const T& minimum() const { return *keys.begin(); }
};
