/*
 * Reads the CrossEscortConfig table from JSON into a CrossEscortTable, which the escort windows
 * use for their reward pages and rank limits. Small helpers take a pointer that may be null, so a
 * missing member becomes 0 or an empty list and the rest of the table still loads.
 */
#include "game/cross_service_escort/cross_service_escort_data.h"

#include "config/server_tables.h"
#include "engine/log.h"
#include "game/common/award_rows.h"
#include "game/common/cached_table.h"
#include "config/table.h"

namespace {

using json = nlohmann::json;

// Gives 0 both for a missing member and for one that ReadInt can't turn into a number, so a caller
// can't tell these from a real 0.
int Int(const json* v) { return v ? ReadInt(*v).value_or(0) : 0; }

std::vector<AwardRecord> Awards(const json* list) {
  return list ? ReadAwardRecords(*list, "CrossEscortConfig awards") : std::vector<AwardRecord>{};
}

std::vector<CrossEscortBand> Bands(const json* list) {
  std::vector<CrossEscortBand> out;
  if (!list || !list->is_array()) return out;
  for (const json& row : *list) {
    CrossEscortBand b;
    const json* cond = FindSetMember(row, "cond");
    const std::optional<std::pair<int, int>> range = cond ? ReadIntPair(*cond) : std::nullopt;
    // A skipped band leaves no hole: if the second of three is bad, the third becomes number 2 in
    // the windows, which count by place in this list.
    if (!range) {
      ErrorLog("[CrossServiceEscortData] a band without its two scores skipped: ", row.dump());
      continue;
    }
    b.low = range->first;
    b.high = range->second;
    b.awards = Awards(FindSetMember(row, "awards"));
    out.push_back(std::move(b));
  }
  return out;
}

}  // namespace

const CrossEscortTable& CrossServiceEscortData::GetCrossEscortCfg() {
  return CachedServerTable<CrossEscortTable>("CrossEscortConfig", "[CrossServiceEscortData]", [](const json& doc) {
    CrossEscortTable table;
    table.sceneId = Int(FindSetMember(doc, "sceneId"));
    // The position is taken as a pair: unless both numbers can be read, cart_x and cart_y stay 0.
    if (const json* cart = FindSetMember(doc, "cart"))
      if (const json* pos = FindSetMember(*cart, "pos"))
        if (const auto xy = ReadIntPair(*pos)) std::tie(table.cart_x, table.cart_y) = *xy;
    if (const json* nation = FindSetMember(doc, "nationRank")) {
      table.nation_rank_limit = Int(FindSetMember(*nation, "rankLimit"));
      table.win_awards = Bands(FindSetMember(*nation, "winAwards"));
      table.lost_awards = Bands(FindSetMember(*nation, "lostAwards"));
    }
    if (const json* actor = FindSetMember(doc, "actorRank")) {
      table.actor_rank_limit = Int(FindSetMember(*actor, "rankLimit"));
      // The place in this list is the rank, so a row without awards still adds an empty list and
      // the later ranks keep their numbers.
      if (const json* first = FindSetMember(*actor, "firstAwards"); first && first->is_array())
        for (const json& row : *first) table.first_awards.push_back(Awards(FindSetMember(row, "awards")));
    }
    return table;
  });
}
