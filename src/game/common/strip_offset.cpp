/*
 * Halves the spare width: two 80-wide cells, gap 10, area 400, give 115.
 */
#include "game/common/strip_offset.h"

double StripOffset(double area_w, double cell_w, double gap, int n) {
  if (n <= 0 || n >= 3) return 0;
  return (area_w - (n * cell_w + (n - 1) * gap)) / 2;
}
