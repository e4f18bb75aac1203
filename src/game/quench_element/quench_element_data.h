#pragma once
// The quench tables as the quench window reads them: which bag item raises an item type to
// which level, the top level per item type, and the attributes a level gives.
#include <map>
#include <optional>
#include <vector>

#include "config/server_tables.h"
#include "game/common/common_struct.h"
#include "runtime/singleton_slot.h"

class QuenchElementData : public Singleton<QuenchElementData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[QuenchElementData]:Attempt to create singleton twice!";
  static constexpr std::string_view kTable = "EquipQuenchCfg";
  static constexpr std::string_view kAttrTable = "attr/EquipQuenchAttrsConfig";

  // Builds item type -> (quench item id -> level) from `Consumes`.
  void Incfg();
  const std::map<int, std::map<int, int>>& GetNeedUpLvItem() const { return allNeedUpLvItem; }

  static int GetNeedEquipTier();
  // The item type's number of levels; 0 for a type without a list.
  static int GetTopLevel(int item_type);
  // The attributes of (item type, level); nothing without a row.
  static std::optional<std::vector<AttrRecord>> GetLevelAttrs(int item_type, int level);
  // The protect cost of a super-soul item type: the first consume of the first level of entry
  // (type - 91) of `SuperSoulConsumes`; nothing outside entries 1-8 or without a row.
  static std::optional<ServerConsume> GetSuperSoulCost(int item_type);

  std::map<int, std::map<int, int>> allNeedUpLvItem;
};
