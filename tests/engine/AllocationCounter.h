// AllocationCounter: counts the heap allocations this thread makes while one is alive, so a
// test can show that a hot path (drawing, particles, painting) allocates nothing per frame.
// It works by replacing the global operator new in the test program.
#pragma once

#include <cstdint>

class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    int64_t count() const;

private:
    int64_t start_;
    bool wasCounting_;
};
