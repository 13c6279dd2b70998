// AllocationCount: the replaced global operator new and delete behind it. Every plain and
// nothrow form is replaced together, so the sanitizers always see matching malloc and free.
#include "engine/support/AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {

// Per thread: GL drivers and the audio device allocate on threads of their own, which are
// not the code under test.
thread_local int allocations = 0;
thread_local int counting = 0;  // how many AllocationCount are alive on this thread

void* Allocate(std::size_t size) noexcept {
    if (counting > 0) ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}

void* AllocateOrThrow(std::size_t size) {
    if (void* memory = Allocate(size)) return memory;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace test {

AllocationCount::AllocationCount() : startCount_(allocations) { ++counting; }
AllocationCount::~AllocationCount() { --counting; }
int AllocationCount::Count() const { return allocations - startCount_; }

}  // namespace test
