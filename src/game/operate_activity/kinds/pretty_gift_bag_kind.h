#pragma once
// The pretty gift bag: bags of goods sold one after another, each bag shown in its open-server
// day window.
#include <vector>

#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"

class OperateActivityData;
class OperateActData;
class OperateActResult;

class OpPrettyGiftBagKind : public ActKindBase {
 public:
  explicit OpPrettyGiftBagKind(OperateActivityData& model) : model_(model) {}

  void InitPrettyGiftBagData(const OperateActData& d);
  void UpdatePrettyGiftBagData(const OperateActResult& r);
  const std::vector<PrettyGiftBag>& GetPrettyGiftBagData() const { return pretty_gift_bag_data; }
  // The bag's first goods still on sale; nothing when all are bought or there is no such bag.
  const PrettyGiftGoods* GetPrettyGiftNowInfo(int bag) const;

 private:
  OperateActivityData& model_;
  std::vector<PrettyGiftBag> pretty_gift_bag_data;
};
