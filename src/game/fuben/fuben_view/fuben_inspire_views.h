#pragma once
// Overlays over a fight: the inspires bought with an item or money (tower, endless battle, guild
// boss, slay dragon) and the martial hall's active buffs. Prices and limits come from the tables;
// every purchase is a request and only the server's answer changes the counts.
#include <functional>
#include <optional>
#include <string>

#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/buff_countdown.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

// The tower's and the endless battle's twin: a limit, a price and a buff countdown.
class FubenTowerInspireBase : public XuiBaseView {
 public:
  ~FubenTowerInspireBase() override;
  int GetCdTime() const { return countdown_.Left(); }
  Alert* GetPriceAlert() const { return price_alert_.get(); }
  Alert* GetLimitAlert() const { return limit_alert_.get(); }
  bool IsTicking() const { return countdown_.IsTicking(); }

  struct Source {
    const EventId<>* change = nullptr;
    std::function<std::pair<int, std::optional<int>>()> read;  // buff time, inspires taken
    std::function<int()> max_count;
    std::function<std::optional<ItemPrice>()> price;
    std::function<void()> buy;
    std::function<void()> refresh;
  };

 protected:
  explicit FubenTowerInspireBase(Source source);
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void OnDataChange();
  void OnInspire();

  Source src_;
  std::optional<int> cur_times_;
  // The refresh at a spent buff goes once until a running buff arrives again.
  bool refresh_sent_ = false;
  BuffCountdown countdown_;
  ScopedBinding change_binding_;
  ViewPtr<Alert> price_alert_;
  ViewPtr<Alert> limit_alert_;
};

class FubenTuMoTaInspireView : public FubenTowerInspireBase {
 public:
  FubenTuMoTaInspireView();
};

class FubenEndlessBattleInspireView : public FubenTowerInspireBase {
 public:
  FubenEndlessBattleInspireView();
};

class FubenGuildBossInspireView : public XuiBaseView {
 public:
  FubenGuildBossInspireView();
  ~FubenGuildBossInspireView() override;
  Alert* GetPriceAlert() const { return price_alert_.get(); }
  Alert* GetLimitAlert() const { return limit_alert_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ReleaseCallBack() override;

 private:
  void OnInspire();
  int cur_times_ = 0;  // nothing reports the inspires taken
  ViewPtr<Alert> price_alert_;
  ViewPtr<Alert> limit_alert_;
};

class FubenSlayDragonInspireView : public XuiBaseView {
 public:
  FubenSlayDragonInspireView();
  ~FubenSlayDragonInspireView() override;
  Alert* GetPriceAlert() const { return price_alert_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;

 private:
  void OnInspire(int inspire_type);
  // Made with the window: a ticked box holds for both kinds as long as the window lives.
  ViewPtr<Alert> price_alert_;
};

class FubenWuDaoChangBuffView : public XuiBaseView {
 public:
  static constexpr int kRows = 4;
  FubenWuDaoChangBuffView();
  ~FubenWuDaoChangBuffView() override;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void ReleaseCallBack() override;

 private:
  void Refresh();
  ScopedBinding change_binding_;
};
