// AllocationCount: counts the heap allocations this thread makes while one is alive, so that
// a test can show a per-frame path allocates nothing. Works through a replaced global operator new.
#pragma once

namespace test {

class AllocationCount {
public:
    AllocationCount();
    ~AllocationCount();
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;

    int Count() const;

private:
    int startCount_;
};

}  // namespace test
