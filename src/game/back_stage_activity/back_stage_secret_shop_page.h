#pragma once
// The secret shop of the hub: four offers of a changing selection, a purchase each (limited),
// the countdown to the next selection and a paid refresh.
#include <optional>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/common/activity_set_window.h"
#include "game/back_stage_activity/activity_source.h"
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

// One shop page for both frameworks: `Cell` is the framework's offer cell and `Offer` the row it
// shows; the source says where the state, texts and requests go.
template <class Cell, class Offer>
class SecretShopGridPage : public ActivityPage {
 public:
  static constexpr int kCells = 4;
  explicit SecretShopGridPage(ActivitySource source) : src_(source) {}
  ~SecretShopGridPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void OnRefreshClick();
  const std::vector<engine::RefPtr<Cell>>& GetCells() const { return cells_; }
  Alert* GetRefreshAlert() const { return alert_.get(); }
  bool IsTimerRunning() const { return timer_.Active(); }

 private:
  void ShowOffers();
  void Tick();
  void SendRefresh() const { src_.Operate({.award_index = 1, .oper_type = 2}); }
  // The framework's state: the offers, the due time of the next selection, the cooldown the last
  // data gave and the paid refresh's price.
  const std::vector<Offer>* Offers() const;
  std::optional<double> RefreshDue() const;
  int LastCooldown() const;
  std::int64_t RefreshCost() const;

  ActivitySource src_;
  XuiBaseView* view_ = nullptr;
  std::vector<engine::RefPtr<Cell>> cells_;
  ViewPtr<Alert> alert_;
  ScopedBinding binding_;
  TimerHandle timer_;
  // The due time the automatic refresh went out for: one refresh per due time received.
  std::optional<double> auto_refreshed_due_;
};

class BackStageSecretShopPage : public SecretShopGridPage<BackStageSecretRender, BsSecretShopOffer> {
 public:
  BackStageSecretShopPage() : SecretShopGridPage({ActFramework::BackStage, BACK_STAGE_ACT_ID::SECRET_SHOP}) {}
};
