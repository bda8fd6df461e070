/*
 * Replaces the global operator new and delete with malloc and free, counting calls per thread so
 * that a benchmark can compare two readings.
 */
#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local size_t count = 0;
}

size_t mv::bench::allocationCount() {
    return count;
}

void* operator new(size_t size, const std::nothrow_t&) noexcept {
    ++count;
    // malloc(0) may return null, which the throwing form would take for exhausted memory.
    return std::malloc(size > 0 ? size : 1);
}

void* operator new(size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
