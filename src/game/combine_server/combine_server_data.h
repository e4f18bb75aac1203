#pragma once
// The merge celebration's last answers, its three red dots and its dates.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/server_tables.h"
#include "runtime/singleton_slot.h"

// The last common shop data, whichever shop it is of.
struct CommonShopGoods {
  int shopIdx = 0;
  int myBuyNum = 0;
  int index = 0;  // the slot, what a buy names
};
struct CommonShopRecord {
  int shopId = 0;
  int shopSubIdx = 0;
  std::vector<CommonShopGoods> itemList;
  std::int64_t djs = 0;
};

// A login gift or a consecutive-recharge reward: its day (from 1) and state.
struct CombineDayEntry {
  int index = 0;
  int state = 0;
  friend bool operator==(const CombineDayEntry&, const CombineDayEntry&) = default;
};
struct CombineChargeRecord {
  int chargeDay = 0;
  std::int64_t myTotalCharge = 0;
  std::vector<CombineDayEntry> chargeDataList;
};
struct CombineMyCharge {
  int type = 0;
  int my_rank = 0;
  std::int64_t my_charconsume = 0;
};

class CombineServerData : public Singleton<CombineServerData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CombineServerData] Attemp to create a singleton twice !";
  static constexpr int kLastDay = 7;
  // Login-gift states.
  static constexpr int kLoginLate = 2;
  static constexpr int kLoginFetched = 3;

  // The merge events run on merge days 1 to 7.
  bool GetIsOpen() const;

  void SetLoginData(std::vector<CombineDayEntry> list);
  void SetChargeData(CombineChargeRecord record);
  void SetMyChargeData(CombineMyCharge record);
  void SetShopData(CommonShopRecord record);
  void SetGuildData(std::vector<std::string> names);
  // Stores the first tab's flag and re-evaluates its red dot.
  void SetFirstChargeTip(int value);

  const std::optional<CommonShopRecord>& GetShopData() const { return shopData; }
  // The three red dots: 0 or 1; any other name 0. The charge check opens the charge pop-up the
  // first time it counts the last merge day's missing recharge.
  int GetRemindNumByType(std::string_view name);

  // "From the merge date to lastDay - 1 days later" in the device's calendar.
  std::string GetCombineDate(int last_day, bool recovery_format) const;
  // The siege's date: merge day 3.
  std::string GetCombineSBKDate() const;
  // The siege awards: the leader's, then the members'.
  std::vector<ServerAward> GetCombineWarAwardsData() const;

  int first_charge_tip = 0;
  std::optional<std::vector<CombineDayEntry>> loginData;
  std::optional<CombineChargeRecord> chargeData;
  std::optional<CombineMyCharge> myChargeData;
  std::optional<CommonShopRecord> shopData;
  std::optional<std::vector<std::string>> guildDataList;
  bool charge_pop_view_has_show = false;
};

// The merge day from the server-age counters.
int CombineMergeDay();
// The calendar date of epoch second `t` in the device's time zone.
struct CalendarDate {
  int year = 0, month = 0, day = 0;
};
CalendarDate LocalDate(std::int64_t t);
