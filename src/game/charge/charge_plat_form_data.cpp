/*
 * Answers the recharge shop's questions from config tables and from what the server sent. Packs,
 * rebate entries and tiers are read from the tables on each call, while the rebate records and the
 * withdrawable count stay as the setters last stored them. A missing table or row gives an empty
 * list or nullopt, so callers must expect both. The tier count is taken once at construction and
 * caps the later tip search.
 */
#include "game/charge/charge_plat_form_data.h"

#include <array>
#include <string>

#include "agent/agent_adapter.h"
#include "config/named_tables.h"
#include "config/startup_config.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/common/award_rows.h"
#include "game/common/game_vo_manager.h"
#include "runtime/device_platform.h"
#include "runtime/script_globals.h"

namespace {
using nlohmann::json;

// The result points into j, so the callers hold the TablePtr in a local for as long as they use
// it.
const json* Member(const json& j, std::string_view key) {
  if (!j.is_object()) return nullptr;
  auto it = j.find(key);
  return it == j.end() ? nullptr : &*it;
}

// Pack numbers of a show list; anything but whole numbers is left out.
std::vector<int> Numbers(const json* list) {
  std::vector<int> out;
  if (!list || !list->is_array()) return out;
  for (const json& v : *list)
    if (auto n = NumberAs<int>(v, "GameRechargeShowCfg")) out.push_back(*n);
  return out;
}

// Only a missing or non-object row drops the pack. A missing field becomes 0, so a row without
// clientShow is listed on every server.
std::optional<RechargePack> ReadPack(const json& table, int number) {
  const json* row = Member(table, std::to_string(number));
  if (!row || !row->is_object()) return std::nullopt;
  RechargePack p;
  p.number = number;
  p.id = FieldInt<int>(*row, "id").value_or(0);
  p.rmb = FieldInt<int>(*row, "rmb").value_or(0);
  p.yb = FieldInt<int>(*row, "yb").value_or(0);
  p.icon = FieldInt<int>(*row, "icon").value_or(0);
  p.clientShow = FieldInt<int>(*row, "clientShow").value_or(0);
  return p;
}
}  // namespace

ChargePlatFormData::ChargePlatFormData() {
  if (Instance != this) return;
  total_cfg_cnt = static_cast<int>(ReadTiers().size());
}

int ChargePlatFormData::PlatformType(std::string_view platform) {
  static constexpr std::array<std::pair<std::string_view, int>, 5> kKinds{
      {{"Windows", 1}, {"Android", 1}, {"Mac", 2}, {"iPhone", 2}, {"iPad", 2}}};
  for (const auto& [name, kind] : kKinds)
    if (name == platform) return kind;
  return 1;
}

std::vector<RechargePack> ChargePlatFormData::GetRechargeCfg() const {
  std::vector<RechargePack> out;
  const bool audit = Globals().IS_AUDIT_VERSION;
  int enforce = GLOBAL_CONFIG().is_enforce_cfg;
  // A configured 1 or 2 overrides the device; any other value falls back to the platform's kind.
  if (enforce != 1 && enforce != 2) enforce = PlatformType(PLATFORM());
  // Kind 1 reads table 1 in both builds, while kind 2 reads table 3 in the audit build and table 2
  // otherwise. The show entry goes by kind alone, so kind 2 in the audit build pairs table 3 with
  // show entry 2.
  const int table_no = enforce == 1 ? 1 : (audit ? 3 : 2);
  TablePtr packs = NamedTables::Get("GameRechargeCfg");
  TablePtr shows = NamedTables::Get("GameRechargeShowCfg");
  const json* table = packs ? Member(*packs, std::to_string(table_no)) : nullptr;
  const json* entry = shows ? At1(*shows, enforce) : nullptr;
  if (!table || !entry) {
    if (engine::logging::FirstTime("ChargePlatFormData:packs"))
      ErrorLog("[ChargePlatFormData] no pack table ", table_no, " or show entry ", enforce);
    return out;
  }
  std::vector<int> list;
  if (audit) {
    list = Numbers(Member(*entry, "audit"));
  } else {
    const AgentAdapter* adapter = AgentAdapter::Current();
    const json* own = adapter ? Member(*entry, adapter->GetSpid()) : nullptr;
    // A list under the adapter's own key wins over cfg_default even when it is empty, in which
    // case no pack is listed.
    list = Numbers(own ? own : Member(*entry, "cfg_default"));
  }
  const int server = GameVoManager::Instance ? GameVoManager::Instance->GetUserVo().plat_server_id : 0;
  for (int number : list) {
    std::optional<RechargePack> pack = ReadPack(*table, number);
    if (!pack) continue;
    // Server 1499 still lists a clientShow 2 pack and server 1500 does not. Without a
    // GameVoManager the server counts as 0, so the pack is listed.
    if (pack->clientShow == 2 && server >= kLowServerLimit) continue;
    out.push_back(*pack);
  }
  return out;
}

std::optional<ChargeRebateCfg> ChargePlatFormData::GetChargeRebateCfg(int pack_id) const {
  TablePtr cfg = NamedTables::Get("OpenServerFirstRechargeCfg");
  const json* list = cfg ? Member(*cfg, "rechargeList") : nullptr;
  if (!list || !list->is_array()) return std::nullopt;
  for (const json& row : *list) {
    // A row without an id never matches, since an empty optional differs from every int. The first
    // matching row wins.
    if (FieldInt<int>(row, "id") != pack_id) continue;
    ChargeRebateCfg c;
    c.id = pack_id;
    c.count = FieldInt<int>(row, "count").value_or(0);
    c.times = FieldInt<int>(row, "times").value_or(0);
    c.addyuanbao = FieldInt<int>(row, "addyuanbao").value_or(0);
    if (const json* awards = Member(row, "limitTimeAward"))
      c.limitTimeAward = ReadAwardRecords(*awards, "OpenServerFirstRechargeCfg");
    return c;
  }
  return std::nullopt;
}

std::optional<ChargeRebateRecord> ChargePlatFormData::GetChargeData(int pack_id) const {
  // A pack the server lists twice counts by its last record.
  for (auto it = charge_rebate_data.rbegin(); it != charge_rebate_data.rend(); ++it)
    if (it->id == pack_id) return *it;
  return std::nullopt;
}

int ChargePlatFormData::GetRebateNum(int pack_id) const {
  const std::optional<ChargeRebateRecord> r = GetChargeData(pack_id);
  return r ? r->reward_times : 0;
}

std::vector<RechargeTier> ChargePlatFormData::ReadTiers() {
  std::vector<RechargeTier> out;
  TablePtr cfg = NamedTables::Get("TotalChargeConfig");
  const json* list = cfg ? Member(*cfg, "totalChargeAwards") : nullptr;
  if (!list || !list->is_array()) return out;
  for (const json& row : *list) {
    RechargeTier t;
    t.totalCharge = FieldInt(row, "totalCharge").value_or(0);
    if (const json* awards = Member(row, "awards")) t.awards = ReadAwardRecords(*awards, "TotalChargeConfig");
    // Kept optional rather than defaulted to 0, because TipText picks its wording by whether the
    // value is present.
    t.toVip = FieldInt<int>(row, "toVip");
    out.push_back(std::move(t));
  }
  return out;
}

std::optional<RechargeTier> ChargePlatFormData::GetChargeTipCfg(std::int64_t lifetime) const {
  std::vector<RechargeTier> tiers = ReadTiers();
  // Bounded by both the list read now and the count from construction, so tiers beyond that
  // earlier count are not searched.
  const std::size_t last = std::min(tiers.size(), static_cast<std::size_t>(std::max(total_cfg_cnt, 0)));
  // Index 3 is the fourth tier, and tiers are tried in table order. With totals 10, 20, 30, 40,
  // 50, a lifetime of 5 gives the 40 tier, and a lifetime of 40 gives the 50 tier because the test
  // is strict; a lifetime of 50 gives nullopt.
  for (std::size_t i = 3; i < last; ++i)
    if (tiers[i].totalCharge > lifetime) return tiers[i];
  return std::nullopt;
}
