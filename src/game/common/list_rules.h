#pragma once
// Two rules a few lists take on top of ListView: rows centred across a vertical list (the list
// lays them from its left edge otherwise), and a test of a running tutorial. While that test
// holds, a drag scrolls nothing, so the row a tutorial frames stays under its frame; taps still
// reach the rows, as a framed row must be tapped.
#include <functional>

#include "game/common/list_view.h"

void SetRowsCentred(ListView& list, bool centred = true);
bool RowsCentred(const ListView& list);
void SetCheckGuiding(ListView& list, std::function<bool()> guiding);
bool HasCheckGuiding(const ListView& list);
