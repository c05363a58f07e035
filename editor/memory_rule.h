// The memory rule: the editor measures free memory as the largest free heap block, at most
// 32767 bytes, and keeps a reserve of 10000 bytes.
#pragma once

#include <algorithm>
#include <cstddef>

namespace editor {

inline constexpr std::size_t kLargestBlockBytes = 32767;
inline constexpr std::size_t kMemoryReserveBytes = 10000;

// The free memory is the program's budget minus what the editor's texts take.
constexpr std::size_t largestFreeBlock(std::size_t budgetBytes, std::size_t usedBytes) {
    return usedBytes >= budgetBytes ? 0 : std::min(kLargestBlockBytes, budgetBytes - usedBytes);
}

}  // namespace editor
