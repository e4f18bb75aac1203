// The model's new-server offers: daily gift bags, consumption gifts, purchases, the exchange
// coins, the rebate, the offer time, the offers' red dots and the entry icon rule.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "config/named_tables.h"
#include "config/server_tables.h"
#include "engine/log.h"
#include "game/charge/charge_plat_form_data.h"
#include "game/combine_server_sprint/combine_server_sprint_data.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/other/other_data.h"
#include "game/time/time_ctrl.h"
#include "openserviceacitivity.pb.h"
#include "runtime/saturating.h"
#include "runtime/time_util.h"

namespace {
// The local midnight of the server's open time, recomputed on every call; nothing before it.
std::optional<std::int64_t> OpenMidnight() {
  const std::int64_t open = OtherData::Instance ? OtherData::Instance->GetOpenServerTime() : 0;
  // A missing or non-positive open time means no opening day is known, and the time rules below
  // then treat their offers as closed.
  if (open <= 0) return std::nullopt;
  // Days count from midnight and not from the hour of opening: a server opened at 15:30 has its
  // second day begin 8.5 hours later.
  return TimeUtil::LocalMidnight(open);
}

// Whole coins of `amount` at `per` a coin; a divisor that is not above 0 gives none (logged once).
std::int64_t Coins(std::int64_t amount, std::int64_t per, std::string_view what) {
  if (per <= 0) {
    // The key includes the name of the setting, so each bad setting is logged once even though
    // this runs on every exchange update.
    if (engine::logging::FirstTime(std::string("xqth coins ") + std::string(what)))
      ErrorLog("[OpenServiceAcitivityData] ", what, " is ", per, ": no coins from it");
    return 0;
  }
  return amount / per;
}
}  // namespace

// ---- gift bags ----

void OpenServiceAcitivityData::InitXQTHGiftBagData() { xqth_gift_bag_info = {{1, 1}, {2, 1}}; }

namespace {
// Shared by the full data message and the reply to a purchase. A full list replaces every slot; a
// single entry changes its own slot and leaves the rest. If both are set the full list wins, and
// with neither nothing changes.
template <class Msg>
void ApplyGiftBag(std::map<int, int>& slots, const Msg& msg) {
  if (msg.has_xqth_gift_bag_info()) {
    slots.clear();
    for (const OpenServerGiftBagSlot& s : msg.xqth_gift_bag_info().slots()) slots[s.idx()] = s.index();
  } else if (msg.has_one()) {
    slots[msg.one().idx()] = msg.one().index();
  }
}
}  // namespace

void OpenServiceAcitivityData::SetXQTHGiftBagData(const SCXQTHGiftBagDataIss& msg) {
  ApplyGiftBag(xqth_gift_bag_info, msg);
}
void OpenServiceAcitivityData::SetXQTHGiftBagData(const SCXQTHBuyGiftBagBackIss& msg) {
  ApplyGiftBag(xqth_gift_bag_info, msg);
}

// An unknown slot reads 1, the value the init gives slots 1 and 2, so callers see the same start
// before and after the init.
int OpenServiceAcitivityData::GetXQTHOneGiftBagData(int slot) const {
  auto it = xqth_gift_bag_info.find(slot);
  return it == xqth_gift_bag_info.end() ? 1 : it->second;
}

// The table is nested by day, then by slot, both counted from 1, and the length of that ladder is
// the answer. A day or slot without a usable ladder gives 1.
int OpenServiceAcitivityData::GetXQTHGiftBagMaxCnt(int day, int slot) const {
  TablePtr table = GetServerCfg("OpenServerDailyItemBuyConfig");
  const nlohmann::json* by_day = table ? At1(*table, day) : nullptr;
  const nlohmann::json* ladder = by_day ? At1(*by_day, slot) : nullptr;
  if (!ladder || !ladder->is_array() || ladder->empty()) return 1;
  return static_cast<int>(ladder->size());
}

// ---- consumption, purchases, exchange, rebate ----

int OpenServiceAcitivityData::GetConsumeState(int tier) const {
  // A tier the server has not named reads 0, which CheckXQTHConsume treats as still open, since it
  // rules out just state 2.
  auto it = consumeState.find(tier);
  return it == consumeState.end() ? 0 : it->second;
}

std::int64_t OpenServiceAcitivityData::GetBuyItem(int index) const {
  auto it = buyItemData.find(index);
  return it == buyItemData.end() ? 0 : it->second;
}

std::int64_t OpenServiceAcitivityData::GetExchangeData(int index) const {
  auto it = exchangeData.dataList.find(index);
  return it == exchangeData.dataList.end() ? 0 : it->second;
}

void OpenServiceAcitivityData::UpdateExchangeData(const OpenServerExchangeData& record) {
  exchangeData.totalCharge = record.totalcharge();
  exchangeData.boss_jifen = record.boss_jifen();
  exchangeData.has_use = record.has_use();
  TablePtr table = GetServerCfg("OpenServerItemExchangeConfig");
  // A missing table or rate reads 0, which Coins turns into no coins instead of a division by
  // zero.
  const std::int64_t per_diamond = table ? LooseInt<std::int64_t>(*table, "everyDiamondPreScore", 0) : 0;
  const std::int64_t per_boss = table ? LooseInt<std::int64_t>(*table, "everyBossScorePreScore", 0) : 0;
  // Each source is rounded down by itself, so remainders don't combine. A charge of 250 at 100 a
  // coin and a boss score of 35 at 10 a coin give 2 + 3 = 5.
  exchangeData.total_jifen = SaturatingAdd(Coins(exchangeData.totalCharge, per_diamond, "everyDiamondPreScore"),
                                           Coins(exchangeData.boss_jifen, per_boss, "everyBossScorePreScore"));
  // With 5 earned and 4 used, 1 is left. This is the balance CheckXQTHExchange compares with item
  // prices, so it must be worked out after has_use and the total are stored.
  exchangeData.left_jifen = SaturatingSub(exchangeData.total_jifen, exchangeData.has_use);
}

void OpenServiceAcitivityData::SetRebateData(const SCOpenSerRebateData& msg) {
  rebateData.clear();
  for (const OpenServerRebateGroup& g : msg.data_info()) {
    // A group that appears twice in one message is merged into one entry: its tiers add up and the
    // later day stands.
    RebateGroup& group = rebateData[g.group()];
    group.day = g.day();
    for (const OpenServerPosState& s : g.state()) group.state[s.pos()] = s.state();
  }
  rechargeNum = msg.gold();
}

// Changes one tier that SetRebateData has already stored. An unknown group or tier is ignored, so
// no partial record is made without its day.
void OpenServiceAcitivityData::UpdataRebateData(int group, int tier, int state) {
  auto g = rebateData.find(group);
  if (g == rebateData.end()) return;
  auto t = g->second.state.find(tier);
  if (t == g->second.state.end()) return;
  t->second = state;
}

// The pointer leads into rebateData and is valid until the next SetRebateData clears the map, so
// use it at once and don't keep it. It is null for an unknown group.
const RebateGroup* OpenServiceAcitivityData::GetRebateGiftData(int group) const {
  auto it = rebateData.find(group);
  return it == rebateData.end() ? nullptr : &it->second;
}

// ---- time rules ----

bool OpenServiceAcitivityData::CheckOpenXQTH() {
  const std::optional<std::int64_t> m = OpenMidnight();
  if (!m) return false;
  // The day of opening is the first of the OpenServerDay() days. With 7 the offers end 7 * 86400 =
  // 604800 seconds after that day's midnight, and the end second itself is already closed.
  return TimeCtrl::ServerNowSeconds() < SaturatingAdd(*m, SaturatingMul(OpenServerDay(), 86400));
}

// Seconds until the offer ends, counted from the opening midnight with the second value of
// opendayRange as the number of days. The result is negative once the end has passed, and 0 when
// the open time or the setting is missing, so callers must test for above 0.
double OpenServiceAcitivityData::GetXQTHLimitedTimeRechargeTime() {
  TablePtr cfg = NamedTables::Get("OpenServerFirstRechargeCfg");
  const nlohmann::json* range = cfg ? FindSetMember(*cfg, "opendayRange") : nullptr;
  const nlohmann::json* last = range ? At1(*range, 2) : nullptr;
  const std::optional<int> days = last ? NumberAs<int>(*last, "opendayRange") : std::nullopt;
  const std::optional<std::int64_t> m = OpenMidnight();
  if (!m || !days) return 0;
  const std::int64_t end = SaturatingAdd(*m, SaturatingMul(*days, 86400));
  return static_cast<double>(end) - TimeCtrl::ServerNow();
}

bool OpenServiceAcitivityData::CheckOpenXQTHLimitedTimeRecharge() {
  // The time is tested first, so a finished offer, or one without an end, doesn't reach the pack
  // list.
  if (!(GetXQTHLimitedTimeRechargeTime() > 0) || !ChargePlatFormData::Instance) return false;
  TablePtr cfg = NamedTables::Get("OpenServerFirstRechargeCfg");
  const nlohmann::json* packs = cfg ? FindSetMember(*cfg, "rechargeList") : nullptr;
  if (!packs || !packs->is_array()) return false;
  for (const nlohmann::json& p : *packs) {
    const std::optional<ChargeRebateRecord> rec =
        ChargePlatFormData::Instance->GetChargeData(LooseInt<int>(p, "id", 0));
    // One listed pack with state 0 keeps the offer open. A pack without a charge record doesn't
    // count.
    if (rec && rec->limited_time_state == 0) return true;
  }
  return false;
}

// ---- red dots ----

int OpenServiceAcitivityData::CheckXQTHBoss() const {
  for (const OpenServerBossGroup& g : boss_data)
    if (g.mark.value_or(0) != 2 && !g.boss_info.empty() &&
        std::all_of(g.boss_info.begin(), g.boss_info.end(), [](const XQTHBoss& b) { return b.is_kill == 1; }))
      return 1;
  return 0;
}

int OpenServiceAcitivityData::CheckXQTHConsume() const {
  if (!CheckOpenXQTH()) return 0;
  TablePtr cfg = OpenServerCfg();
  const nlohmann::json* consume = cfg ? FindMember(*cfg, "Consume") : nullptr;
  const nlohmann::json* gold = consume ? FindSetMember(*consume, "Gold") : nullptr;
  if (!gold || !gold->is_array()) return 0;
  for (std::size_t i = 0; i < gold->size(); ++i) {
    const int tier = static_cast<int>(i) + 1;
    const std::int64_t need = NumberAs<std::int64_t>((*gold)[i], "Gold").value_or(0);
    // With thresholds 100 and 500 and 300 consumed, tier 1 lights the dot until its state is 2;
    // tier 2 doesn't, as 500 is above 300.
    if (GetConsumeState(tier) != 2 && need <= consumeGold) return 1;
  }
  return 0;
}

int OpenServiceAcitivityData::CheckXQTHExchange() const {
  TablePtr table = GetServerCfg("OpenServerItemExchangeConfig");
  // The exchange may start later than the other offers; without an openday setting it starts on
  // day 1.
  if (!table || TodayOpenDay() < LooseInt<int>(*table, "openday", 1)) return 0;
  // left_jifen has no value until UpdateExchangeData has run, so this test must precede the
  // dereference in the loop.
  if (!CheckOpenXQTH() || !exchangeData.left_jifen) return 0;
  const nlohmann::json* items = FindSetMember(*table, "itemList");
  if (!items || !items->is_array()) return 0;
  for (const nlohmann::json& it : *items)
    if (LooseInt<std::int64_t>(it, "consume", 0) <= *exchangeData.left_jifen) return 1;
  return 0;
}

int OpenServiceAcitivityData::CheckXQTHRebate() const {
  if (!CheckOpenXQTH()) return 0;
  // The dot covers group 1 alone, and both the server's record and the first table entry are
  // needed for it.
  const RebateGroup* g = GetRebateGiftData(1);
  TablePtr table = GetServerCfg("OpenServerContinuousRechargeConfig");
  if (!g || !table || !table->is_array() || table->empty()) return 0;
  // The tiers of group 1: its `Days` list (the record lists the groups, not the tiers).
  const nlohmann::json* days = (*table)[0].is_object() ? FindSetMember((*table)[0], "Days") : nullptr;
  const std::size_t tiers = days && days->is_array() ? days->size() : 0;
  for (std::size_t i = 0; i < tiers; ++i) {
    auto it = g->state.find(static_cast<int>(i) + 1);
    // A tier of the table that the record doesn't hold is passed over, not taken as ready.
    if (it != g->state.end() && it->second == 1) return 1;
  }
  return 0;
}

int OpenServiceAcitivityData::CheckXQTHRecharge() const {
  for (const RewardTier& t : charge_reward_data)
    if (t.state == 1) return 1;
  return 0;
}

bool OpenServiceAcitivityData::IsShowXQTHRechargeBtn() const {
  // While no server tiers are stored, the tiers from InitChargeData stand in for them, so the
  // button can be judged before the data arrives. The stored list is not changed.
  const std::vector<RewardTier> tiers = charge_reward_data.empty() ? InitChargeData() : charge_reward_data;
  return std::any_of(tiers.begin(), tiers.end(), [](const RewardTier& t) { return t.state != 2; });
}

// True when a row that applies today still has an entry at 0. It needs both the activity's server
// data and its table, matched row by row.
bool OpenServiceAcitivityData::CheckXQTHLimitedTimeGiftBtn() {
  if (!OperateActivityData::Instance) return false;
  const auto data = OperateActivityData::Instance->GetOperateActData(OPERATE_ACTIVITY_ID::XQTH_LIMITED_TIME_GIFT);
  if (!data) return false;
  TablePtr cfg = CombineServerSprintData::SprintConfig(OPERATE_ACTIVITY_ID::XQTH_LIMITED_TIME_GIFT);
  const nlohmann::json* rows = cfg ? FindSetMember(*cfg, "Awards") : nullptr;
  if (!rows || !rows->is_array()) return false;
  const int d = TodayOpenDay();
  for (std::size_t r = 0; r < rows->size(); ++r) {
    const nlohmann::json& row = (*rows)[r];
    if (const nlohmann::json* span = FindSetMember(row, "open_day")) {
      const std::optional<std::pair<int, int>> p = ReadIntPair(*span);
      // Both ends of the span belong to it: {3, 5} covers days 3, 4 and 5. A row without open_day
      // applies on every day, while one whose span can't be read is skipped.
      if (!p || d < p->first || d > p->second) continue;
    }
    // The row index must stay that of the table, counting skipped rows too, because info_list is
    // indexed by it. Rows beyond the server's list are passed over.
    if (r >= data->info_list.size()) continue;
    const std::vector<int>& bought = data->info_list[r];
    if (std::any_of(bought.begin(), bought.end(), [](int s) { return s == 0; })) return true;
  }
  return false;
}

bool OpenServiceAcitivityData::CheckXQTHBtn() const {
  // The icon may go away after open day 8, when no boss page is current and each recharge tier is
  // in state 2. Up to day 8 the first test fails and the other two are not run.
  const bool all_done = TodayOpenDay() > 8 && !FindCurPageBossData() && !IsShowXQTHRechargeBtn();
  if (!all_done) return true;
  // Even then, either limited-time offer keeps the icon up.
  return CheckXQTHLimitedTimeGiftBtn() || CheckOpenXQTHLimitedTimeRecharge();
}

bool OpenServiceAcitivityData::GetXQTeHuiPageAwardState(int position) const {
  // The position counts from 1, and the range test comes before the index is formed. With three
  // groups, 0 and 4 are refused.
  if (position < 1 || position > static_cast<int>(boss_data.size())) return false;
  const OpenServerBossGroup& g = boss_data[static_cast<std::size_t>(position - 1)];
  if (g.mark.value_or(0) == 2 || g.boss_info.empty()) return false;
  return std::all_of(g.boss_info.begin(), g.boss_info.end(), [](const XQTHBoss& b) { return b.is_kill == 1; });
}
