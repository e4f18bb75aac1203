#pragma once
// The new-server events, as far as the bag asks them: the open-server gift groups on offer
// today and how far the role has bought along each. The new-server feature fills them.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/singleton_slot.h"

// One gift group: its gift type, the number of gifts in its ladder and how many of them the
// role has bought (always the first ones).
struct OpenServerGiftGroup {
  int type = 0;
  int count = 0;
  int bought = 0;
  bool open = true;  // its open day has come
};

// A calendar date in the device's local time.
struct DateTable {
  int year = 0;
  int month = 0;
  int day = 0;
};

class OpenServiceAcitivityData : public Singleton<OpenServiceAcitivityData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[OpenServiceAcitivityData]:Attempt to create singleton twice!";

  struct CanGift {
    bool can = false;  // a gift is left
    int position = 0;  // the first gift not bought, or the ladder length when all are
  };

  // Seconds from now (server clock) to the end of the new-server limited-time recharge offer:
  // the local start of the open day plus the second day of `opendayRange` of
  // OpenServerFirstRechargeCfg. 0 or less once ended, and 0 without an open time or the table.
  static double GetXQTHLimitedTimeRechargeTime();

  // The local date `days` days after the epoch second `base`.
  static DateTable GetDateTable(std::int64_t base, int days);

  // The local midnight (epoch seconds) that starts open-server day 1; day N starts N - 1 days
  // later. Nothing while the open time is unknown (0): a midnight cached from it would place
  // every open-server day in 1970. Kept until the open time changes.
  std::optional<std::int64_t> GetOpenSerTimeWithZeroClock();

  void SetGiftGroups(std::vector<OpenServerGiftGroup> groups) { gift_groups = std::move(groups); }
  const std::vector<OpenServerGiftGroup>& GetGiftGroups() const { return gift_groups; }

  // {false, 0} for a type without a group (and before any data).
  CanGift GetCanGiftDataByType(int gift_type) const;
  // The position, from 1, of the type's group among the groups on offer (a gift left and the
  // open day come); 0 when it is not among them.
  int GetIndexByType(int gift_type) const;

  // A new-server boss group: all its bosses killed, and its reward mark (2: fetched).
  struct XQTeHuiBossGroup {
    bool all_killed = false;
    int mark = 0;
  };
  // Every boss of the group killed and its reward not fetched; false for a group without data.
  bool GetXQTeHuiPageAwardState(int group) const {
    auto it = xq_tehui_boss_groups.find(group);
    return it != xq_tehui_boss_groups.end() && it->second.all_killed && it->second.mark != 2;
  }

  // The purchase state of one open-server gift group: the next gift to buy and its state.
  struct OpenServerGiftState {
    int index = 0;
    int state = 0;
  };
  // Gift type -> state, as the server last sent them; nothing before the first. Storing fires
  // OPENSERVER_GIFT_GIRD_BACK.
  void SetOpenServerGiftState(std::map<int, OpenServerGiftState> states);
  const std::optional<std::map<int, OpenServerGiftState>>& GetOpenServerGiftState() const {
    return open_server_gift_state;
  }

  // A new-server boss-hunt group in the model's sorted order: its bosses and its reward mark
  // (2: fetched).
  struct NationalBossInfo {
    int monster_id = 0;
    int is_kill = 0;
  };
  struct NationalBossGroup {
    std::string title;
    std::vector<NationalBossInfo> boss_info;
    int reward_mark = 0;
  };
  // The first group whose reward is not fetched, or nothing.
  const NationalBossGroup* FindCurPageBossData() const;
  static int GetCurPageBossKillNum(const std::vector<NationalBossInfo>& boss_info);
  // Stores the groups and fires OPENSERVER_NATIONAL_BOSS_DATA.
  void SetNationalBossData(std::vector<NationalBossGroup> groups);

  std::vector<OpenServerGiftGroup> gift_groups;
  std::vector<NationalBossGroup> national_boss_groups;
  std::map<int, XQTeHuiBossGroup> xq_tehui_boss_groups;
  std::optional<std::map<int, OpenServerGiftState>> open_server_gift_state;

 private:
  std::optional<std::int64_t> open_ser_time;
  std::int64_t open_ser_time_source = 0;  // the open time open_ser_time was taken from
};
