/*
 * Keeps the treasure bowl's schedule together with the latest server data, and gives readers a
 * copied view of it.
 */
#pragma once
// The treasure bowl: its draw steps, the money charged, the draws left and the win records.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"

class OperateActivityData;
class OperateActData;

class OpJvBaoPenKind : public ActKindBase {
 public:
  explicit OpJvBaoPenKind(OperateActivityData& model) : model_(model) {}

  void InitJvBaoPenCfgInfo();
  void SetJvBaoPenData(const OperateActData& d);
  bool IsJvBaoPenNeedRemind();
  void ClearJvBaoPenData();
  JvBaoPenView GetJvBaoPenData() const;

 private:
  OperateActivityData& model_;
  std::optional<JvBaoPenCfg> jv_bao_pen_cfg;
  std::int64_t jv_bao_charged_money = 0;
  // Empty until init finds a schedule or a clear runs; an empty value is not the same as 0 draws
  // left.
  std::optional<int> jv_bao_rest_cnt;
  // Empty before the first server data and again once no step is left to draw.
  std::optional<JvBaoStep> jv_bao_cur_award_info;
  std::optional<std::vector<JvBaoRecord>> jv_bao_record_list;
};

void RegisterJvBaoPenSets(OperateActivityData& data);
