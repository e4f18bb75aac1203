#pragma once
// The returning players' friend recommendation (category 1 only). The record is the server's
// with the configured least level of a listed friend.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsOldUserRecommendKind : public ActKindBase {
 public:
  explicit BsOldUserRecommendKind(BackStageActivityData& model) : model_(model) {}

  struct OldUserRecommendFriend {
    std::int64_t role_id = 0;
  };
  struct OldUserRecommendRecord {
    std::vector<OldUserRecommendFriend> active_friendlist;  // in the server's order
    int relate = 0;                                         // 0 nobody yet, 1 recommended, 2 gave up
    std::int64_t recom_roleid = 0;
    std::string recom_name;
    std::int64_t need_lv = 0;
  };
  void SetOldUserRecommendData(std::optional<int> is_back, const BsOldUserRecommendData& d);
  void UpdateOldUserRecommendData(const BsOldUserRecommendResult& r);
  const OldUserRecommendRecord* GetOldUserRecommendData() const {
    return olduser_recommend_info ? &*olduser_recommend_info : nullptr;
  }
  std::vector<OldUserRecommendFriend> GetOldUserRecommendFriendList() const {
    return olduser_recommend_info ? olduser_recommend_info->active_friendlist : std::vector<OldUserRecommendFriend>{};
  }
  std::optional<OldUserRecommendRecord> olduser_recommend_info;

 private:
  BackStageActivityData& model_;
};
