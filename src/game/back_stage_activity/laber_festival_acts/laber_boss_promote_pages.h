#pragma once
// The labour-day promote page, one page for the eight promote acts (the window's selected act),
// and the boss pages: the on-time boss and the random boss, a description, up to six awards, the
// time left and a button that takes the player to the boss.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/back_stage_activity/laber_festival_acts/laber_daily_pages.h"
#include "game/common/activity_set_window.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class BackStageActLaberPromoteAbilityRender : public LayoutCell {
 public:
  explicit BackStageActLaberPromoteAbilityRender(nlohmann::json layout) : LayoutCell(std::move(layout), {540, 96}) {}
  const char* Kind() const override { return "BackStageActLaberPromoteAbilityRender"; }
  void OnClickGet();
  // The condition text as it goes into the rich text (empty when it cannot be told).
  static std::string ConditionText(int act_id, std::int64_t cond);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> cells_;
};

class BackStageLaberPromoteAbilityPage : public ActivityPage {
 public:
  ~BackStageLaberPromoteAbilityPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  ListView* GetList() const { return list_.get(); }
  bool TimerRunning() const { return timer_.Active(); }

 private:
  int SelectedAct() const;
  void OnDataChange();
  // The selected act's time left; an empty text stops the timer for every promote tab.
  void FlushTime();

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  ScopedBinding binding_;
  TimerHandle timer_;
  LaberListScroll scroll_;
};

// Where the two boss pages differ.
struct LaberBossRow {
  int act_id = 0;
  std::string_view parent;
  std::string_view cell_ph;
  std::string_view go_btn;
  std::string_view desc;
  std::string_view time;
  bool random = false;  // the number bar, the rest count and the data request
};

class BackStageLaberBossPage : public ActivityPage {
 public:
  explicit BackStageLaberBossPage(const LaberBossRow& row) : row_(row) {}
  ~BackStageLaberBossPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void OnClickGo();
  const std::vector<engine::RefPtr<BaseCell>>& GetCells() const { return cells_; }
  NumberBar* GetNumberBar() const { return number_.get(); }

 private:
  void OnDataChange();

  LaberBossRow row_;
  XuiBaseView* view_ = nullptr;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  engine::RefPtr<NumberBar> number_;
  ScopedBinding binding_;
  RemainTimeTimer remain_;
};

class BackStageLaberOnTimeBossPage : public BackStageLaberBossPage {
 public:
  static const LaberBossRow kRow;
  BackStageLaberOnTimeBossPage() : BackStageLaberBossPage(kRow) {}
};

class BackStageLaberRandomBossPage : public BackStageLaberBossPage {
 public:
  static const LaberBossRow kRow;
  BackStageLaberRandomBossPage() : BackStageLaberBossPage(kRow) {}
};
