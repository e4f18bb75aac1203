/*
 * Holds the latest server answer of each kind and derives the red dots, the date texts and the
 * siege award list. A setter replaces its whole record first and fires its event afterwards, so
 * listeners find the new values. Records stay empty until their first answer, and the login and
 * recharge dots count 0 until then. Merge day and merge time both come from OtherData and fall
 * back to 0 without it.
 */
#include "game/combine_server/combine_server_data.h"

#include <ctime>
#include <utility>

#include "game/combine_server/combine_server_activi_type.h"
#include "game/common/language.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/other/other_data.h"
#include "runtime/format_text.h"
#include "runtime/saturating.h"

namespace {
// Seconds in a day, the unit of the epoch times that the date methods add to.
constexpr std::int64_t kDay = 86400;

std::int64_t MergeTime() { return OtherData::Instance ? OtherData::Instance->GetCombindServerTime() : 0; }

// The awards of one list of the siege table; an absent or empty list adds nothing.
void AddAwards(const nlohmann::json& siege, const char* key, std::vector<ServerAward>& out) {
  std::optional<nlohmann::json> list = GetList1(siege, key);
  if (!list || list->empty()) return;
  for (ServerAward& a : ReadRows<ServerAward>(*list, key, ReadAward)) out.push_back(a);
}
}  // namespace

// The fallback 0 lies outside days 1 to 7, so it reads as closed in GetIsOpen.
int CombineMergeDay() { return OtherData::Instance ? OtherData::Instance->GetCombindDays() : 0; }

CalendarDate LocalDate(std::int64_t t) {
  const std::time_t tt = static_cast<std::time_t>(t);
  std::tm tm{};
  // A time that cannot be converted gives the date 0/0/0.
  if (!localtime_r(&tt, &tm)) return {};
  // tm counts years from 1900 and months from 0: tm_year 124 with tm_mon 0 becomes 2024, month 1.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

bool CombineServerData::GetIsOpen() const {
  const int day = CombineMergeDay();
  return day >= 1 && day <= kLastDay;
}

void CombineServerData::SetLoginData(std::vector<CombineDayEntry> list) {
  loginData = std::move(list);
  GlobalEventSystem::Fire(CombineServerActiviType::LOGIN_DAY);
}

void CombineServerData::SetChargeData(CombineChargeRecord record) {
  chargeData = std::move(record);
  GlobalEventSystem::Fire(CombineServerActiviType::CHARGE_DALIY_CHANGE);
}

void CombineServerData::SetMyChargeData(CombineMyCharge record) {
  myChargeData = record;
  GlobalEventSystem::Fire(CombineServerActiviType::CHARGE_RANK);
}

void CombineServerData::SetShopData(CommonShopRecord record) {
  shopData = std::move(record);
  GlobalEventSystem::Fire(CombineServerActiviType::COMBINE_SERVER_SHOP);
}

void CombineServerData::SetGuildData(std::vector<std::string> names) {
  guildDataList = std::move(names);
  GlobalEventSystem::Fire(CombineServerActiviType::COMBINE_GUILD_NAME);
}

void CombineServerData::SetFirstChargeTip(int value) {
  // The value is returned unchanged as the dot's count. GetInfo sets 1 and closing the window sets
  // 0.
  first_charge_tip = value;
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::CombServerFirstCharge);
}

// Not a pure query: the recharge branch may open the pop-up, so calling it has a visible effect.
int CombineServerData::GetRemindNumByType(std::string_view name) {
  if (name == RemindName::ComBineServerLogin) {
    if (!loginData) return 0;
    // One gift that is ready or late is enough: states 3, 2, 0 give 1, while 3, 3, 0 give 0.
    for (const CombineDayEntry& e : *loginData)
      if (e.state == 1 || e.state == kLoginLate) return 1;
    return 0;
  }
  if (name == RemindName::ComBineServerCharge) {
    if (!chargeData) return 0;
    // Tested before the rewards: on merge day 7 a chargeDay of 6 gives 1 even if no reward has
    // state 1. With chargeDay 7 the scan below decides.
    if (CombineMergeDay() == kLastDay && chargeData->chargeDay != kLastDay) {
      if (!charge_pop_view_has_show) {
        // Set before opening, so a check triggered while the pop-up opens cannot open it again.
        // Nothing in this class resets it.
        charge_pop_view_has_show = true;
        if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::CombineServerChargePopView);
      }
      return 1;
    }
    for (const CombineDayEntry& e : chargeData->chargeDataList)
      if (e.state == 1) return 1;
    return 0;
  }
  if (name == RemindName::CombServerFirstCharge) return first_charge_tip;
  return 0;
}

// The merge day itself counts as day 1, so last_day 7 adds six days: a merge on 1 March runs to 7
// March.
std::string CombineServerData::GetCombineDate(int last_day, bool recovery_format) const {
  const std::int64_t start = MergeTime();
  const CalendarDate a = LocalDate(start);
  // A merge time near either end of the clock stays at that end.
  const CalendarDate b = LocalDate(SaturatingAdd(start, SaturatingMul(std::int64_t{last_day} - 1, kDay)));
  const std::string fmt = recovery_format ? Language::Text("DiamondsRecovery", "DiamondsTimeText")
                                          : Language::Text("XinQuTeHui", "XinQuTeHuiTimeText");
  return FormatText(fmt, a.year, a.month, a.day, b.year, b.month, b.day);
}

std::string CombineServerData::GetCombineSBKDate() const {
  // Two days after the merge is merge day 3: a merge on 30 April gives 2 May.
  const CalendarDate d = LocalDate(SaturatingAdd(MergeTime(), 2 * kDay));
  return FormatText(Language::Text("CombineServerActivity", "SBKTime"), d.year, d.month, d.day);
}

std::vector<ServerAward> CombineServerData::GetCombineWarAwardsData() const {
  std::vector<ServerAward> out;
  // siege below is an iterator into this table, so cfg has to stay alive until both lists are
  // read. A missing or misshapen table gives an empty result.
  const TablePtr cfg = GetServerTable("CombineServerCfg");
  if (!cfg || !cfg->is_object()) return out;
  auto siege = cfg->find("GuildSiege");
  if (siege == cfg->end() || !siege->is_object()) return out;
  AddAwards(*siege, "leaderAwards", out);
  AddAwards(*siege, "memberAwards", out);
  return out;
}
