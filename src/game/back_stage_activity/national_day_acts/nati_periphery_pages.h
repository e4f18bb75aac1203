#pragma once
// National-day pages of acts in no set: the legendary reputation's rank and personal tiers (no
// window creates it; a test host shows it), and the defend-city notice of the event's bosses, a
// tab of the back-stage hub.
#include <memory>

#include "game/common/activity_set_window.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class NatiBackStageLegendryReputationPage : public ActivityPage {
 public:
  ~NatiBackStageLegendryReputationPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void OnAllDataChange();
  void OnPersonalDataChange();
  void FlushTime();
  ListView* GetRankList() const { return can_reward_avtivity_list_.get(); }
  ListView* GetPersonalList() const { return can_reward_avtivity_list_2_.get(); }
  bool TimerRuns() const { return timer_.Active(); }

 private:
  void CreateAwarInfoList();
  void InitEvent();
  void RemoveEvent();
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> can_reward_avtivity_list_, can_reward_avtivity_list_2_;
  ScopedBinding all_data_event_, personal_data_event_;
  TimerHandle timer_;
};

// A rank row (BsLegendRankRow) or a personal tier (BsLegendTier).
class BackStageActLegendryRepuRender : public LayoutCell {
 public:
  explicit BackStageActLegendryRepuRender(nlohmann::json layout) : LayoutCell(std::move(layout), {280, 90}) {}
  const char* Kind() const override { return "BackStageActLegendryRepuRender"; }
  BaseCell* GetCell() const { return cell_list_.get(); }
  engine::Node* Part(std::string_view name) const { return FindNode(name); }
  void GetReward();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<BaseCell> cell_list_;
};

class NatiBackStageDefendCityPage : public ActivityPage {
 public:
  ~NatiBackStageDefendCityPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void FlushTime();
  ListView* GetList() const { return list_.get(); }
  bool TimerRuns() const { return timer_.Active(); }

 private:
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  TimerHandle timer_;
};
