#pragma once
// The merge window's cells: a tab button, a login gift and a consecutive-recharge reward.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/bag/item_cell_row.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/view_ptr.h"

#include "game/common/alert.h"

struct CombineBtnRow {
  std::string name;
  int index = 0;
  friend bool operator==(const CombineBtnRow&, const CombineBtnRow&) = default;
};

class CombineServerBtnCell : public LayoutCell {
 public:
  explicit CombineServerBtnCell(nlohmann::json layout) : LayoutCell(std::move(layout), {200, 64}) {}
  const char* Kind() const override { return "CombineServerBtnCell"; }
  void CheckTips();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  void CreateSelectEffect() override {}
};

// A row of either reward list: the table row it shows, the server's day and state, its sort key.
struct CombineRewardListRow {
  int row = 0;
  int index = 0;
  int state = 0;
  std::int64_t sortIndex = 0;  // wide: the day comes from the server
  friend bool operator==(const CombineRewardListRow&, const CombineRewardListRow&) = default;
};

// What both reward cells share: six item cells, the day text and the state widgets.
class CombineRewardCellBase : public LayoutCell {
 public:
  static constexpr int kItems = 6;
  static constexpr double kItemStep = 85;

  using LayoutCell::LayoutCell;
  ~CombineRewardCellBase() override;

 protected:
  void CreateChild() override;
  virtual void OnClickGetBtn() = 0;
  const CombineRewardListRow* Row() const { return GetDataAs<CombineRewardListRow>(); }
  // Shows the band's items (none without a band) and the day text.
  void ShowItems(const std::vector<AwardRecord>* awards);
  void ShowState(bool not_finish, bool get, bool has_get);

  ItemCellRow items_;
};

class CombineServerLoginCell : public CombineRewardCellBase {
 public:
  explicit CombineServerLoginCell(nlohmann::json layout) : CombineRewardCellBase(std::move(layout), {610, 100}) {}
  ~CombineServerLoginCell() override;
  const char* Kind() const override { return "CombineServerLoginCell"; }
  Alert* GetAlert() const { return alert_.get(); }

 protected:
  void OnFlush() override;
  void OnClickGetBtn() override;

 private:
  ViewPtr<Alert> alert_;
};

class CombineServerReChargeCell : public CombineRewardCellBase {
 public:
  explicit CombineServerReChargeCell(nlohmann::json layout) : CombineRewardCellBase(std::move(layout), {610, 100}) {}
  const char* Kind() const override { return "CombineServerReChargeCell"; }
  // The catch-up amount of a reward not reached: G x (index - D) less the remainder of T by G;
  // nothing with a table amount of 0 or less, or when nothing is missing.
  static std::optional<std::int64_t> NeedCharge(int gold, int index, int charge_day, std::int64_t total);

 protected:
  void OnFlush() override;
  void OnClickGetBtn() override;
};
