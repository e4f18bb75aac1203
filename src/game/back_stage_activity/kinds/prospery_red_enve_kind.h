#pragma once
// The prosperity red envelopes of the spring set: claimable inside their time windows, some
// from a VIP or SVIP grade.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsProsperyRedEnveKind : public ActKindBase {
 public:
  explicit BsProsperyRedEnveKind(BackStageActivityData& model) : model_(model) {}

  // One envelope per configuration entry, kept in configuration order: the server names it by idx.
  struct ProsperyEnvelop {
    int idx = 0;
    std::int64_t star_time = 0;
    std::int64_t end_time = 0;
    std::optional<int> condtype;  // 1 VIP grade, 2 SVIP grade
    std::int64_t condvalue = 0;
    std::string desc;
    int name = 1;
    int state = 0;     // 1 fetched
    int sort_idx = 2;  // 0 claimable, 1 fetched, 2 not claimable
    std::vector<ItemDataWrapper> awards;
  };
  void InitProsperyRedEnveAwards();
  void SetProsperyRedEnveAwards(const BsStateListData& d);
  void UpdateProsperyRedEnveAward(const BsIdxStateResult& r);
  bool IsProsperyRedEnveNeedRemind() const;
  void ClearProsperyRedEnveData() { prospery_red_enev_data.reset(); }
  const std::optional<std::vector<ProsperyEnvelop>>& GetProsperyRedEnveAwards() const { return prospery_red_enev_data; }

 private:
  // The role's grade for a condition type (1 VIP, 2 SVIP); nothing for another type.
  static std::optional<std::int64_t> ProsperyGrade(int condtype);
  static void DeriveProsperySortIdx(ProsperyEnvelop& e, std::int64_t now);

  BackStageActivityData& model_;
  std::optional<std::vector<ProsperyEnvelop>> prospery_red_enev_data;
};
