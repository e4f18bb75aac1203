#pragma once
// Conversions the features share.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/game_math.h"

#include "engine/ref.h"
#include "game/common/common_struct.h"
#include "game/common/server_time_base.h"
#include "game/common/xui.h"
#include "runtime/saturating.h"

class BaseCell;
namespace engine {
class Node;
}

// One attribute of a table row: `job` limits it to one profession (0: every one), `add` marks
// the share that counts only with a member bonus.
struct CfgAttr {
  int type = 0;
  double value = 0;
  int job = 0;
  bool add = false;
  bool operator==(const CfgAttr&) const = default;
};

// One attribute as a list of a profession shows it; `raised` marks what a next step would add.
struct JobAttrStr {
  std::string type_str, value_str;
  bool raised = false;
};

class CommonDataManager {
 public:
  CommonDataManager() = delete;

  // Epoch seconds of a compact server time; a time near the 64-bit top stays at it.
  static std::int64_t changeShortTimeToLongTime(std::int64_t short_time) {
    return SaturatingAdd(short_time, kServerTimeBase);
  }
  // An amount of money or experience as the windows write it.
  static std::string ConverMoney(std::int64_t n) { return GameMath::FormatNum(n); }

  // The records that apply to the profession (those without a profession and those of it).
  static std::vector<CfgAttr> DelAttrByProf(const std::vector<CfgAttr>& list, int prof);
  // The two lists summed: one record per type in the order types first appear, values of equal
  // types added; `add` stays only where every summed record had it.
  static std::vector<CfgAttr> AddAttr(const std::vector<CfgAttr>& a, const std::vector<CfgAttr>& b);
  static std::vector<AttrRecord> ToAttrRecords(const std::vector<CfgAttr>& list);
  // The display entries of the records that apply to the profession, in list order, each
  // marked raised or not.
  static std::vector<JobAttrStr> setMyJobAttrByAttr(const std::vector<CfgAttr>& list, int prof, bool raised);
  // Names and values of attribute records as the role's table writes them. The role model sets
  // it, so this shared base knows no feature; unset, the lists above are empty.
  using AttrNamer = std::vector<std::pair<std::string, std::string>> (*)(const std::vector<AttrRecord>&);
  static inline AttrNamer attr_namer = nullptr;

  // An item cell at the placeholder's place under the parent (none when the parent is null),
  // showing the item id with the count.
  static engine::RefPtr<BaseCell> CreateSimpleCell(const XuiPlaceholder& ph, engine::Node* parent, int item_id,
                                                   int count, int bind = 0);
};
