#pragma once
// The two-team melee's windows: the main window (rules, rewards on show, the state, enrol and the
// way to the rewards), the rank window (every listed player) and the reward window (the winning
// and the other team, each player's reward and the player's own claim).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/common/base_cell.h"
#include "game/common/common_struct.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

// A row of the rank window or of a team list: the entry's place in the whole list (rank window)
// or in the team list (reward window), from 1.
struct ManyPeoplePkRow {
  int index = 0;
  std::size_t entry = 0;  // place in the model's rank list
};
struct ManyPeoplePkTab {
  std::string btnName;
  int place = 0;
};

// The first `cells` items of a list start at `first` and stand `gap` apart, centred on the shown
// count over `width`: the x of item k (from 0) when k is shown, nothing for the dropped rest.
struct ManyPeoplePkStrip {
  std::size_t shown = 0;
  double x0 = 0;
};
ManyPeoplePkStrip ManyPeoplePkCentre(std::size_t items, std::size_t cells, double width, double gap, double pad);

class ManyPeoplePkView : public XuiBaseView {
 public:
  static constexpr int kAwardCells = 4;
  ManyPeoplePkView();
  ~ManyPeoplePkView() override;
  BaseCell* GetAwardCell(int n) const;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  void FlushState();
  engine::RefPtr<engine::RichText> state_text_;
  std::array<engine::RefPtr<BaseCell>, kAwardCells> cells_{};
  ScopedBinding info_binding_;
};

class ManyPeoplePkRankCell : public LayoutCell {
 public:
  explicit ManyPeoplePkRankCell(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {700, 44}) {}
  const char* Kind() const override { return "ManyPeoplePkRankCell"; }

 protected:
  void CreateChild() override { BuildFromLayout(); }
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class ManyPeoplePkRankView : public XuiBaseView {
 public:
  ManyPeoplePkRankView();
  ~ManyPeoplePkRankView() override;
  ListView* GetList() const { return list_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  void Fill();
  std::unique_ptr<ListView> list_;
  ScopedBinding rank_binding_;
  bool first_fill_ = true;
};

class ManyPeoplePkRewardCell : public LayoutCell {
 public:
  static constexpr std::size_t kCells = 3;
  explicit ManyPeoplePkRewardCell(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {760, 70}) {}
  const char* Kind() const override { return "ManyPeoplePkRewardCell"; }
  // The award of place p (from 1) in the winning list or the other: the first tier holding it.
  static std::vector<AwardRecord> AwardOf(bool is_win, int p);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::array<engine::RefPtr<BaseCell>, kCells> cells_{};
};

class ManyPeoplePkRankBtnCell : public LayoutCell {
 public:
  static constexpr const char* kSelected = "ffe38c";
  static constexpr const char* kNormal = "877a69";
  explicit ManyPeoplePkRankBtnCell(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {160, 56}) {}
  const char* Kind() const override { return "ManyPeoplePkRankBtnCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
  void OnSelectChange(bool selected) override;

 private:
  void FlushDot();
  ScopedBinding info_binding_;
  ScopedBinding rank_binding_;
};

class ManyPeoplePkRewardView : public XuiBaseView {
 public:
  static constexpr double kScrollDelay = 0.2;
  ManyPeoplePkRewardView();
  ~ManyPeoplePkRewardView() override;
  ListView* GetList() const { return list_.get(); }
  ListView* GetTabList() const { return tab_list_.get(); }
  int GetPage() const { return page_; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  void Refresh();
  std::unique_ptr<ListView> list_;
  std::unique_ptr<ListView> tab_list_;
  ScopedBinding rank_binding_;
  ScopedBinding info_binding_;
  TimerHandle scroll_;
  int page_ = 1;
};
