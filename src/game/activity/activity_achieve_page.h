#pragma once
// An achievements page for the activity window: the group buttons, groups with something to
// claim first, the selected group's achievements and the role's achievement points. No window
// hosts it yet.
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/achieve/achieve_renders.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/list_guide.h"
#include "game/common/list_view.h"
#include "game/common/tab_page.h"
#include "runtime/event_system.h"

class ActivityAchievePage : public TabPage {
 public:
  // The page offers groups 1 to 7 at most; a refresh re-reads their buttons' red marks.
  static constexpr int kFlaggedButtons = 7;

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  // The group buttons of the model's indexed groups 1, 2, ... up to the first without an entry
  // (at most 7), something to claim first, then by group; none before the achievement data.
  static std::vector<AchieveGroupBtn> BuildButtons();
  ListView* GetBtnList() const { return btn_list.get(); }
  ListView* GetAchieveList() const { return achieve_list.get(); }
  int GetCurrentType() const { return current_type; }
  int GetCurrentBtnIndex() const { return current_btn_index; }

 private:
  void SelectCallBack(BaseRender* cell, int position);
  void RemindFlagRefresh();
  void FillAchieveList();
  void FlushPoints();

  XuiBaseView* view = nullptr;
  std::unique_ptr<ListView> btn_list;
  std::unique_ptr<ListView> achieve_list;
  int current_btn_index = 1;
  int current_type = 1;
  int last_selec_min_num = 0;
  ScopedBinding attr_binding_;
  ScopedBinding remind_binding_;
  ScopedBinding data_binding_;
  std::unique_ptr<ListGuide> award_guide_;
  ClientCommonButtonDic::Token guide_token_;
};
