/*
 * Declares two windows built on the same base callbacks, where loading wires the nodes, flushing
 * draws and the button handlers act on stored records. They differ in ownership: one keeps a
 * single record given to it, the other keeps up to three it looked up itself, plus a fixed grid of
 * reward cells.
 */
#pragma once
// Two small windows the activity controller opens itself: the simple tip of one daily activity,
// and the two-activity tip that offers a go button for a daily activity running beside a
// cross-server or land-war activity.
#include <array>
#include <optional>
#include <vector>

#include "game/activity/activity_data.h"
#include "game/common/base_cell.h"
#include "game/common/xui_base_view.h"
#include "game/cross_service_activity/cross_activity/cross_activity_data.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_data.h"

// Drawing and joining both do nothing until SetDescData has supplied a record.
class ActivityCommonSimpleView : public XuiBaseView {
 public:
  ActivityCommonSimpleView();
  ~ActivityCommonSimpleView() override;

  void SetDescData(const ActivityOpenRecord& record);
  const std::optional<ActivityOpenRecord>& GetDescData() const { return desc_data; }
  void OnAcitiviJoinBtn();
  // "rank_12", "rank_34" or "rank_5".
  static const char* RankImage(int rank);

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;

 private:
  // Kept when the window closes, so reopening draws the last record given.
  std::optional<ActivityOpenRecord> desc_data;
};

// Pane 1 shows the daily activity, pane 2 the cross-server one and pane 3 the land one. After a
// completed flush at most one of panes 2 and 3 is visible.
class TwoActivityOpenTipsView : public XuiBaseView {
 public:
  static constexpr int kPanes = 3;
  static constexpr int kCellsPerPane = 3;
  static constexpr double kCellSpacing = 90;
  static constexpr double kBelowCentre = 140;

  TwoActivityOpenTipsView();
  ~TwoActivityOpenTipsView() override;

  void OnClickBtn1();
  void OnClickBtn2();
  void OnClickBtn3();
  BaseCell* GetCell(int pane, int i) const;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void ShowItems(int pane, const std::vector<AwardRecord>& awards);
  void SetPaneVisible(int pane, bool on);

  std::optional<ActivityOpenRecord> daily_;
  std::optional<CurCrossActivity> cross_;
  std::optional<ZongHengDaLuActSchedule> land_;
  // Indexed from 0, while panes and cells are numbered from 1 everywhere else.
  std::array<std::array<engine::RefPtr<BaseCell>, kCellsPerPane>, kPanes> cells_;
};
