#pragma once
// The operated activities' windows: the open-day and the week-day set windows with their tab
// button, the award preview, and the framed pop-ups the pages open.
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <string_view>
#include <vector>

#include "game/back_stage_activity/back_stage_rank_panel.h"
#include "game/common/activity_set_window.h"
#include "game/common/common_struct.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class OperateActivityData;

// A tab button: the act's name, its red dot, the selection colours and frame; the first time it
// shows act 53 it gets a looping effect.
class OperateActBtnRender : public LayoutCell, public ActivitySetBtnCell {
 public:
  static constexpr engine::Color3B kNormalColour{135, 122, 105};
  static constexpr engine::Color3B kSelectColour{255, 227, 140};
  static constexpr int kEffectActId = 53;
  static constexpr int kEffectId = 10;

  explicit OperateActBtnRender(nlohmann::json layout) : LayoutCell(std::move(layout), {220, 72}) {}
  const char* Kind() const override { return "OperateActBtnRender"; }
  void SetRemindVis(bool on) override;
  engine::Node* GetRectEff() const { return rect_eff.get(); }
  bool cache_select = false;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  void CreateSelectEffect() override;

 private:
  engine::RefPtr<engine::Node> rect_eff;
};

// What the two operated set windows share: their lists and red dots come from the model, a
// ranking act's button asks for its data.
class OperateActSetWindow : public ActivitySetWindow {
 public:
  static constexpr std::string_view kDateTxt = "txt_operact_date";

  explicit OperateActSetWindow(std::string_view view_name);
  ~OperateActSetWindow() override;
  void ReqSportsRankData(int act_id) override;
  bool RunsPageFirst() const { return FlushPageFirst(); }

 protected:
  bool IsActRemind(int act_id) const override;
  std::optional<int> RemindNameActID(std::string_view remind_name) const override;
  RenderFactory MakeButtonFactory(nlohmann::json row_layout) const override;
  std::vector<EventId<>> RefillEvents() const override;
  std::optional<std::pair<ActivityDate, ActivityDate>> GetActDates(int act_id) const override;
  bool IsOneDayAct(int act_id) const override;
  std::string_view DateTxtNode() const override { return kDateTxt; }
  // The page table: each act id gets the page the factory answers.
  void AddPages(const std::vector<int>& act_ids);
};

// The open-day set window.
// The operated rankings of the open-day window's panel.
extern const SportsRankPanelTraits kOperateRankPanel;

class OperateActivityView : public OperateActSetWindow {
 public:
  OperateActivityView();
  ~OperateActivityView() override;
  // The tabs with a page of their own.
  static const std::vector<int>& PageActs();
  ActivityPage* GetSportsTypeActPage() const { return sports_type_act_page.get(); }
  ActivityPage* GetMoneyRankActPage() const { return money_rank_act_page.get(); }
  // The ranking panel: the window loads it but never builds it (it has no layout for it), so
  // only the release runs here, finding nothing.
  void InitOperSportsRank() { rank_panel_.Init(*this); }
  void CreateRankInfoList() { rank_panel_.CreateRankInfoList(*this); }
  void FlushRankView(int act_id) { rank_panel_.Flush(act_id); }
  void FlushSportsRankRemainTime() { rank_panel_.FlushRemainTime(); }
  void OnHelp() { rank_panel_.OnHelp(); }
  void DeleteOperSportsRank() { rank_panel_.Delete(); }
  const SportsRankPanel& GetRankPanel() const { return rank_panel_; }

 protected:
  std::pair<std::vector<ActivitySetButton>, std::map<int, int>> GetBtnsData() const override;
  std::optional<int> GroupEntryId() const override;
  bool IsGroupMember(int act_id) const override;
  void FlushGroupPageRemind() override;
  ActivityPage* GetSharedPage(int act_id) override;
  void ReleaseSharedPages() override;
  void FlushPage(const nlohmann::json& param_t, int index) override;
  void OnBtnsListFilled() override;
  bool SkipsDateTxt(int act_id) const override;

 private:
  std::unique_ptr<ActivityPage> sports_type_act_page;
  std::unique_ptr<ActivityPage> money_rank_act_page;
  SportsRankPanel rank_panel_{kOperateRankPanel, [this] { return selec_act_id; }};
};

// The week-day set window.
class OperateWeekendsActView : public OperateActSetWindow {
 public:
  OperateWeekendsActView();
  static const std::vector<int>& PageActs();

 protected:
  std::pair<std::vector<ActivitySetButton>, std::map<int, int>> GetBtnsData() const override;
  bool FlushPageFirst() const override { return true; }
  bool SkipsDateTxt(int act_id) const override;
};

// A row of award items; fewer than three are centred.
class OperateAwardPreView : public XuiBaseView {
 public:
  static constexpr double kCellWidth = 76;
  static constexpr double kInterval = 4;

  OperateAwardPreView();
  ~OperateAwardPreView() override;
  void SetData(std::vector<ItemDataWrapper> awards);
  ListView* GetList() const { return award_list_1.get(); }
  // Where a row of n cells starts, in the placeholder's space.
  static double RowX(double ph_x, double ph_w, int n);

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  std::optional<std::vector<ItemDataWrapper>> awards_data;
  std::unique_ptr<ListView> award_list_1;
};

// A framed pop-up the pages open (friend picker, first-charge payback, exchange check, cart);
// the pages that fill it draw into its frame.
class OperateActPopupView : public XuiBaseView {
 public:
  explicit OperateActPopupView(std::string_view view_name);
};
