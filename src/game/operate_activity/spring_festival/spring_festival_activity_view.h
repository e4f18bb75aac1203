#pragma once
// The operated spring-festival set window over the six operated spring pages: the same skeleton
// as the back-stage spring window, with its own rules for the selection, the events it follows
// and the flush keys it understands.
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "game/operate_activity/operate_activity_views.h"

class TimeDefSpringFestivalActView : public OperateActSetWindow {
 public:
  static constexpr std::string_view kName = "TimeDefSpringFestivalActView";
  static constexpr std::string_view kLayout = "spring_festival_act_ui_cfg";
  // Tab (act id) -> layout entry, in layout order.
  static const std::vector<std::pair<int, int>>& PageLayouts();

  TimeDefSpringFestivalActView();

 protected:
  std::pair<std::vector<ActivitySetButton>, std::map<int, int>> GetBtnsData() const override;
  // No reminder change reaches the buttons: their dots change on a refresh only.
  std::optional<int> RemindNameActID(std::string_view /*remind_name*/) const override { return std::nullopt; }
  std::vector<EventId<>> RefillEvents() const override;
  bool FlushPageFirst() const override { return true; }
  bool SkipsDateTxt(int /*act_id*/) const override { return true; }
};
