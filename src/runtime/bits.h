#pragma once
// Flag words from the server: bit positions outside 0 .. 62 count as unset, so no shift is ever
// out of range whatever the numbers.
#include <cstdint>

inline bool TestBit(std::int64_t word, int bit) {
  return bit >= 0 && bit <= 62 && ((static_cast<std::uint64_t>(word) >> bit) & 1u) != 0;
}

// The set bits among first .. last, both included.
inline int CountBits(std::int64_t word, int first, int last) {
  int n = 0;
  for (int b = first; b <= last; ++b) n += TestBit(word, b) ? 1 : 0;
  return n;
}
