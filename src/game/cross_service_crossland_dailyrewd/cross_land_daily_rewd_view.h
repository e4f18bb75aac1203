/*
 * Declares the widgets that show the daily bounty and the hooks through which the UI framework
 * drives them. The windows and panes override XuiBaseView's load, open, show, flush, close and
 * release callbacks as they need, while their rows are LayoutCells built from a JSON layout and
 * refilled by OnFlush. The main and task list windows each hold a list, a binding and a timer as
 * members. The boss pane keeps its last BossBlock values instead, and the rank window leaves its
 * flow to TwoListRankView and supplies three hooks.
 */
#pragma once
// The daily bounty's windows: the main window (rules, one card per task, the rank button), the
// task list window, the two in-scene panes (the entry picture and the two bosses' health) and
// the camp and personal rank window.
#include <array>
#include <memory>
#include <string>

#include "engine/ref.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/two_list_rank_view.h"
#include "game/common/xui_base_view.h"
#include "game/cross_service_crossland_dailyrewd/daily_rewd_lines.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

// A task card of the main window.
class CrossLandDailyRewdRender : public LayoutCell {
 public:
  // Length of items_, so a card has at most three item cells for GetItemCell to hand out.
  static constexpr int kItemCells = 3;
  static constexpr double kItemScale = 0.7;
  explicit CrossLandDailyRewdRender(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {180, 450}) {}
  const char* Kind() const override { return "CrossLandDailyRewdRender"; }
  // Public while OnFlush is protected, so code outside the cell can call it without refilling the
  // whole card.
  void FlushCdTime();
  // The widget getters lend plain pointers: the RefPtr members keep the references, and a getter
  // returns null until its member has been assigned.
  engine::Button* GetGoButton() const { return go_.get(); }
  engine::Button* GetClaimButton() const { return claim_.get(); }
  engine::RichText* GetProgress() const { return progress_.get(); }
  engine::RichText* GetCd() const { return cd_.get(); }
  BaseCell* GetItemCell(int n) const;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  // The empty override keeps the base class's selection effect off the card.
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::ImageView> bg_;
  engine::RefPtr<engine::RichText> progress_, cd_, score_;
  engine::RefPtr<engine::Button> go_, claim_;
  // Value-initialised, so the entries are null until cells are put in them.
  std::array<engine::RefPtr<BaseCell>, kItemCells> items_{};
};

class CrossLandDailyRewdView : public XuiBaseView {
 public:
  static constexpr double kRuleWidth = 244;
  static constexpr double kRuleFont = 20;

  CrossLandDailyRewdView();
  ~CrossLandDailyRewdView() override;
  ListView* GetList() const { return list_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void ReleaseCallBack() override;

 private:
  void FillList();
  // Sole owner of the list. GetList lends a plain pointer that is null before the list is made and
  // dangles once list_ is reset or the window is destroyed.
  std::unique_ptr<ListView> list_;
  // Members are destroyed in reverse order, so timer_ and then binding_ go before list_. Declared
  // above it, they would outlive the list during destruction.
  ScopedBinding binding_;
  TimerHandle timer_;
};

// A row of the task list window.
class CrossLandDailyRewdInfoRender : public LayoutCell {
 public:
  explicit CrossLandDailyRewdInfoRender(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {420, 110}) {}
  const char* Kind() const override { return "CrossLandDailyRewdInfoRender"; }
  void FlushCdTime();
  engine::Button* GetButton() const { return op_.get(); }
  engine::RichText* GetProgress() const { return progress_.get(); }
  engine::RichText* GetCd() const { return cd_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::ImageView> bg_;
  engine::RefPtr<engine::RichText> progress_, cd_;
  engine::RefPtr<engine::Button> op_;
};

class CrossLandDailyRewdInfoView : public XuiBaseView {
 public:
  CrossLandDailyRewdInfoView();
  ~CrossLandDailyRewdInfoView() override;
  ListView* GetList() const { return list_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void ReleaseCallBack() override;

 private:
  void FillList();
  std::unique_ptr<ListView> list_;
  ScopedBinding binding_;
  TimerHandle timer_;
};

// A small window under the others whose touches pass through, over the scene left of the role.
class DailyRewdPane : public XuiBaseView {
 public:
  // Horizontal offset common to both panes, negative for left; the height differs per pane and
  // comes in as the constructor's `above`.
  static constexpr double kLeftOfCentre = -200;

 protected:
  // `above` the screen's centre, the entry pane over the boss pane.
  DailyRewdPane(std::string_view name, int record, std::string_view root, double above);
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;

 private:
  // An owned copy: the constructor takes a string_view whose text may be gone by the time the load
  // callback runs.
  std::string root_;
  double above_ = 0;
};

// Takes opening, closing and showing from DailyRewdPane and overrides just the load step.
class CrossLandDailyRewdInfoEntryView : public DailyRewdPane {
 public:
  CrossLandDailyRewdInfoEntryView();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
};

class CrossLandDailyRewdBossInfoView : public DailyRewdPane {
 public:
  CrossLandDailyRewdBossInfoView();
  ~CrossLandDailyRewdBossInfoView() override;
  // What the blocks showed at the last flush.
  const std::array<daily_rewd::BossBlock, 2>& GetBlocks() const { return blocks_; }
  void OnClickBlock(int block);

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void ReleaseCallBack() override;

 private:
  void Draw();
  // Starts as two grey blocks at 0 through BossBlock's defaults. The array counts from 0 where
  // blocks are numbered from 1, so block 2 sits at index 1.
  std::array<daily_rewd::BossBlock, 2> blocks_{};
  ScopedBinding binding_;
};

// A rank window tab and row.
struct DailyRewdRankTab {
  std::string text;
  int index = 0;
};
struct DailyRewdRankRow {
  int rank = 0;
  std::string name;
  std::int64_t score = 0;
};

class CrossDailyRewdRankBtnCell : public LayoutCell {
 public:
  static constexpr const char* kSelected = "ffe38c";
  static constexpr const char* kNormal = "877a69";
  explicit CrossDailyRewdRankBtnCell(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {160, 56}) {}
  const char* Kind() const override { return "CrossDailyRewdRankBtnCell"; }

 protected:
  // Adds no children beyond those the layout describes, so whatever the tab shows needs a node in
  // row_layout.
  void CreateChild() override { BuildFromLayout(); }
  void OnFlush() override;
  void CreateSelectEffect() override {}
  void OnSelectChange(bool selected) override;
};

class CrossDailyRewdRankCell : public LayoutCell {
 public:
  explicit CrossDailyRewdRankCell(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {600, 50}) {}
  const char* Kind() const override { return "CrossDailyRewdRankCell"; }

 protected:
  void CreateChild() override { BuildFromLayout(); }
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

// Declares no state of its own; the base class calls the three hooks to build the lists, request a
// tab's data and fill a list for that tab.
class CrossLandDailyRewdRankView : public TwoListRankView {
 public:
  CrossLandDailyRewdRankView();

 protected:
  void BuildLists() override;
  void Ask(int tab) override;
  void Fill(ListView& list, int tab) override;
};
