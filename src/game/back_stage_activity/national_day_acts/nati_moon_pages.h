#pragma once
// The national day's moon pages. The moon sign-up: the praise panel with both sides' numbers, the
// winner's result panel with the two titles to claim or buy, and the days to claim or make up.
// The moon worship: the moon's level, experience and full-moon reward, the moon-point shop with
// its refresh countdown, the reset countdown and the achievement tasks.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/achieve/achieve_data.h"
#include "game/bag/item_data.h"
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/common/activity_set_window.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/title.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

namespace engine {
class AnimSprite;
}

// A day of a day list (moon sign-up, national welfare): its configuration row, state and index.
struct BsDayRow {
  nlohmann::json config;
  int state = 0;
  int idx = 0;
};

// The day rows of `awardList` with the states by day (missing = 0), listed claimable (1), then
// to make up (3), then not due (0), then claimed (2), each group by day; any other state stands
// with the claimable ones.
std::vector<BsDayRow> SortedDayRows(const nlohmann::json& award_list, const std::vector<int>& states);

class NatiBackStageMoonSignupPage : public ActivityPage {
 public:
  static constexpr std::array<int, 2> kTitleEffects{380, 381};
  static constexpr std::array<int, 2> kTitleItems{3817, 3818};
  ~NatiBackStageMoonSignupPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void OnShopItemUpdate();
  void OnClickOperate(int oper_type, int award_index);
  void OnHelp();
  void OnClickTitle(int item_id);
  ListView* GetDayList() const { return day_list_.get(); }
  const Title& GetTitle(int side) const { return titles_[static_cast<std::size_t>(side == 2 ? 1 : 0)]; }

 private:
  void InitEvent();
  void RemoveEvent();

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> day_list_;
  std::array<Title, 2> titles_;
  ScopedBinding data_event_;
};

class BackStageMoonSignupRender : public LayoutCell {
 public:
  explicit BackStageMoonSignupRender(nlohmann::json layout) : LayoutCell(std::move(layout), {560, 100}) {}
  const char* Kind() const override { return "BackStageMoonSignupRender"; }
  ListView* GetCells() const { return cells_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void Send();
  std::unique_ptr<ListView> cells_;
};

// A shop row: the item record (none when its list is missing) and the shop entry.
struct BsMoonShopRow {
  std::optional<nlohmann::json> cfg;
  BsMoonWorshipShopEntry info;
  int index = 0;  // position in the shop, the purchase's award_index
};

struct BsMoonTaskRow {
  AchieveConfig config;
  AchieveAwardState state;
  int finishCount = 0;
  int index = 0;
  int achieveId = 0;
  std::optional<int> teleId;
};

class NatiBackStageMoonWorshipPage : public ActivityPage {
 public:
  static constexpr int kMoonEffect = 1103;
  ~NatiBackStageMoonWorshipPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  // The task rows in display order: finished and unclaimed by position, then unfinished, then
  // claimed (a count that reached its goal without the finish flag stays with the unfinished).
  static std::vector<BsMoonTaskRow> TaskRows(const nlohmann::json& cfg);
  void OnShopItemUpdate();
  void OnAchieveChange();
  void ItemDataChangeCallback(const BagItemChange& change);
  void FlushTime();
  void OnClickOperate(int oper_type);
  void OnOpenFullAward();
  void OnCloseFullAward();
  ListView* GetShopList() const { return shop_list_.get(); }
  ListView* GetTaskList() const { return task_list_.get(); }
  engine::AnimSprite* GetMoonEffect() const { return moon_eff_.get(); }
  BaseCell* GetFullCell(int n) const;

 private:
  void CreateElement();
  void InitEvent();
  void RemoveEvent();
  void FlushCounts();

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> shop_list_;
  std::unique_ptr<ListView> task_list_;
  std::array<engine::RefPtr<BaseCell>, 2> full_cells_;
  engine::RefPtr<engine::AnimSprite> moon_eff_;
  std::array<int, 2> moon_items_{0, 0};
  TimerHandle timer_;
  ScopedBinding data_event_;
  ScopedBinding item_event_;
  ScopedBinding achieve_event_;
};

class BackStageMoonWorshipShopRender : public LayoutCell {
 public:
  explicit BackStageMoonWorshipShopRender(nlohmann::json layout) : LayoutCell(std::move(layout), {110, 170}) {}
  const char* Kind() const override { return "BackStageMoonWorshipShopRender"; }
  BaseCell* GetCell() const { return cell_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<BaseCell> cell_;
};

class BackStageMoonWorshipTaskRender : public LayoutCell {
 public:
  explicit BackStageMoonWorshipTaskRender(nlohmann::json layout) : LayoutCell(std::move(layout), {560, 90}) {}
  const char* Kind() const override { return "BackStageMoonWorshipTaskRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::array<engine::RefPtr<BaseCell>, 2> cells_;
};
