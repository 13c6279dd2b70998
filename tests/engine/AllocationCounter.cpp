#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int64_t t_allocations = 0;
thread_local bool t_counting = false;

void* Allocate(std::size_t size) {
    if (t_counting) ++t_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

}  // namespace

AllocationCounter::AllocationCounter() : start_(t_allocations), wasCounting_(t_counting) { t_counting = true; }
AllocationCounter::~AllocationCounter() { t_counting = wasCounting_; }
int64_t AllocationCounter::count() const { return t_allocations - start_; }

// Every form that pairs with the plain delete is replaced, or memory from the library's
// nothrow new would come back through our delete (sanitizers rightly object to that).
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (t_counting) ++t_allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
