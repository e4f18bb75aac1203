#pragma once
// The cross league's windows: the main window (standing, start, bracket, score and award
// buttons), the match result (ten seconds), the award window (areas and score), the score window
// (three pages of eight) and the bracket window (one tab per area).
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/paged_rank_view.h"
#include "game/common/tabbar.h"
#include "game/common/xui_base_view.h"
#include "game/cross_service_activity/corss_league_matches/cross_league_data.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

// An award row: its area (1 to 3, 4 the score award), the player placed there, its row on the page.
struct CrossLeagueAwardRow {
  int type = 0;
  std::string name;
  int row = 0;
};
struct CrossLeagueJiFenRow {
  int type = 0;
  int row = 0;
  std::string name;
  std::int64_t score = 0;
};
struct CrossLeagueTab {
  std::string text;
  int index = 0;
};

class CrossLeagueView : public XuiBaseView {
 public:
  static constexpr int kFeaturedItem = 2424;
  // Entry `myArea` of the area names; "暂无" without an area or for one the names lack.
  static std::string AreaName(int my_area);
  // The six hexadecimal digits of an item's `color`.
  static std::string ItemColour(std::int64_t color);

  CrossLeagueView();
  ~CrossLeagueView() override;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void FlushStanding();
  engine::RefPtr<BaseCell> item_;
  ScopedBinding main_binding_;
};

class CrossLeagueResultView : public XuiBaseView {
 public:
  static constexpr int kSeconds = 10;
  struct Outcome {
    int r = 0;  // 1 won, 2 for state 3, 0 any other
    bool grey = true;
    std::string title;  // "win_state_" + r
  };
  static Outcome OutcomeOf(int state);
  // "积分+" and the score of `AddScore`[state]; empty for a knockout or a state outside the table.
  static std::string ScoreText(const CrossLeagueMatchRecord& m);

  CrossLeagueResultView();
  ~CrossLeagueResultView() override;
  ListView* GetRewardList() const { return reward_list_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void Tick();
  void ShowOutcome();
  int ticks_ = 0;
  TimerHandle timer_;
  std::unique_ptr<ListView> reward_list_;
};

class CrossLeagueAwardCell : public LayoutCell {
 public:
  explicit CrossLeagueAwardCell(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {600, 100}) {}
  ~CrossLeagueAwardCell() override;
  const char* Kind() const override { return "CrossLeagueAwardCell"; }
  // Whether the claim button shows on row j of a page of `type`, and whether it is enabled.
  struct Claim {
    bool shown = false;
    bool enabled = false;
  };
  static Claim ClaimOf(int type, int row);
  // "冠军", "亚军", or "第a-b名" of the placing row.
  static std::string RankText(int type, int row);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void FlushClaim();
  std::vector<engine::RefPtr<BaseCell>> slots_;
  ScopedBinding main_binding_;
};

class CrossLeagueAwardBtnCell : public LayoutCell {
 public:
  explicit CrossLeagueAwardBtnCell(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {160, 56}) {}
  ~CrossLeagueAwardBtnCell() override;
  const char* Kind() const override { return "CrossLeagueAwardBtnCell"; }
  static bool DotOf(int tab);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
  void OnSelectChange(bool selected) override;

 private:
  void FlushDot();
  ScopedBinding main_binding_;
};

class CrossLeagueJiFenCell : public LayoutCell {
 public:
  static constexpr const char* kPageColours[] = {"ffec85", "ff37d2", "feffe6"};
  explicit CrossLeagueJiFenCell(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {600, 44}) {}
  const char* Kind() const override { return "CrossLeagueJiFenCell"; }

 protected:
  void CreateChild() override { BuildFromLayout(); }
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class CrossLeagueAwardView : public PagedRankView {
 public:
  // The four rows of area k: the champion and the other finalist by state, then two without.
  static std::vector<CrossLeagueAwardRow> AreaRows(int area);
  CrossLeagueAwardView();
  ~CrossLeagueAwardView() override;

 protected:
  void BuildLists() override;
  bool HasData() const override;
  void Ask() override;
  void PrepareData() override;
  void ShowPage(int page) override;
  void OnPageChosen() override;
  void ShowIndexCallBack(int tab) override;
  void ReleaseCallBack() override;

 private:
  std::map<int, std::vector<CrossLeagueAwardRow>> pages_;
};

class CrossLeagueJiFenView : public PagedRankView {
 public:
  static constexpr int kPerPage = 8;
  // Page k of the score ranking of type 1: places 8(k - 1) + 1 to 8k, NoPost and 0 past its end.
  static std::vector<CrossLeagueJiFenRow> Page(int page);
  CrossLeagueJiFenView();
  ~CrossLeagueJiFenView() override;

 protected:
  void BuildLists() override;
  bool HasData() const override;
  void Ask() override;
  void ShowPage(int page) override;
};

class CrossLeagueMatchListView : public XuiBaseView {
 public:
  static std::vector<int> Tabs() { return {10, 20, 30}; }
  // What the bracket shows: text and colour per node, the lines shown.
  struct Bracket {
    std::map<std::string, std::pair<std::string, std::string>> texts;
    std::set<std::string> lines;
  };
  static Bracket Draw(const std::vector<CrossLeagueEntrantRecord>* entrants);

  CrossLeagueMatchListView();
  ~CrossLeagueMatchListView() override;
  ViewTabbar& GetTabbar() { return tabbar_; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void SelectTab(int index);
  void DrawBracket();
  ViewTabbar tabbar_;
  ScopedBinding area_binding_;
};
