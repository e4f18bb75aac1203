#pragma once
// The pet gift-pack window: ten tabs in two tab sets on one scrolling bar (tabs 1-7 and the
// day-gated tabs 8-10), two tab-set buttons, the recommendation marker, the tab and tab-set red
// dots, the common tip line, and a self-close once nothing is left to offer.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/common/base_render.h"
#include "game/common/list_view.h"
#include "game/common/tab_page.h"
#include "game/common/tabbar.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

// One tab-set button: its data is its title text.
class PetPrettyGiftTabBtn : public BaseRender {
 public:
  static constexpr double kW = 120, kH = 48;
  void SetRemind(bool on);
  bool GetRemind() const;
  const char* Kind() const override { return "PetPrettyGiftTabBtn"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::ImageView> bg_, select_bg_, remind_;
  engine::RefPtr<engine::Text> name_;
};

class PetPrettyGiftView : public XuiBaseView {
 public:
  static constexpr int kTabs = 10;
  struct GiftOpenRow {
    int giftType = 0;  // the group
    int day = 0;       // the open-server day it is offered from
    int tabIndex = 0;
  };

  PetPrettyGiftView();
  ~PetPrettyGiftView() override;

  TabPage* GetPage(int tab) const;
  ScrollTabbar* GetTabbar() const { return tabbar_.get(); }
  ListView* GetTabBtnList() const { return tab_btn_list_.get(); }
  int GetPageIndex() const { return pageIndex; }
  const std::vector<GiftOpenRow>& GetGiftOpenData() const { return giftOpenData; }
  // A group of tab set 2 is on offer: its row's day has come and its pack 1 is not fetched.
  bool TabSetTwoHasOffer() const;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void CreateTabbar(int tab);
  void CreateTabBtnList();
  void OnSelectTabSet(int button);
  void RebuildTabSet();
  void FlushAllRemind();
  void FlushTabBtnRemind();
  void OnRemindChange(const std::string& name, int num);
  void OnGiftDataChange();

  std::map<int, std::unique_ptr<TabPage>> page_list;
  int pageIndex = 1;
  std::vector<GiftOpenRow> giftOpenData;
  std::unique_ptr<ScrollTabbar> tabbar_;
  std::unique_ptr<TabbarFunUi> fun_ui_;
  std::unique_ptr<ListView> tab_btn_list_;
  ScopedBinding remind_handler;
  ScopedBinding gift_data_evt;
};
