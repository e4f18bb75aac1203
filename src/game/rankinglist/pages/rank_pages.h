#pragma once
// The ranking window's pages: the top-man showcase and the five list pages. A list page asks
// for its ranking and the role's own place each time its tab shows, lists the rows, selects row
// 1 once per show (the wing page once per load), and inspects the selected row's player.
#include <array>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/common/list_view.h"
#include "game/common/tab_page.h"
#include "game/role/role_display.h"
#include "game/wing/wing_equip_cell.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"
#include "runtime/timer_quest.h"

class RankingListView;
struct RankingRow;

// How one list page differs from the others.
struct RankListPageCfg {
  int page_index = 0;  // RankingListData::GetSendRankingListType
  std::string layout;  // the page's layout node
  std::string list_ph;
  std::string item_ph;
  bool refresh_before_requests = false;
  bool reset_first_row_on_show = true;
  // Appended to the own-rank node names, which a layout file holds once each.
  std::string my_rank_suffix;
};

class RankListPage : public TabPage {
 public:
  explicit RankListPage(RankListPageCfg cfg) : cfg_(std::move(cfg)) {}
  ~RankListPage() override;

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  int GetRankingType() const;
  ListView* GetList() const { return list_.get(); }
  engine::Node* GetLayout() const { return layout_; }
  engine::Text* GetMyRankingText() const;

 protected:
  void FlushRanking();
  void UpdateMyRanking();
  virtual void SelectCallBack(const RankingRow& row);
  // Asks the row's player's record for the window's equipment panel.
  void InspectRow(const RankingRow& row);

  RankListPageCfg cfg_;
  RankingListView* view_ = nullptr;
  engine::Node* layout_ = nullptr;
  std::unique_ptr<ListView> list_;
  ScopedBinding data_binding_;
  ScopedBinding my_binding_;
  TimerHandle flush_timer_;
  ScopedNotify inspect_token_;
  bool first_row_ = false;
};

class RankLevelPage : public RankListPage {
 public:
  RankLevelPage();
};

class RankBattlePage : public RankListPage {
 public:
  RankBattlePage();
};

class RankHonorPage : public RankListPage {
 public:
  RankHonorPage();
};

class RankJueWeiPage : public RankListPage {
 public:
  RankJueWeiPage();
};

// The wing ranking: the selected row's wing, its name and step pictures and its four pieces.
class RankWingPage : public RankListPage {
 public:
  static constexpr int kPieces = 4;
  RankWingPage();
  void InitPage(XuiBaseView* view) override;
  void DeleteMe() override;

  WingEquipCell* GetEquipCell(int i) const;
  ModelAnimate* GetModel() const { return model_.get(); }

 protected:
  void SelectCallBack(const RankingRow& row) override;

 private:
  void OnClickEquipCell(int i);
  std::unique_ptr<ModelAnimate> model_;
  std::array<engine::RefPtr<WingEquipCell>, kPieces> cells_{};
};

// The showcase: the siege's manager and the first players of the battle and merit rankings.
class RankTopManPage : public TabPage {
 public:
  static constexpr int kDisplays = 3;
  // The display of the merit ranking's first player, then of the battle ranking's.
  static constexpr int kMeritDisplay = 2;
  static constexpr int kBattleDisplay = 3;

  ~RankTopManPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  RoleDisplay* GetDisplay(int i) const;
  engine::Text* GetNameText(int i) const;

 private:
  void OnRankingData(int type);
  void ShowManager();
  void ShowDefault(int display, int post);

  RankingListView* view_ = nullptr;
  engine::Node* layout_ = nullptr;
  std::array<std::unique_ptr<RoleDisplay>, kDisplays> displays_{};
  std::array<engine::RefPtr<engine::Node>, kDisplays> title_effects_{};
  ScopedBinding data_binding_;
  ScopedBinding siege_binding_;
  ScopedNotify battle_token_;
  ScopedNotify merit_token_;
  bool battle_shown_ = false;
  bool merit_shown_ = false;
  bool shown_once_ = false;
};
