#pragma once
// The time-limited gift bag's window: the tier the recharged amount falls in, its price in yuan,
// its rewards and diamonds, the bag's count-down, and a button that sends the player to recharge
// or claims the reward.
#include <array>

#include "game/bag/item_data.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/common/number_bar.h"
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

// A reward with the corner picture of its table row (pic 0: none).
struct LimitGiftBagCellRow {
  ItemDataWrapper item;
  int pic = 0;
};

class LimitGiftBagCell : public BaseRender {
 public:
  const char* Kind() const override { return "LimitGiftBagCell"; }
  engine::ImageView* GetCorner() const { return corner_.get(); }
  BaseCell* GetItemCell() const { return cell_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<BaseCell> cell_;
  engine::RefPtr<engine::ImageView> corner_;
};

class LimitGiftBagView : public XuiBaseView {
 public:
  static constexpr int kRewardCells = 6;
  static constexpr double kCellStep = 90;

  LimitGiftBagView();
  ~LimitGiftBagView() override;

  void UpdateData();
  void FlushGiftBagCd();
  void OnBtnClick();
  NumberBar* GetVipBar() const { return vip_bar_.get(); }
  NumberBar* GetPriceBar() const { return price_bar_.get(); }
  LimitGiftBagCell* GetRewardCell(int i) const { return i >= 1 && i <= kRewardCells ? cells_[i - 1].get() : nullptr; }
  LimitGiftBagCell* GetDiamondsCell() const { return diamonds_cell_.get(); }
  bool CountDownRuns() const { return cd_timer_.Active(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void ReleaseCallBack() override;

 private:
  void InitEvent();

  engine::RefPtr<NumberBar> vip_bar_;
  engine::RefPtr<NumberBar> price_bar_;
  std::array<engine::RefPtr<LimitGiftBagCell>, kRewardCells> cells_;
  engine::RefPtr<LimitGiftBagCell> diamonds_cell_;
  TimerHandle cd_timer_;
  EventHandle data_evt_ = 0;
};
