/*
 * Turns the JSON server tables about bosses into typed rows. The small readers at the top report
 * an absent field as nullopt, and each table function then decides whether that drops the row,
 * takes a default or stays an unset condition. Most functions parse the table again on each call
 * and return their own copy, while SpriteFloors hands out a cached list. The functions at the end
 * read the equipment, server-day and role singletons, with a neutral result when one doesn't
 * exist, and send two boss queries.
 */
#include "game/boss/boss_tables.h"

#include <algorithm>
#include <string>

#include "config/config_manager.h"
#include "config/server_tables.h"
#include "game/boss/boss_ctrl.h"
#include "game/common/cached_table.h"
#include "game/equip/equip_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"

namespace boss_tables {
namespace {
// An absent key gives nullopt, so a row can tell a condition that isn't set from one whose values
// are 0.
std::optional<std::pair<int, int>> Pair(const nlohmann::json& row, const char* key) {
  auto it = row.find(key);
  if (it == row.end()) return std::nullopt;
  return ReadIntPair(*it);
}

// Callers use the empty result in three ways: to reject a row without its id, to fall back with
// value_or, or to keep the field optional.
std::optional<int> Opt(const nlohmann::json& row, const char* key) {
  auto it = row.find(key);
  if (it == row.end()) return std::nullopt;
  return ReadInt(*it);
}

// Entries that ReadAward can't read are left out, so a position in the result need not match the
// position in the table. A missing or non-array field gives an empty list.
std::vector<ServerAward> Awards(const nlohmann::json& row, const char* key) {
  std::vector<ServerAward> out;
  auto it = row.find(key);
  if (it == row.end() || !it->is_array()) return out;
  for (const auto& a : *it)
    if (auto award = ReadAward(a)) out.push_back(*award);
  return out;
}

// The rows of a named list table; a missing table is no rows.
template <class T, class Read>
std::vector<T> Rows(const char* table, Read read) {
  TablePtr t = GetServerTable(table);
  if (!t) return {};
  return ReadRows<T>(*t, table, read);
}
}  // namespace

// Never rejects a record: a field that is missing or has the wrong shape leaves its member at a
// default, so callers get a MonsterRecord in any case.
MonsterRecord ReadMonster(const nlohmann::json& r) {
  MonsterRecord m;
  m.entityid = LooseInt<int>(r, "entityid");
  m.name = LooseText(r, "name");
  m.level = LooseInt<int>(r, "level");
  m.modelid = LooseInt<int>(r, "modelid");
  m.icon = LooseInt<int>(r, "icon");
  m.tier = LooseInt<int>(r, "tier");
  // The colour list is replaced only if it reads as integers; otherwise the member keeps its
  // initial value.
  if (auto it = r.find("monstercolor"); it != r.end())
    if (auto list = ReadIntList(*it)) m.monstercolor = *list;
  m.bars = LooseInt<int>(r, "bars", 1);
  // Only real booleans are taken over. A flag written as 1 is ignored and gets no entry in the
  // map.
  if (auto it = r.find("flags"); it != r.end() && it->is_object())
    for (const auto& [k, v] : it->items())
      if (v.is_boolean()) m.flags[k] = v.get<bool>();
  m.digTimes = LooseInt<int>(r, "digTimes");
  // Keeps just the id of each entry, and skips entries that aren't objects or have none.
  if (auto it = r.find("digIcon"); it != r.end() && it->is_array())
    for (const auto& d : *it)
      if (d.is_object())
        if (auto id = Opt(d, "id")) m.digIcon.push_back(*id);
  // Only the presence of the key counts, so even a "dir" of 0 or false gives true.
  m.dir = r.contains("dir");
  // An attribute's value is read as 64 bits, its type as an int. Entries that aren't objects are
  // skipped.
  if (auto it = r.find("staticAttrs"); it != r.end() && it->is_array())
    for (const auto& a : *it)
      if (a.is_object()) m.staticAttrs.emplace_back(LooseInt<int>(a, "type"), LooseInt<std::int64_t>(a, "value"));
  return m;
}

std::vector<HuntBossRow> HuntRows() {
  // Counts the rows handed to the reader, including those it rejects, so bossIndex stays the row's
  // place in the table. If the second of three rows has no bossId, the other two get 1 and 3.
  int position = 0;
  return Rows<HuntBossRow>("HuntBossConfig", [&position](const nlohmann::json& r) -> std::optional<HuntBossRow> {
    ++position;
    if (!r.is_object()) return std::nullopt;
    std::optional<int> boss = Opt(r, "bossId");
    // The boss id is the one required field; everything below has a default or stays unset.
    if (!boss) return std::nullopt;
    HuntBossRow row;
    row.bossId = *boss;
    row.bossIndex = position;
    row.page = Opt(r, "page").value_or(1);
    row.tabidx = Opt(r, "tabidx").value_or(1);
    row.title = LooseText(r, "title");
    // A row without day limits gets open day 1 and combined day 0.
    row.openday = Opt(r, "openday").value_or(1);
    row.combindDay = Opt(r, "combindDay").value_or(0);
    // These conditions stay optional instead of defaulting to 0, so code that checks them can skip
    // the ones a row doesn't set.
    row.meritorious = Opt(r, "meritorious");
    row.eightDiagramSuitLevel = Opt(r, "eightDiagramSuitLevel");
    row.animaSuitLevel = Opt(r, "animaSuitLevel");
    row.swingEquipId = Opt(r, "swingEquipId");
    row.circleLevel = Pair(r, "circleLevel");
    row.vip = Opt(r, "vip");
    row.teleId = Opt(r, "teleId").value_or(0);
    row.teleId2 = Opt(r, "teleId2").value_or(0);
    row.saveIndex = Opt(r, "saveIndex").value_or(0);
    row.showAwards = Awards(r, "showAwards");
    row.sceneId = Opt(r, "sceneId").value_or(0);
    return row;
  });
}

namespace {
// Works on the whole document and takes the rows from its "floors" field. A document of another
// shape gives an empty list.
std::vector<SpriteBossFloorCfg> ReadSpriteFloors(const nlohmann::json& t) {
  if (!t.is_object()) return {};
  auto floors = t.find("floors");
  if (floors == t.end()) return {};
  return ReadRows<SpriteBossFloorCfg>(*floors, "AnimaBossConfig.floors",
                                      [](const nlohmann::json& r) -> std::optional<SpriteBossFloorCfg> {
                                        if (!r.is_object()) return std::nullopt;
                                        std::optional<int> idx = Opt(r, "idx");
                                        std::optional<int> boss = Opt(r, "bossId");
                                        // A floor needs both its index and its boss; a row lacking
                                        // either is dropped.
                                        if (!idx || !boss) return std::nullopt;
                                        SpriteBossFloorCfg f;
                                        f.idx = *idx;
                                        f.boss_id = *boss;
                                        f.sceneName = LooseText(r, "sceneName");
                                        f.openDay = Opt(r, "openDay").value_or(1);
                                        f.openCircle = Opt(r, "openCircle").value_or(0);
                                        f.openLevel = Opt(r, "openLevel").value_or(0);
                                        f.needAnimaPropLevel = Opt(r, "needAnimaPropLevel").value_or(0);
                                        f.desc = LooseText(r, "desc");
                                        f.itemWayTipsType = Opt(r, "itemWayTipsType").value_or(2);
                                        f.condName = LooseText(r, "condName");
                                        if (auto it = r.find("ShowAwards"); it != r.end() && it->is_array()) {
                                          for (const auto& list : *it) {
                                            std::vector<ServerAward> awards;
                                            // An entry that isn't an array still adds an empty
                                            // list, so the positions in ShowAwards keep matching
                                            // those in the table. Within a list, unreadable awards
                                            // are left out.
                                            if (list.is_array())
                                              for (const auto& a : list)
                                                if (auto award = ReadAward(a)) awards.push_back(*award);
                                            f.ShowAwards.push_back(std::move(awards));
                                          }
                                        }
                                        return f;
                                      });
}
}  // namespace

// Read on every sprite-boss lookup and each start of the boss model: once per document.
const std::vector<SpriteBossFloorCfg>& SpriteFloors() {
  // Returns a reference to the cached list, so frequent lookups neither parse nor copy the floors.
  return CachedOfDocument<std::vector<SpriteBossFloorCfg>>(GetServerTable("AnimaBossConfig"), 0, ReadSpriteFloors);
}

// Reads the settings beside the floors in the same document. Without the document the result is a
// default SpriteBossTableCfg; the defaults below apply only when the document exists but lacks a
// field.
SpriteBossTableCfg SpriteTable() {
  SpriteBossTableCfg cfg;
  TablePtr t = GetServerTable("AnimaBossConfig");
  if (!t || !t->is_object()) return cfg;
  cfg.dailyCount = Opt(*t, "dailyCount").value_or(10);
  cfg.dailyBuyCount = Opt(*t, "dailyBuyCount").value_or(0);
  cfg.costNum = Opt(*t, "costNum").value_or(0);
  cfg.costAddNum = Opt(*t, "costAddNum").value_or(0);
  return cfg;
}

// A group must have a readable list of boss ids, or it is dropped. Its other fields default to 0,
// except circle, which stays unset when absent.
std::vector<ReliveBossGroup> ReliveGroups() {
  return Rows<ReliveBossGroup>("ReliveBossClientConfig", [](const nlohmann::json& r) -> std::optional<ReliveBossGroup> {
    if (!r.is_object()) return std::nullopt;
    auto ids = r.find("bossIds");
    if (ids == r.end()) return std::nullopt;
    std::optional<std::vector<int>> list = ReadIntList(*ids);
    if (!list) return std::nullopt;
    ReliveBossGroup g;
    g.bossIds = *list;
    g.priority = Opt(r, "priority").value_or(0);
    g.reliveNoticeTime = Opt(r, "reliveNoticeTime").value_or(0);
    g.teleId = Opt(r, "teleId").value_or(0);
    g.circle = Pair(r, "circle");
    return g;
  });
}

std::vector<int> SealBossIds() {
  std::vector<int> ids;
  TablePtr t = GetServerTable("SealBossConfig");
  if (!t || !t->is_object()) return ids;
  auto boss = t->find("boss");
  if (boss == t->end() || !boss->is_object()) return ids;
  // The ids are the keys of the object, not its values. Keys that don't read as integers are
  // skipped.
  for (const auto& [key, value] : boss->items())
    if (std::optional<std::int64_t> id = IntKey(key)) ids.push_back(static_cast<int>(*id));
  // Object keys come in text order, where "10" stands before "9", so the ids are sorted again as
  // numbers.
  std::sort(ids.begin(), ids.end());
  return ids;
}

std::vector<PersonalBossRow> PersonalBosses() {
  // Counted before any check, so rejected rows leave gaps in index and each remaining row keeps
  // its place in the table.
  int position = 0;
  return Rows<PersonalBossRow>(
      "PersonBossConfig", [&position](const nlohmann::json& r) -> std::optional<PersonalBossRow> {
        ++position;
        if (!r.is_object()) return std::nullopt;
        // The boss is the first monster slot; the entry conditions sit in teleCond.
        auto monsters = r.find("monsters");
        // Stays null unless "monsters" is a non-empty array. The boss id can be read only through
        // this pointer, so after the check on boss it is known to be set and can be used for the
        // scene id.
        const nlohmann::json* first =
            monsters != r.end() && monsters->is_array() && !monsters->empty() ? &monsters->front() : nullptr;
        std::optional<int> boss = first && first->is_object() ? Opt(*first, "monsterId") : std::nullopt;
        if (!boss) return std::nullopt;
        PersonalBossRow row;
        row.index = position;
        row.bossId = *boss;
        row.sceneId = Opt(*first, "sceneId").value_or(0);
        // Stands in for a missing teleCond, so the lookups below find nothing and take their
        // defaults. It is static because cond is a reference and needs an object that outlives the
        // expression.
        static const nlohmann::json kNoCond = nlohmann::json::object();
        auto tc = r.find("teleCond");
        const nlohmann::json& cond = tc != r.end() && tc->is_object() ? *tc : kNoCond;
        row.circleLevel = Pair(cond, "circleLevel");
        row.privType = Opt(cond, "privType");
        if (auto it = cond.find("consumes"); it != cond.end() && it->is_array())
          for (const auto& c : *it)
            if (auto consume = ReadConsume(c)) row.consumes.push_back(*consume);
        row.openday = Opt(cond, "openday").value_or(1);
        row.combindDay = Opt(cond, "combindDay").value_or(0);
        row.showAwards = Awards(r, "showAwards");
        row.enterTimesLimit = Opt(r, "enterTimesLimit").value_or(0);
        // Only the first entry of the list is used. An absent or empty list leaves enterConsume at
        // its initial value.
        if (auto it = r.find("enterConsume"); it != r.end() && it->is_array() && !it->empty())
          row.enterConsume = ReadConsume(it->front());
        return row;
      });
}

// Each tier has a record of its own with the index in its name: 3 reads
// "boss/WorldBoss/WorldBoss3Config". A missing record gives nullopt, while a record without some
// fields still gives a tier with defaults.
std::optional<WorldBossTierCfg> WorldBossTier(int index) {
  TablePtr record = GetServerRecord("boss/WorldBoss/WorldBoss" + std::to_string(index) + "Config");
  if (!record || !record->is_object()) return std::nullopt;
  WorldBossTierCfg cfg;
  cfg.index = index;
  if (auto title = FieldText(*record, "title")) cfg.title = *title;
  cfg.tier = Opt(*record, "tier").value_or(0);
  cfg.openday = Opt(*record, "openday").value_or(1);
  cfg.combindDay = Opt(*record, "combindDay").value_or(0);
  return cfg;
}

// Collects the worn pieces of a suit family together with its number of slots, so callers can
// compare the two. With 4 slots and 3 of them filled, slots is 4 and pieces holds 3 entries. An
// unknown family gives a default WornSuit.
WornSuit WornPieces(int family) {
  WornSuit suit;
  const std::vector<int>* slots = EquipData::GetTaoZhuanPosByType(family);
  if (!slots) return suit;
  // Set before the check on EquipData, so the slot count is right even when no equipment can be
  // read.
  suit.slots = static_cast<int>(slots->size());
  if (!EquipData::Instance) return suit;
  for (const auto& [pos, item] : EquipData::Instance->GetDataList2(*slots))
    if (item && item->stdItem) suit.pieces.push_back(item->stdItem);
  return suit;
}

// Without OtherData the day count is 0, which is below the default open day of 1 used in the
// tables above.
int OpenServerDays() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }
int CombindDays() { return OtherData::Instance ? OtherData::Instance->GetCombindDays() : 0; }
std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

// Limits the 64-bit value instead of cutting off its upper bits: 3000000000 becomes 2147483647 and
// not a negative number.
int RoleAttrInt(int key) { return static_cast<int>(std::clamp<std::int64_t>(RoleAttr(key), INT32_MIN, INT32_MAX)); }

void SendSpriteBossQuery() { BossCtrl::SpriteBossOperReq(0); }
// Does nothing while there is no BossCtrl. The sprite query above needs no such check, as it goes
// through a static function.
void SendHuntRefreshQuery() {
  if (BossCtrl::Instance) BossCtrl::Instance->ReqBossRefreshTime(1);
}
}  // namespace boss_tables
