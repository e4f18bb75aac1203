#pragma once
// Guild welfare as the server tells it: the group-buy gift bags with their tier states, the
// guild shop (refresh time, discount, discount-task progress, goods) and the privilege tasks.
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "runtime/singleton_slot.h"

struct GuildGroupBuyData {
  int giftbag_idx = 0;              // row of GuildGroupBuyConfig.giftCfg
  int already_buy_num = 0;          // guild members who bought it
  int buy_state = 0;                // 1 the role bought it
  std::vector<int> awardStateList;  // by tier from 1: 0 not reached, 1 claimable, 2 claimed
};

struct GuildShopItemData {
  int item_list_idx = 0;
  int item_idx = 0;
  int buy_state = 0;  // 1 sold out
};

struct GuildPrivilegeData {
  int now_prog = 0;
  int single_award_state = 0;
  int guild_award_state = 0;
};

class GuildWelfareData : public Singleton<GuildWelfareData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[GuildWelfareData] Attemp to create a singleton twice !";

  void SetGuildGroupBuyData(std::vector<GuildGroupBuyData> list) { group_buy_data_list = std::move(list); }
  // Replaces the first entry of the same gift bag; an unknown gift bag changes nothing.
  void UpdateGuildGroupBuyData(const GuildGroupBuyData& entry);
  void SetGuildShopData(std::int64_t rest_time, int discount, std::vector<int> tasks,
                        std::vector<GuildShopItemData> items);
  // Every entry of both indexes takes the state.
  void UpdateGuildShopData(int item_list_idx, int item_idx, int buy_state);
  void SetGuildPrivilegeData(int task_type, GuildPrivilegeData entry) { guild_privilege_data_list[task_type] = entry; }
  // Award type 1 the personal, 2 the guild award; anything else, or no entry, changes nothing.
  void UpdateGuildPrivilegeData(int task_type, int award_type, int award_state);

  const std::vector<GuildGroupBuyData>& GetGuildGroupBuyData() const { return group_buy_data_list; }
  // Position counted from 1.
  const GuildGroupBuyData* GetGuildGroupBuyDataByIndex(std::int64_t position) const;
  std::int64_t GetGuildShopRestFlushTime() const { return shop_flush_rest_time; }
  int GetGuildShopDiscount() const { return shop_discount; }
  const std::vector<int>& GetGuildShopTaskData() const { return shop_task_data_list; }
  // Progress of the discount task (from 1); 0 when the server sent none.
  int GetGuildShopTaskDataByIdx(std::int64_t idx) const;
  const std::vector<GuildShopItemData>& GetGuildShopItemData() const { return shop_item_data_list; }
  // The discount task to show: the one after the task whose discount the shop has, the first
  // without such a task, the last after the last.
  static int GetGuildShopNowTaskIdx(int discount);
  int GetGuildShopNowTaskIdx() const { return GetGuildShopNowTaskIdx(shop_discount); }
  const std::map<int, GuildPrivilegeData>& GetGuildPrivilegeData() const { return guild_privilege_data_list; }
  const GuildPrivilegeData* GetGuildPrivilegeDataByType(int task_type) const;

  // Privilege task types run 1..this (rows of GuildPrivilegeConfig.taskCfg).
  static int PrivilegeTaskTypeCount();

  int CheckGuildGroupBuyRemind() const;
  static int CheckGuildShopRemind() { return 0; }
  int CheckGuildPrivilegeRemind() const;

  int is_show_btn_eff = 1;

 private:
  std::vector<GuildGroupBuyData> group_buy_data_list;
  std::int64_t shop_flush_rest_time = 0;
  int shop_discount = 0;
  std::vector<int> shop_task_data_list;
  std::vector<GuildShopItemData> shop_item_data_list;
  std::map<int, GuildPrivilegeData> guild_privilege_data_list;
};
