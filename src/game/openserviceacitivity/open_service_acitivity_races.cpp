// The model's races and rankings: seven races of growth tracks with their standard rewards and
// gift ladders, the eight daily ranks, the recharge and spend rankings.
#include <algorithm>
#include <charconv>
#include <tuple>

#include <nlohmann/json.hpp>

#include "config/named_tables.h"
#include "config/server_tables.h"
#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "game/boss/boss_data.h"
#include "game/common/award_rows.h"
#include "game/common/obj_attr.h"
#include "game/common/language.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "openserviceacitivity.pb.h"
#include "runtime/saturating.h"
#include "runtime/time_util.h"

namespace {
// Pet and GodPlate are the two ends of the range, so each integer between them passes. Callers
// that take a type from a server message test it here before using operator[] on the maps, which
// would otherwise create an entry for whatever number arrived.
bool RaceType(int type) { return type >= OPEN_ATHLETICS_TYPE::Pet && type <= OPEN_ATHLETICS_TYPE::GodPlate; }

std::vector<AwardRecord> AwardsOf(const nlohmann::json& row, std::string_view key) {
  const nlohmann::json* list = FindSetMember(row, key);
  return list ? ReadAwardRecords(*list, key) : std::vector<AwardRecord>{};
}
}  // namespace

// Rebuilds the reward rows of the seven races from the table. Each race first gets an emptied list
// and a default level, even when its table entry is missing, so later lookups find an empty list
// and not a null one. Whatever the server had reported before is dropped too, so a race result has
// to arrive after this call to fill in states and counts.
void OpenServiceAcitivityData::InitOpenSerAthleticData() {
  TablePtr races = GetServerCfgAt(kRaceTable);
  for (int type = OPEN_ATHLETICS_TYPE::Pet; type <= OPEN_ATHLETICS_TYPE::GodPlate; ++type) {
    std::vector<AthleticReward>& list = open_server_athletic_data_t[type];
    list.clear();
    open_server_athletic_my_lv_t[type] = {};
    const nlohmann::json* entry = races ? At1(*races, type) : nullptr;
    const nlohmann::json* rewards = entry ? FindSetMember(*entry, "Rewards") : nullptr;
    if (!rewards || !rewards->is_array()) continue;
    for (std::size_t i = 0; i < rewards->size(); ++i) {
      const nlohmann::json& row = (*rewards)[i];
      AthleticReward r;
      // The one-based position in the table is the key that SetOpenServerAcitivityRewardResult
      // matches against the server's idx. Row 0 becomes idx 1, so reordering the table rows
      // changes which server result each one receives.
      r.idx = static_cast<int>(i) + 1;
      r.act_type = type;
      // A row without limitNum gets -1, which means no limit on how often the reward can be given
      // out.
      r.max_cnt = LooseInt<int>(row, "limitNum", -1);
      r.desc = LooseText(row, "desc");
      r.icon = LooseInt<int>(row, "icon", 0);
      r.priority = LooseInt<int>(row, "priority", 1);
      r.awards = AwardsOf(row, "awards");
      list.push_back(std::move(r));
    }
  }
}

// Turns a server state into an ordering weight: claimable rows get 3, unfinished ones 2, and any
// other state 1.
int OpenServiceAcitivityData::RankOfState(int server_state) {
  if (server_state == OPEN_ATHLETICS_FETCH_STATE::NOT_COMPLETE) return 2;
  if (server_state == OPEN_ATHLETICS_FETCH_STATE::CAN_FETCH) return 3;
  return 1;
}

// Joins the server's standings onto the rows built by InitOpenSerAthleticData, matching on idx. It
// adds no rows: an idx absent from the table is ignored, and a row the message leaves out keeps
// its former state and count.
void OpenServiceAcitivityData::SetOpenServerAcitivityRewardResult(const SCOpenServerRaceStandardAwardInfo& msg) {
  const int type = msg.act_id();
  if (!RaceType(type)) {
    ErrorLog("[OpenServiceAcitivityData] race result for unknown race type ", type);
    return;
  }
  const auto& data = msg.act_data();
  AthleticMyLv& lv = open_server_athletic_my_lv_t[type];
  lv.my_state = data.my_stage();
  lv.my_star = data.my_star();
  lv.pos = data.pos();
  // Holds pointers into msg, which outlives this local map. If an idx is sent twice, the later
  // entry wins.
  std::map<int, const OpenServerStandardInfo*> by_idx;
  for (const OpenServerStandardInfo& s : data.standard_info()) by_idx[s.idx()] = &s;
  for (AthleticReward& r : open_server_athletic_data_t[type]) {
    auto it = by_idx.find(r.idx);
    if (it == by_idx.end()) continue;
    r.rest_cnt = it->second->rest_cnt();
    const int server_state = it->second->state();
    // A limited reward with nothing left shows as NO_CNT whatever the server says: with max_cnt 10
    // and rest_cnt 0, CAN_FETCH turns into NO_CNT. With max_cnt -1 the remaining count is not
    // looked at and the server's state stands.
    r.state = r.max_cnt == -1 || r.rest_cnt > 0 ? server_state : OPEN_ATHLETICS_FETCH_STATE::NO_CNT;
    // The weight comes from the server's own state, not from r.state, so a row switched to NO_CNT
    // still carries the weight of what was sent.
    r.rank_l = RankOfState(server_state);
  }
}

// Moves only the position on the gift ladder; the stage and star from the last race result stay as
// they were.
void OpenServiceAcitivityData::SetOpenServerRaceGiftData(const SCOpenServerRaceStandardGiftBack& msg) {
  if (!RaceType(msg.act_id())) {
    ErrorLog("[OpenServiceAcitivityData] race gift for unknown race type ", msg.act_id());
    return;
  }
  open_server_athletic_my_lv_t[msg.act_id()].pos = msg.pos();
}

// Null means an unknown race or one not yet built, while an empty list means a race without reward
// rows. The pointer leads into the model, so its contents change with the next rebuild or race
// result.
const std::vector<AthleticReward>* OpenServiceAcitivityData::GetOpenSerOneAthleticData(int type) const {
  if (!RaceType(type)) return nullptr;
  auto it = open_server_athletic_data_t.find(type);
  return it == open_server_athletic_data_t.end() ? nullptr : &it->second;
}

AthleticMyLv OpenServiceAcitivityData::GetOpenServerAthleticMyLv(int type) const {
  auto it = open_server_athletic_my_lv_t.find(type);
  return it == open_server_athletic_my_lv_t.end() ? AthleticMyLv{} : it->second;
}

// Returns the gift at the player's place on the ladder and whether the ladder is finished. With
// three gifts, pos 0 or 1 gives the first and false, pos 3 gives the third and false, and pos 4
// gives the third again with true, so there is still a gift to display at the end.
std::optional<std::pair<AthleticGift, bool>> OpenServiceAcitivityData::GetOpenSerAthleticGiftCfg(int type) const {
  if (!RaceType(type)) return std::nullopt;
  TablePtr races = GetServerCfgAt(kRaceTable);
  const nlohmann::json* entry = races ? At1(*races, type) : nullptr;
  const nlohmann::json* buy = entry ? FindSetMember(*entry, "ItemBuy") : nullptr;
  if (!buy || !buy->is_array() || buy->empty()) return std::nullopt;
  const int n = static_cast<int>(buy->size());
  const int p = GetOpenServerAthleticMyLv(type).pos;
  const bool done = p > n;
  // Clamping needs n to be at least 1, which the empty() test above guarantees.
  const nlohmann::json& row = *At1(*buy, std::clamp(p, 1, n));
  AthleticGift g;
  g.sItemName = LooseText(row, "sItemName");
  g.yuanbao = LooseInt<std::int64_t>(row, "yuanbao", 0);
  g.yuanbao2 = LooseInt<std::int64_t>(row, "yuanbao2", 0);
  g.awards = AwardsOf(row, "awards");
  return std::pair{std::move(g), done};
}

// The six listed races share the first title; any other type, including an unknown one, falls to
// the second. A missing text becomes an empty string.
std::string OpenServiceAcitivityData::GetAthleticCurLvTitle(int type) {
  const bool first = type == OPEN_ATHLETICS_TYPE::Pet || type == OPEN_ATHLETICS_TYPE::Wing ||
                     type == OPEN_ATHLETICS_TYPE::Attack || type == OPEN_ATHLETICS_TYPE::NobelTitle ||
                     type == OPEN_ATHLETICS_TYPE::FightSoul || type == OPEN_ATHLETICS_TYPE::SoulBead;
  return Language::Get("OpenServiceAcitivity", "AthleticLvTitle", first ? 1 : 2).value_or("");
}

// Picks one of three text formats by race. Types outside the six named here have none and return
// nullopt, so the caller must handle its absence.
std::optional<std::string> OpenServiceAcitivityData::GetAthleticTopOneLvStrByID(int type) {
  int n = 0;
  if (type == OPEN_ATHLETICS_TYPE::Pet) n = 1;
  else if (type == OPEN_ATHLETICS_TYPE::Wing) n = 2;
  else if (type == OPEN_ATHLETICS_TYPE::Attack || type == OPEN_ATHLETICS_TYPE::NobelTitle ||
           type == OPEN_ATHLETICS_TYPE::FightSoul || type == OPEN_ATHLETICS_TYPE::SoulBead)
    n = 3;
  if (n == 0) return std::nullopt;
  return Language::Get("OpenServiceAcitivity", "StageAndLv", n);
}

// Replaces both the player's own standing and the whole list for one daily rank. The type is
// checked first because operator[] below would add an entry for any number.
void OpenServiceAcitivityData::SetAthleticRankData(const SCOpenServerDailyAthleticRankIss& msg) {
  const int type = msg.act_type();
  if (type < 1 || type > OPENSERVER_DAILY_RANK_TYPE::MaxCnt) {
    ErrorLog("[OpenServiceAcitivityData] daily rank of unknown type ", type);
    return;
  }
  my_athletic_rank_info[type] = {msg.my_rank(), msg.my_value()};
  std::vector<AthleticRankEntry>& list = athletic_rank_data[type];
  list.clear();
  for (const OpenServerRankListInfo& e : msg.rank_list_info())
    list.push_back({e.rank(), engine::utf8::Valid(e.name()), e.role_id()});
}

// Null until a ranking for this type has arrived; an empty list means one arrived with no entries.
const std::vector<AthleticRankEntry>* OpenServiceAcitivityData::GetAthleticRankData(int type) const {
  auto it = athletic_rank_data.find(type);
  return it == athletic_rank_data.end() ? nullptr : &it->second;
}

AthleticMyRank OpenServiceAcitivityData::GetAthleticMyRankInfo(int type) const {
  auto it = my_athletic_rank_info.find(type);
  return it == my_athletic_rank_info.end() ? AthleticMyRank{} : it->second;
}

TablePtr OpenServiceAcitivityData::GetAthleticRankCfg(int type) {
  TablePtr table = GetServerCfgAt(kDailyRankTable);
  if (!table) return nullptr;
  return At1(table, type);
}

// Fills the tab captions in tab order, going through AthleticRankTabIndxToType to find the rank
// type for each position. The loop runs even without the table, so old captions are blanked and do
// not linger.
void OpenServiceAcitivityData::SetAthleticRankTabName() {
  if (!GetServerCfgAt(kDailyRankTable))
    ErrorLog("[OpenServiceAcitivityData] the daily-rank table ", OPEN_SERVER_CFGS_NAME[kDailyRankTable - 1],
             " is missing");
  for (std::size_t i = 0; i < AthleticRankTabIndxToType.size(); ++i) {
    TablePtr row = GetAthleticRankCfg(AthleticRankTabIndxToType[i]);
    athletic_rank_tab_name[i] = row ? LooseText(*row, "activityDesc") : std::string();
  }
}

// Accepts type 1 alone and files it under the charge-rank tab's index, which is therefore the key
// GetChanrgeConsumeRankData has to be asked with.
void OpenServiceAcitivityData::SetChargeConsumeRank(const SCOpenSerCharSpendDataIss& msg) {
  if (msg.type() != 1) {
    Log("[OpenServiceAcitivityData] charge rank of type ", msg.type(), " ignored");
    return;
  }
  charge_consume_data[TabIndex::openserviceacitivity_charge_rank] = {msg.my_money(), msg.my_rank()};
}

ChargeConsumeRank OpenServiceAcitivityData::GetChanrgeConsumeRankData(int tab) const {
  auto it = charge_consume_data.find(tab);
  return it == charge_consume_data.end() ? ChargeConsumeRank{} : it->second;
}

void OpenServiceAcitivityData::SetSpendRankData(const SCOpenSerSpendRandkDataIss& msg) {
  const int type = msg.type();
  if (type < 1 || type > 3) {
    ErrorLog("[OpenServiceAcitivityData] spend rank of unknown type ", type);
    return;
  }
  // Built aside and moved in whole, so names from the previous message cannot survive in ranks the
  // new one leaves empty.
  SpendRankData d;
  d.my_money = msg.rank_list_info().my_money();
  d.my_rank = msg.rank_list_info().my_rank();
  for (const OpenServerSpendName& n : msg.rank_list_info().name_list())
    if (n.rank() >= 1) d.name_list[n.rank()] = engine::utf8::Valid(n.name());
  spend_rank_data[type] = std::move(d);
}

SpendRankData OpenServiceAcitivityData::GetSpendRankDataByType(int type) const {
  auto it = spend_rank_data.find(type);
  return it == spend_rank_data.end() ? SpendRankData{} : it->second;
}

// Collects the unbroken run of names starting at range.first. With names at ranks 4, 5 and 7, the
// band 4 to 8 yields 4 and 5, since the gap at 6 ends it. If the first rank itself has no name,
// the result is nullopt and not an empty list.
std::optional<std::vector<SpendRankName>> OpenServiceAcitivityData::GetSpendRankNameList(int type,
                                                                                         OpenDayWindow range) const {
  auto it = spend_rank_data.find(type);
  if (it == spend_rank_data.end() || !it->second.name_list.contains(range.first)) return std::nullopt;
  std::vector<SpendRankName> out;
  // Counted wide: a band may end at the largest rank a table can write.
  for (std::int64_t r = range.first; r <= range.last; ++r) {
    auto n = it->second.name_list.find(static_cast<int>(r));
    if (n == it->second.name_list.end()) break;
    out.push_back({static_cast<int>(r), n->second});
  }
  return out;
}

namespace {
const nlohmann::json* SpendRankRecord(int type) {
  static constexpr std::array<std::string_view, 3> kNames = {"ConsumeRank", "ConsumeRank2", "ConsumeRank3"};
  if (type < 1 || type > 3) return nullptr;
  // The returned pointer leads into this table, so the static keeps it alive after the function
  // returns. The next call replaces the holder: finish with one record before asking for another.
  static TablePtr holder;
  holder = OpenServiceAcitivityData::OpenServerCfg();
  return holder ? FindSetMember(*holder, kNames[static_cast<std::size_t>(type - 1)]) : nullptr;
}
}  // namespace

// A missing record or field falls back to opening days 1 to 7, both included.
std::pair<int, int> OpenServiceAcitivityData::GetSpendRankLastingDay(int type) {
  const nlohmann::json* rec = SpendRankRecord(type);
  if (!rec) return {1, 7};
  return {LooseInt<int>(*rec, "startDay", 1), LooseInt<int>(*rec, "endDay", 7)};
}

// True only while the ranking has yet to start; without a record there is nothing to wait for, so
// it is false.
bool OpenServiceAcitivityData::CheckModalByType(int type) {
  const nlohmann::json* rec = SpendRankRecord(type);
  if (!rec) return false;
  return TodayOpenDay() < LooseInt<int>(*rec, "startDay", 1);
}

// Gives the caption and the seconds left. Before the start and after the end the caption names the
// state and the seconds are nullopt, which tells the caller that no countdown is running.
std::pair<std::string, std::optional<std::int64_t>> OpenServiceAcitivityData::GetSpendRankRemainTimeStr(int type) {
  const auto [start, end] = GetSpendRankLastingDay(type);
  const int d = TodayOpenDay();
  const std::string title = Language::Text("OpenServiceAcitivity", "ActRestTimeTitle") + "\n  ";
  if (d < start) return {title + Language::Get("OpenServiceAcitivity", "ActOpenState", 1).value_or(""), std::nullopt};
  if (d > end) return {title + Language::Get("OpenServiceAcitivity", "ActOpenState", 2).value_or(""), std::nullopt};
  const std::optional<std::int64_t> midnight = GetOpenSerTimeWithZeroClock();
  if (!midnight) return {"", std::nullopt};
  // The end is endDay whole days after the midnight returned above. With endDay 7 that is 604800
  // seconds; 21 days' quarters aside, a clock standing at 529200 seconds leaves 75600, or 21
  // hours. Saturating arithmetic keeps a huge endDay from the table from overflowing.
  const std::int64_t left =
      SaturatingSub(SaturatingAdd(*midnight, SaturatingMul(end, 86400)), TimeCtrl::ServerNowSeconds());
  // The spent value is still returned beside the empty text, so an expired countdown can be told
  // from one that never ran.
  if (left <= 0) return {"", left};
  return {title + TimeUtil::FormatSecond2Str(static_cast<double>(left), 1), left};
}

namespace {
// Reads the ranks an award row covers: 5 becomes 5 to 5, [4, 10] becomes 4 to 10, and [4] becomes
// 4 to 4. A missing, unreadable or empty list gives the default window.
OpenDayWindow RankRange(const nlohmann::json& row) {
  const nlohmann::json* cond = FindSetMember(row, "cond");
  if (!cond) return {};
  if (!cond->is_array()) {
    const int n = LooseInt<int>(row, "cond", 0);
    return {n, n};
  }
  const std::optional<std::vector<int>> list = ReadIntList(*cond);
  if (!list || list->empty()) return {};
  return {list->front(), list->size() > 1 ? (*list)[1] : list->front()};
}

// Reads one ranking's award rows. With fit_role set, awards for another job or sex are left out,
// but the row itself stays even if nothing remains in it.
OpenSerRankAwardCfg ReadRankAwards(const nlohmann::json& rec, std::string_view what, bool fit_role) {
  OpenSerRankAwardCfg out;
  out.needMinValue = LooseInt<std::int64_t>(rec, "needMinValue", 0);
  const nlohmann::json* rows = FindSetMember(rec, "Awards");
  if (!rows || !rows->is_array()) return out;
  const int prof = RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF)) : 0;
  const int sex = RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SEX)) : 0;
  for (const nlohmann::json& r : *rows) {
    OpenSerRankAwardRow row;
    row.desc = LooseText(r, "desc");
    row.type = LooseInt<int>(r, "type", 0);
    row.cond_range = RankRange(r);
    row.cond = row.cond_range.first;
    const nlohmann::json* awards = FindSetMember(r, "awards");
    std::vector<AwardRecord> list = awards ? ReadAwardRecords(*awards, what) : std::vector<AwardRecord>{};
    for (AwardRecord& a : list) {
      // No job, or job 0, suits everyone. Sex has no such wildcard: when it is given it must equal
      // the role's.
      const bool job_fits = !a.job || *a.job == 0 || *a.job == prof;
      const bool sex_fits = !a.sex || *a.sex == sex;
      if (!fit_role || (job_fits && sex_fits)) row.award.push_back(std::move(a));
    }
    out.rows.push_back(std::move(row));
  }
  return out;
}
}  // namespace

// Filters the awards to the current role, unlike GetSpendRankCfg, which returns them all; a change
// of role therefore calls for a fresh read.
OpenSerRankAwardCfg OpenServiceAcitivityData::GetRechangeRankCfg() {
  TablePtr cfg = OpenServerCfg();
  const nlohmann::json* rec = cfg ? FindSetMember(*cfg, "RechargeRank") : nullptr;
  return rec ? ReadRankAwards(*rec, "RechargeRank.Awards", true) : OpenSerRankAwardCfg{};
}

OpenSerRankAwardCfg OpenServiceAcitivityData::GetSpendRankCfg(int type) {
  const nlohmann::json* rec = SpendRankRecord(type);
  return rec ? ReadRankAwards(*rec, "ConsumeRank.Awards", false) : OpenSerRankAwardCfg{};
}

// Builds one row for each boss in the table, including those without buffs, which are marked by
// is_show being false.
std::pair<std::vector<BossBuffRankRow>, int> OpenServiceAcitivityData::GetBossRanking() {
  std::vector<int> ids;
  TablePtr t = NamedTables::Get("DailyBossBuffConfig");
  const nlohmann::json* list = t ? FindMember(*t, "BossList") : nullptr;
  if (list && list->is_object())
    for (const auto& [key, row] : list->items()) {
      int id = 0;
      const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
      // The whole key must be a number that fits an int, so "12a" or an empty key is passed over.
      if (ec == std::errc() && end == key.data() + key.size()) ids.push_back(id);
    }
  // JSON object keys come in text order, where "10" precedes "9"; sorting the parsed numbers
  // restores numeric order.
  std::sort(ids.begin(), ids.end());
  std::vector<BossBuffRankRow> out;
  for (int id : ids) {
    BossBuffRankRow r;
    r.boss_id = id;
    const std::optional<std::vector<int>> buffs = BossData::GetBoolHadBuffByBossId(id);
    r.is_show = buffs && !buffs->empty();
    if (buffs) std::tie(r.buff_name, r.buff_text) = BossData::GetShowText(*buffs);
    if (BossData::Instance) r.role_kill_name = BossData::Instance->GetSkillBossRole(id);
    out.push_back(std::move(r));
  }
  const int count = static_cast<int>(out.size());
  return {std::move(out), count};
}
