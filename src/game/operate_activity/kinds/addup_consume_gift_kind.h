#pragma once
// The addup consume gift: the amount spent and each tier's state, as the server sends them.
#include <cstdint>
#include <vector>

#include "game/common/activity_kind.h"
#include "operate_activity.pb.h"

class OperateActivityData;

class OpAddupConsumeGiftKind : public ActKindBase {
 public:
  explicit OpAddupConsumeGiftKind(OperateActivityData& /*model*/) {}

  void SetAddupConsumeGiftInfo(const OperateActData& d);
  void UpdateAddupConsumeGiftData(const OperateActResult& r);
  bool IsAddupConsumeGiftNeedRemind();
  int GetConsumeState(int tier) const;
  std::int64_t GetConsumeNum() const { return consumeGold; }

 private:
  std::int64_t consumeGold = 0;
  std::vector<int> consumeState;
};
