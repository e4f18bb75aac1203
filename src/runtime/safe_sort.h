#pragma once
// A stable merge sort that always finishes and keeps every element, even when the comparator
// is not a strict weak order (some orders the features describe are not).
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

template <class T, class Less>
void SafeSort(std::vector<T>& v, Less less) {
  const std::size_t n = v.size();
  if (n < 2) return;
  std::vector<T> buf(v.size());
  for (std::size_t width = 1; width < n; width *= 2) {
    for (std::size_t lo = 0; lo < n; lo += 2 * width) {
      const std::size_t mid = std::min(lo + width, n), hi = std::min(lo + 2 * width, n);
      std::size_t i = lo, j = mid, k = lo;
      while (i < mid && j < hi) buf[k++] = less(v[j], v[i]) ? std::move(v[j++]) : std::move(v[i++]);
      while (i < mid) buf[k++] = std::move(v[i++]);
      while (j < hi) buf[k++] = std::move(v[j++]);
    }
    v.swap(buf);
  }
}
