// The periodic trim hands memory back only when enough was freed since the last one: malloc's
// count of free bytes still holds the pages a trim gave back, and counting from zero had made
// every later check walk the heap.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/internal.h"

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kOwnAllocator = false;  // the sanitizers bring an allocator of their own
#elif defined(__GLIBC__)
constexpr bool kOwnAllocator = true;
#else
constexpr bool kOwnAllocator = false;
#endif

// Frees `bytes` in blocks small enough to come from the heap, not from mappings, between blocks
// it keeps (returned): free memory that reaches the heap's top would go back by itself.
std::vector<std::unique_ptr<char[]>> churn(size_t bytes) {
  constexpr size_t kBlock = 32 * 1024;
  std::vector<std::unique_ptr<char[]>> kept, freed;
  for (size_t done = 0; done < bytes; done += kBlock) {
    freed.push_back(std::make_unique<char[]>(kBlock));
    kept.push_back(std::make_unique<char[]>(kBlock));
  }
  return kept;
}

TEST(AllocatorTrim, TrimsAgainOnlyAfterMoreIsFreed) {
  if (!kOwnAllocator) GTEST_SKIP() << "glibc's allocator only";
  using eng::internal::returnFreeMemory;
  ASSERT_TRUE(returnFreeMemory(true));
  EXPECT_FALSE(returnFreeMemory(false)) << "nothing was freed since the trim";
  const auto fence = churn(size_t{24} << 20);
  EXPECT_TRUE(returnFreeMemory(false)) << "24 MiB freed since the trim";
  EXPECT_FALSE(returnFreeMemory(false)) << "the same free memory, already given back";
  const auto fence2 = churn(size_t{1} << 20);
  EXPECT_FALSE(returnFreeMemory(false)) << "1 MiB is not worth a trim";
}

}  // namespace
