#pragma once
// The nation war's two score windows, each with a union tab and a personal tab: the score window
// (every row's gift and the claim on the player's own row or union) and the plain score rank
// window. A tab selection asks for its ranking; the answer refreshes the pane.
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/base_cell.h"
#include "game/common/common_struct.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

// One row of either window: place 0 is the occupier's (union) or the winner's extra gift's
// (personal) row; a personal row carries a role name, even an empty one.
struct FengShanWarfareRankRow {
  int rankNum = 0;
  int countryId = 0;
  std::optional<std::string> roleName;
  std::int64_t score = 0;
  std::vector<AwardRecord> award;
};

// The award strip of a score row: at most three items, centred on the shown count.
class FengShanWarfareAwardRowCell : public LayoutCell {
 public:
  static constexpr int kCells = 3;
  static constexpr double kStripWidth = 240;
  static constexpr double kGap = 80;
  using LayoutCell::LayoutCell;
  BaseCell* GetItemCell(int n) const;

 protected:
  void CreateChild() override;
  void CreateSelectEffect() override {}
  void FlushAwards(const std::vector<AwardRecord>& awards);
  void SetClaim(bool shown, bool enabled);

 private:
  std::array<engine::RefPtr<BaseCell>, kCells> cells_{};
};

class FengShanWarfareZhanLingCell : public FengShanWarfareAwardRowCell {
 public:
  explicit FengShanWarfareZhanLingCell(nlohmann::json row_layout)
      : FengShanWarfareAwardRowCell(std::move(row_layout), {600, 90}) {}
  const char* Kind() const override { return "FengShanWarfareZhanLingCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
};

class FengShanWarfareRankCell : public FengShanWarfareAwardRowCell {
 public:
  explicit FengShanWarfareRankCell(nlohmann::json row_layout)
      : FengShanWarfareAwardRowCell(std::move(row_layout), {600, 90}) {}
  const char* Kind() const override { return "FengShanWarfareRankCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
};

class FengShanWarfareJiFenRankCell : public LayoutCell {
 public:
  explicit FengShanWarfareJiFenRankCell(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {600, 50}) {}
  const char* Kind() const override { return "FengShanWarfareJiFenRankCell"; }

 protected:
  void CreateChild() override { BuildFromLayout(); }
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

// What the two windows share: the tab list, the page, the two panes and the tab queries.
class FengShanWarfareScoreViewBase : public XuiBaseView {
 public:
  using XuiBaseView::XuiBaseView;
  int GetPage() const { return page_; }
  ListView* GetTabList() const { return tab_list_.get(); }

 protected:
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void ReleaseCallBack() override;
  void BuildTabs(std::string_view root, const std::vector<std::any>& tabs);
  virtual void RefreshPane() = 0;
  std::unique_ptr<ListView> tab_list_;
  std::vector<ScopedBinding> bindings_;
  int page_ = 1;

 private:
  void SelectPage(int page);
};

class FengShanWarfareJiFenView : public FengShanWarfareScoreViewBase {
 public:
  FengShanWarfareJiFenView();
  ~FengShanWarfareJiFenView() override;
  // The rows the panes show from the model and the table; nothing before the page's record.
  static std::optional<std::vector<FengShanWarfareRankRow>> OccupierRows();
  static std::optional<std::vector<FengShanWarfareRankRow>> UnionRows();
  static std::optional<std::vector<FengShanWarfareRankRow>> WinnerRows();
  static std::optional<std::vector<FengShanWarfareRankRow>> PersonalRows();
  ListView* GetList(std::string_view pane) const;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;
  void RefreshPane() override;

 private:
  std::unique_ptr<ListView> zhanling_list_;
  std::unique_ptr<ListView> other_list_;
  std::unique_ptr<ListView> one_list_;
  std::unique_ptr<ListView> rank_list_;
};

class FengshanWarfareJifenRankView : public FengShanWarfareScoreViewBase {
 public:
  FengshanWarfareJifenRankView();
  ~FengshanWarfareJifenRankView() override;
  ListView* GetList(std::string_view pane) const;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;
  void RefreshPane() override;

 private:
  std::unique_ptr<ListView> zhanling_list_;
  std::unique_ptr<ListView> rank_list_;
};
