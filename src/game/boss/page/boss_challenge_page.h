#pragma once
// The challenge-boss page: the bosses sorted enterable and standing first, the chosen one's
// model, level, cost and rewards, the counts left with the refill clock, and the challenge button.
#include <memory>
#include <optional>
#include <vector>

#include "game/boss/boss_data.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/model_animate.h"
#include "game/common/number_bar.h"
#include "game/common/tab_page.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class BossChallengeRender : public LayoutCell {
 public:
  explicit BossChallengeRender(nlohmann::json layout) : LayoutCell(std::move(layout), {240, 70}) {}
  const char* Kind() const override { return "BossChallengeRender"; }
  void FlushTip();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;
};

class BossChallengePage : public TabPage {
 public:
  static constexpr int kRewardCells = 6;
  static constexpr double kRewardStep = 120;
  ~BossChallengePage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  // Enterable by the minima of (circle, level).
  static bool CanEnter(const BossData::FightBossEntry& e, int circle, int level);
  // The red-dot condition of one boss: level reached, circle exactly the minimum, counts left and up.
  static bool ShowsFlag(const BossData::FightBossEntry& e, int circle, int level);
  // The shown order: enterable, then up, then lower limits; equal points keep table order.
  static std::vector<BossData::FightBossEntry> Sorted(std::vector<BossData::FightBossEntry> list, int circle,
                                                      int level);
  void OnClickChallenge();
  int GetSelectIndex() const { return select_index_; }
  const std::optional<BossData::FightBossEntry>& GetSelectData() const { return select_data_; }
  ListView* GetList() const { return list_.get(); }

 private:
  void OnInfoBack();
  void FlushTime();
  void FlushBtn();
  void FlushViewData();
  const BossData::FightBossEntry* Target() const;

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  std::unique_ptr<ModelAnimate> model_;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  engine::RefPtr<NumberBar> level_;
  engine::RefPtr<engine::Node> effect_;
  std::optional<BossData::FightBossEntry> select_data_;
  int select_index_ = 0;
  TimerHandle timer_;
  ScopedBinding attr_evt_;
  ScopedBinding info_evt_;
};
