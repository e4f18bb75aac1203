#pragma once
// The national day's welfare page (days to claim, missed days named with the recharge that makes
// them up) and the national spend ranking (own rank and spend, the rows of ranks 1 to 20 and the
// tier from rank 21, the role model).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/back_stage_activity/national_day_acts/nati_moon_pages.h"
#include "game/common/activity_set_window.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/model_animate.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class NatiBackStageNationalWelfarePage : public ActivityPage {
 public:
  ~NatiBackStageNationalWelfarePage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void OnShopItemUpdate();
  void FlushTime();
  ListView* GetDayList() const { return day_list_.get(); }
  bool TimerRuns() const { return timer_.Active(); }

 private:
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> day_list_;
  TimerHandle timer_;
  ScopedBinding data_event_;
};

class BackStageNationalWelfareRender : public LayoutCell {
 public:
  explicit BackStageNationalWelfareRender(nlohmann::json layout) : LayoutCell(std::move(layout), {560, 100}) {}
  const char* Kind() const override { return "BackStageNationalWelfareRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> cells_;
};

// A reward tier of the spend ranking as its rows read it.
struct BsSpendRankTier {
  int firstRank = 0;
  int num = 0;
  std::int64_t needMinValue = 0;
  std::vector<ItemDataWrapper> awards;
};

struct BsSpendRankRow {
  int rank = 0;  // the row's position
  BsSpendRankTier cfg;
  std::optional<std::string> name;
};

class NationalSpendRankPage : public ActivityPage {
 public:
  static constexpr int kModelBase = 1250;
  static constexpr int kLastSingleRank = 20;
  ~NationalSpendRankPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  // One template row per rank: ranks 1 to 20 one by one, then at most the tier that starts at
  // rank 21 or earlier and reaches past 20 (a tier starting at 21 covers rank 21 alone); a tier
  // starting above 21 ends the walk.
  static std::vector<BsSpendRankTier> RowTemplate(const nlohmann::json& cfg);
  void OnDataChange();
  void FlushTime();
  ListView* GetRankList() const { return rank_list_.get(); }
  ModelAnimate* GetModel() const { return model_.get(); }

 private:
  XuiBaseView* view_ = nullptr;
  std::vector<BsSpendRankTier> rows_;
  std::unique_ptr<ListView> rank_list_;
  std::unique_ptr<ModelAnimate> model_;
  TimerHandle timer_;
  ScopedBinding data_event_;
};

class NationalSpendRankCell : public LayoutCell {
 public:
  explicit NationalSpendRankCell(nlohmann::json layout) : LayoutCell(std::move(layout), {560, 90}) {}
  const char* Kind() const override { return "NationalSpendRankCell"; }
  ListView* GetAwards() const { return awards_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> awards_;
};
