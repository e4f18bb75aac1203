#pragma once
// The role's bag as the server pushes it, and the item lookups every feature asks for: the
// config of an item id (virtual items from 10000 up included), item types and predicates, unit
// counts, and the bag change notice. Made by BagCtrl's constructor, deleted by its destructor.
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

#include <nlohmann/json.hpp>

#include "game/common/colours.h"
#include "game/common/common_struct.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"
#include "runtime/singleton_slot.h"
#include "runtime/timer_quest.h"

class ItemRecord;
class ItemSerial;

// Records are shared between the grid, the serial index and the side lists. They never change
// in place: a change stores a new record everywhere the old one was.
using ItemPtr = std::shared_ptr<const ItemDataWrapper>;
using ItemConfigPtr = std::shared_ptr<const ItemConfig>;

namespace ItemType {
#define ITEM_TYPE(name, code) inline constexpr int name = code;
#include "game/bag/item_type.inc"
#undef ITEM_TYPE
}  // namespace ItemType

struct ItemTypeName {
  std::string_view name;
  int code = 0;
};
inline constexpr ItemTypeName kItemTypeNames[] = {
#define ITEM_TYPE(name, code) {#name, code},
#include "game/bag/item_type.inc"
#undef ITEM_TYPE
};

namespace UseCondition {
inline constexpr int ucLevel = 1;
inline constexpr int ucGender = 2;
inline constexpr int ucJob = 3;
inline constexpr int ucMarried = 4;
inline constexpr int ucMountSkillLevel = 5;
inline constexpr int ucCampTitle = 6;
inline constexpr int ucAchievePoint = 7;
inline constexpr int ucPhysicalAttackMax = 8;
inline constexpr int ucMagicAttackMax = 9;
inline constexpr int ucWizardAttackMax = 10;
inline constexpr int ucSocialMask = 11;
inline constexpr int ucBattlePower = 12;
inline constexpr int ucMinCircle = 13;
inline constexpr int ucMaxCircle = 14;
inline constexpr int ucFamousPeople = 15;
inline constexpr int ucHeroTopLevel = 16;
inline constexpr int ucHeroTopCircle = 17;
inline constexpr int ucDiamondPower = 18;
inline constexpr int ucDestinyCao = 19;
inline constexpr int ucJobLv = 20;
inline constexpr int ucUnLock = 21;
inline constexpr int ucOpenDay = 22;
}  // namespace UseCondition

// Item flag names by position.
inline constexpr std::array<std::string_view, 42> ITEM_FLAG = {"recordLog",
                                                               "denyStorage",
                                                               "autoBindOnTake",
                                                               "autoStartTime",
                                                               "denyDeal",
                                                               "denySell",
                                                               "denyDestroy",
                                                               "destroyOnOffline",
                                                               "destroyOnDie",
                                                               "denyDropdown",
                                                               "dieDropdown",
                                                               "offlineDropdown",
                                                               "hideDura",
                                                               "denySplite",
                                                               "asQuestItem",
                                                               "monAlwaysDropdown",
                                                               "hideQualityName",
                                                               "useOnPractice",
                                                               "inlayable",
                                                               "denyTipsAutoLine",
                                                               "showLootTips",
                                                               "denyDropDua",
                                                               "denyRepair",
                                                               "canDig",
                                                               "fullDel",
                                                               "diamondAlwaysActive",
                                                               "denyBuffOverlay",
                                                               "skillRemoveItem",
                                                               "denyHeroUse",
                                                               "matchAllSuit",
                                                               "notConsumeForCircleForge",
                                                               "notShowAppear",
                                                               "canMoveAttr",
                                                               "notAddToBag",
                                                               "broadcast",
                                                               "notdura",
                                                               "useOther",
                                                               "autoSell",
                                                               "denyReclaim",
                                                               "getItemLog",
                                                               "superAttr",
                                                               "godEquip"};

namespace ItemSpecialType {
inline constexpr int ChangeNameCard = 1;
inline constexpr int ExpBead = 2;
inline constexpr int TeteportStone = 3;
inline constexpr int GiftPacket = 4;
}  // namespace ItemSpecialType

namespace ConsumeItemIdMap {
inline constexpr int itFbEnterCard = 645;
inline constexpr int itSpecialRingPiece = 656;
inline constexpr int itWingPiece = 2071;
inline constexpr int itReliveRingItem = 2131;
inline constexpr int itSwordSkillItem1 = 3183;
}  // namespace ConsumeItemIdMap

inline constexpr std::array<int, 2> ConsumeItemSkillIDMap = {2151, 2173};

namespace SPECIAL_PROPRETYTYPE {
inline constexpr int MBTime = 56;
inline constexpr int HTRingPropryty = 78;
inline constexpr int MBRingJilv = 79;
inline constexpr int FuHuoTime = 90;
inline constexpr int PhysicsAttackReduction = 118;
inline constexpr int MagicAttackReduction = 120;
inline constexpr int PriestAttackReduction = 122;
inline constexpr int MonsterFightReduction = 124;
inline constexpr int CriticaPerCent = 128;
inline constexpr int CriticalDamage = 129;
inline constexpr int InternalValue = 145;
}  // namespace SPECIAL_PROPRETYTYPE

// Award types of reward records (a money kind is its virtual item id minus 10000).
namespace tagAwardType {
inline constexpr int qatExp = 1;
inline constexpr int qatBindMoney = 3;
inline constexpr int qatMoney = 4;
inline constexpr int qatBindYb = 5;
inline constexpr int qatAddExp = 6;  // experience of a library for the role's level
inline constexpr int qatEquipment = 7;
inline constexpr int qatYuanbao = 10;  // diamonds
inline constexpr int qatGuildCoin = 16;
inline constexpr int qatLueiGongExp = 26;
inline constexpr int qatBossCoin1 = 46;
inline constexpr int qatBossCoin2 = 47;
inline constexpr int qatBossCoin3 = 48;
inline constexpr int qatBossCoin4 = 49;
}  // namespace tagAwardType

// What GetOpenConfig answers: the text of the last condition, its colour, and whether any held.
struct OpenConfigResult {
  std::string text;
  std::string colour = "ff0000";
  bool met = false;
};

namespace ITEM_CHANGE_TYPE {
inline constexpr int ADD = 1;
inline constexpr int DEL = 2;
inline constexpr int CHANGE = 3;
inline constexpr int LIST = 4;
}  // namespace ITEM_CHANGE_TYPE

// Why an item was added to the bag (6 has no name).
namespace ItemGetType {
inline constexpr int OtherGetItem = 0;
inline constexpr int ScenePickup = 1;
inline constexpr int DepotTakeOut = 2;
inline constexpr int DealGetItem = 3;
inline constexpr int TakeOnItem = 4;
inline constexpr int TakeOffItem = 5;
inline constexpr int AwardItem = 7;
inline constexpr int SplitItem = 8;
inline constexpr int BrokedownItem = 9;
inline constexpr int ForgingItem = 10;
}  // namespace ItemGetType

// One bag change: a list carries only its change type; a removal and a count change carry no
// reason.
struct BagItemChange {
  int change_type = 0;  // ITEM_CHANGE_TYPE
  std::optional<int> item_id;
  std::optional<int> grid_index;
  std::optional<ItemSeries> series;
  std::optional<int> reason;  // ItemGetType, for additions
  friend bool operator==(const BagItemChange&, const BagItemChange&) = default;
};

namespace BagItemEventType {
inline constexpr EventId<BagItemChange> DATA_CHANGE{"BagItemEventType.DATA_CHANGE"};
}  // namespace BagItemEventType

// Units of an item id by bind state: [unbound, bound]; an id without units has no entry.
using BindCounter = std::unordered_map<int, std::array<std::int64_t, 2>>;
// The units of the id in the bucket (0 unbound, 1 bound), or in both when none is given.
std::int64_t BindCount(const BindCounter& counter, int item_id, std::optional<int> bind);

// A price as a confirmation names it.
struct ItemPrice {
  int count = 0;
  std::string name;
};

class ItemData : public Singleton<ItemData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ItemData] Attemp to create a singleton twice !";
  using ChangeFn = std::function<void(const BagItemChange&)>;
  using ConfigFn = std::function<void(int item_id)>;

  ItemData();
  ~ItemData();
  ItemData(const ItemData&) = delete;
  ItemData& operator=(const ItemData&) = delete;

  // The wire record as the model's own; a record without a serial gets none.
  static ItemDataWrapper FromRecord(const ItemRecord& r);
  static ItemSeries SeriesFromWire(const ItemSerial& s);

  // ---- Configs ----
  // The item's config, cached for the model's life (a miss is looked for again next time).
  // Ids from 10000 are virtual items ("virtualitem/<id>"), below the server item table.
  ItemConfigPtr GetItemConfig(int id);
  static ItemConfigPtr Config(int id) { return Instance ? Instance->GetItemConfig(id) : nullptr; }
  // Every config is read at once, so a registered callback is never called.
  [[nodiscard]] ScopedNotify NotifyItemConfigCallBack(ConfigFn fn) { return config_listeners_.Add(std::move(fn)); }
  void UnNotifyItemConfigCallBack(ScopedNotify& token) { token.Reset(); }
  void InitItemConfig() {}
  void AddItemConfig(const ItemConfig&) {}

  // Opens a window from "ViewName#tab_key".
  static void OpenViewByCfg(std::string_view text);

  // ---- Predicates and names (false, "error", 0 or white without a config) ----
  static bool GetIsEquip(int item_id);
  static bool GetIsWingEquip(int item_id);
  static bool GetIsMaterial(int item_id);
  static bool GetIsMaterialType(int type) { return type == ItemType::itFunctionItem; }
  static bool GetIsStuff(int type) { return type == ItemType::itFunctionItem; }
  static bool GetIsDrug(int type) { return type == ItemType::itFastMedicaments; }
  static bool GetIsExpButtle(int item_id);
  static bool GetIsHeroEquip(int) { return false; }
  static bool GetIsTransferStone(int item_id) { return item_id >= 500 && item_id <= 502; }
  static bool IsKeyUseItem(int item_id);
  static bool CanUseItemType(int type);
  static bool GetIsCanRecycle(int item_id);
  static bool HasFlag(const ItemConfig& cfg, std::string_view flag);
  int GetItemSellPrice(int item_id);
  int GetItemRecycleGet(int item_id);
  std::string GetItemName(int item_id, bool coloured = false);
  COLOR3B GetItemColor(int item_id);
  static std::string GetEquipTypeName(int equip_type);
  static std::string GetItemTypeName(int type);
  static std::string GetConsignmentTypeName(int type);
  static std::optional<ItemDataWrapper> CreateItemBaseVo(const ItemConfig* cfg);
  bool GetBoolShowFlag(int item_id) const;
  // Equipment quality and strength shares are not shown by this client.
  static std::optional<double> GetEquipQualityPercent(const ItemDataWrapper&) { return std::nullopt; }
  static std::optional<double> GetEquipQualityAddPercent(const ItemDataWrapper&) { return std::nullopt; }
  static std::optional<double> GetEquipStrengthPercent(const ItemDataWrapper&) { return std::nullopt; }
  static bool IsCompose(const ItemDataWrapper&) { return false; }
  static std::vector<AttrRecord> CalEquipExtraAttrAddTotalVal() { return {}; }
  // The item type's name in the type table, "" for a code without one.
  static std::string_view ItemTypeNameOf(int code);

  // ---- Scores, awards and use conditions ----
  // Attributes weighted by the job's valuation (the main role's job when none): the config's
  // static lines, the rare and element lines, and the star lines of the strengthen level.
  std::int64_t GetItemScore(const ItemDataWrapper& item, std::optional<int> job = std::nullopt);
  std::int64_t GetAttrCfgScore(const std::vector<AttrRecord>& attrs, std::optional<int> job = std::nullopt) const;
  static std::optional<int> GetVirtualItemId(int award_type);
  // The role attribute holding an award type's money when it is one of the two coin or the two
  // diamond kinds, the moneys an exchange row may be paid in; nothing for any other type.
  static std::optional<int> CoinOrDiamondAttr(int award_type);
  // The count and item name of a consume record (a money type names its virtual item); nothing
  // when the record is not one.
  static std::optional<ItemPrice> ConsumePrice(const nlohmann::json& record);
  // The award as an item record (a copy): id, count (1 when absent), bind (1 when absent), config.
  static ItemDataWrapper AwardToItem(const AwardRecord& award);
  // The awards that fit the main role, converted.
  static std::vector<ItemDataWrapper> AwardsToItems(const std::vector<AwardRecord>& list);
  static bool IsItemProfSexMatch(const AwardRecord& award);
  static std::optional<std::int64_t> CalcuSpecialExpVal(const AwardRecord& award);
  static std::int64_t GetExpInExpLib(int level, int library, std::int64_t count, int quality);
  static std::optional<std::string> GetAwardTypeIcon(int award_type);
  // True when the main role may not use the item; nothing without a config.
  static std::optional<bool> CannotUseByItem(const ItemDataWrapper& item);
  // (required level, required circle).
  static std::pair<int, int> GetItemLevel(int item_id);
  static bool GetExpBallIsFull(const ItemDataWrapper& item) { return item.durability >= item.durability_max; }
  int GetFullExpBallNum() const;
  ItemPtr GetNextFullExpBall() const;
  // Whole yuan; 0 (logged) without an exchange rate.
  static std::int64_t DiamondToRmbYuan(std::int64_t diamonds);
  // The same rounded up, for an amount still to recharge.
  static std::int64_t DiamondToRmbYuanCeil(std::int64_t diamonds);
  // Conditions as a reward or unlock row gives them ({"levelRange": [50, 60], ...}).
  static OpenConfigResult GetOpenConfig(const nlohmann::json* conditions);

  // The bag records the main role may use whose config flag AutoUse is set.
  std::vector<ItemPtr> GetBagKeyUseItemList() const;

  // ---- Use-limit groups (SCPropUseNumber) ----
  struct UseLimit {
    int max_num = 0;
    int remain_time = 0;
  };
  // Highest group of ItemUseCountCfg, 0 for an empty table.
  static int GetGroupNum();
  void InitUseTimeLimitGroupData();
  // The first list after login or a day change replaces every group, later ones their groups.
  void SetLimitItemTick(const std::map<int, UseLimit>& groups);
  // (remain_time, max_num) of the item's group; nothing before the first list.
  std::optional<std::pair<int, int>> GetLimitItemTick(int item_id) const;
  static std::optional<int> GetUseTimeItemGroupById(int item_id);
  static nlohmann::json GetLimintUseCountCfg(int item_id);

  // ---- Config indexes, filled when the main role arrives ----
  void SetGiftOpenConfig();
  const nlohmann::json* GetGiftOpenConfig(int item_id) const;
  void SetEquipSuitConfig();
  const nlohmann::json* GetEquipSuitConfig(int item_id) const;
  // The united suits with every entry's `itemMap` (item id -> position from 1).
  void SetEquipUniteSuitConfig();
  const nlohmann::json& GetEquipUniteSuitConfig() const { return equip_unite_suit_config; }
  void SetExpItemConfig();
  const nlohmann::json* GetExpItemConfig(int item_id) const;
  static std::optional<std::int64_t> GetExpConfig(int item_id);
  static std::optional<nlohmann::json> GetItemToItemConfig(int item_id);
  static std::optional<nlohmann::json> GetBossTokenByItemId(int item_id);

  // ---- Feed (BagCtrl's handlers) ----
  void SetDataList(std::vector<ItemDataWrapper> list);
  void AddOneItem(ItemDataWrapper item, int reason);
  void DeleteOneItem(const ItemSeries& series);
  void BagItemNumChange(const ItemSeries& series, int num);
  void BagItemInfoChange(ItemDataWrapper item);
  void SetProgData(const ItemSeries& series, int durability, int durability_max);
  void SortBagList();

  // ---- Change notices ----
  [[nodiscard]] ScopedNotify NotifyDataChangeCallBack(ChangeFn fn) { return listeners_.Add(std::move(fn)); }
  void NotifyDataChangeCallBack(ScopedNotify& token, ChangeFn fn) { listeners_.Readd(token, std::move(fn)); }
  void UnNotifyDataChangeCallBack(ScopedNotify& token) { token.Reset(); }

  // ---- Getters ----
  const std::map<int, ItemPtr>& GetBagItemDataList() const { return grid_data_list; }
  ItemPtr GetGridData(int grid_index) const;
  int GetItemTotalNum() const { return grid_data_count; }
  int CheckTotalNum();
  int GetEmptyNum() const;
  std::int64_t GetItemNumInBagById(int item_id, std::optional<int> bind = std::nullopt) const;
  std::int64_t GetItemNumInBagAndRoleEqById(int item_id, std::optional<int> bind = std::nullopt) const;
  std::int64_t GetItemNumInBagAndRoleEqOneById(int item_id, std::optional<int> bind = std::nullopt) const;
  std::int64_t GetItemDurabilityInBagById(int item_id, std::optional<int> bind = std::nullopt) const;
  int GetItemNumInBagByIndex(int grid_index, std::optional<int> item_id = std::nullopt) const;
  int GetItemNumInBagBySeries(const ItemSeries& series) const;
  ItemPtr GetItemInBagBySeries(const ItemSeries& series) const;
  int GetItemIndex(int item_id) const;
  bool GetHasItemInBag(int item_id) const { return GetItemIndex(item_id) >= 0; }
  // The record of the id in the lowest cell.
  ItemPtr GetOneItem(int item_id) const;
  ItemPtr GetItem(int item_id) const { return GetOneItem(item_id); }
  std::vector<ItemPtr> GetItemData(int item_id) const;
  std::vector<ItemPtr> GetItemsByType(int type) const;
  const std::unordered_map<ItemSeries, ItemPtr>& GetEquipDataList() const { return equip_data_list; }
  ItemPtr GetOneEquipDataBySeries(const ItemSeries& series) const;
  const std::unordered_map<ItemSeries, ItemPtr>& GetSiXiangDataList() const { return sixiang_data_list; }
  const std::unordered_map<ItemSeries, ItemPtr>& GetGemstoneList() const { return gemstone_list; }
  std::vector<ItemPtr> GetBagJobEqpData() const;
  std::map<int, ItemPtr> GetStorgeItemDataList() const;
  std::vector<ItemPtr> GetBagEquipList() const;
  std::vector<ItemPtr> GetBagMaterialList() const;
  std::vector<ItemPtr> GetBagPropList() const;
  bool GetIsHasQuickUseItem() const;

  // The model's fields, named as the features know them.
  std::map<int, ItemPtr> grid_data_list;
  int grid_data_count = 0;
  int item_count = 0;
  BindCounter item_num_recorder_t;
  std::unordered_map<ItemSeries, ItemPtr> grid_data_list_byseries;
  std::unordered_map<ItemSeries, ItemPtr> equip_data_list;
  std::unordered_map<ItemSeries, ItemPtr> sixiang_data_list;
  std::unordered_map<ItemSeries, ItemPtr> gemstone_list;
  std::map<int, ItemConfigPtr> item_config_list;
  bool not_init_calcu = false;
  std::map<int, nlohmann::json> item_gift_open_config;
  std::map<int, nlohmann::json> item_equip_suit_config;
  std::map<int, nlohmann::json> item_Exp;
  nlohmann::json equip_unite_suit_config = nlohmann::json::array();  // our copy, with item maps
  std::optional<std::map<int, UseLimit>> use_limit_tick_itemlist;
  int group_num = 0;

 private:
  ItemPtr Attach(ItemDataWrapper item);
  void FileSideLists(const ItemPtr& item);
  void DropSideLists(const ItemSeries& series);
  // Stores `now` in every list that holds the record of its serial.
  void Replace(const ItemPtr& now);
  std::optional<int> CellOf(const ItemSeries& series) const;
  void Count(int item_id, int is_bind, std::int64_t delta);
  void Raise(BagItemChange notice);
  void Deliver();
  void Reminders();

  // The cell of every grid record with a serial, kept with the grid.
  std::unordered_map<ItemSeries, int> cell_by_series_;
  NotifyList<const BagItemChange&> listeners_;
  NotifyList<int> config_listeners_;
  std::optional<BagItemChange> item_data_query_t;
  QuestHandle item_data_query_timer = 0;  // the armed 0-second delivery
};
