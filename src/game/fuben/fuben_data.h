#pragma once
// What the server pushes about activity dungeons, material dungeons and their dial, the
// stone-tomb dungeon and the boss-battle ranking, and the questions the windows and red dots
// ask of it together with the game tables.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/server_tables.h"
#include "game/bag/item_data.h"
#include "game/common/common_struct.h"
#include "game/events/commonpanel_open_or_close_event.h"
#include "runtime/singleton_slot.h"

class SCMaterialFbDataIss;
class SCMaterialFbRotateDataIss;
class SCMaterialFbRotateResultIss;
class SCOpenCommonTongGuanData;
class SCReqSmszSaoDangData;
class SCRemainItems;
class SCOpenRewardView;

struct MaterialFbEntry {
  int cfgIndex = 0;
  int enterTime = 0;
  int totalTime = 0;
};

// An award row valid for a range of open-server days (both ends included).
struct DayAwardRow {
  std::pair<int, int> cond{0, 0};
  std::vector<AwardRecord> awards;
};

struct MaterialFubenRow {
  std::pair<int, int> levelLimit{0, 0};                  // {rebirth circle, level}
  std::vector<std::vector<ServerConsume>> enterConsume;  // by entry number
  std::vector<ServerConsume> sweepConsume;
  std::vector<std::vector<DayAwardRow>> fubenAwards;        // by multiplier
  int fubenTime = 0;                                        // seconds
  std::vector<std::vector<ServerConsume>> getAwardConsume;  // by rate
  std::vector<std::vector<ServerConsume>> getAwardDiscConsume;
};

struct MountFbClearRecord {
  int activity_id = 0;
  int state = 0;
  int activity_id_child = 0;
  int tongguang_star = 0;
  std::vector<AwardRecord> reward_data;
};

struct SmszRewardEntry {
  int exp_rate = 0;
  int count = 0;
  int pos = 0;
  int re_type = 0;
  int lost_1 = 0;
  int vip_1 = 0;
  int consume_type = 3;
};

struct FubenRankRole {
  int rank = 0;
  std::string player_name;
  std::int64_t score = 0;
  int rankType = 0;
};

struct FubenRankEntry {
  FubenRankRole role_data;
  std::vector<AwardRecord> item_data;
};

struct RankAwardRow {
  std::pair<int, int> cond{0, 0};   // ranks
  std::vector<DayAwardRow> awards;  // by open-server day
};

class FubenData : public Singleton<FubenData, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[FubenData]:Attempt to create singleton twice!";
  static constexpr int kSmszOpenLevel = 76;
  static constexpr int kSmszOpenCircle = 0;
  static constexpr int kMaxSmszVip = 4;

  FubenData();
  ~FubenData();

  // Material dungeon entries of a day, summed over all dungeons, per dial chance.
  static std::optional<int> MaterialFbRotateTimeUnit();
  // FubenType -> the tables of that kind.
  static const std::map<int, std::vector<std::string>>& FubenCfg();

  // ---- activity panel and mount dungeon ----
  void SetFubenInitShowData(std::shared_ptr<ActivityGuidePanelRecord> record) { show_data_ = std::move(record); }
  // The last panel record, shared so refreshes and end-time corrections land in it; null before one.
  const std::shared_ptr<ActivityGuidePanelRecord>& GetFubenInitShowData() const { return show_data_; }
  void SetMountFbData(const SCOpenCommonTongGuanData& msg);
  const std::optional<MountFbClearRecord>& GetMountFbData() const { return mount_fb_data_; }

  // ---- material dungeons ----
  void SetMaterialFbData(const SCMaterialFbDataIss& msg);
  const std::vector<MaterialFbEntry>& GetMaterialFbData() const { return material_fb_data_; }
  // Rows by dungeon index from 1; an empty list without the table (logged once).
  static const std::vector<MaterialFubenRow>& GetMaterialFbCfg();
  static const MaterialFubenRow* GetMaterialFbRow(int index);
  // The price of the entry after `enter_time` used ones: the last one past the list.
  static std::optional<ServerConsume> EnterPrice(const MaterialFubenRow& row, int enter_time);
  bool IsMaterialHaveRestCnt() const { return material_fb_total_rest_cnt_ > 0; }
  int GetMaterialEnterRemind() const;
  bool IsRotateCntFlush();
  std::vector<ItemDataWrapper> GetSweepReward(int index, int rate = 1) const;

  // ---- dial ----
  template <class Msg>
  void SetMaterialFbRotateOwnCnt(const Msg& msg);
  int GetMaterialFbRotateOwnCnt() const { return material_fb_rotate_cur_cnt_; }
  const std::optional<std::vector<int>>& GetMaterialRotShowIdx() const { return material_rot_show_idx_; }
  // Slot (from 1) -> its shown award; slots without config are absent.
  std::map<int, ItemDataWrapper> GetMaterialFbRotateShowPool() const;
  int GetMaterialRotateRemind() const;
  static int GetMaterialRotateNeedVip();

  // ---- stone-tomb dungeon ----
  void SetSmszData(const SCReqSmszSaoDangData& msg);
  struct SmszDay {
    int npc_id = 0;
    std::string term, desc, btn_list;
  };
  SmszDay GetSmszData() const { return {npc_id_, txt_term_, txt_desc_, btn_list_}; }
  int GetSmszRestCnt() const { return smsz_rest_cnt_; }
  int GetSmszRemind() const;
  void SetItemData(const SCRemainItems& msg);
  std::pair<std::optional<int>, std::optional<int>> GetRemainItem() const { return {remain_item_1_, remain_item_2_}; }
  struct HelperConsume {
    std::optional<int> consume;
    int monster_id = 0;
  };
  static std::vector<HelperConsume> GetConsume();
  static std::vector<SmszRewardEntry> GetReward();
  void SetRewardData(const SCOpenRewardView& msg);
  struct SmszResult {
    int monster_num = 0;
    std::int64_t had_exp = 0;
    int drop_monster = 0;
    std::int64_t drop_exp = 0;
  };
  const std::optional<SmszResult>& GetRewardData() const { return reward_data_; }
  static std::optional<ServerConsume> GetSdConsumebyVipLevel(int vip);
  // The experience rate of the VIP level under the role's highest privilege; nothing without
  // a row.
  static std::optional<int> GetExpRade(int vip);

  // ---- boss-battle ranking ----
  void InitRankCfgByListType();
  void SetRankingData(int rankinglist_type, const std::vector<FubenRankRole>& rows);
  std::optional<int> GetCurRankingType() const { return ranking_type_; }
  std::vector<FubenRankEntry> GetRankingList(int type) const;
  static std::vector<AwardRecord> GetRankingReward(const std::vector<RankAwardRow>& rows, int rank);
  void SetMyRankingData(int my_rank, std::int64_t my_score) {
    my_rank_ = my_rank;
    my_score_ = my_score;
  }
  std::pair<int, std::int64_t> GetMyRankingData() const { return {my_rank_, my_score_}; }

  // A guide-panel button's extra data; nothing without the row.
  static TablePtr GetCommonActFbBtnExtrInfoCfg(int id);

 private:
  void SetRotateIndexes(const std::vector<int>* idx, int cur_cnt);

  std::shared_ptr<ActivityGuidePanelRecord> show_data_;
  std::optional<MountFbClearRecord> mount_fb_data_;
  std::vector<MaterialFbEntry> material_fb_data_;
  int material_fb_total_rest_cnt_ = 0;
  int material_finish_cnt_ = 0;
  std::optional<std::vector<int>> material_rot_show_idx_;
  int material_fb_rotate_cur_cnt_ = 0;
  int npc_id_ = 0;
  int smsz_rest_cnt_ = 0;
  std::string txt_term_, txt_desc_, btn_list_;
  std::optional<int> remain_item_1_, remain_item_2_;
  std::optional<SmszResult> reward_data_;
  std::optional<int> ranking_type_;
  std::map<int, std::vector<FubenRankEntry>> rankinglist_data_;
  std::map<int, std::vector<RankAwardRow>> rank_award_cfg_;
  int my_rank_ = 0;
  std::int64_t my_score_ = 0;
};

template <class Msg>
void FubenData::SetMaterialFbRotateOwnCnt(const Msg& msg) {
  if (msg.has_awards_idx()) {
    const std::vector<int> idx(msg.awards_idx().values().begin(), msg.awards_idx().values().end());
    SetRotateIndexes(&idx, msg.cur_cnt());
  } else {
    SetRotateIndexes(nullptr, msg.cur_cnt());
  }
}
