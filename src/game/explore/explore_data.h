#pragma once
// The treasure hunt's model: points and draw counters, the warehouse and its recycle lists,
// the exchange rows and announcements, the open-server and merge prize pools with the
// server-wide cap, the normal prize display, the draw records, count and seven-day rewards and
// the special gift packs. The controller's handlers fill it from decoded messages.
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/bag/item_data.h"
#include "game/explore/treasure_warehouse.h"
#include "runtime/singleton_slot.h"

// One slot of a limited prize pool.
struct ExplorePrizeSlot {
  int item_id = 0;
  int count = 0;  // units in the pool
  int is_bind = 0;
  int remain = 0;  // units left
  std::vector<int> attrSmith;
  int is_new = 0;  // the table's `new`
};

struct ExploreRecordEntry {
  int item_id = 0;
  int is_special = 0;
  int fumo_property = 0;
  std::string role_name;  // valid UTF-8, not escaped
};

struct ExploreRecordSet {
  std::deque<ExploreRecordEntry> my_record_list;     // newest first
  std::deque<ExploreRecordEntry> world_record_list;  // newest first
};

struct ExploreExchangeEntry {
  int type = 0;         // the exchange group
  nlohmann::json data;  // the row of that group's `ExChangeData`
};

// An award entry of the treasure-hunt tables.
AwardRecord ExploreReadAward(const nlohmann::json& v);

class ExploreData : public Singleton<ExploreData, SingletonPolicy::KeepFirst>, public TreasureWarehouse {
 public:
  static constexpr std::string_view kTwiceText = "[ExploreData] attempt to create singleton twice!";
  static constexpr int kMergedMaxDefault = 12888;
  static constexpr int kMaxDefault = 8888;
  static constexpr int kPoolSlots = 12;
  static constexpr std::size_t kMaxRecords = 50;
  static constexpr std::size_t kMaxExchangeRecords = 100;
  static constexpr int GiftBagTypeE[] = {1};

  ExploreData();

  // ---- counters ----
  void SetScore(int v) { score = v; }
  int GetScore() const { return score; }
  void SetDigCount(int v) { dig_count = v; }
  int GetDigCount() const { return dig_count; }
  void SetDailyDigCount(int v) { daily_dig_count = v; }
  int GetDailyDigCount() const { return daily_dig_count; }
  void SetGlobalDigCount(int v) { global_dig_count = v; }
  int GetGlobalDigCount() const { return global_dig_count; }

  // ---- warehouse ----
  // Replaces the warehouse, rebuilds every derived list, fires XUNBAO_Bag_Change, then sorts.
  void SetStorageList(std::vector<ItemDataWrapper> items);
  // The warehouse from position 0, as the grids take it.
  std::vector<ItemPtr> GetStorageList() const { return GetItems(); }
  const std::vector<ItemPtr>& GetRealStorageList() const { return GetItems(); }
  int GetStorageCount() const { return static_cast<int>(GetItems().size()); }
  void SortStorageList() { SortAll(); }
  // Files items with a config into the shown lists (no classes, event or sort).
  void AppendStorageList(const std::vector<ItemDataWrapper>& items) { AppendShown(items); }

  // ---- exchange ----
  // Tab index 1..5 -> exchange group.
  static int Index2Type(int tab);
  std::vector<ExploreExchangeEntry> GetExchangeData(const std::vector<int>& tabs) const;
  std::vector<ExploreExchangeEntry> GetOpenExchangeData() const;
  std::vector<std::string> GetExchangeNameList() const;
  std::string GetExchangeName(int tab) const;
  void SetExchangeRecords(std::vector<std::string> lines);
  void AppendExchangeRecord(std::string line);
  const std::deque<std::string>& GetExchangeRecords() const { return exchange_record_list; }

  // ---- prize pools ----
  void SetIsNewDay() { is_new_day = true; }
  bool IsNewDay() const { return is_new_day; }
  void SetOpenSpecialItemList();
  void InitCombineServerItemList(int combine_open_day);
  // (slot, units drawn) pairs of a refresh answer.
  void UpdateOpenItemList(const std::vector<std::pair<int, int>>& entries);
  const std::vector<ExplorePrizeSlot>& GetOpenItemList() const;
  bool IsOpenServerState() const;
  static int GetMaxDigCount();
  // 1 or 2: the open-server phase of the current day.
  static int GetOpenPhase();
  bool IsOpenSpecialAwardState(int item_id) const { return open_special_item_list.count(item_id) > 0; }
  bool IsCombindSpecialAwardState(int item_id) const { return combind_special_item_list.count(item_id) > 0; }
  const std::string& GetSpecialActRateDesc() const { return special_act_rate_desc; }

  // ---- normal display ----
  const std::vector<ItemDataWrapper>& GetShowItemList(int kind);
  const std::string& GetNormalRateDesc() const { return explore_normal_rate_des; }

  // ---- records ----
  void SetXunBaoRecord(int type, int record, int bool_add, const std::vector<ExploreRecordEntry>& entries);
  const ExploreRecordSet* GetXunBaoRecord(int type = 1) const;
  std::vector<ExploreRecordEntry> GetMyCurRecord(int kind) const;
  void SetNowExploreRecordCnt(int n = 1) { now_record_cnt = n; }

  // ---- count rewards ----
  // The last fetched reward's index; one below 0 is refused and the stored one kept.
  void SetExploreTimeData(int fetched_idx);
  int GetGetExploreTimeFetchedIdx() const { return explore_time_fetched_idx; }
  // The whole `DmkjCountAward` list without an index, else its entry (nothing past the end).
  static std::optional<nlohmann::json> GetExploreTimeAwardCfgByIdx(std::optional<int> index = std::nullopt);
  int GetExploreTimeRemind() const;

  // ---- seven-day offer ----
  void CheckSevenDayShowCfg();
  const std::optional<nlohmann::json>& GetExploreSevenDayShowCfg() const { return sevenday_explore_show_cfg; }
  const std::string& GetSevenDayRateDesc() const { return sevenday_rate_desc; }
  void SetExploreSevenDayData(int type, int count, const std::vector<int>& states, int index, int state);
  int GetExploreSevenDayCount() const { return sevenday_explore_count; }
  int GetExploreSevenDayAwardState(int index) const;
  int GetExploreSevenDayRemind() const;
  int GetExploreSevenDayTip() const { return sevenday_tip && sevenday_explore_show_cfg ? 1 : 0; }
  void SetExploreSevenDayTip(bool flag) { sevenday_tip = flag; }

  // ---- gift packs ----
  // Gift type -> pack index -> state (0 = not bought yet).
  using GiftStates = std::map<int, int>;
  void SetActSpecialGiftBagData(std::map<int, GiftStates> data);
  void UpdateActSpecialGiftBagData(int type, int index, int state);
  GiftStates GetActSpecialGiftBagDataByType(int type) const;
  static std::optional<nlohmann::json> GetGiftBagCfg(int type, int index);

  int score = 0;
  int dig_count = 0;
  int daily_dig_count = 0;
  int global_dig_count = 0;

 private:
  std::vector<ExplorePrizeSlot> FillPool(int lib, std::set<int>& ids) const;

  int explore_time_fetched_idx = 0;
  std::deque<std::string> exchange_record_list;

  std::vector<ExplorePrizeSlot> open_item_list;
  std::set<int> open_special_item_list;
  std::vector<ExplorePrizeSlot> combine_item_list;
  std::set<int> combind_special_item_list;
  bool is_new_day = true;
  std::string special_act_rate_desc;

  std::map<int, std::vector<ItemDataWrapper>> treasure_item_list;
  int old_openday = 0;
  std::string explore_normal_rate_des;

  std::map<int, ExploreRecordSet> record_list;
  int now_record_cnt = 1;

  std::optional<nlohmann::json> sevenday_explore_show_cfg;
  std::string sevenday_rate_desc;
  bool sevenday_tip = false;
  int sevenday_explore_count = 0;
  bool has_sevenday_states = false;
  std::map<int, int> sevenday_state_list;
  bool logged_bad_sevenday_index = false;

  std::map<int, GiftStates> act_speical_giftbag_data;
  bool logged_bad_gift_index = false;
};
