#include "game/openserviceacitivity/open_service_acitivity_data.h"

#include <ctime>

#include "config/named_tables.h"
#include "config/table.h"
#include "game/openserviceacitivity/open_server_activity_event_type.h"
#include "game/other/other_data.h"
#include "game/time/time_ctrl.h"

OpenServiceAcitivityData::CanGift OpenServiceAcitivityData::GetCanGiftDataByType(int gift_type) const {
  for (const OpenServerGiftGroup& g : gift_groups) {
    if (g.type != gift_type) continue;
    if (g.bought < g.count) return {true, g.bought + 1};
    return {false, g.count};
  }
  return {};
}

int OpenServiceAcitivityData::GetIndexByType(int gift_type) const {
  int position = 0;
  for (const OpenServerGiftGroup& g : gift_groups) {
    if (!g.open || g.bought >= g.count) continue;
    ++position;
    if (g.type == gift_type) return position;
  }
  return 0;
}

void OpenServiceAcitivityData::SetOpenServerGiftState(std::map<int, OpenServerGiftState> states) {
  open_server_gift_state = std::move(states);
  GlobalEventSystem::Fire(OpenServerActivityEventType::OPENSERVER_GIFT_GIRD_BACK);
}

DateTable OpenServiceAcitivityData::GetDateTable(std::int64_t base, int days) {
  const std::time_t t = static_cast<std::time_t>(base + static_cast<std::int64_t>(days) * 86400);
  std::tm tm{};
  if (!localtime_r(&t, &tm)) return {};
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

std::optional<std::int64_t> OpenServiceAcitivityData::GetOpenSerTimeWithZeroClock() {
  const std::int64_t open = OtherData::Instance ? OtherData::Instance->GetOpenServerTime() : 0;
  if (open <= 0) return std::nullopt;
  if (!open_ser_time || open_ser_time_source != open) {
    open_ser_time = TimeCtrl::ZeroTimeOf(open);
    open_ser_time_source = open;
  }
  return open_ser_time;
}

double OpenServiceAcitivityData::GetXQTHLimitedTimeRechargeTime() {
  const std::int64_t open = OtherData::Instance ? OtherData::Instance->GetOpenServerTime() : 0;
  TablePtr cfg = NamedTables::Get("OpenServerFirstRechargeCfg");
  const nlohmann::json* range =
      cfg && cfg->is_object() && cfg->contains("opendayRange") ? &(*cfg)["opendayRange"] : nullptr;
  const nlohmann::json* last = range ? At1(*range, 2) : nullptr;
  const std::optional<int> days = last ? NumberAs<int>(*last, "opendayRange") : std::nullopt;
  if (open <= 0 || !days) return 0;
  const std::int64_t end = TimeCtrl::ZeroTimeOf(open) + static_cast<std::int64_t>(*days) * 86400;
  return static_cast<double>(end) - TimeCtrl::ServerNow();
}

const OpenServiceAcitivityData::NationalBossGroup* OpenServiceAcitivityData::FindCurPageBossData() const {
  for (const NationalBossGroup& g : national_boss_groups)
    if (g.reward_mark != 2) return &g;
  return nullptr;
}

int OpenServiceAcitivityData::GetCurPageBossKillNum(const std::vector<NationalBossInfo>& boss_info) {
  int n = 0;
  for (const NationalBossInfo& b : boss_info)
    if (b.is_kill == 1) ++n;
  return n;
}

void OpenServiceAcitivityData::SetNationalBossData(std::vector<NationalBossGroup> groups) {
  national_boss_groups = std::move(groups);
  GlobalEventSystem::Fire(OpenServerActivityEventType::OPENSERVER_NATIONAL_BOSS_DATA);
}
