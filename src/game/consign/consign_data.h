#pragma once
// The market model: the last search answer (the whole market), the role's own listings, the
// server's record lists by type, and the questions the market pages ask of them: which listings
// show, which bag items may be sold, which records exist.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/common_struct.h"
#include "runtime/singleton_slot.h"

// One listing, its expiry made absolute (server epoch seconds) on receipt.
struct ConsignListingInfo {
  ItemDataWrapper item_data;  // stdItem attached; the seller's name copied in by the buy cell
  std::int64_t item_price = 0;
  std::int64_t item_handle = 0;
  std::int64_t remain_time = 0;
  std::string seller_name;
};

struct ConsignItemsData {
  int item_num = 0;
  std::vector<ConsignListingInfo> item_list;
};

// One record of a list: deals (1, 2) carry deal_time, name and the item; the others time and
// itemId.
struct ConsignRecordInfo {
  int type = 0;
  std::int64_t time = 0;  // epoch seconds
  int itemId = 0;
  std::int64_t deal_time = 0;
  std::string name{};
  ItemDataWrapper item_data{};
};

// An entry of a choice of the choice filter.
struct ConsignChoiceEntry {
  int value = 0;
  std::string name;
  std::string search_type;  // "types", "levels", "circles" or "jobs"
};

class ConsignData : public Singleton<ConsignData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ConsignData] Attemp to create a singleton twice !";
  static constexpr int MaxConsignNum = 10;
  static constexpr double TaxRate = 0.1;
  static constexpr int kDealList1 = 1;
  static constexpr int kDealList2 = 2;
  static constexpr int kRecycleLogList = 3;
  static constexpr int kDeathList = 4;
  static constexpr int kDropList = 5;
  static constexpr int kCuiYuanList = 6;
  static constexpr int kFirstList = 1;
  static constexpr int kLastList = 6;
  // A listing shows while it expires more than 30 s and at most 8 days from now.
  static constexpr std::int64_t kHideWithin = 30;
  static constexpr std::int64_t kHideBeyond = 691200;

  ConsignData();

  // ---- own listings ----
  // Expiry absolute, then the listing that expires first first, equal expiry by item id.
  void SetMyConsignItemsData(ConsignItemsData data);
  const ConsignItemsData& GetMyConsignItemsData() const { return my_consign_items_data; }
  // One of the own listings holds an item of the same serial.
  bool GetItemSellerIsMe(const ItemDataWrapper* item) const;

  // ---- search results ----
  void SetSearchConsignItemsData(ConsignItemsData data);
  // The stored results after the expiry and own-listing filter (which removes for good).
  const ConsignItemsData& GetSearchConsignItemsData();
  void ClearupOutTimeItemsData(ConsignItemsData& data) const;
  int GetNowConsignItemsNum() const { return search_consign_items_data.item_num; }
  // The filtered results of one category (0: all); a listing without item config is only in 0.
  std::vector<ConsignListingInfo> SetShopDivision(int category);

  // ---- records ----
  // Replaces every list; lists 4 and 5 then run newest first, the others keep their order.
  void UpdateAllRecordData(std::map<int, std::vector<ConsignRecordInfo>> lists);
  // The record goes to the front of its type's list.
  void AddRecordData(int type, const ConsignRecordInfo& record);
  // The newest death (the front of list 4), or nothing.
  std::optional<ConsignRecordInfo> GetRecordDropData() const;
  // Empty for a type that never arrived.
  std::vector<ConsignRecordInfo> GetRecordList(int type) const;

  // ---- bag ----
  // Bag items with an item config, not bound and sellable (sellBuyType not 0), in bag order.
  static std::vector<ItemDataWrapper> GetBagCanSellItem();

  // ---- choice filter ----
  void InitChoiceData();
  static std::vector<ConsignChoiceEntry> GetSearchChoiceData(std::string_view kind);
  void SetNowChoiceData(std::string_view kind, std::optional<int> index);
  std::optional<ConsignChoiceEntry> GetNowChoiceData(std::string_view kind) const;
  int GetNowChoiceIndex(std::string_view kind) const;
  std::vector<ConsignListingInfo> GetSearchChoiceItemDataList();
  // The three tests of the choice match, on one item config.
  static bool MatchChoice(const ItemConfig& cfg, const ConsignChoiceEntry& type, const ConsignChoiceEntry& level,
                          const ConsignChoiceEntry& profession);

 private:
  ConsignItemsData search_consign_items_data;
  ConsignItemsData my_consign_items_data;
  std::map<int, std::vector<ConsignRecordInfo>> record_list_;
  std::map<std::string, int, std::less<>> cur_choice_index_list;
};
