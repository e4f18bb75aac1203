#pragma once
// What the role wears, slot by slot: the worn records, the EquipSlot of every slot with its
// forge levels, the worn copies of every item id, and the change notice. Made by EquipCtrl.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/bag/item_data.h"
#include "game/equip/all_eq_cfg.h"
#include "game/equip/equip_event_type.h"
#include "game/equip/equip_slot.h"
#include "runtime/scoped_notify.h"
#include "runtime/singleton_slot.h"

// Slot indexes by name.
namespace EquipIndex {
inline constexpr int Weapon = 0;
inline constexpr int Dress = 1;
inline constexpr int Helmet = 2;
inline constexpr int Necklace = 3;
inline constexpr int BraceletL = 4;
inline constexpr int BraceletR = 5;
inline constexpr int RingL = 6;
inline constexpr int RingR = 7;
inline constexpr int Girdle = 8;
inline constexpr int Shoes = 9;
inline constexpr int Decoration = 10;  // the medal
}  // namespace EquipIndex

// One decoded attribute line of an item: its line number 1 to 5, type and signed value.
struct XilianProp {
  int index = 0;
  int type = 0;  // 0: the line is empty
  double value = 0;
};

// The verdict of GetIsBetterEquip for an item that beats what it would replace.
struct BetterEquip {
  int hand_pos = 0;
  std::int64_t worn_score = 0;
  std::int64_t new_score = 0;
};

struct BagBestEquip {
  ItemPtr item;
  std::int64_t score = 0;
};

class EquipData : public Singleton<EquipData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[EquipData] Attemp to create a singleton twice !";
  using ChangeFn = std::function<void(const EquipChange&)>;

  EquipData();
  ~EquipData();
  EquipData(const EquipData&) = delete;
  EquipData& operator=(const EquipData&) = delete;

  // The full worn list; records on no slot are skipped.
  void SetDataList(const std::vector<ItemDataWrapper>& list);
  // One slot's change (the slot is the record's deport_id): num 0 empties the slot.
  void ChangeDataInGrid(const ItemDataWrapper& item);
  void SortDataList();

  [[nodiscard]] ScopedNotify NotifyDataChangeCallBack(ChangeFn fn) { return listeners_.Add(std::move(fn)); }
  // Registering again through a token moves the callback to the end of the order.
  void NotifyDataChangeCallBack(ScopedNotify& token, ChangeFn fn) { listeners_.Readd(token, std::move(fn)); }
  void UnNotifyDataChangeCallBack(ScopedNotify& token) { token.Reset(); }

  void AddItemNum(const ItemDataWrapper& item, bool notify);
  void ReduceItemNum(const ItemDataWrapper& item);
  void CheckNewRecorder(int item_id);
  void ClearZeroRecorder(int item_id);

  const std::map<int, ItemPtr>& GetEquipList() const { return equip_list; }
  ItemPtr GetGridData(int slot) const;
  ItemPtr GetEquipDataByEqIndex(int slot) const { return GetGridData(slot); }
  ItemPtr GetEquipBySeries(const ItemSeries& series) const;
  EquipSlot* GetEquipSlot(int slot);
  // The first slot of the type only.
  ItemPtr GetEquipByType(int item_type) const;
  int GetDataCount() const { return static_cast<int>(equip_list.size()); }
  // The listed slots' items and the first listed slot that holds one.
  std::pair<std::map<int, ItemPtr>, std::optional<int>> GetDataList(const std::vector<int>& slots) const;
  // Key n - 1 holds the item of the n-th listed slot.
  std::map<int, ItemPtr> GetDataList2(const std::vector<int>& slots) const;
  ItemPtr GetEquipInfoFromRole(int item_id) const;
  bool GetBoolShowBtn(const ItemDataWrapper& item) const;
  std::int64_t GetItemNumInRoleEqById(int item_id, std::optional<int> bind = std::nullopt) const;
  std::int64_t GetItemNumInRoleEqByIdOnOne(int item_id, std::optional<int> bind = std::nullopt) const;
  static bool CannotTakeOffEquip(int item_type);

  // Slot-table queries.
  static const std::vector<int>* GetPosByItemType(int item_type);
  // The suit family of the type's first slot; nothing for a type without a slot.
  static std::optional<int> GetSuitFamilyByItemType(int item_type);
  // The n-th slot (from 1) of the type; -1 for none (0 is the weapon's slot).
  static int GetEquipIndexByType(int item_type, int n = 1);

  // Packed attribute lines: type in bits 0-7, sign byte 8-15 (exactly 1 negates), raw
  // magnitude 16-31.
  static XilianProp GetXilianPropData(std::uint32_t word, int index);
  static std::vector<XilianProp> GetAllJiPingAtt(const ItemDataWrapper& item);
  static std::vector<XilianProp> GetAllElementAtt(const ItemDataWrapper& item);
  static std::vector<XilianProp> GetAllRuneAtt(const ItemDataWrapper& item);
  void AddXilianPropertyByEquip(const ItemDataWrapper& item);
  void RemoveXilianPropertyByEquip(const ItemDataWrapper& item);
  int GetXilianSkillLevelBySkillID(int skill_id) const;

  double GetValuationByJobAndType(int job, int attr_type) const;
  double GetFightNumByAttrs(int job, const std::vector<AttrRecord>& attrs) const;
  double GetFightNumByEqArr(int job, const std::vector<ItemPtr>& items) const;

  // Nothing when the item would not improve on what it replaces (equal scores do not).
  std::optional<BetterEquip> GetIsBetterEquip(const ItemDataWrapper& item) const;
  // The up arrow of an award cell: an equipment item that beats the worn piece (false without
  // equipment data).
  static bool BeatsWornPiece(const ItemDataWrapper& item);
  int GetEquipHandPos(int item_type) const;
  std::optional<BagBestEquip> GetBagBestEquipByType(int slot) const;
  // (qualifies, count): at least `need` worn basic ruin or fantasy items of at least the tier.
  std::pair<bool, int> CheckIsFitHuanMieTier(int min_tier, int need) const;

  static int GetEquipTypeByIndex(int slot);
  static int GetItemTypeByPos(int slot);
  static int GetHandPosByIndex(int slot);
  static bool IsHandPosDiffEquip(int item_type) {
    return item_type == ItemType::itBracelet || item_type == ItemType::itRing;
  }
  static const std::vector<int>* GetTaoZhuanPosByType(int family);
  static std::optional<int> GetTaoZhuanTypeByItemType(int item_type) { return GetSuitFamilyByItemType(item_type); }
  static bool IsGodEqpByItemType(int item_type) { return AllEqCfg::Get().godEqpType.count(item_type) > 0; }
  bool IsWearGodEqp(int slot) const;
  bool IsHunJiEqp(int position) const;
  static std::string GetEquipPartNameByType(int item_type);
  static std::string GetEquipCellNameByType(int item_type);
  // The CommonEquipUpgradeConfig row of the item (its newEquipId is the upgraded item).
  static std::optional<nlohmann::json> GetCommonEquipUpgradeCfg(int item_id);
  // The forge levels of strengthening over every slot.
  int GetAllStrengthenLv() const;
  // The saint-equipment cell: always after a merge, else from GlobalConfig's saintEquipValidDay
  // on; hidden (logged once per model) while that constant is absent.
  bool GetBoolShowEquipCell();

  std::map<int, int> equip_skill_level_map;                    // skill id -> extra levels
  std::map<int, std::map<int, double>> equip_score_valuation;  // job -> attribute type -> unitVal

  std::map<int, ItemPtr> equip_list;
  std::map<int, std::unique_ptr<EquipSlot>> equip_slot_list;
  std::unordered_map<ItemSeries, ItemPtr> equip_series_map;
  BindCounter item_num_recorder_t;

 private:
  void Notify(const EquipChange& change);
  // Keys every EquipValuation row of every job by its attribute type.
  void BuildValuationIndex();

  NotifyList<const EquipChange&> listeners_;
  bool saint_day_logged_ = false;
};
