// The teleport condition set: each clause the set holds, checked against the main role and
// shown green when met, red when not. The client shows; the server decides.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "config/config_manager.h"
#include "config/server_tables.h"
#include "engine/log.h"
#include "game/achieve/achieve_data.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_data.h"
#include "game/boss/boss_tables.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/compose/compose_data.h"
#include "game/equip_forge/gemstone_data.h"
#include "game/explore/explore_data.h"
#include "game/guild/guild_data.h"
#include "game/role/role_data.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "game/super_member/super_member_data.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_data.h"
#include "game/wing/wing_data.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"

namespace {
// The first row with the id wins, and a row whose id is missing or not readable never matches. The
// pointer aims into the table, so the caller has to hold its TablePtr for as long as it uses the
// row.
const nlohmann::json* FindTeleportRow(int tele_id, const TablePtr& table) {
  if (!table || !table->is_array()) return nullptr;
  for (const auto& row : *table)
    if (row.is_object() && FieldInt<int>(row, "id") == tele_id) return &row;
  return nullptr;
}

std::string Lang(std::string_view module, std::string_view key) { return Language::Text(module, key); }

// A text that is missing reads as empty, so a clause built on it still shows, just without that
// part.
std::string LangAt(std::string_view module, std::string_view key, std::int64_t n) {
  return Language::Get(module, key, n).value_or("");
}

std::string LangByKey(std::string_view module, std::string_view key, std::int64_t n) {
  return Language::GetByKey(module, key, std::to_string(n)).value_or("");
}

// The values of the role the clauses compare with, read once per call.
struct RoleValues {
  // The zeros stand when a data controller is absent, so the recharge and dig clauses then compare
  // with 0.
  std::int64_t level = 0, circle = 0, vip = 0, merit = 0, wing = 0, svip = 0, home_open_day = 0;
  std::int64_t yuan_today = 0;
  int dig = 0, daily_dig = 0, open_day = 0, comb_day = 0;
};

RoleValues ReadRole() {
  RoleValues v;
  v.level = boss_tables::RoleAttr(OBJ_ATTR::CREATURE_LEVEL);
  v.circle = boss_tables::RoleAttr(OBJ_ATTR::ACTOR_CIRCLE);
  v.vip = boss_tables::RoleAttr(OBJ_ATTR::ACTOR_VIP_GRADE);
  v.merit = boss_tables::RoleAttr(OBJ_ATTR::ACTOR_MERITORIOUS_LEVEL);
  v.wing = boss_tables::RoleAttr(OBJ_ATTR::ACTOR_SWING_ID);
  v.svip = boss_tables::RoleAttr(OBJ_ATTR::ACTOR_SVIP_GRADE);
  v.home_open_day = boss_tables::RoleAttr(OBJ_ATTR::PROP_ACTOR_NSERVER_OPENDAY);
  // The charge is converted here because the recharge clauses give their amounts in yuan.
  if (RoleData::Instance) v.yuan_today = ItemData::DiamondToRmbYuan(RoleData::Instance->real_charge_gold_today);
  if (ExploreData::Instance) {
    v.dig = ExploreData::Instance->GetDigCount();
    v.daily_dig = ExploreData::Instance->GetDailyDigCount();
  }
  v.open_day = boss_tables::OpenServerDays();
  v.comb_day = boss_tables::CombindDays();
  return v;
}

std::string Num(std::int64_t n) { return std::to_string(n); }

// The lowest suit level of a family when every slot is worn; nothing otherwise.
std::optional<int> FullSuitLowest(int family) {
  // Levels 5, 3 and 4 over three slots give 3. With one of those slots empty the piece count is 2,
  // below 3, and the result is nothing, whatever the other levels are.
  const boss_tables::WornSuit suit = boss_tables::WornPieces(family);
  // The test for zero slots matters: a family without slots would otherwise skip the loop and
  // return the int maximum, which meets every level asked.
  if (suit.slots == 0 || static_cast<int>(suit.pieces.size()) < suit.slots) return std::nullopt;
  int lowest = std::numeric_limits<int>::max();
  for (const auto& cfg : suit.pieces) lowest = std::min(lowest, cfg->suitLevel);
  return lowest;
}

// With ruin_only just the pieces of equipsuitType 2 count, otherwise those of any type but 0. For
// tier 3, pieces of type 1 tier 3, type 2 tier 2 and type 2 tier 4 give 2 without ruin_only and 1
// with it.
int CountFantasy(const boss_tables::WornSuit& suit, int tier, bool ruin_only) {
  return static_cast<int>(std::count_if(suit.pieces.begin(), suit.pieces.end(), [&](const auto& cfg) {
    if (ruin_only ? cfg->equipsuitType != 2 : cfg->equipsuitType == 0) return false;
    return cfg->tier >= tier;
  }));
}

// The clause texts of a set come from its table row and the interface texts, never from the
// role: they are made once per set and kept while the table, the loader's tables (a new game
// layer brings a new loader) and the cross-server flag stay as they were. A check runs for
// every scene row of a hunt page on each rebuild.
struct ClauseTexts {
  // Set only after a whole pass over the clauses. A pass cut short by an exception leaves it
  // false, and the next check starts the list again.
  bool complete = false;
  std::vector<std::string> texts;  // in the order the clauses are visited
};

// The first three fields are the key for the whole map: a change in any one of them drops the
// texts of every set, not just of the set asked for.
struct TextMemo {
  TablePtr table;
  std::uint64_t generation = 0;
  bool cross = false;
  std::map<int, ClauseTexts> by_tele;
};

// The reference stays good while other sets are added, as std::map does not move its entries, but
// the next change of key clears the map and ends it. Use it within one check and do not store it.
ClauseTexts& MemoFor(const TablePtr& table, int tele_id) {
  static TextMemo memo;
  const std::uint64_t generation = ConfigManager::Generation();
  const bool cross = Globals().IS_ON_CROSSSERVER;
  if (memo.table != table || memo.generation != generation || memo.cross != cross) {
    memo.by_tele.clear();
    memo.table = table;
    memo.generation = generation;
    memo.cross = cross;
  }
  // A set seen for the first time gets an empty entry with complete false, which makes the
  // Evaluator build its texts.
  return memo.by_tele[tele_id];
}

// One pass over one condition set, in one of two modes: making the texts and storing them, or
// replaying the stored ones by position while only the met flags are worked out afresh. Replay
// works because the clauses visited depend on the set and the cross-server flag alone. A clause
// added or skipped by a role value would shift each later text onto the wrong clause.
class Evaluator {
 public:
  Evaluator(const nlohmann::json& set, int tele_id, std::string_view separator, std::string_view prefix,
            ClauseTexts& texts)
      : set_(set),
        tele_id_(tele_id),
        separator_(separator),
        prefix_(prefix),
        role_(ReadRole()),
        texts_(texts),
        replay_(texts.complete) {
    // Leftovers of an unfinished pass would otherwise stay in front of the new texts and throw the
    // positions off.
    if (!replay_) texts_.texts.clear();
  }

  // Call it once per object: the result is moved out at the end and the replay position is not
  // reset.
  TeleportCheck Run() {
    // Only a capacity hint. The extra place allows for a clause that has no stored text, such as
    // consumes.
    out_.clauses.reserve(texts_.texts.size() + 1);
    Clauses();
    texts_.complete = true;
    // The separator goes only where the text ends with it: a set without clauses has none.
    if (!separator_.empty() && out_.joined.size() >= separator_.size() &&
        out_.joined.compare(out_.joined.size() - separator_.size(), separator_.size(), separator_) == 0)
      out_.joined.resize(out_.joined.size() - separator_.size());
    // The last text is also empty when the last clause visited had no text to show, so the line
    // may be logged for a set that does have clauses. It is logged once per teleport.
    if (out_.last_text.empty() && engine::logging::FirstTime("teleport set empty " + std::to_string(tele_id_)))
      Log("[BossData] teleport ", tele_id_, " shows no clause: ", set_.dump());
    // A member is not moved by a plain return, so without std::move the strings and the clause
    // list would be copied.
    return std::move(out_);
  }

 private:
  const nlohmann::json* Field(const char* key) const {
    auto it = set_.find(key);
    return it != set_.end() ? &*it : nullptr;
  }
  // Nothing comes back in two cases: the key is absent and no clause shows, or the value is
  // malformed and BadShape has already added a red clause. Callers therefore add nothing
  // themselves on an empty result. Pair works the same way.
  std::optional<int> Int(const char* key) {
    const nlohmann::json* v = Field(key);
    if (!v) return std::nullopt;
    if (std::optional<int> n = ReadInt(*v)) return n;
    BadShape(key);
    return std::nullopt;
  }
  std::optional<std::pair<int, int>> Pair(const char* key) {
    const nlohmann::json* v = Field(key);
    if (!v) return std::nullopt;
    if (auto p = ReadIntPair(*v)) return p;
    BadShape(key);
    return std::nullopt;
  }
  // A clause whose value has the wrong shape is shown as not met.
  void BadShape(const char* key) {
    // The log key holds the teleport id without the clause key, so a teleport logs just the first
    // malformed clause met; each one still shows in red.
    if (engine::logging::FirstTime("teleport clause shape " + std::to_string(tele_id_)))
      Log("[BossData] teleport ", tele_id_, " clause ", key, " has the wrong shape");
    // The text is the raw key, passed to the plain overload, so it takes no place among the stored
    // texts. It must stay that way in both modes, or the positions would differ.
    Add(false, std::string(key));
  }

  // A clause whose text `make` gives (made on the first check of the set, kept after).
  template <class Make>
  requires std::is_invocable_r_v<std::string, Make>
  void Add(bool met, Make&& make) {
    // The stored text is a std::string, which cannot be called, so the requires clause rules this
    // template out and the inner call reaches the plain overload. Without the constraint the
    // template would be the better match for a non-const string.
    if (replay_ && next_ < texts_.texts.size()) {
      Add(met, texts_.texts[next_++]);
      return;
    }
    // Reached in the making mode, or when a replay visits more clauses than were stored. In the
    // second case the pass goes over to making, and the further texts are appended.
    replay_ = false;
    texts_.texts.push_back(make());
    next_ = texts_.texts.size();
    Add(met, texts_.texts.back());
  }

  // Each clause ends up here, whether made, replayed or malformed. An unmet one clears all_met and
  // nothing sets it again, so the order of clauses does not affect the verdict. A met "vip3"
  // becomes "{wordcolor;00ff00;vip3}".
  void Add(bool met, const std::string& text) {
    if (!met) out_.all_met = false;
    std::string& coloured = out_.clauses.emplace_back();
    // The 19 covers the markup around the text: 11 characters for the opening tag, 6 for the
    // colour, then the semicolon and the closing brace.
    coloured.reserve(text.size() + 19);
    coloured += "{wordcolor;";
    coloured += met ? "00ff00" : "ff0000";
    coloured += ';';
    coloured += text;
    coloured += '}';
    // Prefix and separator go into the joined text only; the entries of the clause list carry just
    // the colour markup.
    out_.joined += prefix_;
    out_.joined += coloured;
    out_.joined += separator_;
    // Overwritten by each clause, so after the pass these two describe the last clause visited,
    // which need not be the one that failed.
    out_.last_text = text;
    out_.last_colour = met ? COLOR3B::GREEN : COLOR3B::RED;
  }

  // The order of the blocks is the order shown to the player, and it also decides which clause
  // supplies last_text. Clauses are joined by "and"; the "or" cases are pairs handled inside a
  // single clause.
  void Clauses() {
    const RoleValues& r = role_;
    // Kept apart from the result of Pair, which is empty for an absent and for a malformed range
    // alike. Even a malformed levelRange keeps circleLevel from being looked at.
    const bool has_range = Field("levelRange") != nullptr;
    if (auto p = Pair("levelRange"))
      Add(p->first <= r.level && r.level <= p->second,
          [&] { return Num(p->first) + Lang("Common", "Ji") + "-" + Num(p->second) + Lang("Common", "Ji"); });
    if (!has_range)
      if (auto p = Pair("circleLevel")) {
        // Only one half of the pair is asked for. A pair of 2 and 80 needs circle 2 and ignores
        // the 80; a pair of 0 and 80 needs level 80.
        if (p->first > 0) {
          Add(p->first <= r.circle, [&] { return Num(p->first) + Lang("Common", "Zhuan"); });
        } else {
          Add(p->second <= r.level, [&] { return Num(p->second) + Lang("Common", "Ji"); });
        }
      }
    if (auto n = Int("vip")) Add(*n <= r.vip, [&] { return "vip" + Num(*n); });
    if (auto n = Int("eightDiagramSuitLevel")) {
      // The lowest piece decides, and a slot left empty gives no level at all, so the clause fails
      // before the comparison. For a value of 5 each piece must be level 5 or higher, and the name
      // is looked up under key "4".
      const std::optional<int> lowest = FullSuitLowest(3);
      Add(lowest && *n <= *lowest, [&] {
        return FormatText(Lang("Role", "BaGuaZhaoZhuang"), LangByKey("Role", "BaGuaLvName", std::int64_t{*n} - 1));
      });
    }
    if (auto n = Int("animaSuitLevel")) {
      const std::optional<int> lowest = FullSuitLowest(2);
      Add(lowest && *n <= *lowest, [&] {
        return FormatText(Lang("Role", "LinQiZhaoZhuang"), LangByKey("Role", "LiQiSuitName", std::int64_t{*n} - 1));
      });
    }
    if (auto n = Int("meritorious"))
      Add(*n <= r.merit, [&] { return FormatText(Lang("Role", "JueWeiZhaoZhuang"), "Lv" + Num(*n)); });
    if (const nlohmann::json* list = Field("consumes")) Consumes(*list);
    if (auto n = Int("privType"))
      Add(RoleData::Instance && RoleData::Instance->GetTeQuanByType(*n),
          [&] { return LangAt("Boss", "TeQuanText", *n); });
    if (const nlohmann::json* v = Field("sbkGuildMember")) {
      // Without a guild there is nothing to match, even when no guild holds the city.
      const std::string own = GuildData::Instance ? GuildData::Instance->GetGuildName() : "";
      const std::string winner =
          WangChengZhengBaData::Instance ? WangChengZhengBaData::Instance->GetWinnerGuildName() : "";
      if (v->is_boolean()) {
        Add(!own.empty() && own == winner, [&] { return Lang("Boss", "GongChengZhanText"); });
      } else {
        BadShape("sbkGuildMember");
      }
    }
    if (auto p = Pair("levelOrVip"))
      Add(p->first <= r.level || p->second <= r.vip,
          [&] { return FormatText(Lang("Boss", "LvOrVip"), p->first, p->second); });
    if (auto n = Int("swingEquipId")) Add(*n <= r.wing, [&] { return FormatText(Lang("Boss", "WingLv"), *n); });
    if (auto n = Int("dmkjCount")) Add(*n <= r.dig, [&] { return FormatText(Lang("Boss", "DmkjCount"), *n); });
    if (auto n = Int("dailyDmkjCount"))
      Add(*n <= r.daily_dig, [&] { return FormatText(Lang("Boss", "DailyDmkjCount"), *n); });
    if (auto n = Int("dailyRecharge"))
      Add(r.yuan_today >= *n, [&] { return FormatText(Lang("Boss", "DailyChargeRMB"), *n); });
    // Either half is enough, and the buff is looked for only when the recharge falls short. The
    // text names the amount alone; the buff id is not put into it.
    if (auto p = Pair("dailyRechargeOrBuffId"))
      Add(r.yuan_today >= p->first || HasBuff(p->second),
          [&] { return FormatText(Lang("Boss", "DailyChargeRMBorUseMapTicket"), p->first); });
    if (auto p = Pair("dailyRechargeOrMemberType")) {
      const bool member =
          SuperMemberData::Instance && SuperMemberData::Instance->GetSuperMemberActiveStateByMemberType(p->second);
      // The text takes the member type first and the amount second, the reverse of the order in
      // the pair.
      Add(r.yuan_today >= p->first || member, [&] {
        return FormatText(Lang("Boss", "DailyChargeRMBorMember"), LangAt("Boss", "SuperMemberType", p->second),
                          p->first);
      });
    }
    if (auto n = Int("achieveId")) Achieve(*n);
    if (auto p = Pair("circleRange"))
      Add(p->first <= r.circle && r.circle <= p->second,
          [&] { return FormatText(Lang("Boss", "ZhuanShengRange"), p->first, p->second); });
    if (auto p = Pair("circleOrVip"))
      Add(p->first <= r.circle || p->second <= r.vip,
          [&] { return FormatText(Lang("Boss", "ZhuanOrVip"), p->first, p->second); });
    if (auto n = Int("swingSuitLevel")) SwingSuit(*n);
    if (auto n = Int("secondWeaponStar")) SecondWeapon(*n);
    if (auto p = Pair("diamondLevelCount")) {
      const bool met = GemstoneData::Instance && GemstoneData::Instance->CheckGemstone(p->first, p->second).first;
      Add(met, [&] { return FormatText(Lang("Boss", "BaoShiNeedText"), p->first, p->second); });
    }
    // Asks for the tier in every slot of the suit, whereas the two count clauses below name their
    // own number of pieces. The check for slots above 0 keeps an unknown suit from passing as 0
    // out of 0.
    if (auto n = Int("fantasyEquipTier")) {
      const boss_tables::WornSuit& suit = Fantasy();
      Add(suit.slots > 0 && CountFantasy(suit, *n, false) >= suit.slots,
          [&] { return FormatText(Lang("Boss", "HuanMieEqText"), *n); });
    }
    if (auto p = Pair("fantasyEquipTierCount"))
      Add(CountFantasy(Fantasy(), p->first, false) >= p->second,
          [&] { return FormatText(Lang("Boss", "HuanEqText"), p->first, p->second); });
    if (auto p = Pair("ruinEquipTierCount"))
      Add(CountFantasy(Fantasy(), p->first, true) >= p->second,
          [&] { return FormatText(Lang("Boss", "MeiEqText"), p->first, p->second); });
    // On a cross server the day count comes from the role's own attribute instead of
    // OpenServerDays, and the text differs too. This choice is why the cross-server flag is part
    // of the memo key.
    if (auto n = Int("afterOpenServerDay")) {
      if (Globals().IS_ON_CROSSSERVER) {
        Add(*n <= r.home_open_day, [&] { return FormatText(Lang("Boss", "OpenServerDayByKF"), *n); });
      } else {
        Add(*n <= r.open_day, [&] { return FormatText(Lang("Boss", "OpenServerDay"), *n); });
      }
    }
    if (auto n = Int("afterCombServerDay"))
      Add(*n <= r.comb_day, [&] { return FormatText(Lang("Boss", "CombServerDay"), *n); });
    if (auto p = Pair("openOrCombServerDay"))
      Add(p->first <= r.open_day || p->second <= r.comb_day,
          [&] { return FormatText(Lang("Boss", "OpenOrCombServerDay"), p->first, p->second); });
    if (auto n = Int("superVip")) Add(*n <= r.svip, [&] { return FormatText(Lang("Boss", "SuperVipLvText"), *n); });
  }

  // The whole list becomes one clause, met when at least one of each item is in the bag. An entry
  // without a readable id ends the walk with a single malformed clause, while an empty list gives
  // a met clause with empty text.
  void Consumes(const nlohmann::json& list) {
    if (!list.is_array()) {
      BadShape("consumes");
      return;
    }
    bool met = true;
    std::string text;
    for (const auto& c : list) {
      std::optional<int> id = c.is_object() ? FieldInt<int>(c, "id") : std::nullopt;
      if (!id) {
        BadShape("consumes");
        return;
      }
      if (!ItemData::Instance || ItemData::Instance->GetItemNumInBagById(*id) <= 0) met = false;
      // An item without a config still counts towards the verdict but adds no name to the text.
      if (ItemConfigPtr cfg = ItemData::Config(*id)) text += cfg->name + "*1";
    }
    // The text is put together on each check and goes to the plain overload, so this clause has no
    // place among the stored texts.
    Add(met, text);
  }

  // The fantasy suit worn, read once per check.
  const boss_tables::WornSuit& Fantasy() {
    // Up to three clauses of a set ask for this suit; the optional keeps them to one read and to
    // the same pieces.
    if (!fantasy_) fantasy_ = boss_tables::WornPieces(1);
    return *fantasy_;
  }

  bool HasBuff(int buff_id) const {
    const MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
    return role && role->HasFilterBuff(buff_id);
  }

  void Achieve(int id) {
    const bool met = AchieveData::Instance && AchieveData::Instance->GetAwardState(id).finish == 1;
    // The text sits in the condition set itself, under "name", or under "msg" when "name" is not
    // an object. With neither, the clause shows without text.
    Add(met, [this] {
      const nlohmann::json* names = Field("name");
      if (!names || !names->is_object()) names = Field("msg");
      return names && names->is_object() ? LooseText(*names, "achieveId") : std::string();
    });
  }

  void SwingSuit(int step) {
    const std::vector<WingEquipPiece> pieces = WingData::GetWingEquipList();
    int lowest = 0;
    // Fewer than four pieces leave the lowest step at 0, so any positive step asked is unmet.
    // Steps 5, 4, 6 and 4 give 4.
    if (pieces.size() >= 4) {
      lowest = std::numeric_limits<int>::max();
      for (const WingEquipPiece& p : pieces) lowest = std::min(lowest, p.step_index);
    }
    // The name stays empty when the record, its name list or the entry is missing or of another
    // type; the verdict does not depend on it.
    Add(step <= lowest, [step] {
      std::string name;
      if (TablePtr swing = GetServerRecord("wing/SwingEquipConfig"); swing && swing->is_object())
        if (auto names = swing->find("SwingSuitName"); names != swing->end() && names->is_array())
          if (const nlohmann::json* entry = At1(*names, step); entry && entry->is_string())
            name = entry->get<std::string>();
      return name;
    });
  }

  // One number carries both demands: the tens give the step counted from 1, the last digit the
  // star. So 23 asks for step 3 and star 3, and 7 asks for step 1 and star 7.
  void SecondWeapon(int value) {
    const int need_step = value / 10 + 1;
    const int need_star = value % 10;
    int star = 0;
    int step = 1;
    if (ComposeData::Instance)
      if (auto track = ComposeData::Instance->GetComposeDataByType(ComposeData::Type[11])) {
        star = track->star;
        // A step of 0 counts as step 1, the same start as when there is no track at all, so values
        // below 10 fail on the star only.
        step = track->step > 0 ? track->step : 1;
      }
    Add(need_step <= step && need_star <= star,
        [&] { return FormatText(Lang("Boss", "ShuangDaoText"), need_step, need_star); });
  }

  // This and texts_ are references: the table row and the memo entry must outlive the object.
  // Separator and prefix are copied.
  const nlohmann::json& set_;
  int tele_id_;
  std::string separator_;
  std::string prefix_;
  RoleValues role_;
  ClauseTexts& texts_;
  bool replay_;
  std::size_t next_ = 0;
  std::optional<boss_tables::WornSuit> fantasy_;
  TeleportCheck out_;
};
}  // namespace

// An unknown teleport gives nothing, while a known one without conditions gives a result with no
// clauses; callers can tell the two apart. The local table pointer is held until the check is
// done, as the row and the set point into it.
std::optional<TeleportCheck> BossData::CheckWorldBossCanGo(int tele_id, std::string_view separator,
                                                           std::string_view prefix) const {
  const TablePtr table = GetServerTable("CommonTeleportCfg");
  const nlohmann::json* row = FindTeleportRow(tele_id, table);
  if (!row) return std::nullopt;
  static const nlohmann::json kNoClauses = nlohmann::json::object();
  const nlohmann::json* set = &kNoClauses;
  // The two sets are never merged: teleCond is read only when mainCond is missing or is not an
  // object.
  if (auto it = row->find("mainCond"); it != row->end() && it->is_object()) {
    set = &*it;
  } else if (auto tc = row->find("teleCond"); tc != row->end() && tc->is_object()) {
    set = &*tc;
  }
  return Evaluator(*set, tele_id, separator, prefix, MemoFor(table, tele_id)).Run();
}

// Reads the raw pair from teleCond alone, without mainCond and without comparing it with the role.
// Only an array of exactly two integers counts: [2, 80] gives 2 and 80, while [2] or [2.0, 80]
// gives nothing, without a log line.
std::optional<std::pair<int, int>> BossData::GetTeleCircleLevel(int tele_id) {
  const TablePtr table = GetServerTable("CommonTeleportCfg");
  const nlohmann::json* row = FindTeleportRow(tele_id, table);
  if (!row) return std::nullopt;
  const auto tc = row->find("teleCond");
  if (tc == row->end() || !tc->is_object()) return std::nullopt;
  const auto cl = tc->find("circleLevel");
  if (cl == tc->end() || !cl->is_array() || cl->size() != 2 || !(*cl)[0].is_number_integer() ||
      !(*cl)[1].is_number_integer())
    return std::nullopt;
  return std::pair{(*cl)[0].get<int>(), (*cl)[1].get<int>()};
}
