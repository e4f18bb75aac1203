#pragma once
// The function-open table "auto_new/funopen_auto": one entry per gated window or tab, read as
// typed rows, and the key by which the unlock check indexes the entries.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

inline constexpr std::string_view kFunOpenAutoName = "funopen_auto";

// How an entry opens; only UpLevel (circle and level) is acted on, AddTask shares its number.
namespace FunOpenTriggerType {
inline constexpr int AddTask = 1;
inline constexpr int CompleteTask = 2;
inline constexpr int FinishTask = 3;
inline constexpr int UpLevel = 1;
}  // namespace FunOpenTriggerType

// What an entry opens: a window reached by a HUD entry icon, or a tab of a window.
namespace FunOpenUiType {
inline constexpr int Modular = 1;
inline constexpr int Tab = 2;
}  // namespace FunOpenUiType

// How an opening tab is made available.
namespace FunOpenTabType {
inline constexpr int Vis = 1;
inline constexpr int Enable = 2;
}  // namespace FunOpenTabType

struct FunOpenCfg {
  std::string view_name;
  std::string index;  // a TabIndex name, or "" for the whole window
  std::string name;
  int trigger_type = 0;
  std::pair<int, int> trigger_param;  // {circle, level}
  int open_day = 0;                   // "" in the file reads 0: no day condition
  int openDay2 = 0;                   // the same: the navigation button always shows
  int ui_type = 0;
  int tab_param = 0;
  int other_param = 0;
  std::vector<std::string> spid_not_show;
};

// One entry; nothing when a field has the wrong type or a required one is missing.
std::optional<FunOpenCfg> ReadFunOpenCfg(const nlohmann::json& v);

// The entries of the record the file yields, in list order; a malformed entry is skipped with one
// log line, a record without the list reads as none (logged).
std::vector<FunOpenCfg> ReadFunOpenList(const nlohmann::json& record);

// (window name, tab number): the tab number only when `index` names a TabIndex member, so an
// entry whose index names no tab keys (and gates) the whole window. A pair rather than the name
// and the digits run together, which would confuse window "Role1" tab 2 with "Role" tab 12.
using FunOpenKeyPair = std::pair<std::string, std::optional<int>>;

// Nothing (one log line) when `view_name` is no ViewName value.
std::optional<FunOpenKeyPair> FunOpenKey(std::string_view view_name, std::string_view index);
