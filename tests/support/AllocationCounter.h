#pragma once

#include <atomic>
#include <cstddef>

namespace tovan_test
{
// Counts the heap allocations (operator new and the C allocation functions)
// made on the calling thread while a scope is alive. The test program replaces
// the global allocation functions; outside a scope they only forward to the C
// library's allocator. Under a sanitizer, which owns the heap, it counts
// through the sanitizer's allocation hooks instead.
class AllocationCountingScope
{
public:
    AllocationCountingScope();
    ~AllocationCountingScope();

    std::size_t count() const;

    AllocationCountingScope (const AllocationCountingScope&) = delete;
    AllocationCountingScope& operator= (const AllocationCountingScope&) = delete;

private:
    const std::atomic<std::size_t>* counter;
};
} // namespace tovan_test
