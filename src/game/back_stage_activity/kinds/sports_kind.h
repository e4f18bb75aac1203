#pragma once
// The races: one state per open race act, its tiers built from the configuration on the first
// record and refreshed by later ones.
#include <map>
#include <optional>
#include <string>

#include "back_stage_activity.pb.h"
#include "game/back_stage_activity/back_stage_kinds.h"
#include "game/common/activity_kind.h"

class BackStageActivityData;

class BsSportsKind : public ActKindBase {
 public:
  explicit BsSportsKind(BackStageActivityData& model) : model_(model) {}

  void SetOperateSportsTypeData(const BsActData& data);
  void InitSportsTypeData(const BsActData& data);
  void UpdateSportsTypeData(const BsActData& data);
  const BsSportsState* GetStandardSportsDataByActId(int act_id) const;
  bool IsStandardSportsNeedRemindByActId(int act_id) const;
  void ClearSportsTypeActDataByActID(int act_id) { sports_type_data_t.erase(act_id); }
  static std::optional<std::string> GetAttrNameByActID(int act_id);
  static int GetSportsAndRankIconIDByActID(int act_id);

 private:
  BackStageActivityData& model_;
  std::map<int, BsSportsState> sports_type_data_t;
};
