#pragma once
// The achievement tab: the group buttons (open groups and the next locked one, something to
// claim first) and the selected group's achievements with their claim buttons.
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/achieve/achieve_renders.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/list_guide.h"
#include "game/common/list_view.h"
#include "game/common/tab_page.h"
#include "runtime/event_system.h"

class AchieveAChieveMentPage : public TabPage {
 public:
  // The buttons whose red marks a tab flush re-reads.
  static constexpr int kFlaggedButtons = 10;
  static constexpr double kSpacing = 5;
  static constexpr int kDelayCreate = 10;

  void InitPage(XuiBaseView* view) override;
  // "all": the red marks, the remembered group's list, then the first button.
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  // Buttons for every group the model has, at most.
  static std::vector<AchieveGroupBtn> BuildButtons();
  // The window's closing: back to button 1 and group 1.
  void ResetSelection() {
    current_btn_index = 1;
    current_type = 1;
  }
  void SelectFirstButton();

  ListView* GetBtnList() const { return btn_list.get(); }
  ListView* GetAchieveList() const { return achieve_list.get(); }
  int GetCurrentType() const { return current_type; }
  int GetCurrentBtnIndex() const { return current_btn_index; }

 private:
  void SelectCallBack(BaseRender* cell, int position);
  void OnStateChange();
  void FillAchieveList();

  XuiBaseView* view = nullptr;
  std::unique_ptr<ListView> btn_list;
  std::unique_ptr<ListView> achieve_list;
  int current_btn_index = 1;
  int current_type = 1;
  ScopedBinding state_binding_;
  std::unique_ptr<ListGuide> award_guide_;
  ClientCommonButtonDic::Token guide_token_;
};
