#pragma once
// One attribute row of the full inspection window: a single attribute or a pair, read from the
// inspected record, with a bar for HP, MP and inner power and a countdown for the revive time.
#include <optional>
#include <string>

#include "game/common/layout_cell.h"
#include "runtime/timer_quest.h"

// The first id of a pair that shows the attack of the inspected role's own profession; no server
// attribute has this id.
inline constexpr int JOBATTACK_MIN = 100000;

struct BrowseAttrRow {
  BrowseAttrRow() = default;
  BrowseAttrRow(int id) : first(id) {}  // NOLINT: rows are written as plain ids
  BrowseAttrRow(int id, int pair) : first(id), second(pair) {}
  int first = 0;
  std::optional<int> second;
};

// What a row shows.
struct BrowseAttrText {
  std::string name;
  std::string value;
  std::string bar;  // the bar's image name for an HP, MP or inner pair, else ""
  double percent = 0;
  bool operator==(const BrowseAttrText&) const = default;
};

class BrowseRoleAttrItem : public LayoutCell {
 public:
  static constexpr std::string_view kNameColour = "d2be85";
  static constexpr std::string_view kValueColour = "feffe6";

  explicit BrowseRoleAttrItem(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {300, 30}) {}

  // The row's name and value from the inspected record (a countdown row shows its time left).
  static BrowseAttrText Describe(const BrowseAttrRow& row);
  void UpdateBtnCd();
  bool IsCountingDown() const { return countdown_.Active(); }
  // The HP, MP or inner-power fill; null until such a row was shown.
  engine::ImageView* GetBar() const { return bar_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::Text* name_ = nullptr;
  engine::Text* value_ = nullptr;
  engine::Node* bg1_ = nullptr;
  engine::Node* bg2_ = nullptr;
  engine::RefPtr<engine::ImageView> bar_;
  double bar_width_ = 0;
  std::int64_t end_time_ = 0;
  TimerHandle countdown_;
};
