#pragma once
// A window of one TabPage per tab under a ViewTabbar: the pages by tab number and the bar.
// The window makes its pages in its constructor and builds the bar in LoadCallBack.
#include <map>
#include <memory>
#include <string_view>

#include "game/common/tab_page.h"
#include "game/common/tabbar.h"
#include "game/common/xui_base_view.h"

class TabPagesView : public XuiBaseView {
 public:
  explicit TabPagesView(std::string_view view_name) : XuiBaseView(view_name) {}

  TabPage* GetPage(int tab) const {
    auto it = page_list.find(tab);
    return it == page_list.end() ? nullptr : it->second.get();
  }
  ViewTabbar& GetTabbar() { return tabbar_; }

 protected:
  // Lets every page's set-up go, so the next load builds them again.
  void DeletePages() {
    for (auto& [tab, page] : page_list) page->DeleteMe();
  }

  std::map<int, std::unique_ptr<TabPage>> page_list;
  ViewTabbar tabbar_;
};
