#pragma once
// The operated pages of the races and the standard group, the money rankings, the ten-time
// explore give, the spend-score shop, the gift bags, the boss entrances, the god-weapon
// standard and the highest explore. Each page reads the model when its event fires or its tab
// flushes and sends through the controller with cmd id 0; none changes the model.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/activity_set_window.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/common/grid_scroll.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "game/common/view_ptr.h"
#include "game/operate_activity/operate_act_pages.h"
#include "game/operate_activity/operate_activity_data.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

#include "game/common/alert.h"

namespace operate_pages {
// Race tiers as the pages list them: claimable, then not yet met, then done; by index within.
std::vector<SportsTier> SortedTiers(const std::vector<SportsTier>& tiers);
// The attribute line of a race act with the race value; compose gives (step, star) of track 12.
std::string AttrLine(int act_id, std::int64_t value, std::optional<std::pair<int, int>> compose);
// The act's date span as the window's date line writes it; empty without dates.
std::string DateSpanText(int act_id);
}  // namespace operate_pages

// ---- Races ----

// The race page shared by every race act with its own button.
class OperateSportsActPage : public ActivityPage {
 public:
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void OnDataChange();
  ListView* GetList() const { return list_.get(); }

 private:
  int SelectedAct() const;
  ActivitySetWindow* view_ = nullptr;
  int last_act_id_ = 1;
  std::unique_ptr<ListView> list_;
  ScopedBinding binding_;
};

// A button of the standard group's own row: the act's name and its red dot.
class OperateStandardGroupBtnRender : public BaseRender {
 public:
  static constexpr engine::Color3B kNormalColour{135, 122, 105};
  static constexpr engine::Color3B kSelectColour{255, 227, 140};
  static constexpr double kW = 130;
  static constexpr double kH = 52;
  const char* Kind() const override { return "OperateStandardGroupBtnRender"; }
  void FlushDot();
  bool cache_select = false;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  void CreateSelectEffect() override;
};

class OperateSportsActGroupPage : public ActivityPage, public OperateRemindPage {
 public:
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void FlushRemind() override;
  void OnDataChange();
  void OnSelect(int index);
  int GetSelecActId() const { return selec_act_id; }
  ListView* GetBtnList() const { return btns_.get(); }
  ListView* GetList() const { return list_.get(); }

 private:
  XuiBaseView* view_ = nullptr;
  int last_act_id_ = 1;
  int selec_act_id = 0;
  int selec_index = 0;
  std::unique_ptr<ListView> btns_;
  std::unique_ptr<ListView> list_;
  ScopedBinding binding_;
};

// ---- Money rankings ----

class OperateMoneyRankPage : public ActivityPage {
 public:
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void OnHelp();
  void Redraw(int act_id);
  ListView* GetList() const { return list_.get(); }
  // The own rank line's text without the value prefix.
  static std::string MyRankLine(int act_id, int rank, std::int64_t least);

 private:
  ActivitySetWindow* view_ = nullptr;
  std::optional<int> last_id_;
  std::unique_ptr<ListView> list_;
  ScopedBinding binding_;
};

// ---- Ten-time explore give ----

struct Rich10TimesRow {
  nlohmann::json config;  // the exchange goods entry
  int haveNum = 0;
  std::int64_t my_score = 0;
  int index = 0;  // position in the day's Items, from 1
};

class Rich10TimesCell : public BaseRender {
 public:
  static constexpr double kW = 160;
  static constexpr double kH = 160;
  const char* Kind() const override { return "Rich10TimesCell"; }
  void OnExchange();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class TenTimeExplGivePage : public ActivityPage {
 public:
  static constexpr int kEntry = 40;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void Refresh();
  void OnBuy();
  // The day of the span for today's week day (0 Sunday), from 1.
  static int SpanDay(int week_day, int first_week_day);
  GridScroll* GetGrid() const { return grid_.get(); }
  BaseCell* GetSpecialCell() const { return special_.get(); }
  std::optional<int> GetOfferPos() const { return offer_pos_; }

 private:
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<GridScroll> grid_;
  engine::RefPtr<BaseCell> special_;
  std::optional<int> offer_pos_;
  ScopedBinding binding_;
};

// ---- Spend-score shop ----

class OperateSpendScorePage : public ActivityPage {
 public:
  static constexpr int kEntry = 10;
  static constexpr int kColumns = 4;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  GridScroll* GetGrid() const { return grid_.get(); }

 private:
  void ShowScore();
  void FillGrid();
  void OnDataChange();
  void OnUpdateItem(int idx);
  void OnDelItem();
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<GridScroll> grid_;
  std::vector<ScopedBinding> bindings_;
};

// ---- Gift bags ----

// What the discount payback page shows for a group and a bought count.
struct DiscountPaybackShow {
  bool all_bought = true;
  std::int64_t total = 0;
  std::int64_t number = 0;  // the next pack's extra payback
  std::int64_t cur_price = 0;
  std::int64_t old_price = 0;
  int discount = 0;
  int award_index = 0;   // the pack a buy asks for (0: none)
  nlohmann::json award;  // the shown pack's contents
};

class OperDiscountPaybackGiftBagPage : public ActivityPage {
 public:
  static constexpr int kEntry = 65;
  static constexpr int kCells = 6;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void Refresh();
  void OnBuy();
  // The group of the open-server day (group 1 when none holds it); null without groups.
  static const nlohmann::json* Group(const nlohmann::json* awards, int open_day);
  static DiscountPaybackShow Compute(const nlohmann::json* items, int bought_idx);
  NumberBar* GetNumber() const { return number_.get(); }

 private:
  XuiBaseView* view_ = nullptr;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  engine::RefPtr<NumberBar> number_;
  int award_index_ = 0;
  ScopedBinding binding_;
};

class OperatePrettyGiftBagPage : public ActivityPage {
 public:
  static constexpr int kEntry = 62;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void Refresh();
  static std::vector<PrettyGiftBag> Shown(const std::vector<PrettyGiftBag>& bags, int open_day);
  ListView* GetList() const { return list_.get(); }

 private:
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  ScopedBinding binding_;
};

// ---- Boss entrances ----

class DreamDragonBossPage : public ActivityPage {
 public:
  static constexpr int kEntry = 61;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void OnGo();
  ListView* GetList() const { return list_.get(); }

 private:
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
};

class OperateTreasureBossPage : public ActivityPage {
 public:
  static constexpr int kEntry = 59;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void OnGo();
  GridScroll* GetGrid() const { return grid_.get(); }
  Alert* GetAlert() const;

 private:
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<GridScroll> grid_;
  ViewPtr<Alert> alert_;
};

// ---- Standards and the highest explore ----

class GodWeaponStandardPage : public ActivityPage {
 public:
  static constexpr int kEntry = 60;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void Refresh();
  static std::vector<GodWeaponStandardRow> Sorted(const std::vector<GodWeaponStandardRow>& rows);
  ListView* GetList() const { return list_.get(); }

 private:
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  ScopedBinding binding_;
};

class OperateHighestExplorePage : public ActivityPage {
 public:
  static constexpr int kEntry = 55;
  static constexpr double kRefreshSeconds = 60;
  ~OperateHighestExplorePage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void FlushTime();
  void OnGo();
  NumberBar* GetBar(int i) const { return i >= 1 && i <= 3 ? bars_[static_cast<std::size_t>(i - 1)].get() : nullptr; }
  bool IsTimerRunning() const { return timer_.Active(); }

 private:
  XuiBaseView* view_ = nullptr;
  std::array<engine::RefPtr<NumberBar>, 3> bars_;
  TimerHandle timer_;
};
