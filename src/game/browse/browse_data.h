#pragma once
// The inspected role record another player's inspection answer brought, with the suit summary
// and god-pot tops worked out from it, and the separate out-of-line record.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/bag/item_data.h"
#include "game/equip/equip_slot.h"
#include "runtime/singleton_slot.h"

namespace OUT_LINE_SHOW_TYPE {
inline constexpr int RANK_LIST = 0;
inline constexpr int GONG_CHENG = 1;
}  // namespace OUT_LINE_SHOW_TYPE

struct BrowseRoleRecord {
  std::string name;
  std::map<int, std::int64_t> attrs;  // OBJ_ATTR -> value
  std::vector<ItemDataWrapper> equip_list;
  std::map<int, ItemPtr> slot_equip_list;  // slot position -> item
  std::map<int, EquipSlot> equip_slots;    // slot position -> forge levels
  int show_type = 0;
  std::map<int, std::map<int, int>> godpot_data_t;  // forge type -> god-pot position -> level
  // Worn items by slot position, placed by SetRoleInfo.
  std::map<int, ItemPtr> grid_data_list;
};

struct BrowseSuitInfo {
  int cur_lv = 1;
  int nxt_lv = 2;
  int cur_num = 0;
  int nxt_num = 0;
  bool operator==(const BrowseSuitInfo&) const = default;
};

struct GodPotTop {
  int lv = 0;
  int ty = 0;  // forge type
  bool operator==(const GodPotTop&) const = default;
};
using GodPotTops = std::array<GodPotTop, 4>;  // god-pot positions 1-4

class BrowseData : public Singleton<BrowseData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[BrowseData] Attemp to create a singleton twice !";
  // Forge types 17-26 are the ten god-pot layers.
  static constexpr int kGodPotFirstForge = 17;
  static constexpr int kGodPotLastForge = 26;

  // The attack attribute pair (min, max) of each profession.
  static const std::map<int, std::pair<int, int>>& AtkAttrProfMap();

  const BrowseRoleRecord& GetRoleInfo() const { return role_info_; }
  std::optional<std::int64_t> GetAttr(int attr) const;
  ItemPtr GetSlotEquipInfoByPos(int pos) const;
  // The items at the listed positions, keyed from 0 in list order.
  std::map<int, ItemPtr> GetDataList(const std::vector<int>& positions) const;
  const EquipSlot* GetRoleEqSlots(int pos) const;
  int GetJob() const { return JobOf(role_info_); }
  int OutLintGetJob() const { return out_line_ ? JobOf(*out_line_) : 0; }
  // Inspected records carry no strengthening levels.
  int GetOneStrengthLvByEquipIndex(int /*index*/) const { return 0; }

  const BrowseSuitInfo& GetSuitInfo() const { return suit_; }
  int GetSuitStep() const { return suit_.cur_lv; }
  int GetGodEquipNum() const { return god_equip_num_; }
  bool IsCurSuitLvOpen() const;

  const GodPotTops& GetGodPotNowTopData() const { return godpot_top_; }
  const GodPotTops& GetOutlineGodPotNowTopData() const { return outline_godpot_top_; }
  const std::optional<BrowseRoleRecord>& GetOutLinePlayerInfo() const { return out_line_; }
  std::optional<std::int64_t> GetOutLineAttr(int attr) const;

  void SetRoleInfo(BrowseRoleRecord record);
  void SetOutLinePlayerInfo(std::optional<BrowseRoleRecord> record);

 private:
  static int JobOf(const BrowseRoleRecord& r);
  void PlaceItems();
  void CountSuit();

  BrowseRoleRecord role_info_;
  int god_equip_num_ = 0;
  BrowseSuitInfo suit_;
  GodPotTops godpot_top_{};
  std::optional<BrowseRoleRecord> out_line_;
  GodPotTops outline_godpot_top_{};
};
