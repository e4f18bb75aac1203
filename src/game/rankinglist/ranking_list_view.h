#pragma once
// The ranking window: six tabs (top-man showcase, level, battle, wing, honour and merit
// rankings), each a page object made with the window, and the equipment panel that shows the
// player picked from a list.
#include <map>
#include <memory>

#include "game/common/tab_page.h"
#include "game/common/tabbar.h"
#include "game/common/xui_base_view.h"
#include "game/role/role_info_view.h"

struct BrowseRoleRecord;

class RankingListView : public XuiBaseView {
 public:
  RankingListView();
  ~RankingListView() override;

  // An inspected player's record, from a list page: the panel shows it and the rune feature
  // learns the role.
  void SetRoleInfoVo(const BrowseRoleRecord& record);

  TabPage* GetPage(int tab) const;
  TabbarTwo* GetTabbar() const { return tabbar_.get(); }
  RoleInfoView* GetRoleInfoWidget() const { return role_info_.get(); }
  // Whether the tab shows the equipment panel.
  static bool HasRolePanel(int tab);

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void CreateRoleInfoWidget();
  void CreateTabbar();

  std::map<int, std::unique_ptr<TabPage>> page_list;
  std::unique_ptr<TabbarTwo> tabbar_;
  std::unique_ptr<TabbarFunUi> tabbar_fun_ui_;
  std::unique_ptr<RoleInfoView> role_info_;
  engine::ImageView* role_bg_ = nullptr;
};
