#pragma once
// Role selection: the account's roles (at least three rows, create rows after the roles),
// enter, delete and return.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/common/game_vo_manager.h"
#include "game/common/list_view.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "game/login/role_create_view.h"

class Alert;

// A row of the list: a role, or (is_create) the offer to create one.
struct SelectRoleRow {
  bool is_create = false;
  RoleListEntry role;
};

class CombineSelectRoleView : public XuiBaseView {
 public:
  CombineSelectRoleView();
  ~CombineSelectRoleView() override;

  void OpenRoleSelect();
  virtual void UpdateRoleList();
  void ClickReturn();
  void ClickEnter();
  void DelHandler();
  void DelRole();
  // The delete alert for that role: a role in a guild is only told why it stays; otherwise
  // the confirm runs `del`.
  void OpenDelAlert(const RoleListEntry& role, std::function<void()> del);
  void OnClickItem(BaseRender* cell);
  bool IsLimitCreateRoleWithSpid();
  void AlertCantCreateRole();
  void SetRoleSelectVisible(bool shown);

  const std::optional<RoleListEntry>& GetSelectRole() const { return select_role_vo; }
  ListView* GetRoleList() const { return role_list_view.get(); }
  Alert* GetDelAlert() const { return del_alert.get(); }
  Alert* GetLimitAlert() const { return limit_alert.get(); }
  GroupAnimateSprite* GetModel() const { return preview_.GetModel(); }

  std::vector<RoleListEntry> role_data_list;
  std::optional<RoleListEntry> select_role_vo;
  bool role_select_view_is_show = false;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  // A role row was chosen: its model and title.
  virtual void PreviewRole(const RoleListEntry& role);
  // The rows of the account's roles, at least three, create rows after the roles.
  std::vector<SelectRoleRow> MakeRows();
  // The role list over "ph_role_list_view" in "layout_combine_role", each row made by `make_row`
  // from the template of "ph_role_select_item"; a tap on a row chooses it.
  using RoleRowMaker = std::function<engine::RefPtr<BaseRender>(const nlohmann::json& row_layout)>;
  void CreateRoleList(const RoleRowMaker& make_row, double interval);

  std::unique_ptr<ListView> role_list_view;
  ViewPtr<Alert> limit_alert;
  ViewPtr<Alert> del_alert;

 private:
  RolePreview preview_;
};
