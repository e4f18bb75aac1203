/*
 * Turns the JSON table into typed entries and looks them up by id. GetGuideById parses the table
 * on first use and again when NamedTables returns a different document; other calls only search
 * the map.
 */
#include "game/guide/movie_guide_data.h"

#include <limits>
#include <optional>
#include <utility>

#include "config/named_tables.h"
#include "engine/log.h"

namespace {
using nlohmann::json;

// A field without a usable value becomes empty text or 0; only a step that is not an object is
// refused.
std::optional<MovieGuideStep> ReadStep(const json& v) {
  if (!v.is_object()) return std::nullopt;
  MovieGuideStep s;
  s.say = FieldText(v, "say").value_or("");
  s.faceId = FieldInt<int>(v, "faceId").value_or(0);
  s.whoSay = FieldText(v, "whoSay").value_or("");
  s.facePos = FieldInt<int>(v, "facePos").value_or(0);
  return s;
}
}  // namespace

const MovieGuideEntry* MovieGuideData::GetGuideById(int id) {
  TablePtr doc = NamedTables::Get(kTableName);
  // Clearing the map frees its entries, so a pointer returned earlier is valid only until the
  // table is replaced.
  if (doc != doc_) {
    // Read again only when the table is replaced, so a bad row is logged once.
    entries_.clear();
    if (doc && doc->is_object()) {
      for (const auto& [key, row] : doc->items()) {
        const std::optional<std::int64_t> guide = IntKey(key);
        const json* steps = row.is_object() && row.contains("steps") ? &row["steps"] : nullptr;
        // The range is checked before the cast: a key such as 3000000000 does not fit an int and
        // could land on another guide's id.
        if (!guide || *guide < std::numeric_limits<int>::min() || *guide > std::numeric_limits<int>::max() || !steps ||
            !steps->is_array()) {
          Log("MovieGuideData: skipped row \"", key, "\"");
          continue;
        }
        MovieGuideEntry e;
        e.id = static_cast<int>(*guide);
        for (const json& s : *steps) {
          // A bad step is dropped but its row stays, so later steps move up. A row left with no
          // steps is kept, and StartGuide refuses it.
          if (std::optional<MovieGuideStep> step = ReadStep(s)) e.steps.push_back(std::move(*step));
          else Log("MovieGuideData: skipped a step of guide ", e.id);
        }
        entries_[e.id] = std::move(e);
      }
    }
    doc_ = std::move(doc);
  }
  auto it = entries_.find(id);
  return it == entries_.end() ? nullptr : &it->second;
}
