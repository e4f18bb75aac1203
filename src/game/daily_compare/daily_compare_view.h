#pragma once
// The daily competition window: today's name, show model and power, the five bands with their
// holders, the role's own place, the time left today, the discount gift and the direct-buy gift
// panel over it.
#include <memory>
#include <vector>

#include "engine/anim_sprite.h"
#include "game/common/base_cell.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class DailyCompareView : public XuiBaseView {
 public:
  static constexpr int kBands = 5;
  static constexpr int kDiscountItems = 3;
  static constexpr int kGiftItems = 5;
  static constexpr int kBadgeTicks = 5;
  static constexpr int kBtnEffect = 37;

  DailyCompareView();
  ~DailyCompareView() override;

  void UpdataPane();
  void FlushCd();
  void ClickBuyDiscount();
  void ClickBtnGift();
  void ClickBuyGift();
  void ClickGetGiftAward();
  void ClickBtnClose();
  void ClickGoWay();

  ListView* GetBandList() const { return band_list_.get(); }
  NumberBar* GetPowerBar() const { return power_bar_.get(); }
  NumberBar* GetPriceBar() const { return price_bar_.get(); }
  engine::AnimSprite* GetBtnEffect() const { return btn_effect_.get(); }
  engine::AnimSprite* GetModel() const { return model_.get(); }
  const std::vector<engine::RefPtr<BaseCell>>& GetDiscountCells() const { return discount_cells_; }
  const std::vector<engine::RefPtr<BaseCell>>& GetGiftCells() const { return gift_cells_; }
  int GetBadgeCount() const { return badge_count_; }
  bool CountDownRuns() const { return cd_timer_.Active(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void InitPage();
  void InitEvent();
  void RemoveEvent();
  void ShowModel(int fashion_type, int id, engine::Vec2 offset);
  void RoleDataChangeCallback(int key, std::int64_t value);
  void ColourPrice(std::int64_t gold);

  std::unique_ptr<ListView> band_list_;
  engine::RefPtr<NumberBar> power_bar_;
  engine::RefPtr<NumberBar> price_bar_;
  engine::RefPtr<engine::AnimSprite> model_;
  engine::RefPtr<engine::AnimSprite> btn_effect_;
  std::vector<engine::RefPtr<BaseCell>> discount_cells_;
  std::vector<engine::RefPtr<BaseCell>> gift_cells_;
  TimerHandle cd_timer_;
  ScopedBinding data_evt_;
  ScopedBinding attr_evt_;
  // Lowered every tick; the discount badge pulses while it is above 1 after a flush set it.
  int badge_count_ = kBadgeTicks;
};
