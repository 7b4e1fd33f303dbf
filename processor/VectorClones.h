#pragma once

// Builds a hot loop twice, for the baseline processor and for AVX2 with FMA,
// and lets the loader pick the one the machine runs. Only where the loader
// supports it (ELF indirect functions), and never under a sanitizer, whose
// start-up would run after the pick.
#if (defined (__GNUC__) || defined (__clang__)) && defined (__x86_64__) && defined (__linux__) \
    && ! defined (__SANITIZE_ADDRESS__) && ! defined (__SANITIZE_THREAD__)
 #define TOVAN_VECTOR_CLONES __attribute__ ((target_clones ("arch=x86-64-v3", "default")))
#else
 #define TOVAN_VECTOR_CLONES
#endif
