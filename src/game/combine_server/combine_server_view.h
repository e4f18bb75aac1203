/*
 * Pairs a tabbed window with a small pop-up that can open it. The base view's callbacks load,
 * flush and release both, and the window forwards the work of a tab to the page stored for it.
 * Nodes are made on load and let go on release, so GetBtnList and GetEquip can return null outside
 * that span.
 */
#pragma once
// The merge celebration window: ten tab buttons on the left, one page per tab, and the last
// merge day's charge pop-up.
#include <map>
#include <memory>
#include <vector>

#include "game/combine_server/cell/combine_server_cells.h"
#include "game/common/base_cell.h"
#include "game/common/list_view.h"
#include "game/common/tab_page.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class CombineServerView : public XuiBaseView {
 public:
  // Raising this also takes a layout, a title and an entry in page_list_, which the constructor
  // fills by hand.
  static constexpr int kTabs = 10;

  CombineServerView();
  ~CombineServerView() override;

  TabPage* GetPage(int tab) const;
  ListView* GetBtnList() const { return btn_list_.get(); }
  int GetSelectPageIndex() const { return selectPageIndex; }
  const std::vector<CombineBtnRow>& GetBtnData() const { return btnData; }
  void UpdataBtn();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void SelectBtnListCallback(BaseRender* item, int position);

  std::map<int, std::unique_ptr<TabPage>> page_list_;
  // The tab last flushed, or 0 after closing.
  int selectPageIndex = 0;
  // The rows given to the button list: list position p is btnData[p - 1].
  std::vector<CombineBtnRow> btnData;
  std::unique_ptr<ListView> btn_list_;
  // 0 means not bound.
  EventHandle remind_evt_ = 0;
};

class CombineServerChargePopView : public XuiBaseView {
 public:
  static constexpr double Width = 268;
  static constexpr double Height = 300;
  static constexpr int kItemId = 1401;
  // Seconds, shared by the opening and closing animations.
  static constexpr double kMoveTime = 0.2;

  CombineServerChargePopView();
  ~CombineServerChargePopView() override;

  void OnClickEquip();
  void HandClose();
  void EquipClose();
  BaseCell* GetEquip() const { return equip_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override { Flush(tab); }
  void OnFlush(const nlohmann::json& params, int tab) override;
  void OpenCallBack() override;
  void ReleaseCallBack() override;

 private:
  engine::RefPtr<BaseCell> equip_;
  bool is_has_click = false;
  // True from the start of the closing animation until it ends, or until the view is opened or
  // released.
  bool closing_ = false;
};
