// queue_min: a FIFO queue that reports its minimum, made of two min stacks (head holds the oldest
// entries with the front on top, tail receives every push). push, empty, minimum O(1); front and
// pop O(1) amortised. The empty value of a stack is what minimum() reports for it when empty.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

template <class T>
struct queue_min {
    struct min_stack {
        std::vector<std::pair<T, T>> items;  // (value, minimum of it and everything below)
        T empty_value;
        void push(const T& x) { items.push_back({x, items.empty() ? x : std::min(x, items.back().second)}); }
        const T& top_minimum() const { return items.back().second; }
    };
    min_stack head, tail;

    explicit queue_min(const T& empty_value) : head{{}, empty_value}, tail{{}, empty_value} {}

    void push(const T& x) { tail.push(x); }
    bool empty() const { return head.items.empty() && tail.items.empty(); }
    const T& front() {
        refill();
        return head.items.back().first;
    }
    void pop() {
        refill();
        head.items.pop_back();
    }
    T minimum() const {
        if (head.items.empty()) return tail.items.empty() ? tail.empty_value : tail.top_minimum();
        if (tail.items.empty()) return head.top_minimum();
        const T& a = head.top_minimum();
        const T& b = tail.top_minimum();
        return b < a ? b : a;
    }

private:
    void refill() {
        if (!head.items.empty()) return;
        while (!tail.items.empty()) {
            head.push(tail.items.back().first);
            tail.items.pop_back();
        }
    }
};
