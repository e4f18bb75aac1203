#pragma once
// The overlord road's explore lottery: ten shown items with their highlight rings, the points
// and draw costs, the paid refresh with its count-down, the recharge tiers that give points, the
// draw animation and the reward panel.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim_sprite.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/offer_lifecycle.h"
#include "game/common/tab_page.h"
#include "game/common/view_ptr.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class Alert;
class XuiBaseView;

struct BaFuExploreTierRow {
  std::int64_t score = 0;
  std::int64_t gold_num = 0;
  int rmb = 0;
  int rest_times = 0;
};

class BaFuExploreBuyRender : public LayoutCell {
 public:
  explicit BaFuExploreBuyRender(nlohmann::json layout) : LayoutCell(std::move(layout), {300, 70}) {}
  const char* Kind() const override { return "BaFuExploreBuyRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class BaFuExplorePage : public TabPage {
 public:
  static constexpr int kCells = 10;
  static constexpr int kRewardCells = 5;
  static constexpr double kStep = 0.085;
  static constexpr double kRewardStep = 85;
  using RandomInt = std::function<int(int a, int b)>;

  BaFuExplorePage();
  ~BaFuExplorePage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json&) override { OnDataChange(); }
  void DeleteMe() override;

  // The recharge tiers of the table with the buys left.
  static std::vector<BaFuExploreTierRow> Tiers();
  static std::int64_t RefreshPrice();
  // The first reward cell's x in a pane `width` wide holding `n` cells.
  static int RewardStartX(double width, int n);

  void SetRandom(RandomInt fn) { random_ = std::move(fn); }
  void OnDataChange();
  void OnDrawResult();
  void OnGetAward();
  void OnClickFlush();
  void FlushTime();
  void Step();

  bool IsPlaying() const { return isPlayEff; }
  bool IsStepping() const { return step_timer_.Active(); }
  int GetEffectIndex() const { return effect_index; }
  int GetPlayGroups() const { return play_groups; }
  int StopPosition() const;
  engine::AnimSprite* GetRing(int i) const;
  engine::AnimSprite* GetFlash(int i) const;
  BaseCell* GetCell(int i) const;
  BaseCell* GetRewardCell(int i) const;
  ListView* GetList() const { return list_.get(); }
  Alert* GetAlert() const { return alert_.get(); }

 private:
  void ShowScore();
  void ShowRingAt(int position);  // 0 hides them all
  void Land(int stop);
  void SetDrawButtons(bool enabled);

  XuiBaseView* view_ = nullptr;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  std::vector<engine::RefPtr<engine::AnimSprite>> rings_;
  std::vector<engine::RefPtr<engine::AnimSprite>> flashes_;
  std::vector<engine::RefPtr<BaseCell>> reward_cells_;
  std::unique_ptr<ListView> list_;
  ViewPtr<Alert> alert_;
  TimerHandle count_timer_;
  TimerHandle step_timer_;
  int effect_index = 1;
  int play_groups = 1;
  bool isPlayEff = false;
  OncePerValue<std::int64_t> flush_ask_;
  RandomInt random_;
  // The delayed steps after a landing hold a weak view of this: they outlive the release.
  std::shared_ptr<BaFuExplorePage*> self_;
  std::vector<EventHandle> events_;
};
