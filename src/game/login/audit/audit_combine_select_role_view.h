#pragma once
// Role selection of the store-review build: rows with a delete stamp each, a list that snaps
// to whole rows, no preview and no delete button.
#include "game/login/combine_select_role_view.h"

class AuditCombineSelectRoleView : public CombineSelectRoleView {
 public:
  static constexpr double kRowStep = 163;  // a row and its interval
  static constexpr double kRowInterval = 20;
  static constexpr double kSnapSeconds = 0.5;
  // The list's scroll event on which it snaps (a touch on the list ended).
  static constexpr int kScrollEventEnded = 5;

  AuditCombineSelectRoleView();

  void UpdateRoleList() override;
  // On kScrollEventEnded, a list standing between rows scrolls to the nearest whole row.
  void OnScrollChange(int event_type);
  // Direction 2 pages down, anything else up (never above the first page).
  void OnClickScrollHandler(int direction);

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  // A role row is only selected: this build shows no model.
  void PreviewRole(const RoleListEntry& /*role*/) override {}
  void CloseCallBack() override {}
  void ReleaseCallBack() override;

 private:
  int page_ = 0;
};
