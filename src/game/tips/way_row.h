#pragma once
// The rows of the way-to-get table: where a missing item or currency is got (a window and tab,
// a teleport, a tutorial arrow or an activity guidance), and the list cell that shows one row
// with its go button.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ref.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_render.h"

struct WayTipRow {
  std::string name;
  int teleId = 0;
  // fun = {window, tab, a, b, c}; the tab is a TabIndex name or a plain number.
  std::string view;
  std::optional<int> tab;
  std::optional<int> a, b, c;
  std::optional<int> activityId;
  std::optional<std::pair<int, int>> openServerDay;  // both days included

  bool IsActivity() const { return activityId.has_value(); }
  bool HasGoButton() const { return IsActivity() || teleId > 0 || !view.empty(); }
};

// A row of the table; nothing (logged by the caller) for a row that does not read. A tab name
// that is no TabIndex member reads as no tab.
std::optional<WayTipRow> ReadWayTipRow(const nlohmann::json& v);
std::vector<WayTipRow> ReadWayTipRows(const nlohmann::json& list);
struct WayRow;
// The bag data's row as the tips read it (from the row as read).
std::optional<WayTipRow> FromWayRow(const WayRow& row);

struct WayTips {
  // Every row of part 2 for the item, or of part 1 for the award type; none when absent.
  static std::vector<WayTipRow> ItemWays(int item_id);
  static std::vector<WayTipRow> AwardWays(int award_type);
  // The rows offered on that open-server day.
  static std::vector<WayTipRow> OnDay(const std::vector<WayTipRow>& rows, int day);
  // The go button of a row (Algorithm of the shortage tips' rows).
  static void OpenView(const WayTipRow* row);
};

// Gives a list cell of the tips its size and the row background.
void SizeRowCell(BaseRender& cell, engine::Size size);

// One way row: its text and the go button `btn_enter`.
class ShortageListItem : public BaseRender {
 public:
  static constexpr double kWidth = 440;
  static constexpr double kHeight = 56;

  const WayTipRow* Row() const { return GetDataAs<WayTipRow>(); }
  engine::RichText* GetNameText() const { return name_.get(); }
  engine::Button* GetEnterButton() const { return enter_.get(); }
  const char* Kind() const override { return "ShortageListItem"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::RichText> name_;
  engine::RefPtr<engine::Button> enter_;
};
