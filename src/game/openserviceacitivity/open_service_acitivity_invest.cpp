// The model's charge investment, limited fashion, all-server consumption, boss score and
// treasure bowl.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "config/named_tables.h"
#include "config/server_tables.h"
#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/role/role_data.h"
#include "openserviceacitivity.pb.h"
#include "runtime/format_text.h"
#include "runtime/safe_sort.h"
#include "runtime/saturating.h"

// ---- charge investment ----

void OpenServiceAcitivityData::SetOpenServerChargeInvestData(const SCOpenServiceChargeInvestDataBack& msg) {
  // Each message replaces the whole list, and a period's place in it is its only key: the sums
  // below pair entry i with entry i of InvestPeriods().
  charge_invest_data_list.clear();
  for (const OpenServerInvestPeriod& p : msg.charge_invest_data_list()) {
    ChargeInvestPeriod period;
    period.today_charge_num = p.today_charge_num();
    // The braces fill ChargeInvestOption by position, so is_invest must stay its first field and
    // already_get_days its second.
    for (const OpenServerInvestOption& o : p.arr()) period.arr.push_back({o.is_invest(), o.already_get_days()});
    charge_invest_data_list.push_back(std::move(period));
  }
  charge_invest_today_get = msg.today_can_get_num();
  charge_invest_other_get = msg.other_can_get_num();
}

namespace {
// A list of {a, b} pairs; an entry that is no pair reads {0, 0}, keeping the later ones in place.
std::vector<std::pair<int, int>> ReadPairs(const nlohmann::json& option, std::string_view key) {
  std::vector<std::pair<int, int>> out;
  const nlohmann::json* list = FindSetMember(option, key);
  if (!list || !list->is_array()) return out;
  // With one bad entry between {1, 2} and {5, 6} the result is {1, 2}, {0, 0}, {5, 6}, so a reader
  // that indexes by position still finds the third pair third.
  for (const nlohmann::json& e : *list) out.push_back(ReadIntPair(e).value_or(std::pair<int, int>{0, 0}));
  return out;
}
}  // namespace

// Reads the named table afresh on every call and returns plain values, so the result doesn't
// depend on the table staying loaded. A missing table, or an InvestConfig that is no array, gives
// an empty list, which the callers treat as nothing to sum.
std::vector<InvestCfgPeriod> OpenServiceAcitivityData::InvestPeriods() {
  std::vector<InvestCfgPeriod> out;
  TablePtr cfg = NamedTables::Get("OpenServerInvestConfig");
  const nlohmann::json* periods = cfg ? FindSetMember(*cfg, "InvestConfig") : nullptr;
  if (!periods || !periods->is_array()) return out;
  for (const nlohmann::json& p : *periods) {
    InvestCfgPeriod period;
    // A cond that is no pair leaves the period's default range. The period itself is still
    // appended, because dropping it would shift the later ones against charge_invest_data_list.
    if (const nlohmann::json* cond = FindSetMember(p, "cond"))
      if (std::optional<std::pair<int, int>> c = ReadIntPair(*cond)) period.cond = {c->first, c->second};
    if (const nlohmann::json* list = FindSetMember(p, "List"); list && list->is_array()) {
      for (const nlohmann::json& o : *list) {
        std::vector<std::int64_t> amounts;
        // An award without a readable number counts as 0 instead of being skipped, since the place
        // in this list is the day of the payout: ReturnOfDay takes entry k - 1 for day k.
        if (const nlohmann::json* awards = FindSetMember(o, "Awards"); awards && awards->is_array())
          for (const nlohmann::json& a : *awards) amounts.push_back(NumberAs<std::int64_t>(a, "Awards").value_or(0));
        // The five lists of a period grow together, one entry for each option, so one index names
        // the same option in all of them. An option without Awards still gets an empty list here.
        period.options.push_back(std::move(amounts));
        period.money.push_back(ReadPairs(o, "Money"));
        period.rate.push_back(ReadPairs(o, "Rate"));
        period.needCost.push_back(LooseInt<std::int64_t>(o, "needCost", 0));
        period.needRecharge.push_back(LooseInt<std::int64_t>(o, "needRecharge", 0));
      }
    }
    out.push_back(std::move(period));
  }
  return out;
}

// The total return of one option as a percentage of its cost. The option index is 0-based. Awards
// of 50, 60 and 70 at a needCost of 120 give 180 * 100 / 120 = 150.
std::int64_t OpenServiceAcitivityData::InvestRate(const InvestCfgPeriod& period, std::size_t option) {
  if (option >= period.options.size() || option >= period.needCost.size()) return 0;
  const std::int64_t cost = period.needCost[option];
  // Also keeps the division below away from zero. The log counts options from 1, so index 0 is
  // reported as option 1.
  if (cost <= 0) {
    ErrorLog("[OpenServiceAcitivityData] invest option ", option + 1, " has needCost ", cost);
    return 0;
  }
  std::int64_t sum = 0;
  for (std::int64_t a : period.options[option]) sum = SaturatingAdd(sum, a);
  // Multiplying before dividing keeps the percentage: 100 back on a cost of 300 gives 33, where
  // dividing first would give 0. The remainder is dropped, and a huge sum is capped instead of
  // wrapping.
  return SaturatingMul(sum, 100) / cost;
}

// How many periods count as gone by. An investment in any period fixes the answer at the 0-based
// index of the first such period; otherwise it follows from today's open day and the table.
int OpenServiceAcitivityData::GetOpenServerChargeInvestGuoQiDay() const {
  if (charge_invest_data_list.empty()) return 0;
  for (std::size_t i = 0; i < charge_invest_data_list.size(); ++i)
    for (const ChargeInvestOption& o : charge_invest_data_list[i].arr)
      if (o.is_invest == 1) return static_cast<int>(i);
  const std::vector<InvestCfgPeriod> cfg = InvestPeriods();
  const int n = static_cast<int>(charge_invest_data_list.size());
  if (cfg.empty()) return 0;
  const int d = TodayOpenDay();
  // Both lists are non-empty by now, so the index is at least 0. Taking the smaller size keeps it
  // inside the table when the server sent more periods than are configured.
  const InvestCfgPeriod& last = cfg[std::min<std::size_t>(static_cast<std::size_t>(n), cfg.size()) - 1];
  // With three periods starting on days 1, 2 and 3, open day 2 gives 2 - 1 = 1 and day 3 gives 2.
  // Day 4 is past the last start and falls through to n = 3. A day before the first start is
  // clamped to 0.
  if (d <= last.cond.first) return std::max(0, SaturatingInt(static_cast<std::int64_t>(d) - cfg.front().cond.first));
  return n;
}

// The end day of the last invested period in list order, or 0 when nothing is invested. Later
// matches overwrite earlier ones, so the result relies on the table listing its periods by rising
// end day.
int OpenServiceAcitivityData::GetOpenServerChargeInvestLastLingQuDay() const {
  const std::vector<InvestCfgPeriod> cfg = InvestPeriods();
  int last = 0;
  // The message and the table may differ in length, so the walk stops at the shorter of the two.
  for (std::size_t i = 0; i < charge_invest_data_list.size() && i < cfg.size(); ++i)
    for (const ChargeInvestOption& o : charge_invest_data_list[i].arr)
      if (o.is_invest == 1) last = cfg[i].cond.last;
  return last;
}

// Adds up each payout of the invested options over their whole run, whether or not it has been
// claimed. Options are matched by index between the server's list and the table.
std::int64_t OpenServiceAcitivityData::GetOpenServerChargeInvestAllShouYi() const {
  const std::vector<InvestCfgPeriod> cfg = InvestPeriods();
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < charge_invest_data_list.size() && i < cfg.size(); ++i)
    for (std::size_t j = 0; j < charge_invest_data_list[i].arr.size() && j < cfg[i].options.size(); ++j)
      if (charge_invest_data_list[i].arr[j].is_invest == 1)
        for (std::int64_t a : cfg[i].options[j]) sum = SaturatingAdd(sum, a);
  return sum;
}

namespace {
// The sum paid on one open day by the invested options. With claimed_only set, an option counts
// just when that day is among those already claimed. Both by-day getters below go through here, so
// they can't disagree on how days are counted.
std::int64_t ReturnOfDay(const std::vector<ChargeInvestPeriod>& data, int day, bool claimed_only) {
  const std::vector<InvestCfgPeriod> cfg = OpenServiceAcitivityData::InvestPeriods();
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < data.size() && i < cfg.size(); ++i) {
    // A period that starts after the day pays nothing yet. It is skipped, not taken as the end, so
    // the table need not be sorted by start day.
    if (cfg[i].cond.first > day) continue;
    // The day's 1-based number within the period: a period starting on day 3 has k = 5 + 1 - 3 = 3
    // on day 5, which picks the third amount, index 2. The 64-bit type keeps the addition from
    // overflowing for a large day.
    const std::int64_t k = static_cast<std::int64_t>(day) + 1 - cfg[i].cond.first;
    for (std::size_t j = 0; j < data[i].arr.size() && j < cfg[i].options.size(); ++j) {
      const ChargeInvestOption& o = data[i].arr[j];
      if (o.is_invest != 1) continue;
      // already_get_days is a count, and the claimed days are taken to be the first ones: with 2
      // claimed, k = 1 and 2 pass and k = 3 does not.
      if (claimed_only && k > o.already_get_days) continue;
      // Once k runs past the option's amounts the option has paid out and adds nothing.
      if (k >= 1 && k <= static_cast<std::int64_t>(cfg[i].options[j].size()))
        sum = SaturatingAdd(sum, cfg[i].options[j][static_cast<std::size_t>(k - 1)]);
    }
  }
  return sum;
}
}  // namespace

// Counts the day's payout of the invested options whether it has been claimed or not.
std::int64_t OpenServiceAcitivityData::GetOpenServerChargeInvestShouYiByDay(int day) const {
  return ReturnOfDay(charge_invest_data_list, day, false);
}

std::int64_t OpenServiceAcitivityData::GetOpenServerChargeInvestHaveShouYiByDay(int day) const {
  return ReturnOfDay(charge_invest_data_list, day, true);
}

// ---- fashion ----

void OpenServiceAcitivityData::InitOpenSerFashionCfgInfo() {
  // Everything is reset before the table is looked up, so a missing table leaves an empty page and
  // not the rows of an earlier load.
  open_ser_fashion_data = {};
  fashion_rows = 0;
  TablePtr table = GetServerCfgAt(1);
  if (!table) return;
  OPEN_SERVER_ACTS_INTERPS[TabIndex::openserviceacitivity_fashion] = LooseText(*table, "desc");
  const nlohmann::json* awards = FindSetMember(*table, "Awards");
  fashion_rows = awards && awards->is_array() ? static_cast<int>(awards->size()) : 0;
  // Creates the 1-based keys that SetOpenSerFashionData accepts. That method changes existing keys
  // and adds none, so this must run before the server's states arrive, or they are all dropped.
  // Running it again puts every row back to 2.
  for (int i = 1; i <= fashion_rows; ++i) open_ser_fashion_data.row_state[i] = 2;
  open_ser_fashion_data.can_buy_day = fashion_rows;
  if (const nlohmann::json* total = FindSetMember(*table, "consumesTotal"))
    open_ser_fashion_data.consumestotal = ReadAwardRecords(*total, "OpenServerFashionConfig.consumesTotal");
  // Without role data the sex is 0, and the awards are then chosen for that value. The choice is
  // made once here and stored, so it holds until the next init.
  const int sex = RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SEX)) : 0;
  for (int i = 0; i < fashion_rows; ++i) {
    const nlohmann::json& row = (*awards)[static_cast<std::size_t>(i)];
    FashionPiece piece;
    // The first award that names no sex or names the role's sex wins, so the order of the list in
    // the table matters.
    if (const nlohmann::json* list = FindSetMember(row, "awards"))
      for (const AwardRecord& a : ReadAwardRecords(*list, "OpenServerFashionConfig.awards"))
        if (!a.sex || *a.sex == sex) {
          piece.award = a;
          break;
        }
    // The name stays empty when no award matched, the award has no id, or the item has no config.
    if (piece.award && piece.award->id)
      if (ItemConfigPtr cfg = ItemData::Config(*piece.award->id)) piece.item_name = cfg->name;
    if (const nlohmann::json* list = FindSetMember(row, "consumes"))
      piece.consumes = ReadAwardRecords(*list, "OpenServerFashionConfig.consumes");
    // The piece is added even when no award matched, so that position p of the table stays at
    // index p - 1.
    open_ser_fashion_data.awards_t.push_back(std::move(piece));
  }
}

// Takes a 1-based position and returns the count of the piece's first consume record; further
// records are not looked at. Nothing is returned for a bad position or a missing count, which
// keeps it apart from a real price of 0.
std::optional<std::int64_t> OpenServiceAcitivityData::GetOpenSerFashionConsumeByIdx(int position) const {
  const std::vector<FashionPiece>& pieces = open_ser_fashion_data.awards_t;
  if (position < 1 || position > static_cast<int>(pieces.size())) return std::nullopt;
  const FashionPiece& piece = pieces[static_cast<std::size_t>(position - 1)];
  if (piece.consumes.empty() || !piece.consumes.front().count) return std::nullopt;
  return *piece.consumes.front().count;
}

// Follows the same rule for the price of the whole set: the count of the first record, or nothing
// when there is none.
std::optional<std::int64_t> OpenServiceAcitivityData::GetOpenSerFashionTotalConsume() const {
  const std::vector<AwardRecord>& total = open_ser_fashion_data.consumestotal;
  if (total.empty() || !total.front().count) return std::nullopt;
  return *total.front().count;
}

void OpenServiceAcitivityData::SetOpenSerFashionData(const SCOpenSerFashionDataIss& msg) {
  open_ser_fashion_data.login_day = msg.login_day();
  open_ser_fashion_data.award_state = msg.award_state();
  open_ser_fashion_data.one_click_buy = msg.one_click_buy();
  for (const OpenServerPosState& s : msg.buy_state_t()) {
    // Rows missing from the message keep their state. A position outside the table is logged and
    // skipped, so row_state keeps exactly the keys made by the init.
    auto it = open_ser_fashion_data.row_state.find(s.pos());
    if (it == open_ser_fashion_data.row_state.end()) {
      Log("[OpenServiceAcitivityData] fashion row ", s.pos(), " not in the table");
      continue;
    }
    it->second = s.state();
  }
}

// ---- all-server consumption ----

void OpenServiceAcitivityData::InitOpenSerAllSrvConsumeCfgInfo() {
  all_ser_consume_cnt = 0;
  my_charge_cnt = 0;
  // An unset list means the tiers could not be read; the two setters and the remind check test for
  // that. It is set again further down, once Awards proves to be an array, so a table with no
  // tiers gives a set but empty list.
  allsrv_consume_awards.reset();
  TablePtr table = GetServerCfgAt(2);
  // A missing table blanks the description, whereas the fashion init leaves the earlier text in
  // place.
  OPEN_SERVER_ACTS_INTERPS[TabIndex::openserviceacitivity_allsrv_consume] = table ? LooseText(*table, "desc") : "";
  const nlohmann::json* awards = table ? FindSetMember(*table, "Awards") : nullptr;
  if (!awards || !awards->is_array()) return;
  allsrv_consume_awards.emplace();
  for (std::size_t i = 0; i < awards->size(); ++i) {
    AllSrvConsumeTier t;
    // The 1-based place in the table is the key by which the server's positions are matched,
    // whatever order the tiers are later shown in.
    t.idx = static_cast<int>(i) + 1;
    t.needRechargeNum = LooseInt<std::int64_t>((*awards)[i], "needRechargeNum", 0);
    t.needTotalCosumeNum = LooseInt<std::int64_t>((*awards)[i], "needTotalCosumeNum", 0);
    if (const nlohmann::json* list = FindSetMember((*awards)[i], "awards"))
      t.awards = ReadAwardRecords(*list, "OpenServerAllConsumeConfig.awards");
    // Both condition texts are built once here with the tier's numbers, so a change of language
    // shows up after the next init.
    t.cond_str_1 =
        FormatText(Language::Get("OpenServiceAcitivity", "AllSrvConsumeTxts", 1).value_or(""), t.needRechargeNum);
    t.cond_str_2 =
        FormatText(Language::Get("OpenServiceAcitivity", "AllSrvConsumeTxts", 2).value_or(""), t.needTotalCosumeNum);
    allsrv_consume_awards->push_back(std::move(t));
  }
}

// The two totals are stored even when the tiers are not loaded. The states then cover the full
// list: a tier the message leaves out goes back to 0, and for a repeated position the last entry
// counts.
void OpenServiceAcitivityData::SetOpenSerAllSerConsumeData(const SCOpenSerAllSerConsumeDataIss& msg) {
  all_ser_consume_cnt = msg.all_ser_consume_cnt();
  my_charge_cnt = msg.my_charge_cnt();
  if (!allsrv_consume_awards) return;
  std::map<int, int> states;
  for (const OpenServerPosState& s : msg.state_t()) states[s.pos()] = s.state();
  for (AllSrvConsumeTier& t : *allsrv_consume_awards) {
    auto it = states.find(t.idx);
    t.state = it == states.end() ? 0 : it->second;
    // Higher ranks are shown first: state 1 ranks 3, state 0 ranks 2 and the rest 1. Tiers 1, 2
    // and 3 in states 2, 0 and 1 get ranks 1, 2 and 3 and are shown as 3, 2, 1.
    t.rank = t.state == 0 ? 2 : t.state == 1 ? 3 : 1;
  }
}

void OpenServiceAcitivityData::SetGetOpenSerAllSerConsumeAwardData(const SCOpenSerAllSerConsumeGetAwardIss& msg) {
  if (!allsrv_consume_awards) return;
  for (AllSrvConsumeTier& t : *allsrv_consume_awards)
    if (t.idx == msg.awar_pos()) {
      // The lowest rank moves the tier behind those ranked 2 or 3 at the next sorted read. The
      // stored list is not reordered here.
      t.rank = 1;
      t.state = msg.awar_state();
      return;
    }
  Log("[OpenServiceAcitivityData] all-server consumption tier ", msg.awar_pos(), " not in the table");
}

std::vector<AllSrvConsumeTier> OpenServiceAcitivityData::GetOpenSerAllSerConsumeAwardsData() const {
  // Sorts a copy, so the stored tiers stay in table order. Equal ranks fall back to the index,
  // which gives the view a fixed order.
  std::vector<AllSrvConsumeTier> out = allsrv_consume_awards.value_or(std::vector<AllSrvConsumeTier>{});
  SafeSort(out, [](const AllSrvConsumeTier& a, const AllSrvConsumeTier& b) {
    if (a.rank != b.rank) return a.rank > b.rank;
    return a.idx < b.idx;
  });
  return out;
}

// The result is a flag of 0 or 1, not a count of tiers: the first tier in state 1 settles it.
int OpenServiceAcitivityData::GetOpenSerAllSerConsumeRemindNum() const {
  if (GetOneActOpenState(TabIndex::openserviceacitivity_allsrv_consume) != true || !allsrv_consume_awards) return 0;
  for (const AllSrvConsumeTier& t : *allsrv_consume_awards)
    if (t.state == 1) return 1;
  return 0;
}

// ---- boss score ----

void OpenServiceAcitivityData::SetBossScoreData(const SCOpenSerBossScoreExchData& msg) {
  boss_score_count = msg.score_count();
  // The message carries the full list, so positions it no longer names must not linger.
  boss_score_awards.clear();
  for (const OpenServerPosState& s : msg.info_list()) boss_score_awards[s.pos()] = s.state();
}

// Nothing means the server sent no state for the position, which the caller can tell from a state
// of 0.
std::optional<int> OpenServiceAcitivityData::GetBossScoreAwardsData(int position) const {
  auto it = boss_score_awards.find(position);
  if (it == boss_score_awards.end()) return std::nullopt;
  return it->second;
}

std::vector<BossScoreAward> OpenServiceAcitivityData::GetBossScoreCfg() {
  std::vector<BossScoreAward> out;
  TablePtr table = GetServerCfgAt(6);
  const nlohmann::json* awards = table ? FindSetMember(*table, "Awards") : nullptr;
  if (!awards || !awards->is_array()) return out;
  // Each row yields an entry even if its awards are missing, so the entry at index i belongs to
  // row i + 1 of the table.
  for (const nlohmann::json& row : *awards) {
    BossScoreAward a;
    if (const nlohmann::json* list = FindSetMember(row, "awards"))
      a.awards = ReadAwardRecords(*list, "OpenServerNewBossConfig.Awards.awards");
    a.needBossScore = LooseInt<std::int64_t>(row, "needBossScore", 0);
    out.push_back(std::move(a));
  }
  return out;
}

// ---- treasure bowl ----

int OpenServiceAcitivityData::GetChargeMoneyCnt() const {
  // The number of steps is the number of Awards rows, or 0 without a table, which also keeps
  // IsJvBaoPenNeedRemind quiet.
  TablePtr table = GetServerCfgAt(4);
  const nlohmann::json* awards = table ? FindSetMember(*table, "Awards") : nullptr;
  return awards && awards->is_array() ? static_cast<int>(awards->size()) : 0;
}

void OpenServiceAcitivityData::SetJvBaoPenData(const SCOpenServerJvBaoPen& msg) {
  charge_money = msg.charge_money();
  used_cnt = msg.used_cnt();
  // The list is unset until the first message. Later messages add to it, unlike the two counters
  // above, which are replaced.
  if (!jv_bao_record_list) jv_bao_record_list.emplace();
  // Each record goes to the front, so the last one sent ends up first: A and B added to an old C
  // give B, A, C.
  for (const OpenServerJvBaoRecord& r : msg.record_list())
    jv_bao_record_list->insert(jv_bao_record_list->begin(), {engine::utf8::Valid(r.player_name()), r.get_money()});
  TablePtr table = GetServerCfgAt(4);
  const int keep = table ? LooseInt<int>(*table, "saveCount", 0) : 0;
  // Cuts from the back, which drops the oldest records. Without the table, or with a negative
  // saveCount, the list is left at its length.
  if (keep >= 0 && jv_bao_record_list->size() > static_cast<std::size_t>(keep) && table)
    jv_bao_record_list->resize(static_cast<std::size_t>(keep));
}

std::pair<std::int64_t, std::int64_t> OpenServiceAcitivityData::InitJvBaoPenCfgInfo(int step) {
  TablePtr table = GetServerCfgAt(4);
  const nlohmann::json* awards = table ? FindSetMember(*table, "Awards") : nullptr;
  // A step that has no row leaves both members untouched, so the pair returned is then the one
  // from the last valid step.
  if (const nlohmann::json* row = awards && step >= 1 ? At1(*awards, step) : nullptr) {
    needRechargeGoldNum = LooseInt<std::int64_t>(*row, "needRechargeGoldNum", 0);
    costGoldNum = LooseInt<std::int64_t>(*row, "costGoldNum", 0);
  }
  return {needRechargeGoldNum, costGoldNum};
}

int OpenServiceAcitivityData::IsJvBaoPenNeedRemind() const {
  const int steps = GetChargeMoneyCnt();
  // All steps are used up, so there is no next one to remind of.
  if (steps <= used_cnt) return 0;
  TablePtr table = GetServerCfgAt(4);
  const nlohmann::json* awards = table ? FindSetMember(*table, "Awards") : nullptr;
  // The next step is the one after those used: with used_cnt at 2 it is row 3, counted from 1.
  // Widening before the addition avoids an int overflow.
  const nlohmann::json* row = awards ? At1(*awards, static_cast<std::int64_t>(used_cnt) + 1) : nullptr;
  if (!row) return 0;
  const std::int64_t need = LooseInt<std::int64_t>(*row, "needRechargeGoldNum", 0);
  const std::int64_t cost = LooseInt<std::int64_t>(*row, "costGoldNum", 0);
  const std::int64_t gold = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0;
  // The step needs enough charged money and enough gold in hand, and exact amounts suffice.
  // Without role data the gold is 0, so a step with a positive cost gives no reminder.
  return need <= charge_money && cost <= gold ? 1 : 0;
}

std::optional<AnimPath> OpenServiceAcitivityData::GetOpenSerFashionShowResPath(int position) {
  using Builder = AnimPath (*)(int, std::string_view, int, int);
  // The order is part of the table's contract: row 1 is drawn as the role, row 2 through the Wuqi
  // builder and row 3 through the Chibang builder. Reordering the rows of table 1 needs the same
  // change here.
  static constexpr std::array<Builder, 3> kBuilders = {&ResPath::GetRoleBigAnimPath, &ResPath::GetWuqiBigAnimPath,
                                                       &ResPath::GetChibangBigAnimPath};
  if (position < 1 || position > static_cast<int>(kBuilders.size())) return std::nullopt;
  TablePtr table = GetServerCfgAt(1);
  const nlohmann::json* rows = table ? FindSetMember(*table, "Awards") : nullptr;
  const nlohmann::json* row = rows ? At1(*rows, position) : nullptr;
  const nlohmann::json* awards = row ? FindSetMember(*row, "awards") : nullptr;
  if (!awards || !awards->is_array()) return std::nullopt;
  const int sex = RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SEX)) : 0;
  for (const nlohmann::json& a : *awards) {
    const nlohmann::json* s = FindSetMember(a, "sex");
    if (s && ReadInt(*s) != sex) continue;
    const int model = LooseInt<int>(a, "model", 0);
    // The first award that fits the role's sex decides. If it has no usable model the search ends
    // with nothing, and later entries are not tried.
    if (model <= 0) return std::nullopt;
    AnimPath path = kBuilders[static_cast<std::size_t>(position - 1)](model, "stand", 0, 0);
    if (path.empty()) return std::nullopt;
    return path;
  }
  return std::nullopt;
}
