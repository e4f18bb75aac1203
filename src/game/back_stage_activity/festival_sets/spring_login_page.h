#pragma once
// The spring add-up login pages: the days in a row, the selected day's rewards, and its claim or
// make-up. The spring window's page (the second act) confirms a make-up with its price; the hub's
// page (the first act) differs in the row below.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim_sprite.h"
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/kinds/spring_addup_login_kind.h"
#include "game/common/activity_set_window.h"
#include "game/back_stage_activity/activity_source.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "game/common/view_ptr.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class Alert;

class BackStageSprinFestiLoginAwardRenderTwo : public LayoutCell {
 public:
  explicit BackStageSprinFestiLoginAwardRenderTwo(nlohmann::json layout) : LayoutCell(std::move(layout), {100, 130}) {}
  const char* Kind() const override { return "BackStageSprinFestiLoginAwardRenderTwo"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;

 private:
  engine::RefPtr<engine::Node> icon_;

 protected:
  virtual std::string DayPicture(int day) const;
};

// The hub page's day cell: its layout's own selection mark and the welfare sheet's day pictures.
// (The hub's add-up login act draws its days with this cell too, over another record.)
class SpringHubLoginDayRender : public BackStageSprinFestiLoginAwardRenderTwo {
 public:
  using BackStageSprinFestiLoginAwardRenderTwo::BackStageSprinFestiLoginAwardRenderTwo;
  const char* Kind() const override { return "SpringHubLoginDayRender"; }

 protected:
  void CreateChild() override;
  void CreateSelectEffect() override {}
  void OnSelectChange(bool selected) override;
  std::string DayPicture(int day) const override;
};

// Where the two login pages differ.
struct SpringAddupLoginRow {
  int act_id = 0;
  int which = 0;  // the model's login state: 0 the hub's act, 1 the spring window's
  const EventId<>* event = nullptr;
  std::string_view layout, day_list_ph, day_item_ph, cell_place_prefix, fetch_btn, price_text, time_text;
  std::string_view desc_node;  // empty: no description
  std::string_view price_key;
  // The hub's page targets the first claimable or make-up day, selects it 0.025 s after every
  // change, shows the day number, keeps its caption and makes up without a confirmation.
  bool hub_rules = false;
  RenderFactory (*make_day_cell)(nlohmann::json) = nullptr;
  // The operated act: its model's days (the hub act's state), texts and sender.
  ActFramework framework = ActFramework::BackStage;
};

class SpringLoginDaysPage : public ActivityPage {
 public:
  explicit SpringLoginDaysPage(const SpringAddupLoginRow& row) : row_(row) {}
  ~SpringLoginDaysPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void OnFetch();
  ListView* GetDayList() const { return days_.get(); }
  int GetSelectedPos() const { return selected_pos_; }
  Alert* GetAlert() const { return alert_.get(); }
  std::size_t RewardCells() const { return cells_.size(); }
  engine::AnimSprite* RewardEffect(std::size_t n) const { return n < effects_.size() ? effects_[n].get() : nullptr; }

 private:
  void OnInfoChange();
  void SelectDay(BaseRender* cell, int position);
  void ShowRewards(int day);
  void ShowDayNumber(int day);
  ActivitySource Source() const { return {row_.framework, row_.act_id}; }
  std::optional<std::vector<BsSpringAddupLoginKind::LoginDay>> Days() const;
  std::vector<BsSpringAddupLoginKind::LoginReward> Rewards(int day) const;
  std::int64_t MakeupCost() const;

  const SpringAddupLoginRow& row_;
  XuiBaseView* view_ = nullptr;
  engine::RefPtr<NumberBar> day_num_;
  std::unique_ptr<ListView> days_;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  std::vector<engine::RefPtr<engine::AnimSprite>> effects_;  // one per cell, over it
  std::optional<BsSpringAddupLoginKind::LoginDay> current_;
  int selected_pos_ = 1;
  bool first_change_ = true;
  ViewPtr<Alert> alert_;
  ScopedBinding binding_;
  ActRemainTimer remain_;
  TimerHandle delayed_select_;
};

// The spring window's login pages; the hub's page below.
class SpringBackStageAddupLoginPageTwo : public SpringLoginDaysPage {
 public:
  static const SpringAddupLoginRow kRow;
  SpringBackStageAddupLoginPageTwo() : SpringLoginDaysPage(kRow) {}
};

class SpringBackStageAddupLoginPage : public SpringLoginDaysPage {
 public:
  static const SpringAddupLoginRow kRow;
  SpringBackStageAddupLoginPage() : SpringLoginDaysPage(kRow) {}
};
