#pragma once
// The pre-merge sprint window: the day's sprint buttons on the left (three fixed ladders and
// shop, growth sprints with a band for the role, gift sales in their day window), one page per
// kind on the right, and the rules.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/tab_page.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

struct SprintBtnRecord {
  std::string name;
  int index = 0;
  int page = 0;
  int id = 0;
  int idIndex = 0;
  friend bool operator==(const SprintBtnRecord&, const SprintBtnRecord&) = default;
};

// A sprint page: a tab page that is also told which button chose it.
class SprintPage : public TabPage {
 public:
  virtual void SetPaneData(const SprintBtnRecord& record) = 0;
};

class CombineServerSprintBtnCell : public LayoutCell {
 public:
  explicit CombineServerSprintBtnCell(nlohmann::json layout) : LayoutCell(std::move(layout), {200, 64}) {}
  const char* Kind() const override { return "CombineServerSprintBtnCell"; }
  void CheckTips();

 protected:
  void CreateChild() override { BuildFromLayout(); }
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  void CreateSelectEffect() override {}
};

class CombineServerSprintView : public XuiBaseView {
 public:
  static constexpr int kPages = 5;

  CombineServerSprintView();
  ~CombineServerSprintView() override;

  SprintPage* GetPage(int page) const;
  ListView* GetBtnList() const { return btn_list_.get(); }
  const std::vector<SprintBtnRecord>& GetBtnData() const { return btnData; }
  const std::optional<SprintBtnRecord>& GetPageData() const { return pageData; }
  int GetSelectPageIndex() const { return selectPageIndex; }

  void UpdataBtn();
  // Whether a growth sprint (page 4) or gift sale (page 5) is listed today.
  static bool GetBtnName(int act_id, int page);
  void OnNewDay();
  void OnShowHelp();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override { Flush(tab); }
  void OnFlush(const nlohmann::json& params, int tab) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void SelectBtnListCallback(BaseRender* cell, int position);

  std::map<int, std::unique_ptr<SprintPage>> page_list_;
  std::vector<SprintBtnRecord> btnData;
  int selectPageIndex = 0;
  std::optional<SprintBtnRecord> pageData;
  std::unique_ptr<ListView> btn_list_;
  EventHandle remind_handler_ = 0;
  EventHandle new_day_callback_ = 0;
};
