/*
 * Turns the named table Config_scenelist into typed rows keyed by scene id and answers lookups
 * from them. Both lookups go through Rows(), which compares the table's current pointer with the
 * one it last built from and calls Build again only when they differ. Rows that do not fit are
 * logged and left out, so one bad row does not cost the others.
 */
#include "config/scene_list.h"

#include <limits>
#include <map>

#include "config/named_tables.h"
#include "engine/log.h"

namespace {

struct Index {
  TablePtr doc;  // kept so the address cannot be reused by a later document
  std::map<int, SceneListRow> rows;
};

std::optional<int> AsInt(std::optional<std::int64_t> v) {
  if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(*v);
}

std::map<int, SceneListRow> Build(const nlohmann::json& doc) {
  std::map<int, SceneListRow> rows;
  if (!doc.is_object()) {
    ErrorLog("[SceneList] Config_scenelist is not a map of scene rows");
    return rows;
  }
  for (const auto& [key, row] : doc.items()) {
    auto id = AsInt(IntKey(key));
    if (!id || !row.is_object()) {
      ErrorLog("[SceneList] row \"", key, "\" skipped: not a scene id with a row");
      continue;
    }
    SceneListRow r;
    r.id = *id;
    r.name = FieldText(row, "name").value_or("");
    r.res_id = FieldInt<int>(row, "res_id");
    r.res_x = FieldInt<int>(row, "res_x").value_or(0);
    r.res_y = FieldInt<int>(row, "res_y").value_or(0);
    r.sceneType = FieldInt<int>(row, "sceneType").value_or(0);
    // emplace keeps the first of two keys with one id: "07" and "7" both read as 7, and "07" comes
    // first in the object's text order.
    rows.emplace(*id, std::move(r));
  }
  return rows;
}

// Rebuilt only when the named table is replaced.
const std::map<int, SceneListRow>& Rows() {
  static Index index;
  TablePtr doc = NamedTables::Get("Config_scenelist");
  // A missing table also counts as a change: the old rows are emptied once, and later calls find
  // both pointers null.
  if (doc != index.doc) {
    index.rows = doc ? Build(*doc) : std::map<int, SceneListRow>{};
    index.doc = std::move(doc);
  }
  return index.rows;
}

}  // namespace

std::optional<SceneListRow> FindSceneListRow(int id) {
  const auto& rows = Rows();
  auto it = rows.find(id);
  if (it == rows.end()) return std::nullopt;
  return it->second;
}

bool IsListedScene(int id) { return Rows().count(id) != 0; }
