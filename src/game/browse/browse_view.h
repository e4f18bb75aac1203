/*
 * Declares two windows that plug into the load, flush and release callbacks of SinglePageView and
 * own their widgets through smart pointers. The widgets live from LoadCallBack to ReleaseCallBack,
 * and the getters return null outside that span. The item subscription follows the same lifetime
 * because its callback uses the window.
 */
#pragma once
// The two inspection windows over BrowseData's record: the full one with the role widget,
// attribute lists, fighting power and level, and the simple one with the role widget alone.
#include <memory>
#include <vector>

#include "game/browse/browse_role_attr_item.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "game/common/single_page_view.h"
#include "game/role/role_info_view.h"
#include "runtime/scoped_notify.h"

class BrowseView : public SinglePageView {
 public:
  static constexpr std::string_view kLayout = "browse_ui_cfg";
  // Used for the role widget of both windows, so a change here affects the simple one too.
  static constexpr std::string_view kRoleWidgetLayout = "player_equip";

  BrowseView();
  ~BrowseView() override;

  void OnShowAttrPane();
  void OnShowOtherAttrPane();
  void SelectGoldBtnCallback(bool on);
  void ItemConfigCallback();

  // This and the getters below lend a pointer; the window keeps ownership and release invalidates
  // it.
  RoleInfoView* GetRoleInfoView() const { return role_info_.get(); }
  ListView* GetMainList() const { return main_list_.get(); }
  ListView* GetSecondaryList() const { return fu_list_.get(); }
  ListView* GetOtherList() const { return other_list_.get(); }
  NumberBar* GetPowerBar() const { return power_.get(); }

  // The groups return references to function-local statics, which stay valid after the window is
  // gone.
  static const std::vector<BrowseAttrRow>& MainGroup();
  static const std::vector<BrowseAttrRow>& SecondaryGroup();
  static const std::vector<BrowseAttrRow>& OtherGroup();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void ReleaseCallBack() override;

 private:
  // True shows the attribute pane, false the other one.
  void ShowPane(bool attr);
  std::unique_ptr<ListView> MakeList(const char* node, double spacing, const std::vector<BrowseAttrRow>& rows);

  std::unique_ptr<RoleInfoView> role_info_;
  std::unique_ptr<ListView> main_list_;
  std::unique_ptr<ListView> fu_list_;
  std::unique_ptr<ListView> other_list_;
  // Stays null when the layout has no attrPane.
  engine::RefPtr<NumberBar> power_;
  ScopedNotify item_config_token_;
};

class BrowseViewSimple : public SinglePageView {
 public:
  static constexpr std::string_view kLayout = "simple_browse_cfg";

  BrowseViewSimple();
  ~BrowseViewSimple() override;

  void ItemConfigCallback();
  RoleInfoView* GetRoleInfoView() const { return role_info_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void ReleaseCallBack() override;

 private:
  // Built by the same helper as the full window's widget, and null until loading.
  std::unique_ptr<RoleInfoView> role_info_;
  ScopedNotify item_config_token_;
};
