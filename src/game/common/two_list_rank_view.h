#pragma once
// A ranking window of two lists on two tabs: tab 1 the camp ranking, tab 2 the personal one.
// Choosing a tab shows its pane and asks the server for its list; the answer's event redraws the
// shown list only. A feature's window makes the three lists and binds the answer, asks, and fills.
#include <memory>
#include <string>
#include <string_view>

#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class TwoListRankView : public XuiBaseView {
 public:
  ~TwoListRankView() override;
  // 0 before the first load.
  int GetSelectTab() const { return tab_; }
  ListView* GetTabList() const { return tab_list_.get(); }
  ListView* GetRankList(int tab) const { return tab == 1 ? camp_list_.get() : personal_list_.get(); }
  // Redraws the shown tab's list from what is kept.
  void Refresh();

 protected:
  struct Panes {
    std::string camp, personal;
    // Whether a chosen tab shows the list kept from an earlier answer before its own arrives.
    bool show_kept = false;
  };
  TwoListRankView(std::string_view view_name, Panes panes);

  // The first load: makes tab_list_ (with its tabs), camp_list_ and personal_list_, and binds the
  // answers' event to Refresh through rank_binding_.
  virtual void BuildLists() = 0;
  virtual void Ask(int tab) = 0;
  virtual void Fill(ListView& list, int tab) = 0;

  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

  std::unique_ptr<ListView> tab_list_;
  std::unique_ptr<ListView> camp_list_;
  std::unique_ptr<ListView> personal_list_;
  ScopedBinding rank_binding_;

 private:
  void OnTabSelect(int index);
  Panes panes_;
  int tab_ = 0;
};
