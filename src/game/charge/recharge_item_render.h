#pragma once
// One diamond pack of the recharge shop: price, picture and digits, the rebate badge, the
// limited-time strip with its count-down, and the super-VIP advert.
#include <nlohmann/json.hpp>

#include "game/charge/charge_plat_form_data.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/number_bar.h"
#include "runtime/timer_quest.h"

// The diamonds of a pack in digit pictures, standing where the layout's `at` stands (nothing
// without it); the shop's cell and its store-review twin both draw them so.
engine::RefPtr<NumberBar> MakePackDigits(engine::Node* at);

class RechargeItemRender : public LayoutCell {
 public:
  static constexpr int kStripCells = 2;

  explicit RechargeItemRender(nlohmann::json layout) : LayoutCell(std::move(layout), {200, 260}) {}
  ~RechargeItemRender() override;
  const char* Kind() const override { return "RechargeItemRender"; }

  void OnClickBuyBtn();
  // The super-VIP advert's rule: whether it shows, and its picture ("" keeps the layout's).
  struct SvipAdvert {
    bool show = false;
    std::string level_pic;
  };
  static SvipAdvert SvipAdvertFor(int rmb, std::int64_t lifetime_diamonds, int open_day);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;

 private:
  void FlushRebate(const RechargePack& pack);
  void FlushTime();

  engine::RefPtr<NumberBar> digits_;
  engine::RefPtr<BaseCell> strip_cells_[kStripCells];
  TimerHandle timer_;
  double time_left_ = 0;
};
