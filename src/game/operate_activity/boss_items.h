#pragma once
// The rows of the boss activities: a boss-hunter group with its award, lottery and re-roll, an
// ancient-temple boss with its count left, a world-cup goods row, and the boss lines of the
// boss attack income and the defend city.
#include <memory>
#include <optional>
#include <string>

#include "game/common/alert.h"
#include "game/common/base_cell.h"
#include "game/common/list_view.h"
#include "game/common/model_animate.h"
#include "game/common/view_ptr.h"
#include "game/operate_activity/group_draw_kinds.h"
#include "game/operate_activity/operate_activity_items.h"

// How a boss-hunter group shows: which buttons, flags and stamps.
struct BossHunterLook {
  bool get_award_shown = false;
  bool get_award_grey = false;
  bool flag = false;
  bool lottery_shown = false;
  bool lottery_grey = false;
  bool stamp1 = false, stamp2 = false, stamp3 = false;
  friend bool operator==(const BossHunterLook&, const BossHunterLook&) = default;
};

// A boss-hunter group: index = group (1 to 3), data = its `Monsters` entry.
class OperateActBossHunterRender : public OperateRow {
 public:
  static constexpr double kW = 180;
  static constexpr double kH = 330;
  const char* Kind() const override { return "OperateActBossHunterRender"; }
  ~OperateActBossHunterRender() override;
  static BossHunterLook Look(int state_1, int state_2);
  void OnGetAward();
  void OnGo();
  void OnLottery();
  void OnRefresh();
  void SetIsNolongerTip(bool ticked);
  void SetIsNolongerTip2(bool ticked);
  Alert* GetLotteryAlert() const { return lottery_alert_.get(); }
  Alert* GetRefreshAlert() const { return refresh_alert_.get(); }
  std::optional<int> GetTeleId() const { return tele_id_; }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::int64_t Price(const char* key) const;
  engine::RefPtr<BaseCell> normal_cell_, lottery_cell_;
  std::unique_ptr<ModelAnimate> model_;
  std::optional<int> tele_id_;
  ViewPtr<Alert> lottery_alert_;
  ViewPtr<Alert> refresh_alert_;
};

// An ancient-temple boss: its name and level, and its count left once known.
class OperateAcientTempleItem : public OperateRow {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 70;
  const char* Kind() const override { return "OperateAcientTempleItem"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
};

// A world-cup goods row: its item, price and purchases left; the buy asks first.
class OperateActWorldCupBossRender : public OperateRow {
 public:
  static constexpr double kW = 260;
  static constexpr double kH = 120;
  const char* Kind() const override { return "OperateActWorldCupBossRender"; }
  void BuyShopItem();
  Alert* GetAlert() const { return alert_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<BaseCell> cell_;
  ViewPtr<Alert> alert_;
};

// A boss line: the boss's name, its refresh text and its awards.
class OperateBossAtkItem : public OperateRow {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 120;
  const char* Kind() const override { return "OperateBossAtkItem"; }
  ListView* GetAwards() const { return awards_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  virtual std::string RefreshText(const DefendCityLine& line) const;
  std::unique_ptr<ListView> awards_;
};

// The defend city's boss line: also the boss's head; its refresh text is always empty.
class OperateDefendCityItem : public OperateBossAtkItem {
 public:
  const char* Kind() const override { return "OperateDefendCityItem"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  std::string RefreshText(const DefendCityLine& line) const override;
};
