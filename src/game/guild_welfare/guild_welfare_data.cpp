/*
 * Holds the server's latest welfare state for group buy, shop and privileges, and answers the
 * lookups and red dot checks made on it. Setters replace whole lists or patch single entries, and
 * they raise no event themselves. Positions passed in count from 1, as in the config tables.
 */
#include "game/guild_welfare/guild_welfare_data.h"

#include <algorithm>

#include "config/named_tables.h"
#include "config/table.h"

namespace {
// The returned pointer shares ownership of the whole table while pointing at one part of it, so
// the part stays valid after cfg goes out of scope.
TablePtr CfgPart(std::string_view table, std::string_view name) {
  TablePtr cfg = NamedTables::Get(table);
  if (!cfg || !cfg->is_object()) return nullptr;
  auto it = cfg->find(name);
  return it == cfg->end() || !it->is_array() ? nullptr : TablePtr(cfg, &*it);
}
}  // namespace

// Replaces the entry with the same giftbag_idx; an unknown bag is ignored, not added.
void GuildWelfareData::UpdateGuildGroupBuyData(const GuildGroupBuyData& entry) {
  auto it = std::find_if(group_buy_data_list.begin(), group_buy_data_list.end(),
                         [&](const GuildGroupBuyData& e) { return e.giftbag_idx == entry.giftbag_idx; });
  if (it != group_buy_data_list.end()) *it = entry;
}

void GuildWelfareData::SetGuildShopData(std::int64_t rest_time, int discount, std::vector<int> tasks,
                                        std::vector<GuildShopItemData> items) {
  shop_flush_rest_time = rest_time;
  shop_discount = discount;
  shop_task_data_list = std::move(tasks);
  shop_item_data_list = std::move(items);
}

void GuildWelfareData::UpdateGuildShopData(int item_list_idx, int item_idx, int buy_state) {
  for (GuildShopItemData& e : shop_item_data_list)
    if (e.item_list_idx == item_list_idx && e.item_idx == item_idx) e.buy_state = buy_state;
}

// Award type 1 is the personal award and 2 the guild award, the same numbers the privilege page
// sends when claiming. Other types change nothing.
void GuildWelfareData::UpdateGuildPrivilegeData(int task_type, int award_type, int award_state) {
  auto it = guild_privilege_data_list.find(task_type);
  if (it == guild_privilege_data_list.end()) return;
  if (award_type == 1) it->second.single_award_state = award_state;
  if (award_type == 2) it->second.guild_award_state = award_state;
}

// Returns null outside 1 to the list size. The pointer leads into the list, so don't hold it
// across an update.
const GuildGroupBuyData* GuildWelfareData::GetGuildGroupBuyDataByIndex(std::int64_t position) const {
  if (position < 1 || position > static_cast<std::int64_t>(group_buy_data_list.size())) return nullptr;
  return &group_buy_data_list[static_cast<std::size_t>(position - 1)];
}

int GuildWelfareData::GetGuildShopTaskDataByIdx(std::int64_t idx) const {
  if (idx < 1 || idx > static_cast<std::int64_t>(shop_task_data_list.size())) return 0;
  return shop_task_data_list[static_cast<std::size_t>(idx - 1)];
}

// Finds the task to show next: the one after the row whose discount is already reached. With
// discounts 9, 8, 7, a discount of 8 matches i = 1 and gives 3; 7 gives 4, capped to 3. No match
// gives 1.
int GuildWelfareData::GetGuildShopNowTaskIdx(int discount) {
  TablePtr rows = CfgPart("GuildShopConfig", "taskCfg");
  const int n = rows ? static_cast<int>(rows->size()) : 0;
  int idx = 1;
  for (int i = 0; i < n; ++i) {
    const nlohmann::json& r = (*rows)[static_cast<std::size_t>(i)];
    if (r.is_object() && FieldInt<int>(r, "discount") == discount) {
      idx = i + 2;
      break;
    }
  }
  return n > 0 ? std::min(idx, n) : idx;
}

const GuildPrivilegeData* GuildWelfareData::GetGuildPrivilegeDataByType(int task_type) const {
  auto it = guild_privilege_data_list.find(task_type);
  return it == guild_privilege_data_list.end() ? nullptr : &it->second;
}

int GuildWelfareData::PrivilegeTaskTypeCount() {
  TablePtr rows = CfgPart("GuildPrivilegeConfig", "taskCfg");
  return rows ? static_cast<int>(rows->size()) : 0;
}

// Returns 1 as soon as one tier of one bag is in state 1, reached but not yet claimed.
int GuildWelfareData::CheckGuildGroupBuyRemind() const {
  for (const GuildGroupBuyData& e : group_buy_data_list)
    if (std::find(e.awardStateList.begin(), e.awardStateList.end(), 1) != e.awardStateList.end()) return 1;
  return 0;
}

int GuildWelfareData::CheckGuildPrivilegeRemind() const {
  for (const auto& [type, e] : guild_privilege_data_list)
    if (e.single_award_state == 1 || e.guild_award_state == 1) return 1;
  return 0;
}
