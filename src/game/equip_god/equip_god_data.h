#pragma once
// God equipment (suit family 6): the worn count, the suit level with its attributes, and the
// day gate of the suit information.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/common_data_manager.h"
#include "game/common/common_struct.h"
#include "game/equip/equip_data.h"
#include "game/role/role_data.h"
#include "runtime/event_system.h"
#include "runtime/singleton_slot.h"

// Suit family 6 of the slot table is god equipment.
inline constexpr int kGodEquipSuitFamily = 6;

struct GodSuitInfo {
  int cur_lv = 1;
  int nxt_lv = 2;
  int cur_num = 0;
  int nxt_num = 0;
  friend bool operator==(const GodSuitInfo&, const GodSuitInfo&) = default;
};

class EquipGodData : public Singleton<EquipGodData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[EquipGodData] Attemp to create a singleton twice !";
  static constexpr std::string_view kSuitTable = "attr/DragonSuitAttrsConfig";

  EquipGodData();
  ~EquipGodData();
  EquipGodData(const EquipGodData&) = delete;
  EquipGodData& operator=(const EquipGodData&) = delete;

  // The slots of the family (the pieces a full suit needs); the inspection reads it too.
  static int GetSuitNeedNum() {
    const std::vector<int>* slots = EquipData::GetTaoZhuanPosByType(kGodEquipSuitFamily);
    return slots ? static_cast<int>(slots->size()) : 0;
  }
  static const std::vector<int>& Slots();
  static bool IsGodSlot(int slot);

  void SetWearEqpNum(const EquipChange& change);
  int GetWearNum() const { return wear_num; }
  GodSuitInfo GetSuitInfo() const;
  // The day gate of the current suit level; a level without a gate row is open.
  bool IsCurSuitLvOpen() const;
  static bool IsSuitLvOpen(int suit_lv);
  // The suit attributes for that many pieces at that level; nothing beyond the top level.
  static std::optional<std::vector<CfgAttr>> GetSuitAttrCfg(int pieces, int suit_lv);
  // Whether a full suit has no attributes at the level (it lies beyond the top level).
  static bool IsSuitLvFull(int suit_lv);
  // A full suit's attributes at the level that apply to the role's profession; empty beyond
  // the top level.
  static std::vector<CfgAttr> GetLvPropertyAttrs(int suit_lv);
  static std::vector<RoleData::AttrStr> GetLvPropertyAttrStrList(int suit_lv);
  // Rich text of the attributes that apply to the role's profession.
  static std::string GetEquipAttrRichStr(const std::vector<CfgAttr>& attrs, const AttrColours& colours);

  int wear_num = 0;
  int suit_need_num = 0;

 private:
  ScopedBinding equip_binding_;
};
