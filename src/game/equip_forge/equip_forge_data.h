#pragma once
// The slot forge model: the levels the server keeps per equipment position for the sprite vein
// (type 1), the strengthen ring (2) and the god-plate ring (3), stored on the equipment slots;
// the primordial-spirit talents (28) and the general function counters; and the one reader of
// the forge tables (attribute rows, suit rows, costs, talents, honour and re-roll tables).
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/equip_smith_cfg.h"
#include "config/server_tables.h"
#include "config/table.h"
#include "game/common/common_data_manager.h"
#include "game/equip/equip_slot.h"
#include "game/equip_forge/slot_forge_report.h"
#include "game/role/role_data.h"
#include "runtime/singleton_slot.h"

// A list element counted from 1 or an object's member by its decimal key (levels from 0,
// sparse keys); nothing otherwise.
const nlohmann::json* TableAt(const nlohmann::json& table, std::int64_t key);

class EquipForgeData : public Singleton<EquipForgeData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[EquipForgeData]:Attempt to create singleton twice!";

  static constexpr int kSpriteVein = 1;
  static constexpr int kStrengthen = 2;
  static constexpr int kGodplate = 3;
  static constexpr int kYuanShenTianFu = 28;
  static constexpr int GodplateSuitGap = 50;
  static constexpr int kStrengthenSuitGap = 5;  // levels per strengthen suit level on every slot
  static constexpr int kRemindLevel = 150;
  static constexpr int kSpriteFirstPos = 14;
  static constexpr int kSpriteLastPos = 25;
  static constexpr std::array<int, 2> SpriteVeinUpStarCostItemId = {2352, 2353};

  // Positions per forge type 1-3; 0 for other types.
  static int EquipPosNum(int type);
  // The attribute, suit and cost table names of a forge type (every type has the first and the
  // last, only 2 and 3 a suit table); empty for types without one.
  static std::string PropertyCfgName(int type);
  static std::string SuitPropertyCfgName(int type);
  static std::string SlotUpLvConsumeName(int type);
  // The forge type a red-dot name stands for; nothing for other names.
  static std::optional<int> RemindNameToType(std::string_view name);

  EquipForgeData();

  void UpdateEquipForgeData(const SlotForgeReport& report);
  // Talent entries merged by their key (the talent line); later messages replace only those.
  void SetYuanshenEqData(const std::vector<SlotForgeEntry>& data_list);
  void UpdateGeneralFunctionLeftTimes(int type, int value) { generalFunctionLeftTimes[type] = value; }

  const EquipForgeEntry* GetEquipForgeDataByType(int pos, int type) const;
  int GetForgeStrengthenCurPos() const { return cur_strengthen_maxlv_pos; }
  int GetForgeGodplateCurPos() const { return cur_godplate_maxlv_pos; }
  int GetStrengthenSuitLv() const { return strengthen_cur_suit_lv; }
  int GetStrengthenNxtSuitLvCnt() const { return strengthen_nxt_suitlv_cnt; }
  int GetGodplateSuitLv() const { return godplate_suit_lv; }
  int GetForgeGodplateTotalLv() const { return godplate_total_lv; }
  int GetSpriteMaxStep() const { return sprite_max_step; }
  int GetSpriteMinStep() const { return sprite_min_step; }

  struct StepStar {
    int step = 1;
    int star = 0;
    bool operator==(const StepStar&) const = default;
  };
  // Ten stars a step; level 0 is step 1 star 0.
  static StepStar GetGodplateStepStar(int lv);

  // Attribute rows of "attr/<PropertyCfgName>" [1][idx][lv].
  static std::optional<std::vector<CfgAttr>> GetLvPropertyCfg(int type, int idx, int lv);
  // The same for the role's profession; empty without a row.
  static std::vector<CfgAttr> GetLvPropertyAttrs(int type, int idx, int lv);
  static std::vector<RoleData::AttrStr> GetLvPropertyAttrStrList(int type, int idx, int lv);
  static bool IsLvFull(int type, int idx, int lv) { return !GetLvPropertyCfg(type, idx, lv); }
  static std::optional<std::vector<CfgAttr>> GetSuitPropertyCfg(int type, int suit_lv);
  static std::vector<CfgAttr> GetSuitPropertyAttrs(int type, int suit_lv);
  static std::vector<RoleData::AttrStr> GetSuitPropertyAttrStrList(int type, int suit_lv);
  static bool IsSuitLvFull(int type, int suit_lv) { return !GetSuitPropertyCfg(type, suit_lv); }
  // What reaching lv costs; nothing past the last level.
  static std::optional<std::vector<ServerConsume>> GetConsumesCfg(int type, int idx, int lv);

  // 0 or 1 for EqSpriteVein, EqStrengthen, EqGodPlate and YuanShenTianFu; 0 for other names.
  int GetRemindByRemindName(std::string_view name) const;
  bool IsSpriteVeinOneRemind(int pos) const;

  // ---- primordial-spirit talents ----
  const SlotForgeEntry* GetYuanShenEqData(int line) const;
  std::optional<int> GetYuanShenCfgTianfuMaxNumByIndex(int line) const;
  TablePtr GetYuanShenCfgByIndexLv(int line, int lv) const;
  std::optional<int> GetYuanShenTianfuResetCost(int n) const;
  struct TalentSkill {
    int needLevel = 0;
    int tab_index = 0;
    int level = 0;
    int skillId = 0;
  };
  // Talent line -> skill id -> its levels in ascending needed level.
  static std::map<int, std::map<int, std::vector<TalentSkill>>> yuanshen_skill_info;

  // ---- other forge tables ----
  TablePtr GetActorGloryRule(int i) const;
  std::vector<CfgAttr> GetHonorAttrList(int grade, int star) const;
  // The re-roll tables of a suit family (1 and 12 share the role's, 4 the four-symbol ones).
  static TablePtr GetEqClearAttrSmithCfg(int family);
  static TablePtr GetEqClearColorCfg(int family);
  static TablePtr GetEqSpecialAttrSmithCfg(int family);

  // Attribute records of a table list; malformed ones skipped with one log line.
  static std::vector<CfgAttr> ReadAttrList(const nlohmann::json& list, std::string_view what);

  std::map<int, int> generalFunctionLeftTimes;

 private:
  bool RingRemind(int type, int cur_pos) const;
  // One sprite position's dot without the level gate.
  bool SpriteRemindAt(int pos) const;
  bool InSpriteRange(int step) const;
  void InitYuanShenSkill();

  int cur_strengthen_maxlv_pos = 0;
  int cur_godplate_maxlv_pos = 0;
  int strengthen_cur_suit_lv = 0;
  int strengthen_nxt_suitlv_cnt = 0;
  int godplate_total_lv = 0;
  int godplate_suit_lv = 0;
  std::set<int> forge_init_tick_t;
  int sprite_max_step = 0;
  int sprite_min_step = 100000;
  std::map<int, SlotForgeEntry> yuanShenTianFuEqData;

 public:
  // ---- the re-roll page's readers (EquipClearPage; equip_forge_data_clear.cpp) ----
  // One attribute type's grades: value band i is drawn in colour i; the largest value by
  // refining library.
  struct ClearColorRow {
    int type = 0;
    std::vector<EquipTierBand> attrNum;
    std::vector<std::string> color;
    std::map<int, double> maxNum;
    // "0x"-prefixed colour of the first band holding the value, "0xffffff" when none does.
    std::string ColourOf(double value) const;
    double MaxOf(int smith_id) const;
  };
  struct SmithEntry {
    int equipPos = 0;  // an item type
    int type = 0;      // an attribute type that can roll on it
  };
  // The refining and special rows of a suit family (1 and 12 the role's, 4 the four-symbol
  // ones); empty for other families.
  static EquipSmithCfg GetEqClearCfg(int family);
  static std::optional<ClearColorRow> GetEqClearColorRow(int family, int attr_type);
  // The re-roll count from which an item of the tier opens its element extraction; nothing for
  // a tier in no row.
  static std::optional<std::int64_t> GetElementNeedSmithCount(int tier);
  // "item/smith/smith<lib>": what can roll under a refining library.
  static std::vector<SmithEntry> GetSmithConfig(int lib);
  // ---- star-quench page and element extraction page (equip_forge_data_cuixing.cpp) ----
  // Super-soul items (types 92-99) read EquipStar2Cfg and the super-soul attribute tables.
  static bool IsSuperSoulType(int item_type) { return item_type >= 92 && item_type <= 99; }
  // One step of starConsume: lighting star s of an item type.
  struct StarStep {
    int starRate = 0;
    std::optional<int> showStarRate;
    int addRateCount = 0;  // the certain quench's extra money, 0 without one
    std::optional<ServerConsume> cost;
    std::optional<int> failCount;  // what a failed try costs, when the step says
  };
  static std::optional<StarStep> GetStarStep(int item_type, int star);
  // The first record of recoverConsume entry pos / transferConsume entry star_lv.
  static std::optional<ServerConsume> GetStarRecoverCost(int item_type, int pos);
  static std::optional<ServerConsume> GetStarTransferCost(int item_type, int star_lv);
  // What star level lv of an item type gives; empty without a row.
  static std::vector<CfgAttr> GetStarAttrs(int item_type, int lv);
  // The set bonus of a family (1 ordinary, 12 super-soul) at a set star level; empty without.
  static std::vector<CfgAttr> GetBodyStarLevelAttrs(int family, int lv);
  // The lowest set star level whose bonus is not empty; 0 when none is.
  static int GetBodyStarFirstLevel(int family);

  struct SmithBand {
    int smithId = 0;
    int low = 0;
    int high = 0;
  };
  // A row of EquipElementAttrSmithCfg.
  struct ElementSmithRow {
    int tier_low = 0;
    int tier_high = 0;
    int needSmithCount = 0;
    std::optional<ServerConsume> activateConsume;
    std::vector<std::optional<ServerConsume>> smithConsumes;  // entry n: with n element attributes
    std::vector<SmithBand> smithLib;
  };
  // The first row whose tier range holds the tier.
  static std::optional<ElementSmithRow> GetElementSmithRow(int tier);
};
