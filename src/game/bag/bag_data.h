#pragma once
// The bag's second model next to ItemData: the warehouse (16 pages of 25 cells), the recycle
// classes and the automatic recycle, the shortage notice and its ways, the bag shop, the bag
// filter pages, the equipment-recovery filters, smelt records and daily award attributes, and the
// client settings tables of pick-up and recycling. Made and deleted by BagCtrl.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/bag/item_data.h"
#include "game/common/common_struct.h"
#include "runtime/singleton_slot.h"

namespace LOCK_OP_ID {
inline constexpr int OP_UNLOCK = 1;
inline constexpr int OP_LOCK = 2;
inline constexpr int OP_SET_LOCK = 3;
inline constexpr int OP_CHG_LOCK = 4;
inline constexpr int OP_DEL_LOCK = 5;
}  // namespace LOCK_OP_ID

namespace LOCKSTATEID {
inline constexpr int NOT_LOCKED = 0;  // no password set
inline constexpr int UNLOCKED = 1;    // password set, unlocked for now
inline constexpr int LOCKED = 2;
}  // namespace LOCKSTATEID

namespace DEPOT_TYPE {
inline constexpr int DEPOT_NORMAL1 = 0;
inline constexpr int DEPOT_VIP1 = 1;
inline constexpr int DEPOT_VIP2 = 2;
inline constexpr int DEPOTMAX = 3;
}  // namespace DEPOT_TYPE

namespace SPECAIL_ID {
inline constexpr int WING = 571;
}  // namespace SPECAIL_ID

namespace Record_Sign {
inline constexpr int All = 1;
inline constexpr int Single = 2;
}  // namespace Record_Sign

namespace Function_Type {
inline constexpr int Smelt_Equip = 1;
}  // namespace Function_Type

// The names the six warehouse dialogs register under (plain strings, not ViewName members).
namespace StorageViews {
inline constexpr std::string_view Encryption = "ck_encryption";
inline constexpr std::string_view OpenCell = "ck_open_cell";
inline constexpr std::string_view Protect = "ck_protect";
inline constexpr std::string_view ResetPassword = "ck_reset_password";
inline constexpr std::string_view TempUnlock = "ck_temp_unlock";
inline constexpr std::string_view Unlock = "ck_unlock";
}  // namespace StorageViews

// One warehouse record: the item, its page 1-16 and its cell 0-399.
struct StorageItem {
  ItemDataWrapper item;
  int storage_id = 0;
  int cell = -1;
};

// What the server says is missing; item_type 0 or less is a plain item, above 0 an award type.
struct ShortageNotice {
  int item_type = 0;
  int item_id = 0;
  std::int64_t consume_num = 0;
  std::int64_t attr_num = 0;
  std::string func_desc;  // valid UTF-8, not yet escaped
};

// One row of a `way` list of ItemWayTipsConfig.
struct WayRow {
  std::string name;
  int teleId = 0;
  nlohmann::json fun = nlohmann::json::array();  // {window name, tab, a, b, c}
  std::optional<int> activityId;
  std::optional<std::pair<int, int>> openServerDay;  // inclusive days
  nlohmann::json raw;                                // the whole row as read
};

// One way of SpecialItem_Cfg.
struct SpecialWay {
  std::string btn_name;
  std::string name;
  std::string desc;
  std::string fun_name;
  int fun_index = 0;
  std::optional<int> def_index;  // open-server gift type
};

struct CostOption {
  int type = 0;  // award type
  std::int64_t count = 0;
};

struct MagicCaveOffer {
  int item_id = 0;
  std::int64_t item_count = 0;
  std::vector<CostOption> consumables_data;
};

// One item of the NPC store's shop.
struct BagShopItem {
  int itemId = 0;
  std::pair<int, int> dayslimit{1, -1};  // to -1: no end
  int limitNum = 0;                      // 0: no purchase limit
  std::vector<CostOption> price;
  nlohmann::json raw;
};

struct SmeltRecordEntry {
  std::string role_name;  // valid UTF-8, not yet escaped
  int item_id = 0;
  int num = 0;
  std::int64_t time = 0;
  std::int64_t fumo_property = 0;
};

struct DailyAwardAttrEntry {
  int award_Type = 0;
  std::int64_t award_Num = 0;
  std::int64_t award_Max = 0;
};

// A recycle class row: tiers [min_tier, max_tier] and its item-type rule.
struct RecycleCfgRow {
  int cls = 0;
  int row_type = 0;  // 0 all types, 1 all but weapon and dress, 2 dress, 3 weapon
  int min_tier = 0;
  int max_tier = 0;
};

struct SiXiangRecycleCfgRow {
  int cls = 0;
  int item_type = 0;
  int min_tier = 0;
  std::optional<int> max_tier;  // class 1 has no cap
};

// One row of the pick-up settings; save_index is given by CalSettingCheck.
struct PickUpRow {
  int item_id = 0;  // 0: an equipment-step row
  int show_index = 0;
  int type = 0;
  int save_index = 0;
};

// What CalSettingCheck derives from the pick-up rows (the table itself stays as read).
struct ClientSettingCheck {
  std::vector<PickUpRow> rows;             // by show_index ascending
  std::map<int, PickUpRow> item_map;       // ClientSettingCheckItemMap
  std::vector<PickUpRow> equip_step_rows;  // ClientSettingEquipStepMap
};

// The client settings tables of pick-up and recycling.
struct ClientSettingTables {
  static constexpr std::string_view kPath = "scripts/config/client/guide/client_setting_cfg";
  std::pair<int, int> pick_up_step{1, 31};  // ClientSettingPickUpEqCfg.step
  int minEqClassNum = 21;                   // ClientSettingRecycleEqCfg
  int maxEqClassNum = 40;
  struct SiXiangBand {
    int day_min = 0;
    int day_max = 0;
    int minEqClassNum = 1;
    int maxEqClassNum = 0;
  };
  std::vector<SiXiangBand> sixiang_bands;  // ClientSettingSiXiangRecycleEqCfg
  std::vector<PickUpRow> pick_up_rows;     // ClientSettingPickUpCfg, in the given order
  std::map<int, bool> check_equip_type;    // ClientSettingCheckEquipType

  // The shipped tables, read once.
  static const ClientSettingTables& Get();
};

// Whether the developer switches of the bag ("@hs", "openuseitem") act: in development builds
// and for GM accounts of the last server time only.
bool BagDevSwitchAllowed();

// Numbers the pick-up rows 1..n in their given order, files them into the two maps and orders
// them by show_index.
ClientSettingCheck CalSettingCheck(const std::vector<PickUpRow>& rows);

class BagData : public Singleton<BagData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[BagData] Attemp to create a singleton twice !";
  static constexpr double kCleanupCd = 5.0;
  static constexpr int kMaxMyRecords = 50;
  // Open-cell kinds of GetOpenCellCost.
  static constexpr int kOpenCellBag = 2;

  // Warehouse geometry from UserDepotCfg (default 25, max 400).
  static inline int STORAGE_PAGE = 16;
  static inline int STORAGE_PAGE_COUNT = 25;
  static int StorageCells() { return STORAGE_PAGE * STORAGE_PAGE_COUNT; }

  BagData();
  ~BagData();
  BagData(const BagData&) = delete;
  BagData& operator=(const BagData&) = delete;

  // ---- Warehouse and cells ----
  // (diamonds, cells) to open cells up to the 1-based target; kind 2 the bag, else the warehouse.
  std::pair<std::int64_t, int> GetOpenCellCost(int kind, int target) const;
  // storage_id 1-16 replaces that page's records, 0 the whole warehouse; counts are recomputed.
  void AddStorageList(int storage_id, const std::vector<StorageItem>& list);
  void SortStorageList();
  int GetOneEmptyStorage(int storage_id) const;
  void AddOneStorageItem(int storage_id, const ItemDataWrapper& item, int cell);
  int GetStorageItemIndexBySeries(const ItemSeries& series) const;
  void DelOneStorageItem(int cell);
  void SetItemChange(const ItemSeries& series, int num);
  const std::map<int, StorageItem>& GetStorageList() const { return storage_list_fuben; }
  const StorageItem* GetStorageItem(int index) const;
  int GetStorageItemCount() const { return static_cast<int>(storage_list_fuben.size()); }
  const std::map<int, StorageItem>& GetHeldStorage() const { return storage_list; }
  int GetServerEmptyStoragePage() const;
  int GetStoragePageCount(int page) const;
  void SetStorageLockType(int state) { storage_lock_type = state; }
  int GetStorageLockType() const { return storage_lock_type; }
  double SetCleanupCdEndTime();
  double GetCleanupCdEndTime() const { return cleanup_cd_end_time; }
  bool GetCleanupCdIsEnd() const;

  // ---- Recycle classes ----
  const std::vector<RecycleCfgRow>& recycleCfgArr() const { return recycle_cfg_arr_; }
  // The class rows as the settings' class numbers make them now.
  const std::vector<RecycleCfgRow>& GetRecycleCfgArr();
  // The item's row of the equipment recycle table's first group; null without one.
  static const nlohmann::json* GetEquipRecycleEntry(int item_id);
  // The recycle family of an item with a recycle row: 1 equipment, 4 four-symbol (the suit
  // family of its slot); nothing for an item without a row or a slot.
  static std::optional<int> GetRecycleFamily(const ItemDataWrapper& item);
  const std::vector<SiXiangRecycleCfgRow>& siXiangRecycleCfgArr() const { return sixiang_cfg_arr_; }
  void InitRecycleBagList();
  int CheackRecycleItem(const ItemPtr& item, bool add = true);
  void SetRecycleBagtype(int cls, const ItemPtr& item, bool add = true);
  const std::map<int, std::vector<ItemPtr>>& GetRecycleBagList() const { return recycle_type_list; }
  static std::pair<int, int> GetSiXiangRecycleClassNum();
  int CheackRecycleSiXiangItem(const ItemPtr& item, bool add = true);
  void SetRecycleSiXiangBagtype(int cls, const ItemPtr& item, bool add = true);
  const std::map<int, std::vector<ItemPtr>>& GetRecycleSiXiangBagList() const { return recycle_sixiang_type_list; }
  void AddRecycleBagData(const ItemPtr& item);
  void DelRecycleBagData(const ItemSeries& series);
  void CheackAutoRecycle();
  // The chat input's "@hs": honoured in development builds and for GM accounts only.
  bool SetGmAutoRecord();
  bool isGmAutoRecord = false;

  // ---- Tips ----
  void SetShortageItem(const ShortageNotice& notice);
  const std::vector<WayRow>& GetWaylist() const { return way_list_; }
  // (item_type, item_id, consume_num)
  std::tuple<int, int, std::int64_t> GetConsumeData() const;
  const std::string& GetFuncNodeTip() const { return shortage_.func_desc; }
  std::int64_t GetAttrNum() const { return shortage_.attr_num; }
  const ShortageNotice& GetShortageNotice() const { return shortage_; }
  static std::optional<std::vector<WayRow>> GetShortageItemFrom(int item_type, int item_id);
  static std::optional<int> GetSpecialItemIndex(int item_type, int item_id);
  void SetSpecialShortageItem(const ShortageNotice& notice, int position);
  const std::optional<SpecialWay>& GetSpecialCfg() const { return special_shortage_cfg; }
  void SetMagicCaveTips(MagicCaveOffer offer) { magic_cave_ = std::move(offer); }
  std::pair<int, std::int64_t> GetMagicCaveTips() const { return {magic_cave_.item_id, magic_cave_.item_count}; }
  const std::vector<CostOption>& GetMagicCaveList() const { return magic_cave_.consumables_data; }
  const MagicCaveOffer& GetMagicCaveOffer() const { return magic_cave_; }

  // ---- Shops ----
  static std::vector<BagShopItem> GetBagShop();
  static std::vector<BagShopItem> GetBagShop2();
  // item id -> times bought
  void SetLimitTimeData(const std::map<int, int>& buy_times);
  void SetSingleLimitTimeData(int item_id, int buy_time);
  const std::vector<BagShopItem>& GetBagNpcData() const { return bag_shop_data; }
  int GetCanUseGoldBuyItem() const;
  const std::map<int, BagShopItem>& GetNpcStoreBuyItemConfig();

  // ---- Filters ----
  // Page 1 the bag grid, 2-6 the item-type pages indexed from 0.
  std::map<int, ItemPtr> GetBagShowData(int page) const;
  static int BagShowPageOfType(int item_type);
  static std::array<std::int64_t, 4> GetRewardValue(const std::vector<ItemPtr>& items);
  struct NameBtn {
    std::string name;
    int cur_index = 0;
  };
  // (reversed, in order)
  static std::pair<std::vector<NameBtn>, std::vector<NameBtn>> GetNameBtn();
  void SetBtnSelectData();
  const std::map<int, std::map<int, ItemPtr>>& GetBtnSelectData() const { return btn_data; }
  static std::map<int, ItemPtr> GetBagHadItemData(int level_limit, int circle_limit);
  static bool GetBoolSatisfyCondition(int item_id, int level_limit, int circle_limit);
  static std::vector<ItemPtr> ShanXuanGodEquip();
  static std::vector<ItemPtr> GetCanDecomposeHandBook();

  // ---- Records ----
  void SetRecordList() {}
  void SetMyRecordChange(int sign_flag, const std::vector<SmeltRecordEntry>& records);
  void SetWorldRecordChange(std::vector<SmeltRecordEntry> records);
  const std::vector<SmeltRecordEntry>& GetMyRecordList() const { return record_my_list; }
  const std::vector<SmeltRecordEntry>& GetWorldRecordList() const { return record_world_list; }
  void SetDailyAwardAttrData(const std::vector<DailyAwardAttrEntry>& list);
  std::map<int, DailyAwardAttrEntry> DailyAwardAttr_list;

 private:
  void RecountPages();
  void BuildRecycleRows();
  static bool FitsRow(const RecycleCfgRow& row, int tier, int type);

  double cleanup_cd_end_time = 0;
  std::map<int, StorageItem> storage_list;        // cell -> record
  std::map<int, StorageItem> storage_list_fuben;  // display index -> record
  std::array<int, 17> storage_page_count_list{};  // [1..16]
  int storage_lock_type = LOCKSTATEID::NOT_LOCKED;
  std::map<int, std::vector<ItemPtr>> recycle_type_list;
  std::map<int, std::vector<ItemPtr>> recycle_sixiang_type_list;
  std::vector<RecycleCfgRow> recycle_cfg_arr_;
  std::vector<SiXiangRecycleCfgRow> sixiang_cfg_arr_;
  ShortageNotice shortage_;
  std::vector<WayRow> way_list_;
  std::optional<SpecialWay> special_shortage_cfg;
  MagicCaveOffer magic_cave_;
  std::vector<BagShopItem> bag_shop_data;
  std::optional<std::map<int, BagShopItem>> npc_store_buy_item_dic;
  std::map<int, std::map<int, ItemPtr>> btn_data;
  std::vector<SmeltRecordEntry> record_my_list;
  std::vector<SmeltRecordEntry> record_world_list;
};
