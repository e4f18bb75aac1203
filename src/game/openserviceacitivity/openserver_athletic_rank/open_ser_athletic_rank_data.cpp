/*
 * Keeps the state of one day's ranking race: the table row that describes it and its rewards, the
 * ranked holders, and the player's own rank and value. InitRankData picks the row by open-server
 * day and zeroes the player's figures; SetRankData then stores a server answer, so a reset has to
 * come before the answer it belongs to. The chosen row is a copy, so the getters do not go back to
 * the table.
 */
#include "game/openserviceacitivity/openserver_athletic_rank/open_ser_athletic_rank_data.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "config/server_tables.h"
#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "game/common/award_rows.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/other/other_data.h"
#include "openserviceacitivity.pb.h"

OpenSerAthleticRankData::OpenSerAthleticRankData() = default;

std::vector<AthleticRankDayCfg> OpenSerAthleticRankData::ReadConfig() {
  std::vector<AthleticRankDayCfg> out;
  TablePtr table = OpenServiceAcitivityData::GetServerCfg(kTable);
  if (!table || !table->is_array()) return out;
  for (std::size_t i = 0; i < table->size(); ++i) {
    const nlohmann::json& row = (*table)[i];
    if (!row.is_object()) {
      ErrorLog("[OpenSerAthleticRankData] ", kTable, " row ", i + 1, " is no record");
      continue;
    }
    AthleticRankDayCfg cfg;
    cfg.activityDesc = LooseText(row, "activityDesc");
    cfg.activityLimitDesc = LooseText(row, "activityLimitDesc");
    cfg.activityTitle = LooseText(row, "activityTitle");
    cfg.wndId = LooseInt<int>(row, "wndId", 0);
    if (const nlohmann::json* rewards = FindSetMember(row, "Rewards"); rewards && rewards->is_array())
      for (const nlohmann::json& r : *rewards) {
        AthleticRankReward reward;
        reward.needMinValue = LooseInt<std::int64_t>(r, "needMinValue", 0);
        if (const nlohmann::json* awards = FindSetMember(r, "awards"))
          reward.awards = ReadAwardRecords(*awards, "OpenServerDailyRankConfig2.awards");
        cfg.Rewards.push_back(std::move(reward));
      }
    out.push_back(std::move(cfg));
  }
  return out;
}

int OpenSerAthleticRankData::GetTotalDay() {
  // Counted without reading the rows: every row draw asks it.
  TablePtr table = OpenServiceAcitivityData::GetServerCfg(kTable);
  if (!table || !table->is_array()) return 0;
  // Applies the same object-only filter as ReadConfig, so the total equals the number of rows that
  // one returns.
  return static_cast<int>(
      std::count_if(table->begin(), table->end(), [](const nlohmann::json& r) { return r.is_object(); }));
}

std::optional<int> OpenSerAthleticRankData::DayToType(int day) {
  // The range check comes before the cast, so day 0 or a negative day cannot turn into a huge
  // index.
  if (day < 1 || day > static_cast<int>(OpenSerAthleticActsDayToType.size())) return std::nullopt;
  return OpenSerAthleticActsDayToType[static_cast<std::size_t>(day - 1)];
}

void OpenSerAthleticRankData::InitRankData() {
  my_rank = 0;
  my_value = 0;
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  const int type = DayToType(day).value_or(OpenSerAthleticActsRankType::spec_ring);
  const int idx = OpenSerAthleticActsConfigIdx[static_cast<std::size_t>(type)];
  std::vector<AthleticRankDayCfg> rows = ReadConfig();
  if (rows.empty()) {
    rank_cfg.reset();
    return;
  }
  // Types count from 1, rows from 0. Day 6 is type 7: seven rows give min(7, 7) - 1 = 6, five rows
  // give min(7, 5) - 1 = 4. The empty table has to return earlier, or the subtraction would wrap.
  const std::size_t at = std::min(static_cast<std::size_t>(idx), rows.size()) - 1;
  rank_cfg = std::move(rows[at]);
}

void OpenSerAthleticRankData::SetRankData(const SCOpenServerDailyAthleticRankIss& msg) {
  my_rank = msg.my_rank();
  my_value = msg.my_value();
  rank_data.clear();
  for (const OpenServerRankListInfo& e : msg.rank_list_info())
    rank_data.push_back({e.rank(), engine::utf8::Valid(e.name()), e.value()});
}

int OpenSerAthleticRankData::GetRankTotalNum() const {
  // Without a chosen row the count falls back to 10.
  return rank_cfg ? static_cast<int>(rank_cfg->Rewards.size()) : 10;
}

// The pointer leads into rank_data and is dead after the next SetRankData, so use it at once and
// do not store it.
const AthleticRankHolder* OpenSerAthleticRankData::GetOnRankInfoByRank(int rank) const {
  for (const AthleticRankHolder& h : rank_data)
    if (h.rank == rank) return &h;
  return nullptr;
}
