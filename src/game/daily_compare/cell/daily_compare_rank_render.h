#pragma once
// One band row of the competition window: the place's medal or text, the holder, the score the
// band needs (green once the role's own score reaches it) and up to four award items.
#include <string>
#include <vector>

#include "game/common/base_cell.h"
#include "game/common/common_struct.h"
#include "game/common/layout_cell.h"

struct DailyCompareRankRow {
  int place = 0;     // 1 to 5
  std::string name;  // the holder, or the no-holder text
  int needValue = 0;
  std::vector<AwardRecord> showAward;
};

class DailyCompareRankRender : public LayoutCell {
 public:
  static constexpr int kItems = 4;
  static constexpr double kItemStep = 80;

  explicit DailyCompareRankRender(nlohmann::json layout) : LayoutCell(std::move(layout), {470, 70}) {}
  ~DailyCompareRankRender() override;
  const char* Kind() const override { return "DailyCompareRankRender"; }
  // The colour of a band's condition for the role's score.
  static const char* CondColour(int need, std::int64_t score) { return need <= score ? "00ff00" : "ff0000"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::vector<engine::RefPtr<BaseCell>> items_;
};

// The n cells show the items with the better-equipment arrow; cells past them hide.
void ShowCompareItems(const std::vector<engine::RefPtr<BaseCell>>& cells, const std::vector<ItemDataWrapper>& items);
