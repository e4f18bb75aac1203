#pragma once
// The tutorial records: the named table `ClientGuideCfg` of "client/guide/client_guide_cfg",
// read at start-up, as typed records. The list order is the priority among records.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

inline constexpr std::string_view kClientGuideCfgName = "ClientGuideCfg";

struct ClientGuideCondition {
  int type = 0;           // a ClientGuideConditionType number
  std::optional<int> op;  // a ClientOpType number, for the kinds that compare
  // The operand: a number, a window name (ModuleVisible) or {minimum, maximum} (RoleLevel).
  std::variant<std::monostate, std::int64_t, std::string, std::pair<int, int>> value;
  std::optional<int> id;  // task, scene, tutorial, achievement or item id, by kind
};

struct ClientGuideStep {
  int type = 0;  // a ClientGuideStepType number
  std::string view_name;
  std::string node_name;  // a CommonButtonType value, or a node or tab name of the window
  nlohmann::json data;    // index or data item inside a list, grid or list of cells; null when absent
  std::string arrow;
  bool is_modal = false;
  std::optional<double> time_gap;  // absent: the runner's default gap
  std::optional<double> time;      // DelayDoNxt only
};

struct ClientGuideRecord {
  int id = 0;
  int max_level = 0;
  std::optional<int> max_circle;
  std::vector<ClientGuideCondition> check_conditions;
  std::vector<ClientGuideStep> steps;
  std::optional<std::string> ignore_close_module;
  std::optional<std::vector<std::string>> ignore_close_modules;
  bool is_switch_main = false;
  // `do_cnt` of `auto_data`: the record has a timeout action slot. The action itself is attached
  // at run time by the feature that owns it, never stored in the table.
  std::optional<int> auto_do_cnt;
};

// One record; nothing when a field has the wrong type, `id` is not positive, or a condition or
// step is malformed (a record missing one of its conditions would start too early).
std::optional<ClientGuideRecord> ReadClientGuideRecord(const nlohmann::json& v);

// Every well-formed record of the named table in list order; a malformed one is skipped with one
// log line, and a missing table reads as no records. Valid until the table is defined again.
const std::vector<ClientGuideRecord>& ReadClientGuideCfg();

// The first record in list order with that id; nothing (one log line) when none has it.
std::optional<ClientGuideRecord> GetNeedClientGuideCfgById(int id);
