#pragma once
// A ranking window of one list over pages, the one-list sibling of TwoListRankView: a tab bar
// picks the page and the list shows that page's rows once the data has come. A feature's window
// makes the list and the tabs, binds the answer to DataReady, asks, and draws a page.
#include <memory>
#include <string_view>

#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class PagedRankView : public XuiBaseView {
 public:
  ~PagedRankView() override;
  int GetPage() const { return page_; }
  ListView* GetList() const { return list_.get(); }
  ListView* GetTabs() const { return tabs_.get(); }

 protected:
  explicit PagedRankView(std::string_view view_name);

  // The first load: makes list_ and tabs_ (with the tabs' rows) and binds the answer to
  // DataReady through rank_binding_. The base then wires the tabs and the "closeBtn", selects
  // page 1 and, when HasData, draws it.
  virtual void BuildLists() = 0;
  virtual bool HasData() const = 0;
  // Asks the server for the data, at every open.
  virtual void Ask() = 0;
  // Draws `page` into list_ (called only once the data is ready and the list exists).
  virtual void ShowPage(int page) = 0;
  // What the data gives before a page is drawn.
  virtual void PrepareData() {}
  // A tab was chosen and its page drawn.
  virtual void OnPageChosen() {}
  // The data has come: the shown page is drawn from now on.
  void DataReady();

  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

  std::unique_ptr<ListView> list_;
  std::unique_ptr<ListView> tabs_;
  ScopedBinding rank_binding_;

 private:
  void Redraw();
  int page_ = 1;
  bool ready_ = false;
};
