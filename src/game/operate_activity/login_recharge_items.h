#pragma once
// The cells of the login rewards, the login send gift and give-gift strips and the continuous
// recharge days. They draw their row and the model's getters at flush time and send claims; the
// model changes only when the server answers.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/widgets.h"
#include "game/common/base_cell.h"
#include "game/common/list_view.h"
#include "game/operate_activity/operate_activity_items.h"
#include "game/operate_activity/operate_activity_kinds.h"

// ---- Login rewards ----

// A login-day tier: five award cells, the login days of its need, its claim.
class OperateActAddupLoginRender : public OperateRow {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 110;
  static constexpr int kCells = 5;
  const char* Kind() const override { return "OperateActAddupLoginRender"; }
  void OnClaim();
  const std::vector<engine::RefPtr<BaseCell>>& GetCells() const { return cells_; }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::vector<engine::RefPtr<BaseCell>> cells_;
};

// A day tile of a login strip (a continuous-login or a sign-in day); the stamp shows on a
// fetched sign-in day. The icon is made once, at the first flush.
class SpringFestivalLoginAwardRender : public OperateRow {
 public:
  static constexpr double kW = 100;
  static constexpr double kH = 120;
  const char* Kind() const override { return "SpringFestivalLoginAwardRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;

 private:
  bool icon_made_ = false;
};

// A red-envelope row: its text and its awards.
class ProsperyRedEnveInfoItem : public OperateRow {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 110;
  const char* Kind() const override { return "ProsperyRedEnveInfoItem"; }
  ListView* GetList() const { return list_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::unique_ptr<ListView> list_;
};

// A day tile of the login send gift strip: touch selects it, a frame marks the selection.
class NationalDayLoginAwardRender : public BaseRender {
 public:
  static constexpr double kW = 100;
  static constexpr double kH = 120;
  const char* Kind() const override { return "NationalDayLoginAwardRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;

 private:
  bool icon_made_ = false;
};

// An online-time stage: its awards, the bar of the time played, its state line and its claim; a
// missed stage of an earlier day asks before its paid claim.
class NatiDayOnlineAwardRender : public OperateRow {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 110;
  const char* Kind() const override { return "NatiDayOnlineAwardRender"; }
  void OnClaim();
  // The bar's percentage: the online time of `online`; full when `online` is 0 or less.
  static double BarPercent(double online_time, int online);

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::unique_ptr<ListView> list_;
};

// A day box of a give-gift strip; greyed while the activity's opened day is below its day.
class OperateGiveGiftFetchStateRender : public OperateRow {
 public:
  static constexpr double kW = 80;
  static constexpr double kH = 80;
  explicit OperateGiveGiftFetchStateRender(int act_id = 0);
  const char* Kind() const override { return "OperateGiveGiftFetchStateRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  int act_id_;
};

// ---- Continuous recharge ----

// One day of the continuous recharge: its target, what is still needed today, its claim.
class ContiAddupChargeItem : public OperateRow {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 140;
  static constexpr double kCellW = 80;
  static constexpr double kListW = 300;
  const char* Kind() const override { return "ContiAddupChargeItem"; }
  void GetReward();
  // What the day still needs today; nothing when the day shows no need line.
  static std::optional<std::int64_t> NeedOf(const ContiChargeState* record, const ContiChargeDay& row);
  // Where the award strip of n cells starts in its area (centred below three).
  static double StripX(int n);
  ListView* GetList() const { return list_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::unique_ptr<ListView> list_;
};

// One day of a plan of a plan variant: the need line, or the days to wait until it comes up.
class NewContiAddupChargeItem : public OperateRow {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 120;
  static constexpr double kCellW = 80;
  static constexpr double kListX = 90;
  static constexpr double kListW = 260;
  explicit NewContiAddupChargeItem(int variant = 1) : variant_(variant) {}
  const char* Kind() const override { return "NewContiAddupChargeItem"; }
  void GetReward();
  struct Lines {
    std::optional<std::int64_t> need;
    std::optional<int> wait;
  };
  // The first variant from open-server day 14 counts the need from the plan's reached days;
  // every other case by the plan's current day.
  static Lines LinesOf(int variant, const NewContiChargeDay& row, const NewContiChargePlan& plan, std::int64_t money,
                       int open_server_day);
  int GetVariant() const { return variant_; }
  ListView* GetList() const { return list_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  int variant_;
  std::unique_ptr<ListView> list_;
};

class NewContiAddupChargeItemTwo : public NewContiAddupChargeItem {
 public:
  NewContiAddupChargeItemTwo() : NewContiAddupChargeItem(2) {}
  const char* Kind() const override { return "NewContiAddupChargeItemTwo"; }
};

class NewContiAddupChargeItemThree : public NewContiAddupChargeItem {
 public:
  NewContiAddupChargeItemThree() : NewContiAddupChargeItem(3) {}
  const char* Kind() const override { return "NewContiAddupChargeItemThree"; }
};
