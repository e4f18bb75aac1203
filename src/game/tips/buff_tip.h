#pragma once
// The buff tip: for each given object, its shown buff groups (picture, name, time left), one row
// per group, over a transparent layer that closes the tip on any touch.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/node.h"

struct BuffTipRow {
  int group = 0;
  std::string name;
  std::string icon;  // picture path
  std::string left;  // time left as text; empty for a buff without an end
};

// The rows of one object's tip (the first buff of each shown group); empty for an object the
// scene does not hold.
std::vector<BuffTipRow> BuffTipRows(std::int64_t obj_id);

// Opens the tip for the objects (replacing one already open); false, with one log line, when
// none of them has a buff to show.
bool OpenBuffTip(const std::vector<std::int64_t>& obj_ids);
// The same tip over rows the caller made.
bool ShowBuffTipRows(const std::vector<BuffTipRow>& rows);
void CloseBuffTip();
// The open tip's node, or null.
engine::Node* GetBuffTipView();

namespace BuffTip {
inline constexpr const char* kViewName = "buff_tip";
inline constexpr const char* kCloseLayerName = "buff_tip_close";
inline constexpr double kWidth = 320;
inline constexpr double kRowHeight = 48;
inline constexpr double kFontSize = 18;
}  // namespace BuffTip
