/*
 * Parses the named tables `GlobalConfig` and `GlobalLuaConfig` into structs field by field, so
 * that one bad field costs only itself. Each from_json resets its output, gives up with a log line
 * when the document is not an object, and then goes through Field or ReadRows with the small
 * readers, which return nothing for a wrong form and leave the logging to their caller. Read
 * fetches and parses the table on every call. Int and Real bypass the structs and look up a single
 * constant by name.
 */
#include "config/global_config.h"

#include <limits>

#include "config/named_tables.h"
#include "engine/log.h"
#include "config/table.h"

using nlohmann::json;

namespace {

const json kNone = json::object();  // walked in place of a map of the wrong form

void Bad(std::string_view table, std::string_view field, const json& v) {
  ErrorLog("[ServerTables] ", table, ".", field, " has the wrong form: ", v.dump());
}

// Reads one field with `read` (json -> optional); absent stays absent, a wrong form is logged.
template <class Read>
auto Field(const json& j, std::string_view table, std::string_view field, Read read) -> decltype(read(j)) {
  // `read` sets the return type and must yield a std::optional, since both the nullopt for an
  // absent field and the `!got` test depend on it.
  const json* v = FindMember(j, field);
  if (!v) return std::nullopt;
  auto got = read(*v);
  if (!got) Bad(table, field, *v);
  return got;
}

std::optional<GlobalLuaConfig::Range> ReadRange(const json& v) {
  auto p = ReadIntPair(v);
  if (!p) return std::nullopt;
  return GlobalLuaConfig::Range{p->first, p->second};
}

std::optional<GlobalLuaConfig::KillDropBand> ReadBand(const json& v) {
  const json* rate = FindMember(v, "dropRate");
  const json* value = FindMember(v, "dropValue");
  const json* cond = FindMember(v, "cond");
  // All three members are required, so a band lacking one is dropped whole instead of being read
  // with a zero in its place.
  if (!rate || !value || !cond) return std::nullopt;
  auto r = ReadInt(*rate);
  auto d = ReadInt(*value);
  auto c = ReadRange(*cond);
  if (!r || !d || !c) return std::nullopt;
  return GlobalLuaConfig::KillDropBand{*r, *d, *c};
}

std::optional<GlobalLuaConfig::ReloginProc> ReadProc(const json& v) {
  const json* guild = FindMember(v, "checkGuild");
  const json* owner = FindMember(v, "checkOwner");
  if (!guild || !owner || !guild->is_boolean() || !owner->is_boolean()) return std::nullopt;
  return GlobalLuaConfig::ReloginProc{guild->get<bool>(), owner->get<bool>()};
}

std::optional<std::array<int, 5>> ReadSceneRow(const json& v) {
  auto list = ReadIntList(v);
  // The size is tested before the list is indexed below, because operator[] on a vector does not
  // check its range.
  if (!list || list->size() != 5) return std::nullopt;
  return std::array<int, 5>{(*list)[0], (*list)[1], (*list)[2], (*list)[3], (*list)[4]};
}

std::optional<GlobalLuaConfig::EquipCheck> ReadEquipCheck(const json& v) {
  const json* circle = FindMember(v, "circle");
  const json* awards = FindMember(v, "awards");
  if (!circle || !awards || !awards->is_array()) return std::nullopt;
  auto c = ReadInt(*circle);
  if (!c) return std::nullopt;
  GlobalLuaConfig::EquipCheck out;
  out.circle = *c;
  // A malformed award is skipped and the check keeps its other awards, whereas a missing or
  // non-list `awards` has already rejected the whole check above.
  out.awards = ReadRows<ServerAward>(*awards, "GlobalLuaConfig.verifyCheckEquipLst awards", ReadAward);
  return out;
}

}  // namespace

std::optional<int> GlobalConfig::HeroTauntTiar(std::int64_t position) const {
  // Without the first test, position 0 would pass the second one and index far outside the list.
  // With three values, position 3 reads index 2, while 0 and 4 give nothing.
  if (position < 1 || static_cast<std::uint64_t>(position) > heroTauntTiar.size()) return std::nullopt;
  return heroTauntTiar[static_cast<std::size_t>(position - 1)];
}

void from_json(const json& j, GlobalConfig& out) {
  // Resetting first means that a struct used for a second read keeps nothing from the first, even
  // if the document is refused below.
  out = GlobalConfig{};
  if (!j.is_object()) {
    ErrorLog("[ServerTables] ", GlobalConfig::kTableName, " is not a record");
    return;
  }
  const std::string_view t = GlobalConfig::kTableName;
  out.saintEquipValidDay = Field(j, t, "saintEquipValidDay", ReadInt);
  out.notDelHonorWeekCombat = Field(j, t, "notDelHonorWeekCombat", ReadInt);
  out.nBookQuestId = Field(j, t, "nBookQuestId", ReadInt);
  // A vector has no absent state, so a missing or malformed list becomes an empty one and
  // HeroTauntTiar then returns nothing for every position.
  out.heroTauntTiar = Field(j, t, "heroTauntTiar", ReadIntList).value_or(std::vector<int>{});
}

GlobalConfig GlobalConfig::Read() {
  GlobalConfig out;
  if (TablePtr t = NamedTables::Get(kTableName)) from_json(*t, out);
  return out;
}

std::optional<std::int64_t> GlobalConfig::Int(std::string_view name) {
  TablePtr t = NamedTables::Get(kTableName);
  if (!t) return std::nullopt;
  return FieldInt(*t, name);
}

std::optional<double> GlobalConfig::Real(std::string_view name) {
  TablePtr t = NamedTables::Get(kTableName);
  if (!t) return std::nullopt;
  const json* v = FindMember(*t, name);
  return v ? ReadReal(*v) : std::nullopt;
}

void from_json(const json& j, GlobalLuaConfig& out) {
  out = GlobalLuaConfig{};
  if (!j.is_object()) {
    ErrorLog("[ServerTables] ", GlobalLuaConfig::kTableName, " is not a record");
    return;
  }
  const std::string_view t = GlobalLuaConfig::kTableName;
  if (const json* v = FindMember(j, "AchieveResetRange")) {
    out.AchieveResetRange = ReadRows<GlobalLuaConfig::Range>(*v, "GlobalLuaConfig.AchieveResetRange", ReadRange);
  }
  if (const json* v = FindMember(j, "ForbidUseItemBuffGroup")) {
    if (!v->is_object()) Bad(t, "ForbidUseItemBuffGroup", *v);
    // Both arms are const lvalues, so the reference binds to the document or to kNone without a
    // copy. After a wrong form the loop runs zero times.
    const json& groups = v->is_object() ? *v : kNone;
    for (const auto& [key, pairs] : groups.items()) {
      // Object keys are text, so the group id has to be parsed. Its range is tested before the
      // narrowing cast, as a key like 4294967297 would otherwise become 1 and file its pairs under
      // another group.
      auto id = IntKey(key);
      if (!id || *id < std::numeric_limits<int>::min() || *id > std::numeric_limits<int>::max()) {
        ErrorLog("[ServerTables] GlobalLuaConfig.ForbidUseItemBuffGroup key skipped: ", key);
        continue;
      }
      out.ForbidUseItemBuffGroup[static_cast<int>(*id)] =
          ReadRows<std::pair<int, int>>(pairs, "GlobalLuaConfig.ForbidUseItemBuffGroup." + key, ReadIntPair);
    }
  }
  // The pair is taken in order: (100, 3) becomes spending 100 and coins 3.
  out.consumeAddLuckCoin = Field(j, t, "consumeAddLuckCoin", [](const json& v) {
    auto p = ReadIntPair(v);
    return p ? std::optional<GlobalLuaConfig::LuckCoin>({p->first, p->second}) : std::nullopt;
  });
  out.SpecialHeadTitleCond = Field(j, t, "SpecialHeadTitleCond", [](const json& v) {
    const json* gold = FindMember(v, "needRechargeGold");
    const json* title = FindMember(v, "specialHeadTitleId");
    // Both numbers must be readable; if either is not, Field logs the whole value and the
    // condition stays absent.
    auto g = gold ? ReadInt(*gold) : std::nullopt;
    auto i = title ? ReadInt(*title) : std::nullopt;
    return g && i ? std::optional<GlobalLuaConfig::HeadTitleCond>({*g, *i}) : std::nullopt;
  });
  if (const json* v = FindMember(j, "KillDropLucky")) {
    out.KillDropLucky = ReadRows<GlobalLuaConfig::KillDropBand>(*v, "GlobalLuaConfig.KillDropLucky", ReadBand);
  }
  out.CanCheckPositionMonsters = Field(j, t, "CanCheckPositionMonsters", ReadIntList).value_or(std::vector<int>{});
  if (const json* v = FindMember(j, "reloginFuben")) {
    if (!v->is_object()) Bad(t, "reloginFuben", *v);
    const json& kinds = v->is_object() ? *v : kNone;
    // The map mixes two shapes: `reloginProc` holds a list of flag records, while every other key
    // is expected to hold a kind number. The name is therefore tested before the value is read as
    // a number. A bad entry is logged and skipped without losing the others.
    for (const auto& [name, kind] : kinds.items()) {
      if (name == "reloginProc") {
        out.reloginProc =
            ReadRows<GlobalLuaConfig::ReloginProc>(kind, "GlobalLuaConfig.reloginFuben.reloginProc", ReadProc);
      } else if (auto n = ReadInt(kind)) {
        out.reloginFuben[name] = *n;
      } else {
        ErrorLog("[ServerTables] GlobalLuaConfig.reloginFuben.", name, " skipped: ", kind.dump());
      }
    }
  }
  // Unset can mean missing or malformed; only the log line tells the two apart.
  out.verifyCheckLevRange = Field(j, t, "verifyCheckLevRange", ReadRange);
  if (const json* v = FindMember(j, "verifyCheckSceneLst")) {
    out.verifyCheckSceneLst = ReadRows<std::array<int, 5>>(*v, "GlobalLuaConfig.verifyCheckSceneLst", ReadSceneRow);
  }
  if (const json* v = FindMember(j, "verifyCheckEquipLst")) {
    out.verifyCheckEquipLst =
        ReadRows<GlobalLuaConfig::EquipCheck>(*v, "GlobalLuaConfig.verifyCheckEquipLst", ReadEquipCheck);
  }
}

GlobalLuaConfig GlobalLuaConfig::Read() {
  GlobalLuaConfig out;
  // A missing table is not logged here and gives the same result as an empty one.
  if (TablePtr t = NamedTables::Get(kTableName)) from_json(*t, out);
  return out;
}
