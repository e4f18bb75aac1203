/*
 * Turns the client's JSON icon table into shared, read-only rows. ReadFunIconTable fetches the
 * document and passes its lists to ReadRows, which checks each row through Fault; a bad row is
 * logged and dropped while its neighbours survive. The parsed table is cached against the document
 * it came from, so repeated calls cost a pointer comparison until another document is delivered.
 */
#include "game/mainui/fun_icon_cfg.h"

#include <algorithm>

#include "config/config_manager.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/remind_name.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"

namespace {

// A text key: absent is "", another type fails.
bool Text(const nlohmann::json& row, std::string_view key, std::string& out) {
  auto it = row.find(key);
  // Success with the output untouched: the caller's default stands for an absent or null key.
  if (it == row.end() || it->is_null()) return true;
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

// Same contract as Text; a number such as 1 is refused rather than read as true.
bool Flag(const nlohmann::json& row, std::string_view key, bool& out) {
  auto it = row.find(key);
  if (it == row.end() || it->is_null()) return true;
  if (!it->is_boolean()) return false;
  out = it->get<bool>();
  return true;
}

bool Int(const nlohmann::json& row, std::string_view key, std::optional<int>& out) {
  auto it = row.find(key);
  if (it == row.end() || it->is_null()) return true;
  // Here the key is present, so an empty result can only mean the value did not convert, and the
  // row fails.
  out = FieldInt<int>(row, key);
  return out.has_value();
}

bool IsDigits(std::string_view s) {
  // The empty test is needed because all_of is true for an empty range.
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Why the row is refused, or empty when it is well formed.
std::string Fault(const nlohmann::json& row, bool group_row, FunIconCfg& c) {
  // Fields are written into c as they are checked, so after a refusal c is half filled and must be
  // thrown away.
  if (!row.is_object()) return "not an object";
  std::string tab;
  if (!Text(row, "area", c.area) || !Text(row, "res", c.res) || !Text(row, "view_name", c.view_name) ||
      !Text(row, "node_name", c.node_name) || !Text(row, "group_name", c.group_name) ||
      !Text(row, "remind_group", c.remind_group) || !Text(row, "view_index", tab))
    return "a text field of another type";
  if (!Flag(row, "remind", c.remind) || !Flag(row, "is_always_show", c.is_always_show) ||
      !Flag(row, "click_no_eff", c.click_no_eff) || !Flag(row, "is_pos_spec", c.is_pos_spec) ||
      !Flag(row, "is_circle", c.is_circle) || !Flag(row, "is_new_show", c.is_new_show) ||
      !Flag(row, "is_point_first", c.is_point_first))
    return "a flag of another type";
  if (!Int(row, "act_id", c.act_id) || !Int(row, "teleid", c.teleid)) return "an id that is not a whole number";
  // This makes res mandatory: an absent key leaves it empty, which is not a digit string.
  if (!IsDigits(c.res)) return "res is not a picture id";
  const bool area_known = std::find(kFunIconAreas.begin(), kFunIconAreas.end(), c.area) != kFunIconAreas.end();
  // A row of a group panel may leave its area empty, but if it names one, that must be a known
  // area too.
  if (!area_known && !(group_row && c.area.empty())) return "unknown area \"" + c.area + "\"";
  if (!c.view_name.empty() && !ViewName::IsKnown(c.view_name)) return "unknown window \"" + c.view_name + "\"";
  if (!tab.empty()) {
    // The table stores the tab by name; it is resolved here so that users of the row get the
    // number.
    c.view_index = TabIndex::Find(tab);
    if (!c.view_index) return "unknown tab \"" + tab + "\"";
  }
  if (!c.node_name.empty() && !CommonButtonType::IsKnown(c.node_name))
    return "unknown tutorial key \"" + c.node_name + "\"";
  if (!c.group_name.empty() && c.group_name != "group_btn_1" && c.group_name != "group_btn_2")
    return "unknown group \"" + c.group_name + "\"";
  if (!c.remind_group.empty() && !RemindGroupName::IsKnown(c.remind_group))
    return "unknown reminder group \"" + c.remind_group + "\"";
  return {};
}

// A missing list is silently empty, a value of another type is logged and also gives an empty
// result.
std::vector<FunIconCfgPtr> ReadRows(const nlohmann::json* list, bool group_row, std::string_view where) {
  std::vector<FunIconCfgPtr> out;
  if (!list) return out;
  if (!list->is_array()) {
    Log("FunIconCfg: ", where, " is not a list");
    return out;
  }
  for (std::size_t i = 0; i < list->size(); ++i) {
    auto cfg = ReadFunIconCfg((*list)[i], group_row);
    if (!cfg) {
      // ReadFunIconCfg gives no reason for a refusal, so the check is run again on a scratch
      // record to get the text. Rows are logged from 1: index 0 reads "row 1".
      FunIconCfg scratch;
      Log("FunIconCfg: ", where, " row ", i + 1, " skipped (", Fault((*list)[i], group_row, scratch), ")");
      continue;
    }
    out.push_back(std::make_shared<const FunIconCfg>(std::move(*cfg)));
  }
  return out;
}

// The pointer leads into the document and is valid only as long as that document is held.
const nlohmann::json* Member(const nlohmann::json& doc, std::string_view key) {
  auto it = doc.find(key);
  return it == doc.end() ? nullptr : &*it;
}

}  // namespace

std::optional<FunIconCfg> ReadFunIconCfg(const nlohmann::json& row, bool group_row) {
  FunIconCfg c;
  if (!Fault(row, group_row, c).empty()) return std::nullopt;
  return c;
}

// Never returns null: with no manager or no document the result is an empty table.
std::shared_ptr<const FunIconTable> ReadFunIconTable() {
  struct Parsed {
    TablePtr doc;  // held, so a new document never reuses the address of the parsed one
    std::shared_ptr<const FunIconTable> table = std::make_shared<const FunIconTable>();
  };
  static Parsed parsed;
  TablePtr doc = ConfigManager::Instance ? ConfigManager::Instance->GetClientConfig(kFunIconCfgPath) : nullptr;
  // On a first call without a document both sides are null, and the empty table made with Parsed
  // is returned.
  if (doc == parsed.doc) return parsed.table;
  // Remembered before the content is checked, so a malformed document is logged once and not on
  // every call.
  parsed.doc = doc;
  // A fresh table is built instead of changing the cached one, so callers still holding the old
  // pointer keep consistent rows.
  auto table = std::make_shared<FunIconTable>();
  if (doc && !doc->is_object()) {
    ErrorLog("FunIconCfg: the table is not {rows, group_rows}; the icon bar stays empty");
  } else if (doc) {
    table->rows = ReadRows(Member(*doc, "rows"), false, "rows");
    const nlohmann::json* groups = Member(*doc, "group_rows");
    if (groups && groups->is_array()) {
      // Bounded by both sizes: surplus lists in the document are ignored, and panels without a
      // list stay empty.
      for (std::size_t g = 0; g < table->group_rows.size() && g < groups->size(); ++g)
        table->group_rows[g] = ReadRows(&(*groups)[g], true, "group panel " + std::to_string(g + 1));
    } else if (groups) {
      Log("FunIconCfg: group_rows is not a list");
    }
  }
  parsed.table = std::move(table);
  return parsed.table;
}
