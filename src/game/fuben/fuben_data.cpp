/*
 * Keeps what the server reports about dungeons and answers questions by joining it with the config
 * tables, the role's attributes and the bag. Setters overwrite the stored state from a message;
 * reminds and reward previews are worked out on each call, so a changed level or item count needs
 * no refresh here. Ranking awards are instead attached when a list arrives, from rows parsed in
 * the constructor. Config is read defensively: a missing table or key gives an empty list, nullopt
 * or 0. Dungeon indexes, sweep rates and dial picks count from 1.
 */
#include "game/common/award_rows.h"
#include "game/fuben/fuben_data.h"

#include <algorithm>
#include <climits>
#include <string>

#include "config/table.h"
#include "engine/log.h"
#include "game/common/cached_table.h"
#include "engine/platform/utf8.h"
#include "fuben.pb.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/fuben/fuben_types.h"
#include "game/other/other_data.h"
#include "game/privilege/privilege_data.h"
#include "game/role/role_data.h"

namespace {

using json = nlohmann::json;

// The key, not the text, decides whether a line was already logged, so "row 7" and "row 8" are
// each reported once. This matters because reminds run often and would otherwise repeat the same
// config error.
void LogOnce(const std::string& key, const std::string& text) {
  if (engine::logging::FirstTime("[FubenData] " + key)) ErrorLog("[FubenData] ", text);
}

// Gives 0 while there is no role data. A 64-bit value is clamped instead of cut, so 3000000000
// becomes 2147483647 and still passes a minimum check rather than turning negative.
int RoleAttr(int key) {
  if (!RoleData::Instance) return 0;
  return static_cast<int>(std::clamp<std::int64_t>(RoleData::Instance->GetAttr(key), INT_MIN, INT_MAX));
}

// Without server data the day is 0, which lies outside a range such as 1 to 7, so day-bound awards
// then come out empty.
int OpenServerDay() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }

// Accepts null so that the result of FindSetMember can be passed straight in; an absent list reads
// as no awards.
std::vector<AwardRecord> ReadAwards(const json* list, std::string_view what) {
  return list ? ReadAwardRecords(*list, what) : std::vector<AwardRecord>{};
}

std::vector<ServerConsume> ReadConsumes(const json* list, std::string_view what) {
  if (!list) return {};
  return ReadRows<ServerConsume>(*list, what, ReadConsume);
}

std::vector<std::vector<ServerConsume>> ReadConsumeLists(const json* list, std::string_view what) {
  std::vector<std::vector<ServerConsume>> out;
  if (!list || !list->is_array()) return out;
  // One list is added per element, even an empty one, because the position carries meaning:
  // EnterPrice picks the list by how many entries were made.
  for (const json& e : *list) out.push_back(ReadConsumes(&e, what));
  return out;
}

// The day range may stand under either of two keys, with "cond" preferred. A row without a
// readable range is refused, since no day could be matched against it. The awards key is a
// parameter because dungeon rows use "awards" and ranking rows use "award".
std::optional<DayAwardRow> ReadDayRow(const json& v, const char* awards_key, std::string_view what) {
  const json* cond = FindSetMember(v, "cond");
  if (!cond) cond = FindSetMember(v, "openServerDay");
  const auto range = cond ? ReadIntPair(*cond) : std::nullopt;
  if (!range) return std::nullopt;
  return DayAwardRow{*range, ReadAwards(FindSetMember(v, awards_key), what)};
}

std::optional<MaterialFubenRow> ReadMaterialRow(const json& v) {
  if (!v.is_object()) return std::nullopt;
  MaterialFubenRow r;
  // An absent limit leaves the default in place, but one that is present and unreadable rejects
  // the row, so a broken limit cannot open a dungeon to everyone. The pair is circle first, then
  // level.
  if (const json* lv = FindSetMember(v, "levelLimit")) {
    const auto p = ReadIntPair(*lv);
    if (!p) return std::nullopt;
    r.levelLimit = *p;
  }
  r.enterConsume = ReadConsumeLists(FindSetMember(v, "enterConsume"), "MaterialFubenCfg.enterConsume");
  r.sweepConsume = ReadConsumes(FindSetMember(v, "sweepConsume"), "MaterialFubenCfg.sweepConsume");
  // Two levels deep: the outer position is the sweep rate minus 1, and the inner rows are day
  // ranges with their awards.
  if (const json* by_rate = FindSetMember(v, "fubenAwards"); by_rate && by_rate->is_array()) {
    for (const json& rows : *by_rate)
      r.fubenAwards.push_back(ReadRows<DayAwardRow>(rows, "MaterialFubenCfg.fubenAwards", [](const json& e) {
        return ReadDayRow(e, "awards", "MaterialFubenCfg.fubenAwards.awards");
      }));
  }
  if (const json* t = FindSetMember(v, "fubenTime")) r.fubenTime = ReadInt(*t).value_or(0);
  r.getAwardConsume = ReadConsumeLists(FindSetMember(v, "getAwardConsume"), "MaterialFubenCfg.getAwardConsume");
  r.getAwardDiscConsume =
      ReadConsumeLists(FindSetMember(v, "getAwardDiscConsume"), "MaterialFubenCfg.getAwardDiscConsume");
  return r;
}

// The static pointer keeps the table alive after the return, since callers get a raw pointer into
// it. Each call fetches the table again, so a result should be used at once and not held across
// another call.
const json* DialCfg() {
  static TablePtr keep;
  keep = GetServerTable("MaterialFBDialCfg");
  if (!keep) LogOnce("MaterialFBDialCfg", "MaterialFBDialCfg is missing");
  return keep.get();
}

// Holds its table in the same way as DialCfg, with the same limit on how long the returned pointer
// may be used.
const json* StonePigCfg() {
  static TablePtr keep;
  keep = GetServerTable("StoneTombPigConfig");
  if (!keep) LogOnce("StoneTombPigConfig", "StoneTombPigConfig is missing");
  return keep.get();
}

// The pair here is level first, then circle, the reverse of levelLimit in the material rows. It is
// returned by value, so the table need not be kept.
std::optional<std::pair<int, int>> SmszOpenCond() {
  TablePtr t = GetServerTable("StoneTombPigOpenCond");
  if (t) return ReadIntPair(*t);
  return std::nullopt;
}

}  // namespace

FubenData::FubenData() {
  // Only the registered singleton loads the ranking awards; a surplus object stays without them.
  if (Instance != this) return;
  InitRankCfgByListType();
}

FubenData::~FubenData() { material_fb_total_rest_cnt_ = 0; }

// Nullopt when a link of the path is missing or the number cannot be read. The sign is not checked
// here, so the caller must do so before dividing.
std::optional<int> FubenData::MaterialFbRotateTimeUnit() {
  const json* dial = DialCfg();
  const json* config = dial ? FindSetMember(*dial, "config") : nullptr;
  const json* unit = config ? FindSetMember(*config, "TimeToMaterialFB") : nullptr;
  return unit ? ReadInt(*unit) : std::nullopt;
}

const std::map<int, std::vector<std::string>>& FubenData::FubenCfg() {
  static const std::map<int, std::vector<std::string>> cfg{
      {FubenType::Strength, {"AllDayCfg"}},
      {FubenType::XuKongShop, {"SpaceTrialCfg"}},
      {FubenType::GradeTest, {"LevelFubenCfg"}},
  };
  return cfg;
}

// The record is built apart and then moved in whole, so rewards from an earlier clear cannot mix
// with the new ones.
void FubenData::SetMountFbData(const SCOpenCommonTongGuanData& msg) {
  MountFbClearRecord r;
  r.activity_id = msg.activity_id();
  r.state = msg.state();
  r.activity_id_child = msg.activity_id_child();
  r.tongguang_star = msg.tongguang_star();
  for (const auto& a : msg.reward_data()) r.reward_data.push_back(AwardFromMessage(a));
  mount_fb_data_ = std::move(r);
}

void FubenData::SetMaterialFbData(const SCMaterialFbDataIss& msg) {
  material_fb_data_.clear();
  for (const auto& e : msg.fb_data_t()) material_fb_data_.push_back({e.cfgindex(), e.entertime(), e.totaltime()});
  // The entries above are replaced by each message, while the remind is run only when the total
  // has moved.
  if (msg.total_rest_cnt() == material_fb_total_rest_cnt_) return;
  // Stored before the remind is triggered, because GetMaterialEnterRemind reads this member and
  // would otherwise judge by the old total.
  material_fb_total_rest_cnt_ = msg.total_rest_cnt();
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::MaterialFbCanEnter);
}

// GetMaterialFbRow hands out pointers into this list, so they are for immediate use, not for
// storing.
const std::vector<MaterialFubenRow>& FubenData::GetMaterialFbCfg() {
  return CachedServerTable<std::vector<MaterialFubenRow>>("MaterialFubenCfg", "[FubenData]", [](const json& t) {
    return ReadRows<MaterialFubenRow>(t, "MaterialFubenCfg", ReadMaterialRow);
  });
}

const MaterialFubenRow* FubenData::GetMaterialFbRow(int index) {
  const auto& rows = GetMaterialFbCfg();
  // The lower bound is tested first, so a negative index never reaches the unsigned cast, where it
  // would turn into a huge number.
  if (index < 1 || static_cast<std::size_t>(index) > rows.size()) return nullptr;
  return &rows[static_cast<std::size_t>(index - 1)];
}

// Price of the next entry after enter_time earlier ones. With three lists, enter_time 0 takes the
// first, 2 the third, and 7 also the third, as the last price holds from there on. The empty check
// must come first, since clamp needs an upper bound of at least 1, and the sum is done in 64 bits
// so that a huge count cannot overflow. Only the first cost in the list is used.
std::optional<ServerConsume> FubenData::EnterPrice(const MaterialFubenRow& row, int enter_time) {
  if (row.enterConsume.empty()) return std::nullopt;
  const std::size_t n = static_cast<std::size_t>(
      std::clamp<std::int64_t>(std::int64_t{enter_time} + 1, 1, static_cast<std::int64_t>(row.enterConsume.size())));
  const auto& list = row.enterConsume[n - 1];
  if (list.empty()) return std::nullopt;
  return list.front();
}

// Answers 1 as soon as one dungeon has entries left, an affordable price and a limit the role
// meets. The total is tested first and ends the search when it is used up.
int FubenData::GetMaterialEnterRemind() const {
  if (material_fb_total_rest_cnt_ <= 0) return 0;
  const int level = RoleAttr(OBJ_ATTR::CREATURE_LEVEL);
  const int circle = RoleAttr(OBJ_ATTR::ACTOR_CIRCLE);
  const std::int64_t cards =
      ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(ConsumeItemIdMap::itFbEnterCard) : 0;
  for (const MaterialFbEntry& e : material_fb_data_) {
    if (std::int64_t{e.totalTime} - e.enterTime <= 0) continue;
    const MaterialFubenRow* row = GetMaterialFbRow(e.cfgIndex);
    if (!row) {
      LogOnce("row " + std::to_string(e.cfgIndex), "no MaterialFubenCfg row " + std::to_string(e.cfgIndex));
      continue;
    }
    const std::optional<ServerConsume> price = EnterPrice(*row, e.enterTime);
    // A dungeon without a price passes; otherwise the number of entry cards in the bag must cover
    // the count.
    if (price && price->count > cards) continue;
    // Circle and level must both be met. Against a limit of {2, 80}, a role of circle 3 and level
    // 60 is still turned down.
    if (circle < row->levelLimit.first || level < row->levelLimit.second) continue;
    return 1;
  }
  return 0;
}

// True once for each new multiple of the unit reached by the entries of all dungeons together.
// With a unit of 5, a sum of 10 gives true, the next call with 10 gives false, and so does 12. The
// call records the sum it reported, so it is not a plain query: asking twice uses up the answer.
bool FubenData::IsRotateCntFlush() {
  const std::optional<int> unit = MaterialFbRotateTimeUnit();
  // A unit of 0 must be refused before the remainder below, which would divide by it.
  if (!unit || *unit <= 0) {
    LogOnce("dial unit", "MaterialFBDialCfg.config.TimeToMaterialFB is missing or not positive");
    return false;
  }
  std::int64_t sum = 0;
  for (const MaterialFbEntry& e : material_fb_data_) sum += e.enterTime;
  if (sum % *unit != 0 || sum == material_finish_cnt_) return false;
  material_finish_cnt_ = static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
  return true;
}

// Takes the award list of the given rate, then the first row whose day range, both ends included,
// holds today. Later rows are not tried, even if the profession and sex filter leaves nothing of
// that one. A bad index or rate gives an empty list.
std::vector<ItemDataWrapper> FubenData::GetSweepReward(int index, int rate) const {
  const MaterialFubenRow* row = GetMaterialFbRow(index);
  if (!row || rate < 1 || static_cast<std::size_t>(rate) > row->fubenAwards.size()) return {};
  const int day = OpenServerDay();
  for (const DayAwardRow& r : row->fubenAwards[static_cast<std::size_t>(rate - 1)]) {
    if (day < r.cond.first || day > r.cond.second) continue;
    std::vector<ItemDataWrapper> items;
    for (const AwardRecord& a : r.awards) {
      if (!ItemData::IsItemProfSexMatch(a)) continue;
      ItemDataWrapper item = ItemData::AwardToItem(a);
      // Where a special experience value applies, it replaces the configured number and is clamped
      // to fit the item's int count.
      if (const std::optional<std::int64_t> exp = ItemData::CalcuSpecialExpVal(a))
        item.num = static_cast<int>(std::clamp<std::int64_t>(*exp, 0, INT_MAX));
      items.push_back(std::move(item));
    }
    return items;
  }
  return {};
}

// A null list means that only the count is new and keeps the picks already shown. An empty list
// that is not null does replace them.
void FubenData::SetRotateIndexes(const std::vector<int>* idx, int cur_cnt) {
  if (idx) material_rot_show_idx_ = *idx;
  material_fb_rotate_cur_cnt_ = cur_cnt;
}

// Maps each dial slot, from 1, to the award picked for it. Picks {2, 1} put the second award of
// slot 1 and the first award of slot 2 on show. Before any picks were set the map is empty.
std::map<int, ItemDataWrapper> FubenData::GetMaterialFbRotateShowPool() const {
  std::map<int, ItemDataWrapper> pool;
  if (!material_rot_show_idx_) return pool;
  const json* dial = DialCfg();
  const json* config = dial ? FindSetMember(*dial, "config") : nullptr;
  const json* slots = config ? FindSetMember(*config, "itemList") : nullptr;
  if (!slots) return pool;
  for (std::size_t i = 0; i < material_rot_show_idx_->size(); ++i) {
    const json* slot = At1(*slots, static_cast<std::int64_t>(i + 1));
    const std::vector<AwardRecord> awards =
        ReadAwards(slot ? FindSetMember(*slot, "awards") : nullptr, "MaterialFBDialCfg.itemList");
    const int k = (*material_rot_show_idx_)[i];
    // A pick outside the slot's awards leaves the slot out, so the keys can have gaps and callers
    // should look slots up rather than count on a full run.
    if (k < 1 || static_cast<std::size_t>(k) > awards.size()) continue;
    pool.emplace(static_cast<int>(i + 1), ItemData::AwardToItem(awards[static_cast<std::size_t>(k - 1)]));
  }
  return pool;
}

// A missing setting reads as 0, which a role of VIP grade 0 already meets.
int FubenData::GetMaterialRotateNeedVip() {
  const json* dial = DialCfg();
  const json* need = dial ? FindSetMember(*dial, "needVip") : nullptr;
  return need ? ReadInt(*need).value_or(0) : 0;
}

int FubenData::GetMaterialRotateRemind() const {
  // The conditional binds last, so both tests together decide between 1 and 0: enough VIP grade
  // and at least one turn left.
  return RoleAttr(OBJ_ATTR::ACTOR_VIP_GRADE) >= GetMaterialRotateNeedVip() && material_fb_rotate_cur_cnt_ > 0 ? 1 : 0;
}

void FubenData::SetSmszData(const SCReqSmszSaoDangData& msg) {
  npc_id_ = msg.npc_dialog();
  smsz_rest_cnt_ = msg.rest_cnt();
  txt_term_ = engine::utf8::Valid(msg.term());
  txt_desc_ = engine::utf8::Valid(msg.desc());
  btn_list_ = engine::utf8::Valid(msg.btn_list());
}

int FubenData::GetSmszRemind() const {
  // The built-in level and circle apply only when the table gives no readable pair; both sources
  // use the order level, circle.
  const auto cond = SmszOpenCond().value_or(std::pair<int, int>{kSmszOpenLevel, kSmszOpenCircle});
  if (RoleAttr(OBJ_ATTR::CREATURE_LEVEL) < cond.first || RoleAttr(OBJ_ATTR::ACTOR_CIRCLE) < cond.second) return 0;
  return smsz_rest_cnt_ > 0 ? 1 : 0;
}

void FubenData::SetItemData(const SCRemainItems& msg) {
  remain_item_1_ = msg.item_type1_num();
  remain_item_2_ = msg.item_type2_num();
}

std::vector<FubenData::HelperConsume> FubenData::GetConsume() {
  std::vector<HelperConsume> out;
  const json* cfg = StonePigCfg();
  const json* rows = cfg ? FindSetMember(*cfg, "buyHelper") : nullptr;
  if (!rows || !rows->is_array()) return out;
  for (const json& row : *rows) {
    HelperConsume c;
    const std::vector<ServerConsume> consume =
        ReadConsumes(FindSetMember(row, "consume"), "StoneTombPigConfig.buyHelper");
    if (!consume.empty()) c.consume = consume.front().count;
    if (const json* m = FindSetMember(row, "helperMonId")) c.monster_id = ReadInt(*m).value_or(0);
    // A row is added even if its cost or monster is missing, with that field at its default, so
    // positions match the config.
    out.push_back(c);
  }
  return out;
}

std::vector<SmszRewardEntry> FubenData::GetReward() {
  std::vector<SmszRewardEntry> out;
  const json* cfg = StonePigCfg();
  const json* rows = cfg ? FindSetMember(*cfg, "getAward") : nullptr;
  if (!rows || !rows->is_array()) return out;
  int pos = 0;
  for (const json& row : *rows) {
    SmszRewardEntry e;
    // Counted for each config row, complete or not, so the position stays that of the row in the
    // table.
    e.pos = ++pos;
    auto num = [&](const char* key) {
      const json* v = FindSetMember(row, key);
      return v ? ReadInt(*v).value_or(0) : 0;
    };
    e.exp_rate = num("rate");
    e.lost_1 = num("isLost");
    e.vip_1 = num("needVip");
    const std::vector<ServerConsume> consume =
        ReadConsumes(FindSetMember(row, "consume"), "StoneTombPigConfig.getAward");
    if (!consume.empty()) {
      e.count = consume.front().count;
      e.re_type = consume.front().type;
      e.consume_type = consume.front().type;
    }
    out.push_back(e);
  }
  return out;
}

void FubenData::SetRewardData(const SCOpenRewardView& msg) {
  reward_data_ = SmszResult{msg.monster_num(), msg.had_exp(), msg.drop_monster(), msg.drop_exp()};
}

// Grades above the cap use the cap's row. The match is exact, not "at least", so a grade without
// its own row gives nullopt, as does a row without a cost.
std::optional<ServerConsume> FubenData::GetSdConsumebyVipLevel(int vip) {
  const int grade = std::min(vip, kMaxSmszVip);
  const json* cfg = StonePigCfg();
  const json* rows = cfg ? FindSetMember(*cfg, "getAward") : nullptr;
  if (!rows || !rows->is_array()) return std::nullopt;
  for (const json& row : *rows) {
    const json* need = FindSetMember(row, "needVip");
    // ReadInt gives an optional, and an empty one never equals a number, so a row with an
    // unreadable grade is passed over.
    if (!need || ReadInt(*need) != grade) continue;
    const std::vector<ServerConsume> consume =
        ReadConsumes(FindSetMember(row, "consume"), "StoneTombPigConfig.getAward");
    if (consume.empty()) return std::nullopt;
    return consume.front();
  }
  return std::nullopt;
}

// Two exact matches in turn: the privilege row, then the VIP level inside it. Nullopt means that
// no rate is configured, which callers must tell apart from a rate of 0.
std::optional<int> FubenData::GetExpRade(int vip) {
  const json* cfg = StonePigCfg();
  const json* rows = cfg ? FindSetMember(*cfg, "privilegeCompleteCfg") : nullptr;
  rows = rows ? FindSetMember(*rows, "config") : nullptr;
  if (!rows || !rows->is_array()) return std::nullopt;
  // Only the row of the highest privilege held counts; without one there is no rate.
  const int held = PrivilegeData::Instance ? PrivilegeData::Instance->GetCurPrivilege() : 0;
  const json* best = nullptr;
  for (const json& row : *rows) {
    const json* p = FindSetMember(row, "privilege");
    if (p && ReadInt(*p) == held) {
      best = &row;
      break;
    }
  }
  const json* vips = best ? FindSetMember(*best, "vipCfg") : nullptr;
  if (!vips || !vips->is_array()) return std::nullopt;
  for (const json& v : *vips) {
    const json* level = FindSetMember(v, "vipLevel");
    const json* rate = FindSetMember(v, "rate");
    if (level && rate && ReadInt(*level) == vip) return ReadInt(*rate);
  }
  return std::nullopt;
}

void FubenData::InitRankCfgByListType() {
  std::vector<RankAwardRow> rows;
  // This local pointer keeps the table alive while the raw pointers below walk it; the parsed rows
  // hold their own data.
  TablePtr field = GetServerTable("BossBattleFieldCfg");
  const json* rank = field ? FindSetMember(*field, "battleRank") : nullptr;
  const json* awards = rank ? FindSetMember(*rank, "rankAwards") : nullptr;
  if (awards && awards->is_array()) {
    for (const json& row : *awards) {
      const json* cond = FindSetMember(row, "cond");
      const auto range = cond ? ReadIntPair(*cond) : std::nullopt;
      if (!range) {
        LogOnce("rankAwards", "BossBattleFieldCfg.battleRank.rankAwards has a row without cond");
        continue;
      }
      // Two nested ranges: the outer one is over ranks, and the rows inside it are over server
      // days.
      RankAwardRow r{*range, {}};
      if (const json* list = FindSetMember(row, "awards"))
        r.awards = ReadRows<DayAwardRow>(*list, "BossBattleFieldCfg.battleRank.rankAwards.awards",
                                         [](const json& e) { return ReadDayRow(e, "award", "rankAwards.award"); });
      rows.push_back(std::move(r));
    }
  }
  // Stored even when the table is missing, so the type is then known but has no awards.
  rank_award_cfg_[FubenRankTypeEnum::Battle_Boss] = std::move(rows);
}

// Replaces the list of this type and leaves the other types alone. Awards are looked up now, so
// they reflect the server day on which the list arrived. A type without award config still gets
// its roles, with empty awards.
void FubenData::SetRankingData(int rankinglist_type, const std::vector<FubenRankRole>& rows) {
  ranking_type_ = rankinglist_type;
  auto cfg = rank_award_cfg_.find(rankinglist_type);
  std::vector<FubenRankEntry>& list = rankinglist_data_[rankinglist_type];
  list.clear();
  for (const FubenRankRole& r : rows)
    list.push_back(
        {r, cfg == rank_award_cfg_.end() ? std::vector<AwardRecord>{} : GetRankingReward(cfg->second, r.rank)});
}

// Returned by value, so a caller's list is not disturbed when the next one arrives.
std::vector<FubenRankEntry> FubenData::GetRankingList(int type) const {
  auto it = rankinglist_data_.find(type);
  return it == rankinglist_data_.end() ? std::vector<FubenRankEntry>{} : it->second;
}

// Both ranges include their ends: rank 7 on day 3 fits a rank range of 4 to 10 with a day range of
// 1 to 7. If a fitting rank row has no row for today, the search goes on to later rank rows.
std::vector<AwardRecord> FubenData::GetRankingReward(const std::vector<RankAwardRow>& rows, int rank) {
  const int day = OpenServerDay();
  for (const RankAwardRow& row : rows) {
    if (rank < row.cond.first || rank > row.cond.second) continue;
    for (const DayAwardRow& a : row.awards)
      if (day >= a.cond.first && day <= a.cond.second) return a.awards;
  }
  return {};
}

TablePtr FubenData::GetCommonActFbBtnExtrInfoCfg(int id) {
  TablePtr panel = GetServerTable("CommonActivityPanelCfg");
  if (!panel) return nullptr;
  const json* params = FindSetMember(*panel, "buttonParams");
  if (!params) return nullptr;
  const json* e = nullptr;
  // The parameters may be an array or an object. Id 3 is then the third element, or the member
  // with the key "3".
  if (params->is_array()) e = At1(*params, id);
  else e = FindSetMember(*params, std::to_string(id).c_str());
  // The returned pointer aims at the one entry but shares ownership of the whole table, so the
  // entry stays valid for as long as the caller holds it.
  return e ? TablePtr(panel, e) : nullptr;
}
