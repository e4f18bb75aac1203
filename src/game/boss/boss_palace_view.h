#pragma once
// The demon-annihilation palace windows (home and cross server): one card per palace boss with
// its model, refresh count-down, awards, cost, equipment need and go button.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/server_tables.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/model_animate.h"
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

// A row of one palace list of LockBossConfig.
struct PalaceBossRow {
  int index = 0;  // position in its list, from 1
  std::vector<int> bossId;
  int openServerDay = 0;
  std::vector<ServerAward> showAwards;
  std::optional<ServerConsume> cost;
  int NeedMinTier = 0;
};

// A boss timer of the palace answer for the card at `card`.
struct PalaceBossTime {
  int fresh_time = 0;
};

class PalaceViewBase;

class HuanMieMoGongCell : public LayoutCell {
 public:
  static constexpr double kAwardStep = 85;
  HuanMieMoGongCell(nlohmann::json layout, PalaceViewBase* owner, engine::Size size = {260, 460})
      : LayoutCell(std::move(layout), size), owner_(owner) {}
  ~HuanMieMoGongCell() override;
  const char* Kind() const override { return "HuanMieMoGongCell"; }
  void SetBossTime(const PalaceBossTime& t);
  int CountDown() const { return count_down_; }
  void OnClickGo();
  ModelAnimate* GetModel() const { return model_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
  // What the two palaces draw apart.
  virtual int OpenDay() const;
  virtual bool CanPay(const ServerConsume& cost) const;
  virtual std::string PaintingPath() const;
  virtual void PlaceModel() {}

  std::unique_ptr<ModelAnimate> model_;

 private:
  void Tick();
  PalaceViewBase* owner_;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  int count_down_ = 0;
  TimerHandle timer_;
};

// The cross palace's card: its model placed by position, its own paintings, the cost against the
// role's gold and the home server's open day.
class CrossHuanMieMoGongCell : public HuanMieMoGongCell {
 public:
  static constexpr double kWidth = 334;
  CrossHuanMieMoGongCell(nlohmann::json layout, PalaceViewBase* owner)
      : HuanMieMoGongCell(std::move(layout), owner, {kWidth, 470}) {}
  const char* Kind() const override { return "CrossHuanMieMoGongCell"; }

 protected:
  int OpenDay() const override;
  bool CanPay(const ServerConsume& cost) const override;
  std::string PaintingPath() const override;
  void PlaceModel() override;
};

class PalaceViewBase : public XuiBaseView {
 public:
  // Cards at 0 ask for the timers through here: at most one request per one-second tick for all
  // of them (the gap allows for the ticks' frame jitter).
  static constexpr double kRequestGap = 0.9;
  PalaceViewBase(std::string_view view_name, int list);
  ~PalaceViewBase() override;

  static std::vector<PalaceBossRow> GetPalaceRows(int list);
  virtual void SetBossTime(const std::vector<PalaceBossTime>& info);
  void RequestTimers();
  HuanMieMoGongCell* GetCard(int index) const;
  ListView* GetList() const { return list_view_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

  // The strip, its cell placeholder and the cell factory of the palace.
  virtual const char* StripName() const { return "layout_boss_list"; }
  virtual const char* CellPlaceholder() const { return "ph_floor_cell"; }
  virtual engine::RefPtr<BaseRender> MakeCell(const nlohmann::json& layout);

  int list_ = 1;
  std::unique_ptr<ListView> list_view_;
  TimerHandle first_req_;
  std::optional<double> last_request_;
};

class HuanMieMoGongView : public PalaceViewBase {
 public:
  HuanMieMoGongView();
};

// The cross-server twin on the second list: three cards in view, arrows following the strip's
// offset, and once per load the first timers bring the newest three bosses into view when the
// last one is open. It asks again 0.5 s after each flush.
class CrossHuanMieMoGongView : public PalaceViewBase {
 public:
  CrossHuanMieMoGongView();
  void SetBossTime(const std::vector<PalaceBossTime>& info) override;
  void UpdateArrows();
  bool IsShowNewBossPending() const { return show_new_boss_; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void ReleaseCallBack() override;
  const char* StripName() const override { return "layout_cross_boss_list"; }
  const char* CellPlaceholder() const override { return "ph_cross_boss_cell"; }
  engine::RefPtr<BaseRender> MakeCell(const nlohmann::json& layout) override;

 private:
  bool show_new_boss_ = true;
};
