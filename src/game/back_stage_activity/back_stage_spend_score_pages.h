#pragma once
// The spend-score shop and exchange of the hub, and the exchange's ticket check window.
#include <memory>
#include <vector>

#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/common/activity_set_window.h"
#include "game/back_stage_activity/activity_source.h"
#include "game/common/grid_scroll.h"
#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

struct BsSpendScoreGoodsRec;

class BackStageSpendScorePage : public ActivityPage {
 public:
  static constexpr int kColumns = 3;
  ~BackStageSpendScorePage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& /*param_t*/) override {}
  void DeleteMe() override;
  GridScroll* GetGrid() const { return grid_.get(); }

 private:
  void ShowScore();
  void FillGrid();
  void OnUpdateItem(const BsSpendScoreGoodsRec& g);
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<GridScroll> grid_;
  std::vector<ScopedBinding> bindings_;
  RemainTimeTimer time_;
};

// The exchange on either framework: `Cell` is the framework's ticket cell and `Row` its record;
// the source says where the state, texts and the check window are.
template <class Cell, class Row>
class SpendscoreExchPaybackGridPage : public ActivityPage {
 public:
  static constexpr int kColumns = 2;
  explicit SpendscoreExchPaybackGridPage(ActivitySource source) : src_(source) {}
  ~SpendscoreExchPaybackGridPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  GridScroll* GetGrid() const { return grid_.get(); }
  // Opens the check window with the tickets held.
  void OnCheck();

 private:
  void Refresh();
  ActivitySource src_;
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<GridScroll> grid_;
  ScopedBinding binding_;
  ActRemainTimer time_;
};

class BackStageSpenScoExchPaybackItem;
struct BsSpendscoreExchItem;
class BackStageActSpendscoreExchPaybackPage
    : public SpendscoreExchPaybackGridPage<BackStageSpenScoExchPaybackItem, BsSpendscoreExchItem> {
 public:
  BackStageActSpendscoreExchPaybackPage()
      : SpendscoreExchPaybackGridPage({ActFramework::BackStage, BACK_STAGE_ACT_ID::SPENDSCORE_EXCH_PAYBACK}) {}
};

class BackStageSpendscoreExchCheckView : public XuiBaseView {
 public:
  static constexpr int kEntry = 47;
  BackStageSpendscoreExchCheckView();
  ~BackStageSpendscoreExchCheckView() override;
  // The rows as the flush parameters carry them: {data = [{titleTxt, restNum}, …]}.
  static nlohmann::json RowsParam(const std::vector<BsSpendscoreExchItem>& rows);
  void OnGoCharge();
  ListView* GetList() const { return list_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override { Flush(index); }
  void OnFlush(const nlohmann::json& param_t, int index) override;
  void ReleaseCallBack() override { list_.reset(); }

 private:
  std::unique_ptr<ListView> list_;
};
