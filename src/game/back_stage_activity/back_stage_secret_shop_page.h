#pragma once
// The secret shop of the hub: four offers of a changing selection, a purchase each (limited),
// the countdown to the next selection and a paid refresh.
#include <optional>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/common/activity_set_window.h"
#include "game/common/alert.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/common/view_ptr.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class BackStageSecretRender : public BaseRender {
 public:
  static constexpr double kW = 270;
  static constexpr double kH = 200;
  const char* Kind() const override { return "BackStageSecretRender"; }
  void OnBuy();
  // The common image of a money kind's icon; empty for kinds without one.
  static std::string MoneyIcon(int money_type);
  static bool SoldOut(const BsSecretShopOffer& o);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<BaseCell> cell_;
};

class BackStageSecretShopPage : public ActivityPage {
 public:
  static constexpr int kCells = 4;
  ~BackStageSecretShopPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void OnRefreshClick();
  const std::vector<engine::RefPtr<BackStageSecretRender>>& GetCells() const { return cells_; }
  Alert* GetRefreshAlert() const { return alert_.get(); }
  bool IsTimerRunning() const { return timer_.Active(); }

 private:
  void ShowOffers();
  void Tick();

  XuiBaseView* view_ = nullptr;
  std::vector<engine::RefPtr<BackStageSecretRender>> cells_;
  ViewPtr<Alert> alert_;
  ScopedBinding binding_;
  TimerHandle timer_;
  // The due time the automatic refresh went out for: one refresh per due time received.
  std::optional<double> auto_refreshed_due_;
};
