/*
 * Holds the state of one tab between setup, refresh and teardown: the selected line, the balls of
 * each line, the skill cells, the lists, the alerts and the event subscriptions. The inline
 * getters lend out raw pointers while the page keeps the owning handles. Those handles start
 * empty, so a getter gives null until its element has been created.
 */
#pragma once
// The talent tab of the primordial-spirit window: three talent lines of the slot forge's type
// 28, raised with talent points and reset for a fee. The page sends the requests and redraws
// only from the forge data and the role attributes the server pushes.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim_sprite.h"
#include "game/common/alert.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "game/common/tab_page.h"
#include "game/common/view_ptr.h"
#include "game/compose/yuanshen/yuanshen_cells.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"

class YuanShenPage2 : public TabPage {
 public:
  static constexpr int kType = 28;
  static constexpr int kLines = 3;
  static constexpr int kBalls = 10;

  YuanShenPage2();
  ~YuanShenPage2() override;

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  void SelectLine(int line);
  void FlushView();
  void OnClickUp();
  void OnClickReset();
  void OnClickHelp();
  void OpenTalentTip(const TalentBall& ball);
  void CloseTalentTip();

  int GetSelectIndex() const { return selectIndex; }
  // Tests the node before asking it, so the answer is simply false while no effect exists.
  bool IsBtnEffectOn() const { return btn_eff && btn_eff->IsVisible(); }
  NumberBar* GetPowerBar() const { return role_cap.get(); }
  ListView* GetAttrList() const { return cur_attr_list.get(); }
  ListView* GetLineList() const { return line_list.get(); }
  Alert* GetActiveAlert() const { return active_alert.get(); }
  Alert* GetResetAlert() const { return reset_alert.get(); }
  YuanShenSkillCell* GetSkillCell(int i) const;
  YuanShen_BtnCell* GetBall(int line, int index) const;

 private:
  engine::Node* Find(std::string_view name) const;
  void CreateViewElement();
  void BindEvents();
  int LineLevel(int line) const;
  void SetBtnEffect(bool on);
  void UpdateRuneEmblem();

  XuiBaseView* view = nullptr;
  int cur_type = kType;
  // Starts at 1, whereas balls is indexed from 0 to 2; keep the two numberings apart when a line
  // is used as an index.
  int selectIndex = 1;
  std::array<std::vector<engine::RefPtr<YuanShen_BtnCell>>, kLines> balls;
  std::array<engine::RefPtr<YuanShenSkillCell>, 2> skill_cells;
  std::unique_ptr<ListView> line_list, cur_attr_list, tip_attr_list;
  engine::RefPtr<NumberBar> role_cap;
  engine::RefPtr<engine::Node> btn_eff;
  engine::RefPtr<engine::AnimSprite> rune_eff;
  ViewPtr<Alert> active_alert, reset_alert;
  // Declared after the widgets, the bindings and the role token are destroyed before them, since
  // members go in reverse order.
  std::vector<ScopedBinding> bindings_;
  ScopedNotify role_token_;
};
