#pragma once

#include <cstddef>
#include <cstdint>

namespace rb {

constexpr size_t kCacheLine = 64;  // bytes

// Asks for the cache lines that hold `bytes` from `start`, without waiting for them. A frame is bound by memory more
// than by work: a loop over many small things runs much faster when it asks for each some turns before it gets there.
// Only a hint, and free of faults for any address.
inline void PrefetchLines(const void* start, size_t bytes = 1) {
  const uintptr_t first = reinterpret_cast<uintptr_t>(start) & ~(kCacheLine - 1);
  const uintptr_t end = reinterpret_cast<uintptr_t>(start) + bytes;
  for (uintptr_t line = first; line < end; line += kCacheLine) __builtin_prefetch(reinterpret_cast<const void*>(line));
}

}  // namespace rb
