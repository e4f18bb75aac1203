#include "game/cross_service_escort/cross_service_escort_data.h"

#include "config/server_tables.h"
#include "engine/log.h"
#include "game/common/award_rows.h"
#include "game/common/cached_table.h"

namespace {

using json = nlohmann::json;

const json* Find(const json& obj, const char* key) {
  if (!obj.is_object()) return nullptr;
  auto it = obj.find(key);
  return it == obj.end() || it->is_null() ? nullptr : &*it;
}

int Int(const json* v) { return v ? ReadInt(*v).value_or(0) : 0; }

std::vector<AwardRecord> Awards(const json* list) {
  return list ? ReadAwardRecords(*list, "CrossEscortConfig awards") : std::vector<AwardRecord>{};
}

std::vector<CrossEscortBand> Bands(const json* list) {
  std::vector<CrossEscortBand> out;
  if (!list || !list->is_array()) return out;
  for (const json& row : *list) {
    CrossEscortBand b;
    const json* cond = Find(row, "cond");
    const std::optional<std::pair<int, int>> range = cond ? ReadIntPair(*cond) : std::nullopt;
    if (!range) {
      ErrorLog("[CrossServiceEscortData] a band without its two scores skipped: ", row.dump());
      continue;
    }
    b.low = range->first;
    b.high = range->second;
    b.awards = Awards(Find(row, "awards"));
    out.push_back(std::move(b));
  }
  return out;
}

}  // namespace

const CrossEscortTable& CrossServiceEscortData::GetCrossEscortCfg() {
  return CachedServerTable<CrossEscortTable>("CrossEscortConfig", "[CrossServiceEscortData]", [](const json& doc) {
    CrossEscortTable table;
    table.sceneId = Int(Find(doc, "sceneId"));
    if (const json* cart = Find(doc, "cart"))
      if (const json* pos = Find(*cart, "pos"))
        if (const auto xy = ReadIntPair(*pos)) std::tie(table.cart_x, table.cart_y) = *xy;
    if (const json* nation = Find(doc, "nationRank")) {
      table.nation_rank_limit = Int(Find(*nation, "rankLimit"));
      table.win_awards = Bands(Find(*nation, "winAwards"));
      table.lost_awards = Bands(Find(*nation, "lostAwards"));
    }
    if (const json* actor = Find(doc, "actorRank")) {
      table.actor_rank_limit = Int(Find(*actor, "rankLimit"));
      if (const json* first = Find(*actor, "firstAwards"); first && first->is_array())
        for (const json& row : *first) table.first_awards.push_back(Awards(Find(row, "awards")));
    }
    return table;
  });
}
