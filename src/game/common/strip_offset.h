#pragma once
// Where a row of cells starts inside its area: rows of fewer than three cells are centred, longer
// rows start at the left edge.

// (area width, cell width, gap between cells, cell count) -> the row's left offset in the area.
double StripOffset(double area_w, double cell_w, double gap, int n);
