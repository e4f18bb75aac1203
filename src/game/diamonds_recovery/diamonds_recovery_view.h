#pragma once
// The diamond buy-back window: a column of tab buttons (the tabs whose period still runs, and
// the log) and six pages.
#include <map>
#include <memory>
#include <vector>

#include "game/common/list_view.h"
#include "game/common/tab_page.h"
#include "game/common/xui_base_view.h"
#include "game/diamonds_recovery/cell/diamonds_recovery_cells.h"
#include "runtime/event_system.h"

class DiamondsRecoveryView : public XuiBaseView {
 public:
  DiamondsRecoveryView();
  ~DiamondsRecoveryView() override;

  // The tabs listed on an open-server day: 1 to 5 while their section's period runs (every one
  // before the day is known), 6 always.
  static std::vector<int> ListedTabs(int open_day, const YuanBaoRecycleCfg& cfg);
  TabPage* GetPage(int tab) const;
  ListView* GetBtnList() const { return btn_list_.get(); }
  const std::vector<RecoveryBtnRow>& GetBtnData() const { return btnData; }
  int selectIndex = 0;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  void SetBtnData();
  void SelectBtnListCallback(BaseRender* cell, int position);

  std::map<int, std::unique_ptr<TabPage>> page_list;
  std::unique_ptr<ListView> btn_list_;
  std::vector<RecoveryBtnRow> btnData;
  ScopedBinding change_binding_;
};
