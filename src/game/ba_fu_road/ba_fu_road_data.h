#pragma once
// The overlord road's last server state: gift bags, the free shop, the explore lottery and the
// god-equipment boss counters by boss type.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "game/common/common_struct.h"
#include "runtime/singleton_slot.h"

struct BaFuGiftBagEntry {
  int giftbag_idx = 0;
  int giftbag_state = 0;
  friend bool operator==(const BaFuGiftBagEntry&, const BaFuGiftBagEntry&) = default;
};
struct BaFuPoolEntry {
  int reward_pool_idx = 0;
  int reward_idx = 0;
};
struct BaFuBossCounter {
  int boss_type = 0;
  int enter_num = 0;
  int buy_num = 0;
};
struct BaFuExploreState {
  std::int64_t now_score = 0;
  std::int64_t get_score = 0;
  std::int64_t rest_flush_time = 0;
  int flush_times = 0;
  std::vector<BaFuPoolEntry> show_item_list;
  std::vector<int> charge_data_list;
};

// OverlordLotteryConfig as the road reads it.
struct OverlordLotteryCfg {
  std::vector<std::vector<AwardRecord>> itemList;
  std::vector<std::int64_t> lotteryCost;  // point per draw type
  std::int64_t refreshDiamond = 0;
  std::int64_t refreshAdd = 0;
};
const OverlordLotteryCfg& GetOverlordLotteryConfig();

class BaFuRoadData : public Singleton<BaFuRoadData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[BaFuRoadData] Attemp to create a singleton twice !";
  static constexpr std::array<int, 2> BossType = {1, 2};

  void SetBaFuGiftBagData(std::vector<BaFuGiftBagEntry> list) { ba_fu_giftbag_data_list = std::move(list); }
  const std::vector<BaFuGiftBagEntry>& GetBaFuGiftBagData() const { return ba_fu_giftbag_data_list; }
  std::optional<int> GetBaFuGiftBagStateByIdx(int idx) const { return StateOf(ba_fu_giftbag_data_list, idx); }
  // Every bag's reward fetched (also with no bag at all).
  bool GetIsGetAllReward() const;

  void SetBaFuFreeShopData(int shop_idx, std::vector<BaFuGiftBagEntry> list);
  // Sets the state of every free-shop entry of that idx; an unknown idx changes nothing.
  void UpdateBaFuFreeShopData(int idx, int state);
  int GetBaFuFreeShopIdx() const { return free_shop_idx; }
  const std::vector<BaFuGiftBagEntry>& GetBaFuFreeShopData() const { return free_shop_data_list; }
  std::optional<int> GetBaFuFreeShopStateByIdx(int idx) const { return StateOf(free_shop_data_list, idx); }

  void SetBaFuExploreData(BaFuExploreState state) { explore_ = std::move(state); }
  void SetBaFuExploreDrawResult(std::int64_t now_score, std::vector<BaFuPoolEntry> list);
  void SetBaFuExploreGetAward(std::vector<BaFuPoolEntry> list) { show_result_item_list = std::move(list); }
  std::int64_t GetBaFuExploreAllScore() const { return explore_.now_score; }
  std::int64_t GetBaFuExploreTodayGetScore() const { return explore_.get_score; }
  std::int64_t GetBaFuExploreRestFlushTime() const { return explore_.rest_flush_time; }
  int GetBaFuExploreFlushTimes() const { return explore_.flush_times; }
  const std::vector<int>& GetBaFuExploreChargeDataList() const { return explore_.charge_data_list; }
  // The award records the pool entries name; an entry without a table row is left out (logged once).
  std::vector<AwardRecord> GetBaFuExploreShowItemList() const { return Awards(explore_.show_item_list); }
  int GetBaFuExploreLastResultIdx() const;
  const std::vector<BaFuPoolEntry>& GetBaFuExploreShowEntries() const { return explore_.show_item_list; }
  std::vector<AwardRecord> GetBaFuExploreGetAwardList() const { return Awards(show_result_item_list); }

  void SetBaFuGodEquipBossData(BaFuBossCounter c) { god_equip_boss_data_list[c.boss_type] = c; }
  std::optional<BaFuBossCounter> GetBaFuGodEquipBossDataByType(int type) const;

 private:
  static std::optional<int> StateOf(const std::vector<BaFuGiftBagEntry>& list, int idx);
  static std::vector<AwardRecord> Awards(const std::vector<BaFuPoolEntry>& list);

  std::vector<BaFuGiftBagEntry> ba_fu_giftbag_data_list;
  int free_shop_idx = 0;
  std::vector<BaFuGiftBagEntry> free_shop_data_list;
  BaFuExploreState explore_;
  std::vector<BaFuPoolEntry> draw_result_item_list;
  std::vector<BaFuPoolEntry> show_result_item_list;
  std::map<int, BaFuBossCounter> god_equip_boss_data_list;
};
