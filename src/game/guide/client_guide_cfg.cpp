/*
 * Turns the tutorial table's JSON rows into typed records and keeps them until the table is
 * replaced. Validation works from the inside out: a bad field refuses its condition or step, that
 * refuses the whole list, and the list refuses the record. Both public readers go through Records,
 * which compares document pointers to decide whether to parse again.
 */
#include "game/guide/client_guide_cfg.h"

#include "config/named_tables.h"
#include "config/server_tables.h"
#include "engine/log.h"
#include "config/table.h"

using nlohmann::json;

namespace {
// A missing field and one of the wrong type both give nothing, so callers refuse the row in either
// case.
std::optional<int> NeedInt(const json& row, const char* name) {
  const json* f = FindMember(row, name);
  return f ? ReadInt(*f) : std::nullopt;
}

// Optional fields: true when absent or of the type (then stored), false when of another type.
bool OptInt(const json& row, const char* name, std::optional<int>& out) {
  const json* f = FindMember(row, name);
  if (!f) return true;
  // A wrong type also clears the output; callers discard the whole record or condition on false,
  // so that state is never used.
  out = ReadInt(*f);
  return out.has_value();
}

bool OptText(const json& row, const char* name, std::string& out) {
  const json* f = FindMember(row, name);
  if (!f) return true;
  if (!f->is_string()) return false;
  out = f->get<std::string>();
  return true;
}

bool OptSeconds(const json& row, const char* name, std::optional<double>& out) {
  const json* f = FindMember(row, name);
  if (!f) return true;
  out = ReadReal(*f);
  // 0 seconds is accepted and -0.5 is refused.
  return out && *out >= 0;
}

bool OptFlag(const json& row, const char* name, bool& out) {
  const json* f = FindMember(row, name);
  if (!f) return true;
  // Only true and false pass; a number such as 1 is refused.
  if (!f->is_boolean()) return false;
  out = f->get<bool>();
  return true;
}

std::optional<ClientGuideCondition> ReadCondition(const json& v) {
  if (!v.is_object()) return std::nullopt;
  ClientGuideCondition c;
  const std::optional<int> kind = NeedInt(v, "type");
  if (!kind || !OptInt(v, "op", c.op) || !OptInt(v, "id", c.id)) return std::nullopt;
  c.type = *kind;
  // The stored alternative follows the JSON type: text, then a pair such as 10 and 20, then a
  // whole number. With no value member the variant stays empty; any other shape refuses the
  // condition.
  if (const json* value = FindMember(v, "value")) {
    if (value->is_string()) {
      c.value = value->get<std::string>();
    } else if (auto pair = ReadIntPair(*value)) {
      c.value = *pair;
    } else if (value->is_number_integer()) {
      std::int64_t n = 0;
      // An integer that does not fit 64 signed bits is refused, not cut short.
      if (engine::JsonToNumber(*value, n) != engine::NumberFault::Ok) return std::nullopt;
      c.value = n;
    } else {
      return std::nullopt;
    }
  }
  return c;
}

std::optional<ClientGuideStep> ReadStep(const json& v) {
  if (!v.is_object()) return std::nullopt;
  ClientGuideStep s;
  const std::optional<int> kind = NeedInt(v, "type");
  if (!kind) return std::nullopt;
  s.type = *kind;
  if (!OptText(v, "view_name", s.view_name) || !OptText(v, "node_name", s.node_name) || !OptText(v, "arrow", s.arrow) ||
      !OptFlag(v, "is_modal", s.is_modal) || !OptSeconds(v, "time_gap", s.time_gap) || !OptSeconds(v, "time", s.time))
    return std::nullopt;
  // Copied as it stands, with no check of its shape, so the step does not depend on the document.
  if (const json* data = FindMember(v, "data")) s.data = *data;
  return s;
}

// A list whose every element `read` accepts; nothing when any is refused.
template <class T, class Read>
std::optional<std::vector<T>> AllOf(const json& list, Read read) {
  // An empty list is accepted and gives an empty vector. If the second of three elements is bad,
  // the result is nothing and the third is not read.
  if (!list.is_array()) return std::nullopt;
  std::vector<T> out;
  out.reserve(list.size());
  for (const json& e : list) {
    std::optional<T> one = read(e);
    if (!one) return std::nullopt;
    out.push_back(std::move(*one));
  }
  return out;
}

std::optional<std::string> ReadText(const json& v) {
  if (!v.is_string()) return std::nullopt;
  return v.get<std::string>();
}
}  // namespace

std::optional<ClientGuideRecord> ReadClientGuideRecord(const json& v) {
  if (!v.is_object()) return std::nullopt;
  ClientGuideRecord r;
  const std::optional<int> id_n = NeedInt(v, "id");
  const std::optional<int> level_n = NeedInt(v, "max_level");
  // Both numbers are required, but only the id has a range: 0 and below are refused.
  if (!id_n || *id_n <= 0 || !level_n) return std::nullopt;
  r.id = *id_n;
  r.max_level = *level_n;
  if (!OptInt(v, "max_circle", r.max_circle) || !OptFlag(v, "is_switch_main", r.is_switch_main)) return std::nullopt;

  if (const json* conds = FindMember(v, "check_conditions")) {
    auto list = AllOf<ClientGuideCondition>(*conds, ReadCondition);
    if (!list) return std::nullopt;
    r.check_conditions = std::move(*list);
  }
  const json* steps = FindMember(v, "steps");
  if (!steps) return std::nullopt;
  auto step_list = AllOf<ClientGuideStep>(*steps, ReadStep);
  // Conditions may be absent or empty, but a record needs at least one step.
  if (!step_list || step_list->empty()) return std::nullopt;
  r.steps = std::move(*step_list);

  if (const json* keep = FindMember(v, "ignore_close_module")) {
    if (!keep->is_string()) return std::nullopt;
    r.ignore_close_module = keep->get<std::string>();
  }
  if (const json* keep = FindMember(v, "ignore_close_modules")) {
    // An absent list and an empty one stay distinct: the first leaves the optional unset, the
    // second stores an empty vector.
    r.ignore_close_modules = AllOf<std::string>(*keep, ReadText);
    if (!r.ignore_close_modules) return std::nullopt;
  }
  if (const json* auto_data = FindMember(v, "auto_data")) {
    // Once auto_data is present it must be an object with a do_cnt of 0 or more; otherwise the
    // record is refused, not loaded without its timeout.
    const json* cnt = auto_data->is_object() ? FindMember(*auto_data, "do_cnt") : nullptr;
    r.auto_do_cnt = cnt ? ReadInt(*cnt) : std::nullopt;
    if (!r.auto_do_cnt || *r.auto_do_cnt < 0) return std::nullopt;
  }
  return r;
}

namespace {
// Ties the parsed records to the document they came from.
struct Index {
  TablePtr doc;  // kept so the address cannot be reused by a later document
  std::vector<ClientGuideRecord> records;
};

// Read again only when the named table is replaced, so a bad record is logged once.
const std::vector<ClientGuideRecord>& Records() {
  // Lives for the whole run, so returned references outlast the call; a replaced table reassigns
  // the vector and ends references to its elements.
  static Index index;
  TablePtr doc = NamedTables::Get(kClientGuideCfgName);
  // With no table at first both pointers are null and the empty list is returned. If a table later
  // goes away, the records are emptied.
  if (doc != index.doc) {
    index.records = doc ? ReadRows<ClientGuideRecord>(*doc, kClientGuideCfgName, ReadClientGuideRecord)
                        : std::vector<ClientGuideRecord>{};
    // Moved only after the rows are read, since the parsing above still uses doc.
    index.doc = std::move(doc);
  }
  return index.records;
}
}  // namespace

const std::vector<ClientGuideRecord>& ReadClientGuideCfg() { return Records(); }

// Returns a copy, so the caller may keep it after the table is replaced. With duplicate ids the
// earlier record wins.
std::optional<ClientGuideRecord> GetNeedClientGuideCfgById(int id) {
  for (const ClientGuideRecord& r : Records())
    if (r.id == id) return r;
  Log("[ClientGuideCfg] no tutorial record ", id);
  return std::nullopt;
}
