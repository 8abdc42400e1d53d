#pragma once
// The loops over whole rows of the search's tables run on wider vector
// instructions where the processor has them, chosen when the program
// starts. The sums are the same to the last bit: each element adds its
// terms in the same order, only more elements at a time, and no multiply
// and add are fused.

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define FACLOC_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define FACLOC_VECTOR_CLONES
#endif
