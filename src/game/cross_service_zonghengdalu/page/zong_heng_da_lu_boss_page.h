#pragma once
// The land war's boss page: its bosses grouped in an expandable list, and for the chosen one its
// model, level, map, entry conditions, message, drops and refresh countdown, or the go button
// that walks the role to it once it is up. Refresh times are the boss feature's type-2 entries,
// asked boss by boss on every open.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/boss/cell/boss_cells.h"
#include "game/common/accordion.h"
#include "game/common/base_cell.h"
#include "game/common/common_struct.h"
#include "game/common/model_animate.h"
#include "game/common/number_bar.h"
#include "game/common/tab_page.h"
#include "game/common/tabbar.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

namespace zhdl_boss {

// Where a boss row's go button walks; an NPC there makes the arrival talk to it.
struct NpcInfo {
  int sceneId = 0;
  int x = 0;
  int y = 0;
  std::optional<int> npcId;
};

// A row of CrossServerZongHengDaLuBossCfg.
struct BossRow {
  int bossId = 0;
  int tabidx = 1;
  std::string title;
  int sceneId = 0;
  std::optional<int> teleId;
  std::optional<NpcInfo> npcInfo;
  std::vector<AwardRecord> showAwards;
  std::optional<std::string> bossMessage;
  std::optional<double> moveY;
};

// One listed boss as the page builds it.
struct BossEntry {
  std::optional<MonsterRecord> bossInfo;  // nothing when the monster has no record
  std::string name;
  BossRow config;
  int haveNum = 1;  // 1 up, 0 waiting
};

// The table's rows in order; a row without a positive `bossId` is skipped with one log line.
std::vector<BossRow> ReadRows();

// Up unless a refresh lies after now.
int HaveNum(std::optional<std::int64_t> refresh_time, double now);

// How many condition points show for a joined condition text: none for an empty text, else one
// per run of "{" up to three, at least one.
int ConditionPoints(const std::string& text);

}  // namespace zhdl_boss

class CrossServiceZongHengDaLuBossRarePage : public TabPage {
 public:
  static constexpr int kRefreshType = 2;
  static constexpr double kSelectDelay = 0.4;
  static constexpr int kAwardCells = 6;
  static constexpr double kCellStep = 120;

  ~CrossServiceZongHengDaLuBossRarePage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  void BuildList(bool full);
  void ShowBoss(const zhdl_boss::BossEntry& entry);
  void OnGo();

  Accordion* GetList() const { return list_.get(); }
  int GetSelectGroup() const { return select_index1_; }
  int GetSelectPos() const { return select_index2_; }
  const std::optional<zhdl_boss::BossEntry>& GetShown() const { return select_data_; }
  double GetCdTime() const { return cd_time_; }
  bool IsCountingDown() const { return refresh_timer_.Active(); }
  const std::vector<engine::RefPtr<BaseCell>>& GetAwardCells() const { return cells_; }
  ModelAnimate* GetModel() const { return model_.get(); }
  Tabbar* GetAwardTabbar() const { return award_tab_.get(); }
  // How many times the delayed selection has run: one per burst of rebuilds.
  int GetSelectRuns() const { return select_runs_; }

 private:
  engine::Node* Node(const char* name) const;
  std::vector<AccordionRow> BuildRows();
  const zhdl_boss::BossEntry* EntryOf(const AccordionItemRender* row) const;
  void OnChildSelected(AccordionItemRender* row);
  void OnGroupSelected(AccordionItemRender* row);
  void Tick();
  void ShowGoOrNothing();

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<Accordion> list_;
  std::unique_ptr<ModelAnimate> model_;
  engine::Vec2 model_origin_{};
  double model_pane_h_ = 0;
  engine::RefPtr<NumberBar> level_;
  std::unique_ptr<Tabbar> award_tab_;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  // The listed bosses by group (tabidx) in table order.
  std::map<int, std::vector<zhdl_boss::BossEntry>> groups_;
  std::vector<int> keys_;
  int select_index1_ = 1;
  int select_index2_ = 1;
  std::optional<zhdl_boss::BossEntry> select_data_;
  int shown_model_ = 0;
  double cd_time_ = 0;
  int select_runs_ = 0;
  TimerHandle refresh_timer_, select_timer_;
  ScopedBinding refresh_evt_;
};
