#include "game/level_refine/level_refine_ctrl.h"

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/common/language.h"
#include "game/other/other_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"

namespace {
std::optional<int> LastOpenDay() {
  TablePtr cfg = NamedTables::Get("LevelRefiningConfig");
  const nlohmann::json* days = nullptr;
  if (cfg && cfg->is_object()) {
    if (auto it = cfg->find("OpenDay"); it != cfg->end() && it->is_array() && it->size() >= 2) days = &(*it)[1];
  }
  std::optional<int> last = days ? NumberAs<int>(*days, "OpenDay") : std::nullopt;
  if (!last && engine::logging::FirstTime("LevelRefiningConfig.OpenDay"))
    Log("[LevelRefineCtrl] LevelRefiningConfig.OpenDay has no last day; the offer counts as over");
  return last;
}
}  // namespace

std::optional<LevelRefineCtrl::LeftTime> LevelRefineCtrl::GetLeftTime() {
  if (!OtherData::Instance) return std::nullopt;
  const int day = OtherData::Instance->GetOpenServerDays();
  const std::optional<int> last = LastOpenDay();
  LeftTime out;
  if (!last) return out;
  const int left = *last - day;
  if (day >= 1 && left > 0) {
    out.state = kDaysLeft;
    out.text = FormatText(Language::Text("Common", "leftDay"), left);
  } else if (day >= 1 && left == 0) {
    out.state = kLastDay;
    out.seconds = GetTargetTime(24, 0);
  }
  return out;
}

std::int64_t LevelRefineCtrl::GetTargetTime(int hour, int minute) {
  const std::int64_t now = static_cast<std::int64_t>(TimeCtrl::ServerNow());
  const std::int64_t zero = TimeCtrl::ZeroTimeOf(now);
  return static_cast<std::int64_t>(hour) * 3600 + static_cast<std::int64_t>(minute) * 60 - (now - zero);
}
