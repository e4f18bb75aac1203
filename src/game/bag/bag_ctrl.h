#pragma once
// The bag controller: the only place bag, warehouse, item-use, bag-shop, smelt-record and
// shortage messages are exchanged. It owns the item model and the bag data model, and keeps the
// item-use gate with its cooldown groups, the fly-to-bag icons and the routing of shortage
// notices. Windows are reached by name through ViewManager, never by their headers.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/bag/bag_data.h"
#include "game/bag/bag_use_echo.h"
#include "game/bag/item_data.h"
#include "game/common/base_controller.h"
#include "runtime/runner.h"
#include "runtime/scoped_notify.h"
#include "runtime/singleton_slot.h"
#include "runtime/timer_quest.h"

class SCRoleBagItemList;
class SCItemConfig;
class SCDeleteOneItem;
class SCAddOneItemToBag;
class SCItemChangeNum;
class SCUseItemResult;
class SCPropUseNumber;
class SCBagGetNewEquip;
class SCBagAddNewItem;
class SCStorageList;
class SCStorageAddItem;
class SCStorageRemoveItem;
class SCStorageDeadline;
class SCStoragRentInfo;
class SCStoragItemNumchange;
class SCStoragLockType;
class SCEquipRecycleResult;
class BagWindows;
class SCOneItemInfoChange;
class SCItemsShortage;
class SCBagShopLimitTime;
class SCBagShopSingleLimitTime;
class SCNpcStoreData;
class SCSmeltSuccessReturn;
class SCPersonalRecord;
class SCWorldRecord;
class SCEquipDurabilityChange;
class SCOneItemExpire;
class SCMagicCaveBuyData;
class SCDailyAwardAttrDataBack;

// The atlas feature's cost items: 1501-1638. They never raise a shortage tip.
bool IsAtlasCostItem(int item_id);

// Trial equipment whose expiry may open the trial tip, and the last open-server day it may.
inline constexpr int kTiYanEquipFirst = 1301;
inline constexpr int kTiYanEquipLast = 1309;
inline constexpr int OpenDay_limit = 7;

// What the bag asks the open-server gifts for a special shortage: the position of the group's
// first gift not yet taken (or the gift count when all are taken); nothing when the group of
// that type is not on offer. Set by the new-server feature.
using OpenServerGiftLookup = std::function<std::optional<int>(int gift_type)>;

class BagCtrl : public BaseController, public RunObj, public Singleton<BagCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[BagCtrl] Attemp to create a singleton twice !";
  // Fly-to-bag icons waiting to be launched; older ones drop out.
  static constexpr std::size_t kMaxFlyIcons = 12;
  static constexpr double kFlyInterval = 0.06;
  static constexpr double kFlySeconds = 0.8;
  static constexpr double kCdSlack = 0.3;
  static constexpr int kRunnerPriority = 8;
  static constexpr int kRecycleEffect = 917;
  static constexpr int kRecycleFlyEffect = 918;
  // The HUD node the icons fly to.
  static constexpr std::string_view kBagButton = "bag_btn";

  BagCtrl();
  ~BagCtrl() override;

  ItemData& Data() { return *item_data_; }
  BagData& Bag() { return *bag_data_; }
  BagWindows* Windows() const { return windows_.get(); }

  // ---- Requests ----
  static void SendGetBagListReq();
  void SendItemConfigReq(const std::vector<int>& list);
  void SendDeleteItem(const ItemSeries& series);
  void SendSplitItem(const ItemSeries& series, int split_num);
  void SendMergeItem(const ItemSeries& source_series, const ItemSeries& target_series);
  void SendUseItem(const ItemSeries& series, std::optional<int> is_hero = std::nullopt,
                   std::optional<int> num = std::nullopt, std::optional<std::int64_t> param = std::nullopt,
                   std::optional<std::string> target_role_name = std::nullopt);
  void UseAllItemOnceReq();
  void SendExpandBagReq(int expand_num);
  void SendGetDisposeEquipNeed(const ItemSeries& series);
  void SendFillSourceReq(const ItemSeries& drugs_series, const ItemSeries& source_series);
  void SendReqNum(int prop_index);
  void SendLimitNum();
  void SendDiscardGoldReq(std::int64_t num);
  void SendGetCanUpEquipReq();
  void SendUsePerfectStrengthenTalisman(const ItemSeries& equip_series, const ItemSeries& talisman_series,
                                        int equip_pos);
  void SendUseSpecialItemReq(int req_id, int reward_type, const ItemSeries& item_guid);
  void SendStorageListReq(int storage_id);
  void SendMoveItemToStorageFromBag(int storage_id, const ItemSeries& item_series);
  void SendMoveItemToBagFromStorage(int storage_id, const ItemSeries& item_series);
  // A tip's "put in" and "take out": the first free warehouse page, the page that holds the item.
  void PutItemIntoStorage(const ItemDataWrapper& item);
  void TakeItemOutOfStorage(const ItemDataWrapper& item);
  void SendRemoveStorageItem(int storage_id, const ItemSeries& item_series);
  void SendStorageRentInfoReq();
  // Passwords as typed; "0" when an operation carries none.
  void SendStorageLockReq(int req_type, std::string_view password = "0", std::string_view n_password = "0");
  void SendStorageLockTypeReq();
  void SendStorageMoneyReq(int type, int money_type, std::int64_t money_num);
  void SendStorageBuyCell(int cell_id);
  void SendReqNpcShopData();
  void SendReqNpcStoreItem(int npc_id);
  void SendBuyItem(int npc_id, int item_id, int item_num);
  static void EquipRecycle(int recycle_type, const std::vector<ItemSeries>& equip_t);
  void ReqSmeltMyRecord(int function_type);
  void ReqSmeltWorldRecord(int function_type);
  void SendMagicCaveBuyItem(int item_id, std::int64_t item_count, const std::vector<CostOption>& consumables_data);
  void SendGetDailyAttr(int award_Type);

  // The lock wrappers of the warehouse dialogs.
  void SendStorageTempUnlockReq(std::string_view password);
  void SendStorageRecoveryLockReq();
  void SendStorageSetLockReq(std::string_view password);
  void SendStorageChangeLockReq(std::string_view password, std::string_view n_password);
  void SendStorageDelLockReq(std::string_view password);

  // ---- Item use ----
  bool SendUseItemByItem(const ItemDataWrapper& item, std::optional<int> is_hero = std::nullopt,
                         std::optional<int> num = std::nullopt, std::optional<std::int64_t> param = std::nullopt,
                         std::optional<std::string> target_role_name = std::nullopt, bool show_cd_tip = false);
  bool IsCanUse(int item_id, bool show_tip);
  double GetCdTargetTimeByItemId(int item_id);
  const std::map<int, double>& GetItemCdGroups() const { return item_cd_group; }

  // ---- Animations ----
  // Asks for the fly-to-bag icon of an item the bag just got.
  void PlayAnimationOnGetItem(int item_id);
  const std::deque<int>& GetFlyIcons() const { return fly_icons_; }
  struct RecycleReward {
    std::int64_t exp = 0;
    std::int64_t jade_debris = 0;
    int num = 0;
  };
  void PlayAnimationOnRecycle(const RecycleReward& data);
  // How many fly effects a recycle reward of `num` items plays: 1 to 20.
  static int RecycleFlyCount(int num);
  void SetAddItemDelay(double seconds);

  // ---- Windows and tips ----
  void UseExpBall(const ItemDataWrapper& item);
  void OpenBagLeft(std::string_view kind, const ItemDataWrapper& item);
  void OpenRecordInfo();
  void OpenRewardPreview();
  void OpenEquipShortageWayTip(int item_id);
  void OpenGodPotWayTip(const nlohmann::json& data);
  void OnSpecialItemShort(const ShortageNotice& notice);
  void OpenQuickUseView() {}
  void FlushQuickUseView() {}
  bool GetIsPassDay() const { return is_pass_day_; }
  void CheckRecycleEq();
  void SetOpenServerGiftLookup(OpenServerGiftLookup fn) { gift_lookup_ = std::move(fn); }
  // The last equipment-shortage item and god-pot data given to their tips.
  int GetEquipShortageItemId() const { return equip_shortage_item_id_; }
  const nlohmann::json& GetGodPotShortageData() const { return god_pot_data_; }
  // The trial tip's item, once it was opened.
  std::optional<int> GetTrialTipItemId() const { return trial_item_id_; }
  bool IsExpBallIconShow() const { return is_exp_ball_icon_show; }
  // The full ball found when the HUD tip was raised; the experience-item tip shows it.
  const std::optional<ItemDataWrapper>& GetTipExpBall() const { return exp_ball_; }

  // The console's item-use echo (see bag_use_echo.h).
  static bool& IsShowUseLogic() { return BagUseEcho::Switch(); }
  // The console's "openuseitem": honoured in development builds and for GM accounts only.
  static bool SetShowUseLogic(std::string_view arg);

  void OnRecvMainRoleInfo();
  void Update(double now, double elapsed) override;

 private:
  void RegisterAllProtocols();
  void OnPassDay();
  void ItemDataChangeCallback();
  // Tells the HUD's potion warning when the bag's last recovery potion goes and when one comes
  // back; a whole bag list only sets what the bag held.
  void CheckRecoveryPotions(const BagItemChange& change);
  void ApplyAdd(ItemDataWrapper item, int reason);
  void FlushDelayedAdds();
  void StartFlyItem(int item_id);
  void FlushBagTab(int tab, std::string_view key, const nlohmann::json& params = nullptr);

  void OnRoleBagItemList(const SCRoleBagItemList& msg);
  void OnItemConfig(const SCItemConfig& msg);
  void OnDeleteOneItem(const SCDeleteOneItem& msg);
  void OnAddOneItemToBag(const SCAddOneItemToBag& msg);
  void OnItemChangeNum(const SCItemChangeNum& msg);
  void OnUseItemResult(const SCUseItemResult& msg);
  void OnPropUseNumber(const SCPropUseNumber& msg);
  void OnBagGetNewEquip(const SCBagGetNewEquip& msg);
  void OnBagAddNewItem(const SCBagAddNewItem& msg);
  void OnStorageList(const SCStorageList& msg);
  void OnStorageAddItem(const SCStorageAddItem& msg);
  void OnStorageRemoveItem(const SCStorageRemoveItem& msg);
  void OnStorageDeadline(const SCStorageDeadline& msg);
  void OnStoragRentInfo(const SCStoragRentInfo& msg);
  void OnStoragItemNumchange(const SCStoragItemNumchange& msg);
  void OnStoragLockType(const SCStoragLockType& msg);
  void OnEquipRecycleResult(const SCEquipRecycleResult& msg);
  void OnOneItemInfoChange(const SCOneItemInfoChange& msg);
  void OnItemsShortage(const SCItemsShortage& msg);
  void OnBagShopLimitTime(const SCBagShopLimitTime& msg);
  void OnBagShopSingleLimitTime(const SCBagShopSingleLimitTime& msg);
  void OnNpcStoreData(const SCNpcStoreData& msg);
  void OnSmeltSuccessReturn(const SCSmeltSuccessReturn& msg);
  void OnPersonalRecord(const SCPersonalRecord& msg);
  void OnWorldRecord(const SCWorldRecord& msg);
  void OnExpItemTips(const SCEquipDurabilityChange& msg);
  void OneItemExpire(const SCOneItemExpire& msg);
  void OnMagicCaveTips(const SCMagicCaveBuyData& msg);
  void OnSCDailyAwardAttrDataBack(const SCDailyAwardAttrDataBack& msg);

  std::unique_ptr<ItemData> item_data_;
  std::optional<bool> has_recovery_potions_;
  std::unique_ptr<BagData> bag_data_;
  std::unique_ptr<BagWindows> windows_;
  std::map<int, double> item_cd_group;
  std::deque<int> fly_icons_;
  double prve_play_animation_time = 0;
  struct PendingAdd {
    ItemDataWrapper equip;
    int reason = 0;
  };
  std::vector<PendingAdd> addItemList;
  std::optional<double> delay_add_time;
  TimerHandle delay_time;
  bool is_pass_day_ = false;
  int num = 1;
  bool is_exp_ball_icon_show = false;
  ScopedNotify change_token_;
  OpenServerGiftLookup gift_lookup_;
  int equip_shortage_item_id_ = 0;
  nlohmann::json god_pot_data_;
  std::optional<int> trial_item_id_;
  std::vector<TimerHandle> recycle_timers_;
  std::optional<ItemDataWrapper> exp_ball_;
};
