#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_data.h"

#include <array>
#include <cstdint>
#include <map>

#include "config/named_tables.h"
#include "config/server_tables.h"
#include "engine/log.h"
#include "game/other/other_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/script_globals.h"

namespace {
struct ZongHengDaLuRows {
  std::map<int, ZongHengDaLuActInfo> rows;
  std::optional<int> open_camp_num;
};
ZongHengDaLuRows& Rows() { return Globals().Slot<ZongHengDaLuRows>(); }
}  // namespace

std::optional<ZongHengDaLuActInfo> CrossServiceZongHengDaLuData::GetActInfo(int index) {
  auto it = Rows().rows.find(index);
  if (it == Rows().rows.end()) {
    Log("CrossServiceZongHengDaLuData: no activity row ", index);
    return std::nullopt;
  }
  return it->second;
}

void CrossServiceZongHengDaLuData::SetActInfo(int index, const ZongHengDaLuActInfo& info) { Rows().rows[index] = info; }

void CrossServiceZongHengDaLuData::ClearActInfo() { Rows().rows.clear(); }

bool CrossServiceZongHengDaLuData::InTimeWindow(int h1, int m1, int h2, int m2, int h, int m) {
  if (h == h1 && m >= m1) return true;
  return h1 < h && h <= h2 && (h < h2 || m < m2);
}

namespace {

// {{start hour, start minute}, {end hour, end minute}}.
std::optional<std::array<int, 4>> ReadWindow(const nlohmann::json& v) {
  if (!v.is_array() || v.size() < 2 || !v[0].is_array() || !v[1].is_array() || v[0].size() < 2 || v[1].size() < 2)
    return std::nullopt;
  std::array<int, 4> w{};
  const nlohmann::json* parts[] = {&v[0][0], &v[0][1], &v[1][0], &v[1][1]};
  for (std::size_t i = 0; i < 4; ++i) {
    std::optional<int> n = ReadInt(*parts[i]);
    if (!n) return std::nullopt;
    w[i] = *n;
  }
  return w;
}

}  // namespace

std::optional<ZongHengDaLuActSchedule> CrossServiceZongHengDaLuData::GetActOpenStateInfo() {
  TablePtr open_cfg = NamedTables::Get("CrossZongHengDaLuActivityOpenCfg");
  TablePtr rows = NamedTables::Get("CrossZongHengDaLuActivityGuideCfg");
  if (!open_cfg || !open_cfg->is_object() || !rows || !rows->is_array()) return std::nullopt;
  const auto first_day = open_cfg->contains("openDay") ? ReadInt((*open_cfg)["openDay"]) : std::nullopt;
  const int open_day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  if (!first_day || *first_day > open_day) return std::nullopt;
  const auto now = TimeCtrl::ServerNowSeconds();
  const TimeCtrl::ClockTime clock = TimeCtrl::ClockOf(now);
  const int week_day = TimeCtrl::WeekDayOf(now);
  for (const nlohmann::json& row : *rows) {
    if (!row.is_object() || !row.contains("openTimes") || !row["openTimes"].is_object()) continue;
    const nlohmann::json& times = row["openTimes"];
    const std::optional<int> row_day = times.contains("openday") ? ReadInt(times["openday"]) : first_day;
    if (!row_day || *row_day > open_day) continue;
    auto weeks = times.find("weeks");
    if (weeks == times.end() || !weeks->is_array() || static_cast<int>(weeks->size()) <= week_day ||
        ReadInt((*weeks)[static_cast<std::size_t>(week_day)]) != 1)
      continue;
    auto valid = times.find("validTime");
    const std::optional<std::array<int, 4>> w = valid == times.end() ? std::nullopt : ReadWindow(*valid);
    if (!w || !InTimeWindow((*w)[0], (*w)[1], (*w)[2], (*w)[3], clock.hour, clock.minute)) continue;
    const std::optional<int> id = row.contains("id") ? ReadInt(row["id"]) : std::nullopt;
    if (!id) continue;
    ZongHengDaLuActSchedule found{*id, row.contains("teleId") ? ReadInt(row["teleId"]).value_or(0) : 0, {}};
    if (auto awards = row.find("showAwards"); awards != row.end()) {
      for (const ServerAward& a :
           ReadRows<ServerAward>(*awards, "CrossZongHengDaLuActivityGuideCfg showAwards", ReadAward)) {
        AwardRecord r;
        r.type = a.type;
        r.id = a.id;
        r.count = a.count;
        r.bind = a.bind;
        found.showAwards.push_back(std::move(r));
      }
    }
    return found;
  }
  return std::nullopt;
}
std::optional<int> CrossServiceZongHengDaLuData::OpenCampNum() { return Rows().open_camp_num; }

void CrossServiceZongHengDaLuData::SetOpenCampNum(int n) { Rows().open_camp_num = n; }

bool CrossServiceZongHengDaLuData::IsGetAwardsTime() {
  TablePtr cfg = NamedTables::Get("CrossZongHengDaLuActivityOpenCfg");
  if (!cfg || !cfg->is_object()) return false;
  const auto first_day = cfg->contains("openDay") ? ReadInt((*cfg)["openDay"]) : std::nullopt;
  const int open_day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  if (!first_day || open_day < *first_day) return false;
  auto it = cfg->find("openShowAwardsTime");
  const std::optional<std::array<int, 4>> w = it == cfg->end() ? std::nullopt : ReadWindow(*it);
  if (!w) return false;
  const TimeCtrl::ClockTime clock = TimeCtrl::ClockOf(TimeCtrl::ServerNowSeconds());
  const int now = clock.hour * 60 + clock.minute;
  return now >= (*w)[0] * 60 + (*w)[1] && now < (*w)[2] * 60 + (*w)[3];
}
