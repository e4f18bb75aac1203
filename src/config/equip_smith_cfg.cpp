/*
 * Turns the two named re-roll tables into typed rows and picks from them the library an item rolls
 * from. Read passes each table through ReadTable to ReadNonsuch or ReadSpecial, which return
 * nothing for a bad row instead of a partly filled one. Lookups then go from tier to row and from
 * re-roll count to library. Nothing is cached here, so the free SmithLibFor parses both tables
 * again on every call.
 */
#include "config/equip_smith_cfg.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/log.h"
#include "config/table.h"

using nlohmann::json;

namespace {

std::optional<EquipTierBand> ReadBand(const json* v) {
  if (!v) return std::nullopt;
  auto p = ReadIntPair(*v);
  if (!p) return std::nullopt;
  return EquipTierBand{p->first, p->second};
}

// On false, `out` may already hold the entries that came before the bad one, so callers must
// discard it. An empty array succeeds and leaves `out` as it was.
bool ReadConsumes(const json* v, std::vector<ServerConsume>& out) {
  if (!v || !v->is_array()) return false;
  for (const json& e : *v) {
    auto c = ReadConsume(e);
    if (!c) return false;
    out.push_back(*c);
  }
  return true;
}

bool ReadOneConsume(const json* v, ServerConsume& out) {
  if (!v) return false;
  auto c = ReadConsume(*v);
  if (c) out = *c;
  return c.has_value();
}

std::optional<EquipSmithLib> ReadLib(const json& v) {
  const json* id = FindMember(v, "smithId");
  const json* count = FindMember(v, "smithCount");
  if (!id || !count) return std::nullopt;
  auto smith = ReadInt(*id);
  auto band = ReadIntPair(*count);
  if (!smith || !band) return std::nullopt;
  return EquipSmithLib{*smith, band->first, band->second};
}

// A row is taken whole or not at all: a page priced from half a row would charge wrongly.
std::optional<EquipNonsuchAttrSmithRow> ReadNonsuch(const json& v) {
  EquipNonsuchAttrSmithRow row;
  auto band = ReadBand(FindMember(v, "equipTier"));
  if (!band) return std::nullopt;
  row.equipTier = *band;
  if (!ReadConsumes(FindMember(v, "smithConsumes"), row.smithConsumes) ||
      !ReadOneConsume(FindMember(v, "smithReplaceConsume"), row.smithReplaceConsume) ||
      !ReadConsumes(FindMember(v, "lockConsumes"), row.lockConsumes) ||
      !ReadConsumes(FindMember(v, "punchConsumes"), row.punchConsumes) ||
      !ReadOneConsume(FindMember(v, "fullPunchConsume"), row.fullPunchConsume))
    return std::nullopt;
  const json* libs = FindMember(v, "smithLib");
  if (!libs || !libs->is_array()) return std::nullopt;
  for (const json& e : *libs) {
    auto lib = ReadLib(e);
    if (!lib) return std::nullopt;
    row.smithLib.push_back(*lib);
  }
  const json* trans = FindMember(v, "transConsumes");
  if (!trans || !trans->is_array()) return std::nullopt;
  // Each element is itself a list of costs, and one bad cost in an inner list rejects the entire
  // row.
  for (const json& e : *trans) {
    std::vector<ServerConsume> one;
    if (!ReadConsumes(&e, one)) return std::nullopt;
    row.transConsumes.push_back(std::move(one));
  }
  return row;
}

std::optional<EquipSpecialAttrSmithRow> ReadSpecial(const json& v) {
  EquipSpecialAttrSmithRow row;
  auto band = ReadBand(FindMember(v, "equipTier"));
  const json* texts = FindMember(v, "equipPosAttrText");
  if (!band || !texts || !texts->is_array()) return std::nullopt;
  row.equipTier = *band;
  for (const json& t : *texts) {
    if (!t.is_string()) return std::nullopt;
    row.equipPosAttrText.push_back(t.get<std::string>());
  }
  // The explanation is optional: without it the string stays empty, but a value that is not a
  // string rejects the row.
  if (const json* explain = FindMember(v, "explainText")) {
    if (!explain->is_string()) return std::nullopt;
    row.explainText = explain->get<std::string>();
  }
  return row;
}

template <class T, class Read>
std::vector<T> ReadTable(std::string_view name, Read read) {
  TablePtr t = GetServerTable(name);
  if (!t) {
    // The key includes the table name so that one missing table does not use up the message of
    // another.
    if (engine::logging::FirstTime(std::string("smith table missing ") + std::string(name)))
      ErrorLog("[ServerTables] ", name, " is not loaded");
    return {};
  }
  return ReadRows<T>(*t, name, read);
}

}  // namespace

// The pointer refers into `nonsuch`, so it is valid only while this object lives and the vector is
// unchanged.
const EquipNonsuchAttrSmithRow* EquipSmithCfg::NonsuchRowFor(int tier) const {
  for (const EquipNonsuchAttrSmithRow& row : nonsuch)
    if (row.equipTier.Holds(tier)) return &row;
  Log("[EquipSmithCfg] no re-roll row for tier ", tier);
  return nullptr;
}

std::optional<SmithLibChoice> EquipSmithCfg::SmithLibFor(int tier, int reroll_count) const {
  const EquipNonsuchAttrSmithRow* row = NonsuchRowFor(tier);
  if (!row) return std::nullopt;
  for (std::size_t i = 0; i < row->smithLib.size(); ++i) {
    const EquipSmithLib& lib = row->smithLib[i];
    // Both ends are inclusive. With libraries {0, 9} and {10, 999999}, a count of 9 still takes
    // the first and 10 takes the second.
    if (reroll_count < lib.from || reroll_count > lib.to) continue;
    SmithLibChoice out{lib.smithId, std::nullopt};
    // "Next" means next in stored order, so the distance is right only if the bands are stored
    // ascending and without gaps.
    if (i + 1 < row->smithLib.size()) {
      // With band {0, 9} and a count of 4 this gives 9 - 4 + 1 = 6, and 4 + 6 = 10 is the first
      // count of the next band. The sum is done in 64 bits because adding 1 could overflow int
      // when `to` is the largest int; the result is then capped to fit.
      const std::int64_t left = std::int64_t(lib.to) - reroll_count + 1;
      out.rerolls_to_next = static_cast<int>(std::min<std::int64_t>(left, std::numeric_limits<int>::max()));
    }
    return out;
  }
  Log("[EquipSmithCfg] tier ", tier, ": no library for ", reroll_count, " re-rolls");
  return std::nullopt;
}

EquipSmithCfg EquipSmithCfg::Read() { return Read(kNonsuchName, kSpecialName); }

EquipSmithCfg EquipSmithCfg::Read(std::string_view nonsuch_name, std::string_view special_name) {
  EquipSmithCfg out;
  out.nonsuch = ReadTable<EquipNonsuchAttrSmithRow>(nonsuch_name, ReadNonsuch);
  out.special = ReadTable<EquipSpecialAttrSmithRow>(special_name, ReadSpecial);
  return out;
}

std::optional<SmithLibChoice> SmithLibFor(int tier, int reroll_count) {
  // The choice is returned by value, so it outlives the temporary tables it was taken from.
  return EquipSmithCfg::Read().SmithLibFor(tier, reroll_count);
}
