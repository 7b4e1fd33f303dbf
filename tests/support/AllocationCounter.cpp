/*
 * Counts heap allocations per thread by passing each one through noteAllocation, which adds to the
 * tally only while a scope has switched counting on. The calls arrive either from sanitizer hooks
 * or from replacements of malloc, operator new and their relatives, chosen when compiling. The
 * replacements forward to the C library's __libc_ functions.
 */
#include "AllocationCounter.h"
#include <cerrno>
#include <cstdlib>
#include <new>

#if defined (__SANITIZE_ADDRESS__) || defined (__SANITIZE_THREAD__)
 // Left undefined in a plain build, where the #if further down reads it as 0 and picks the
 // replacements.
 #define TOVAN_COUNT_THROUGH_SANITIZER 1
 #if __has_include(<sanitizer/allocator_interface.h>)
  #include <sanitizer/allocator_interface.h>
 #else
// Debian's GCC has the sanitizers' runtimes but not their headers.
extern "C" int __sanitizer_install_malloc_and_free_hooks (void (*) (const volatile void*, std::size_t),
                                                         void (*) (const volatile void*));
 #endif
#endif

namespace
{
// Each thread has its own flag and tally, so allocations on other threads stay out of a scope's
// count.
thread_local bool counting = false;
thread_local std::atomic<std::size_t> allocations { 0 };

// Runs inside malloc itself, so it must never allocate: that would call it again without end while
// counting is on.
void noteAllocation()
{
    if (counting)
        allocations.fetch_add (1, std::memory_order_relaxed);
}
} // namespace

// Keeps the address of the constructing thread's tally and clears it before counting starts. Use
// one scope at a time on a thread, since a second one would restart the same tally.
tovan_test::AllocationCountingScope::AllocationCountingScope()
    : counter (&allocations)
{
    allocations = 0;
    counting = true;
}

// Must run on the thread that made the scope, as it clears that thread's flag.
tovan_test::AllocationCountingScope::~AllocationCountingScope() { counting = false; }

std::size_t tovan_test::AllocationCountingScope::count() const { return counter->load(); }

#if TOVAN_COUNT_THROUGH_SANITIZER

// The sanitizer owns the heap and must see every block; its hooks report
// each malloc and operator new to us.
namespace
{
void countAllocation (const volatile void*, std::size_t) { noteAllocation(); }
void ignoreFree (const volatile void*) {}

// Initialising this constant is what installs the hooks, during the program's static
// initialisation.
const int hooksInstalled = __sanitizer_install_malloc_and_free_hooks (countAllocation, ignoreFree);
} // namespace

#else

// The framework's buffers come from malloc rather than operator new, so both
// are replaced here and forwarded to the C library's own allocator.
extern "C"
{
// The C library's own entry points; calling malloc from the replacements would lead back into
// them.
void* __libc_malloc (std::size_t);
void* __libc_calloc (std::size_t, std::size_t);
void* __libc_realloc (void*, std::size_t);
void* __libc_memalign (std::size_t, std::size_t);
void __libc_free (void*);
}

namespace
{
// Calls __libc_malloc directly, so one new counts once and not again in malloc. A size of 0
// becomes 1, so a null result can only mean failure.
void* allocateOrThrow (std::size_t size)
{
    noteAllocation();
    if (void* p = __libc_malloc (size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void* allocateAlignedOrThrow (std::size_t size, std::align_val_t alignment)
{
    noteAllocation();
    if (void* p = __libc_memalign (static_cast<std::size_t> (alignment), size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
} // namespace

extern "C"
{
void* malloc (std::size_t size)
{
    noteAllocation();
    return __libc_malloc (size);
}

void* calloc (std::size_t count, std::size_t size)
{
    noteAllocation();
    return __libc_calloc (count, size);
}

// Each call counts as one allocation, even one that shrinks the block or leaves it in place.
void* realloc (void* p, std::size_t size)
{
    noteAllocation();
    return __libc_realloc (p, size);
}

void free (void* p) { __libc_free (p); }

int posix_memalign (void** result, std::size_t alignment, std::size_t size)
{
    noteAllocation();
    *result = __libc_memalign (alignment, size);
    // Failure is reported through the return value, with *result null.
    return *result != nullptr ? 0 : ENOMEM;
}

void* aligned_alloc (std::size_t alignment, std::size_t size)
{
    noteAllocation();
    return __libc_memalign (alignment, size);
}
}

void* operator new (std::size_t size) { return allocateOrThrow (size); }
void* operator new[] (std::size_t size) { return allocateOrThrow (size); }
void* operator new (std::size_t size, const std::nothrow_t&) noexcept
{
    // The exception must not leave a noexcept function, which would end the program, so it becomes
    // a null result.
    try { return allocateOrThrow (size); } catch (...) { return nullptr; }
}
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept
{
    try { return allocateOrThrow (size); } catch (...) { return nullptr; }
}
void* operator new (std::size_t size, std::align_val_t alignment) { return allocateAlignedOrThrow (size, alignment); }
void* operator new[] (std::size_t size, std::align_val_t alignment) { return allocateAlignedOrThrow (size, alignment); }

// Every form of new above takes its block from __libc_malloc or __libc_memalign, and __libc_free
// releases both, so size and alignment can be ignored.
void operator delete (void* p) noexcept { __libc_free (p); }
void operator delete[] (void* p) noexcept { __libc_free (p); }
void operator delete (void* p, std::size_t) noexcept { __libc_free (p); }
void operator delete[] (void* p, std::size_t) noexcept { __libc_free (p); }
void operator delete (void* p, std::align_val_t) noexcept { __libc_free (p); }
void operator delete[] (void* p, std::align_val_t) noexcept { __libc_free (p); }
void operator delete (void* p, std::size_t, std::align_val_t) noexcept { __libc_free (p); }
void operator delete[] (void* p, std::size_t, std::align_val_t) noexcept { __libc_free (p); }

#endif
