#pragma once
// The national day's moon exploration page: the area in work with its bar and background, the
// costs or the running exploration's countdown and finish-now price, the claim buttons, the award
// strip, and two panels closed by a touch outside them: the rocket ranking with its model and
// the areas with the players named for them.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/common/activity_set_window.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/model_animate.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

namespace engine {
class AnimSprite;
}

// A ranking tier as the rows read it.
struct BsMoonRankTier {
  int firstRank = 0;
  int num = 0;
  std::int64_t needMinValue = 0;
  std::vector<ItemDataWrapper> awards;
};

struct BsMoonRankRow {
  int rank = 0;
  BsMoonRankTier cfg;
  std::optional<std::string> name;
  std::int64_t rocketnum = 0;
};

struct BsMoonAreaRow {
  int area = 0;
  std::string name;
};

class NatiBackStageMoonExplorePage : public ActivityPage {
 public:
  static constexpr int kModel = 20260;
  static constexpr int kIdleEffect = 1104;
  static constexpr int kRunningEffect = 1106;
  ~NatiBackStageMoonExplorePage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  // One entry per rank position: each tier adds `num` entries (none for 0 or less).
  static std::vector<BsMoonRankTier> RankPositions(const nlohmann::json& cfg);
  ListView* GetAwardList() const { return awardshow_list_.get(); }
  ListView* GetRank1List() const { return rank1_list_.get(); }
  ListView* GetRank2List() const { return rank2_list_.get(); }
  ModelAnimate* GetModel() const { return current_display_.get(); }
  int GetEffectId() const { return effect_id_; }
  void OnClickOperate(int oper_type);
  void OnClickExploreRank();
  void OnClickAreaExploreRank();

 private:
  void CreateElement();
  void InitEvent();
  void RemoveEvent();
  void FlushTime();
  void OnDataChange();
  void ShowPanel(const char* name);
  void HidePanel(const char* name);

  XuiBaseView* view_ = nullptr;
  int max_area_ = 0;
  std::vector<BsMoonRankTier> rank1_cfg_;
  std::unique_ptr<ListView> awardshow_list_;
  std::unique_ptr<ListView> rank1_list_;
  std::unique_ptr<ListView> rank2_list_;
  std::unique_ptr<ModelAnimate> current_display_;
  engine::RefPtr<engine::AnimSprite> rocket_eff_;
  int effect_id_ = 0;
  TimerHandle timer_;
  ScopedBinding data_event_;
};

class BackStageMoonExplore1RankRender : public LayoutCell {
 public:
  explicit BackStageMoonExplore1RankRender(nlohmann::json layout) : LayoutCell(std::move(layout), {420, 70}) {}
  const char* Kind() const override { return "BackStageMoonExplore1RankRender"; }
  ListView* GetCells() const { return cells_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> cells_;
};

class BackStageMoonExploreRank2Render : public LayoutCell {
 public:
  explicit BackStageMoonExploreRank2Render(nlohmann::json layout) : LayoutCell(std::move(layout), {300, 40}) {}
  const char* Kind() const override { return "BackStageMoonExploreRank2Render"; }

 protected:
  void CreateChild() override { BuildFromLayout(); }
  void OnFlush() override;
  void CreateSelectEffect() override {}
};
