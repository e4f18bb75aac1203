#include "game/activity/activity_data.h"

#include <ctime>
#include <string>

#include "config/server_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/time/time_ctrl.h"

std::optional<CommonTeleCfg> ActivityData::GetCommonTeleCfg(int tele_id) {
  TablePtr table = GetServerTable("CommonTeleportCfg");
  if (table && table->is_array()) {
    for (const auto& row : *table) {
      if (FieldInt<int>(row, "id") != tele_id) continue;
      CommonTeleCfg cfg;
      cfg.id = tele_id;
      cfg.sceneId = FieldInt<int>(row, "sceneId").value_or(0);
      cfg.x = FieldInt<int>(row, "x").value_or(0);
      cfg.y = FieldInt<int>(row, "y").value_or(0);
      cfg.openNpc = FieldInt<int>(row, "openNpc").value_or(0);
      if (auto win = row.find("openWin"); win != row.end() && win->is_array()) {
        for (std::size_t i = 0; i < cfg.openWin.size() && i < win->size(); ++i)
          cfg.openWin[i] = NumberAs<int>((*win)[i], "openWin").value_or(0);
      }
      return cfg;
    }
  }
  if (engine::logging::FirstTime("CommonTeleportCfg " + std::to_string(tele_id)))
    Log("[ActivityData] no common teleport ", tele_id);
  return std::nullopt;
}

std::optional<bool> ActivityData::IsSwitchToOtherView(int tele_id) {
  const std::optional<CommonTeleCfg> cfg = GetCommonTeleCfg(tele_id);
  if (!cfg) return std::nullopt;
  return cfg->openWin[0] > 0;
}

int ActivityData::GetNowShortTime() {
  const TimeCtrl::ClockTime t = TimeCtrl::Instance ? TimeCtrl::Instance->GetServerTimeFormat()
                                                   : TimeCtrl::ClockOf(static_cast<std::int64_t>(std::time(nullptr)));
  return t.hour * 3600 + t.minute * 60 + t.second;
}

const ActivityOpenRecord* ActivityData::GetActCfgByTypeAndId(int /*list*/, int /*act_id*/) const {
  // The activity lists are not mirrored yet.
  return nullptr;
}
