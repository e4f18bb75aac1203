#pragma once
// The wish well: the wishes left and taken, the countdown to the next wish and the win records,
// newest first.
#include <deque>
#include <optional>

#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"

class OperateActivityData;
class OperateActData;

class OpWishWellKind : public ActKindBase {
 public:
  explicit OpWishWellKind(OperateActivityData& model) : model_(model) {}

  void SetWishWellData(const OperateActData& d);
  void ClearWishWellData();
  bool IsWishWellNeedRemind();
  int GetWishWellRestWishCnt() const { return wish_well_rest_cnt; }
  int GetWishWellAlreadyGetCnt() const { return wish_well_already_get_cnt; }
  const std::optional<std::deque<WinRecord>>& GetWishWellRecordData() const { return wish_well_records; }
  // Whole seconds until the next wish, never below 0; nothing before data.
  std::optional<int> GetWishWellAddCntRestTime() const;
  bool IsGetAllWishCnt() const;
  int GetWishWellRecordCap() const { return wish_well_save_cnt.value_or(50); }
  int GetWishWellWishCap() const { return wish_well_max_cnt; }

 private:
  OperateActivityData& model_;
  // Newest first; a deque, since every record goes in at the front.
  std::optional<std::deque<WinRecord>> wish_well_records;
  int wish_well_rest_cnt = 0;
  int wish_well_already_get_cnt = 0;
  std::optional<double> wish_well_add_stamp;  // client clock of the next wish
  std::optional<int> wish_well_save_cnt;
  int wish_well_max_cnt = 10;
  bool wish_well_caps_set = false;
};

void RegisterWishWellSets(OperateActivityData& data);
