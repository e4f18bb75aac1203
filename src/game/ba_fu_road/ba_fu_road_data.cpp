/*
 * Holds the latest server replies about the overlord road and turns the lottery's index pairs into
 * award records. The setters replace whole lists, apart from the free-shop update, which edits
 * entries in place, and the boss counters, which are kept by type. Pool and reward numbers from
 * the server count from 1, while the vectors read from the config table count from 0, so the
 * conversion and its range check sit in one place, Awards.
 */
#include "game/ba_fu_road/ba_fu_road_data.h"

#include <algorithm>
#include <string>

#include "config/server_tables.h"
#include "engine/log.h"
#include "game/common/award_rows.h"
#include "game/common/cached_table.h"

const OverlordLotteryCfg& GetOverlordLotteryConfig() {
  return CachedServerTable<OverlordLotteryCfg>("OverlordLotteryConfig", "BaFuRoad", [](const nlohmann::json& t) {
    OverlordLotteryCfg c;
    // A table of the wrong shape yields empty lists and zero prices, which the readers of this
    // struct handle through their own range checks.
    if (!t.is_object()) return c;
    if (std::optional<nlohmann::json> pools = GetList1(t, "itemList"))
      for (const nlohmann::json& pool : *pools) c.itemList.push_back(ReadAwardRecords(pool, "OverlordLotteryConfig"));
    if (std::optional<nlohmann::json> costs = GetList1(t, "lotteryCost"))
      for (const nlohmann::json& cost : *costs) {
        auto it = cost.is_object() ? cost.find("point") : cost.end();
        // A malformed cost still takes a slot with 0, so later draw types keep their position:
        // type 2 is read at index 1 even if the first entry is broken.
        c.lotteryCost.push_back(cost.is_object() && it != cost.end() ? ReadInt(*it).value_or(0) : 0);
      }
    if (auto it = t.find("refreshDiamond"); it != t.end()) c.refreshDiamond = ReadInt(*it).value_or(0);
    if (auto it = t.find("refreshAdd"); it != t.end()) c.refreshAdd = ReadInt(*it).value_or(0);
    return c;
  });
}

bool BaFuRoadData::GetIsGetAllReward() const {
  // One bag in another state, even one bought with its reward waiting, is enough for false.
  return std::all_of(ba_fu_giftbag_data_list.begin(), ba_fu_giftbag_data_list.end(),
                     [](const BaFuGiftBagEntry& e) { return e.giftbag_state == 2; });
}

void BaFuRoadData::SetBaFuFreeShopData(int shop_idx, std::vector<BaFuGiftBagEntry> list) {
  free_shop_idx = shop_idx;
  free_shop_data_list = std::move(list);
}

void BaFuRoadData::UpdateBaFuFreeShopData(int idx, int state) {
  for (BaFuGiftBagEntry& e : free_shop_data_list)
    if (e.giftbag_idx == idx) e.giftbag_state = state;
}

void BaFuRoadData::SetBaFuExploreDrawResult(std::int64_t now_score, std::vector<BaFuPoolEntry> list) {
  // A draw changes the score alone; the shown items and refresh count stay until the next explore
  // data arrives.
  explore_.now_score = now_score;
  draw_result_item_list = std::move(list);
}

int BaFuRoadData::GetBaFuExploreLastResultIdx() const {
  // The last drawn entry decides where the page's ring stops. The 0 for an empty result lies
  // outside the pool numbers, which start at 1.
  return draw_result_item_list.empty() ? 0 : draw_result_item_list.back().reward_pool_idx;
}

std::optional<BaFuBossCounter> BaFuRoadData::GetBaFuGodEquipBossDataByType(int type) const {
  auto it = god_equip_boss_data_list.find(type);
  if (it == god_equip_boss_data_list.end()) return std::nullopt;
  return it->second;
}

std::optional<int> BaFuRoadData::StateOf(const std::vector<BaFuGiftBagEntry>& list, int idx) {
  for (const BaFuGiftBagEntry& e : list)
    if (e.giftbag_idx == idx) return e.giftbag_state;
  return std::nullopt;
}

std::vector<AwardRecord> BaFuRoadData::Awards(const std::vector<BaFuPoolEntry>& list) {
  std::vector<AwardRecord> out;
  const OverlordLotteryCfg& cfg = GetOverlordLotteryConfig();
  for (const BaFuPoolEntry& e : list) {
    // Both numbers are checked before use. Entry 2/3 reads itemList[1][2]; entry 0/1, or a pool
    // number past the table's end, is skipped, so the result can be shorter than the input.
    const bool pool_ok = e.reward_pool_idx >= 1 && static_cast<std::size_t>(e.reward_pool_idx) <= cfg.itemList.size();
    const auto* pool = pool_ok ? &cfg.itemList[static_cast<std::size_t>(e.reward_pool_idx - 1)] : nullptr;
    if (!pool || e.reward_idx < 1 || static_cast<std::size_t>(e.reward_idx) > pool->size()) {
      if (engine::logging::FirstTime("BaFuRoad pool entry without a row"))
        Log("BaFuRoad: lottery entry ", e.reward_pool_idx, "/", e.reward_idx, " names no award; left out");
      continue;
    }
    out.push_back((*pool)[static_cast<std::size_t>(e.reward_idx - 1)]);
  }
  return out;
}
