#pragma once
// The icon table of the HUD's function-icon bar ("client/mainui_icon_cfg"): one record per entry
// icon, in area order, plus the two rows of each group panel. A record is also the data an icon
// made from it carries.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

inline constexpr std::string_view kFunIconCfgPath = "mainui_icon_cfg";

struct FunIconCfg {
  std::string area;  // one of kFunIconAreas; group rows may leave it empty
  std::string res;   // picture id: "icon_<res>_img" and "icon_<res>_word"
  std::string view_name;
  std::optional<int> view_index;  // a TabIndex number
  std::string node_name;          // a CommonButtonType value; empty when absent
  std::string group_name;         // "group_btn_1", "group_btn_2" or empty
  std::string remind_group;       // a RemindGroupName value; empty when absent
  bool remind = false;
  bool is_always_show = false;
  bool click_no_eff = false;
  bool is_pos_spec = false;
  std::optional<int> act_id;
  std::optional<int> teleid;
  bool is_circle = false;
  bool is_new_show = false;
  bool is_point_first = false;
};
using FunIconCfgPtr = std::shared_ptr<const FunIconCfg>;

inline constexpr std::array<std::string_view, 9> kFunIconAreas{
    "top1",
    "top2",
    "topLeft",
    "botMid",
    "crossServic_jingji",
    "crossServic_jingji2",
    "crossServic_jingji3",
    "crossServic_zonghengdalu",
    "crossServic_zonghengdalu_2",
};

struct FunIconTable {
  std::vector<FunIconCfgPtr> rows;
  std::array<std::vector<FunIconCfgPtr>, 2> group_rows;  // panel 1, panel 2
};

// One row; nothing when a field has the wrong type, `res` is missing, or the area, window, tab,
// tutorial key, group or reminder group is not one the client knows. Group rows may have an
// empty area.
std::optional<FunIconCfg> ReadFunIconCfg(const nlohmann::json& row, bool group_row);

// The parsed table, read once per document; a malformed row is skipped with one log line, and a
// missing or malformed file reads as no rows. The records are shared and never change.
std::shared_ptr<const FunIconTable> ReadFunIconTable();
