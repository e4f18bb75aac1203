#pragma once
// Group orders: gift bags bought together by a group of players, with the orders open now and
// the player's own finished ones.
#include <optional>
#include <vector>

#include "game/common/activity_kind.h"
#include "game/operate_activity/group_draw_kinds.h"

class OperateActivityData;
class OperateActData;
class OperateActResult;

class OpPinDanQiangGouKind : public ActKindBase {
 public:
  explicit OpPinDanQiangGouKind(OperateActivityData& model) : model_(model) {}

  void InitPinDanQiangGouCfgData();
  void SetPinDanQiangGouData(const OperateActData& d);
  void UpdatePinDanQiangGouData(const OperateActResult& r);
  void ClearPinDanQiangGouData();
  bool IsPinDanQiangGouNeedRemind();
  const PinDanGift* GetPinDanQiangGouOneGiftCfg(int gift_type) const;
  const std::optional<std::vector<PinDanOrder>>& GetCurPinDanList() const { return cur_din_dan_list; }
  const std::optional<std::vector<PinDanOrder>>& GetMyPinDanList() const { return my_din_dan_list; }

 private:
  OperateActivityData& model_;
  std::optional<std::vector<PinDanGift>> pindan_cfg;
  std::optional<std::vector<PinDanOrder>> cur_din_dan_list;
  std::optional<std::vector<PinDanOrder>> my_din_dan_list;
};
