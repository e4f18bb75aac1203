/*
 * Turns raw JSON rows of the function-open table into typed entries and builds the lookup key for
 * one entry. The list reader finds the array and hands its rows to the entry reader, which runs
 * the field helpers in turn and gives up at the first refusal. A helper refuses a value of the
 * wrong kind or a missing required field; a missing optional one counts as success and leaves the
 * struct's default in place.
 */
#include "game/guide/fun_open_key.h"

#include "config/server_tables.h"
#include "engine/log.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "config/table.h"

using nlohmann::json;

namespace {
bool Text(const json& row, const char* name, std::string& out, bool required) {
  const json* f = FindMember(row, name);
  if (!f) return !required;
  if (!f->is_string()) return false;
  out = f->get<std::string>();
  return true;
}

bool Int(const json& row, const char* name, int& out, bool required) {
  const json* f = FindMember(row, name);
  if (!f) return !required;
  auto n = ReadInt(*f);
  if (!n) return false;
  out = *n;
  return true;
}

// A day field: a whole number, or the empty text for none.
bool Day(const json& row, const char* name, int& out) {
  const json* f = FindMember(row, name);
  if (!f) return true;
  // Empty text is caught before ReadInt, so it means no condition instead of costing the whole
  // entry.
  if (f->is_string() && f->get_ref<const std::string&>().empty()) {
    out = 0;
    return true;
  }
  auto n = ReadInt(*f);
  if (!n) return false;
  out = *n;
  return true;
}
// Circle, then level; a value the row leaves out reads 0, so a short or absent list opens early
// rather than never. More than two values, or one that is not a whole number, is malformed.
bool TriggerParam(const json& row, std::pair<int, int>& out) {
  out = {0, 0};
  const json* f = FindMember(row, "trigger_param");
  if (!f) return true;
  if (!f->is_array() || f->size() > 2) return false;
  // The slots follow list order: [2, 80] gives {2, 80} and [2] gives {2, 0}. The size check above
  // keeps the index within the two slots.
  int* slots[] = {&out.first, &out.second};
  for (std::size_t i = 0; i < f->size(); ++i) {
    auto n = ReadInt((*f)[i]);
    if (!n) return false;
    *slots[i] = *n;
  }
  return true;
}
}  // namespace

std::optional<FunOpenCfg> ReadFunOpenCfg(const json& v) {
  if (!v.is_object()) return std::nullopt;
  FunOpenCfg e;
  if (!Text(v, "view_name", e.view_name, true) || !Text(v, "index", e.index, false) || !Text(v, "name", e.name, true) ||
      !Int(v, "trigger_type", e.trigger_type, true) || !Int(v, "ui_type", e.ui_type, true) ||
      !Int(v, "tab_param", e.tab_param, false) || !Int(v, "other_param", e.other_param, false) ||
      !Day(v, "open_day", e.open_day) || !Day(v, "openDay2", e.openDay2))
    return std::nullopt;
  if (!TriggerParam(v, e.trigger_param)) return std::nullopt;
  if (const json* spids = FindMember(v, "spid_not_show")) {
    if (!spids->is_array()) return std::nullopt;
    for (const json& s : *spids) {
      // One element that is not text rejects the whole entry, not just that element.
      if (!s.is_string()) return std::nullopt;
      e.spid_not_show.push_back(s.get<std::string>());
    }
  }
  return e;
}

std::vector<FunOpenCfg> ReadFunOpenList(const json& record) {
  const json* list = record.is_object() ? FindMember(record, "funopen_list") : nullptr;
  if (!list) {
    ErrorLog("[FunOpen] ", kFunOpenAutoName, " holds no funopen_list");
    return {};
  }
  return ReadRows<FunOpenCfg>(*list, "funopen_list", ReadFunOpenCfg);
}

std::optional<FunOpenKeyPair> FunOpenKey(std::string_view view_name, std::string_view index) {
  if (!ViewName::IsKnown(view_name)) {
    Log("[FunOpen] no window named \"", view_name, "\"");
    return std::nullopt;
  }
  // A failed Find is no error here: an empty optional never equals a number, so a whole-window key
  // stays apart from the tab keys of the same window.
  return FunOpenKeyPair(std::string(view_name), TabIndex::Find(index));
}
