#pragma once
// The two hunt-boss tabs: catalogue pages 1 and 2 in an expandable list of groups, and on the
// right the chosen boss's model, place, entry conditions, refresh countdown or go button, dig
// pane, drop and dig awards and its two reminder switches. The twins differ in their nodes.
#include <memory>
#include <optional>
#include <vector>

#include "game/boss/cell/boss_cells.h"
#include "game/common/accordion.h"
#include "game/common/base_cell.h"
#include "game/common/model_animate.h"
#include "game/common/number_bar.h"
#include "game/common/tab_page.h"
#include "game/common/tabbar.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

struct HuntPageNodes {
  int page = 1;
  const char* root;
  const char* list;
  const char* model;
  const char* tab;
  const char* wabao;
  const char* wabao_text;
  const char* wabao_btn;
  const char* remind_box;
  const char* remind_tick;
  const char* dig_box;
  const char* dig_tick;
  const char* cell;
  const char* level_layout;
  const char* level_text;
  const char* go_btn;
  const char* cond_text;
  const char* point2;
  const char* point3;
  const char* map_text;
  const char* time_text;
};

class BossHuntPage : public TabPage {
 public:
  static constexpr double kSelectDelay = 0.4;
  static constexpr int kAwardCells = 6;
  static constexpr double kCellStep = 120;

  explicit BossHuntPage(const HuntPageNodes& nodes) : n_(nodes) {}
  ~BossHuntPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  // The groups of the page's visible rows in ascending tabidx; a remembered boss among them
  // moves the selection to it and is forgotten.
  std::vector<AccordionRow> BuildRows();
  void BuildList(bool full);
  void ShowBoss(const HuntBossEntry& entry);
  void SetAwardTab(int tab);

  Accordion* GetList() const { return list_.get(); }
  int GetSelectGroup() const { return select_index1; }
  int GetSelectPos() const { return select_index2; }
  const std::optional<HuntBossEntry>& GetShown() const { return select_data; }
  double GetCdTime() const { return cdTime; }
  int GetWaBaoCdTime() const { return waBaoCdTime; }
  Tabbar* GetAwardTabbar() const { return award_tab_.get(); }
  const std::vector<engine::RefPtr<BaseCell>>& GetAwardCells() const { return cells_; }
  ModelAnimate* GetModel() const { return model_.get(); }

 private:
  engine::Node* Node(const char* name) const;
  void OnChildSelected(AccordionItemRender* row);
  void OnGroupSelected(AccordionItemRender* row);
  void RefreshTick();
  void DigTick();
  void OnAwardTab(int tab);
  void FlushCheckBoxes();
  void OnClickRemind();
  void OnClickDig();
  void OnTeleportText();

  HuntPageNodes n_;
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<Accordion> list_;
  std::unique_ptr<ModelAnimate> model_;
  engine::RefPtr<NumberBar> level_;
  std::unique_ptr<Tabbar> award_tab_;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  int select_index1 = 1;
  int select_index2 = 1;
  std::optional<HuntBossEntry> select_data;
  std::vector<int> keys_;  // the tabidx of each listed group
  int shown_model = 0;
  double cdTime = 0;
  int waBaoCdTime = 0;
  TimerHandle refresh_timer_, dig_timer_, select_timer_;
  ScopedBinding refresh_evt_, text_evt_;
};

class BossRarePage : public BossHuntPage {
 public:
  BossRarePage();
};

class BossRarePage2 : public BossHuntPage {
 public:
  BossRarePage2();
};
