#pragma once
// The convert award: awards exchanged for bag items and money, each with its own count left.
#include <optional>
#include <vector>

#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"

class OperateActivityData;
class OperateActData;
class OperateActResult;

class OpConvertAwardKind : public ActKindBase {
 public:
  explicit OpConvertAwardKind(OperateActivityData& model) : model_(model) {}

  void InitConvertAwardConfig();
  void SetConvertAwardData(const OperateActData& d);
  void UpdateConvertAwardData(const OperateActResult& r);
  void SetConvertAwardCanConvert();
  // The role attribute that holds a convert row's money cost, by award type: only the two coin
  // and the two diamond kinds pay an exchange.
  static std::optional<int> GetMoneyObjAttrIndex(int award_type);
  bool IsConvetAwardNeedRemind();
  void ClearConvertAwardData() { convert_award_data.reset(); }
  const std::optional<std::vector<ConvertAwardRow>>& GetConvertAwardData() const { return convert_award_data; }

 private:
  OperateActivityData& model_;
  std::optional<std::vector<ConvertAwardRow>> convert_award_data;
};
