#pragma once
// What the back-stage pages share beyond the rows: the act's remaining-time label on a 1-second
// timer, a centred row of award cells, and prepending records to a capped list.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/common/digit_set.h"
#include "game/common/base_cell.h"
#include "game/common/common_struct.h"
#include "runtime/timer_quest.h"

class XuiBaseView;

// The act's remaining time in one label of the page's window, every second. The page owns it
// and cancels it in its DeleteMe (the destructor cancels too).
class RemainTimeTimer {
 public:
  enum class Mode {
    // The first empty text (time over, no configuration) stops the timer for good; the label
    // keeps what it showed.
    StopAtEmpty,
    // Every text is written, the empty one too; the timer runs until cancelled.
    WriteEvery,
  };
  enum class Prefix { None, FullColon, HalfColon };

  RemainTimeTimer() = default;
  RemainTimeTimer(const RemainTimeTimer&) = delete;
  RemainTimeTimer& operator=(const RemainTimeTimer&) = delete;
  ~RemainTimeTimer() { Cancel(); }

  // Starts the timer and writes once at once. A started timer is cancelled first.
  void Start(XuiBaseView* view, int act_id, std::string label, Mode mode = Mode::StopAtEmpty,
             Prefix prefix = Prefix::None);
  // One tick (the page also calls it on its data events).
  void Flush();
  void Cancel();
  bool Running() const { return timer_.Active(); }
  // "剩余时间" with the colon of the prefix kind ("" for None).
  static std::string PrefixText(Prefix prefix);

 private:
  XuiBaseView* view_ = nullptr;
  int act_id_ = 0;
  std::string label_;
  Mode mode_ = Mode::StopAtEmpty;
  Prefix prefix_ = Prefix::None;
  bool stopped_ = false;
  TimerHandle timer_;
};

// A row of award cells under one container anchored at its bottom centre: n cells of width w,
// gap apart, the container n × w + (n − 1) × gap wide. Cells are made the first time a position
// is needed and reused; cells beyond the awards are hidden (or removed with `remove_extras`).
class AwardRow {
 public:
  struct Style {
    double cell_w = 80;
    double gap = 8;
    double height = 80;
    int cell_z = 100;
    std::string effect = {};  // a UI effect id on each new cell, none when empty
    int effect_z = 201;
    bool remove_extras = false;
  };

  AwardRow() = default;
  AwardRow(const AwardRow&) = delete;
  AwardRow& operator=(const AwardRow&) = delete;
  ~AwardRow() { Delete(); }

  // Makes the container under the parent at (x, y) with the z-order; replaces an earlier one.
  void Create(engine::Node* parent, double x, double y, int z, Style style);
  // Shows the awards; an empty list leaves the row as it was.
  void SetAwards(const std::vector<ItemDataWrapper>& awards);
  // Removes every cell and the container.
  void Delete();

  engine::Layout* Container() const { return container_.get(); }
  const std::vector<engine::RefPtr<BaseCell>>& Cells() const { return cells_; }
  int ShownCount() const;

 private:
  Style style_;
  engine::RefPtr<engine::Layout> container_;
  std::vector<engine::RefPtr<BaseCell>> cells_;
};

// Puts `rows` in front of `list` one by one in their order (so [a, b, c] on [x, y] gives
// [c, b, a, x, y]), then drops the oldest beyond `cap` (a cap below 0 keeps nothing).
template <class List, class Rows>
void PrependCapped(List& list, const Rows& rows, int cap) {
  list.insert(list.begin(), rows.rbegin(), rows.rend());
  const long over = static_cast<long>(list.size()) - std::max(cap, 0);
  if (over > 0) BackStageActivityData::DelListOverFloodCnt(list, static_cast<int>(over));
}

// The order of tier lists that claim by a stored index: claimable tiers, then those not reached,
// then the fetched ones, each group by idx. The model's list keeps configuration order.
struct TierOrder {
  template <class Tier>
  bool operator()(const Tier& a, const Tier& b) const {
    return Key(a.state, a.idx) < Key(b.state, b.idx);
  }

 private:
  static std::tuple<int, long long, int> Key(int state, int idx) {
    const bool fetched = state == 2;
    return {fetched ? 1 : 0, fetched ? 0 : -static_cast<long long>(state), idx};
  }
};
template <class Tier>
std::vector<Tier> SortedByTierOrder(std::vector<Tier> tiers) {
  std::stable_sort(tiers.begin(), tiers.end(), TierOrder{});
  return tiers;
}

// A digit bar's image prefix from a folder builder's path ("…/y_.png" → "…/y_").
inline std::string DigitPrefix(std::string path) { return DigitSetPrefix(std::move(path)); }

// A plain quotient as text: whole numbers without a point, others with their decimals and no
// trailing zeros (7, 6.5, 0.333333); never an exponent.
inline std::string PlainNumber(double v) {
  if (!std::isfinite(v)) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6f", v);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}
