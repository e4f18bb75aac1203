#pragma once
// The operated activities' windows: the open-day and the week-day set windows with their tab
// button, the award preview, and the framed pop-ups the pages open.
#include <memory>
#include <string_view>
#include <vector>

#include "game/common/activity_set_window.h"
#include "game/common/common_struct.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class OperateActivityData;

// A tab button: the act's name, its red dot and the selection colours.
class OperateActBtnRender : public LayoutCell {
 public:
  explicit OperateActBtnRender(nlohmann::json layout) : LayoutCell(std::move(layout), {220, 72}) {}
  const char* Kind() const override { return "OperateActBtnRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  void CreateSelectEffect() override {}
};

// The set window over one of the model's lists.
class OperateActSetWindow : public ActivitySetWindow {
 public:
  OperateActSetWindow(std::string_view view_name, bool open_day);
  ~OperateActSetWindow() override;

 protected:
  std::vector<ActivitySetButton> GetButtons() const override;
  bool IsButtonRemind(int act_id) const override;
  RenderFactory MakeButtonFactory(nlohmann::json row_layout) const override;
  std::unique_ptr<ActivityPage> MakePage(int act_id) override;
  void OnButtonSelected(int act_id) override;
  void OnFirstLoad() override;
  void OnRelease() override;
  void ShowActHeader(int act_id) override;
  void OpenCallBack() override;
  void CloseCallBack() override;

 private:
  bool open_day_;
  ScopedBinding close_act_binding_;
  ScopedBinding remind_binding_;
};

class OperateActivityView : public OperateActSetWindow {
 public:
  OperateActivityView();
};

class OperateWeekendsActView : public OperateActSetWindow {
 public:
  OperateWeekendsActView();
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
