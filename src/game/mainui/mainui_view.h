#pragma once
// The HUD root window. It has no sheets and no layout record, so its build completes inside
// Open; the login road opens it hidden and the first scene shows it. On the first load it lays
// the root multi-layout over the screen, makes the 38 parts in a fixed order and announces
// MAINUI_LOAD_COMPLETE; afterwards it routes HUD-wide traffic to the parts.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/widgets.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "game/events/commonpanel_open_or_close_event.h"
#include "game/mainui/mainui_multi_layout.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"
#include "runtime/timer_quest.h"

class Alert;
class MainuiPart;
class MainuiTask;
class MainuiCrossserverGuide;
class MainuiRoleRange;
class MainuiFuncNoteView;
class MainuiLandGiftTips;
class MainuiParticleEffect;
class MainUiIconbar;
class MainuiHeadBar;
class MainuiOutSimplePane;
class MainuiSkillBar;
class MainuiNavBtnRight;
class MainuiHpMpBar;
class MainuiSmallParts;
class MainuiChat;
class MainuiSimpleChat;
class MainuiJoystick;
class MainuiFightStateEffect;
class MainuiFbActGuide;
class MainuiSbkActGuide;
class MainuiNpcNameBoard;
class MainuiObjTargetNameBoard;
class MainuiCommonProgressBar;
class MainuiLuckyRateTips;
class MianuiCrossActibityTips;
class MainuiCrossBackBtn;
class MainuiCrossChiJiStateView;
class MainuiCrossChiJiSkillView;
class MainuiBossRefreshBtnTips;
class MainuiCrossService3v3Map;
class MainuiCrossService3v3LeftPane;
class MainuiCrossService3v3RevivePane;
class MainUiRedBagTips;
class MainuiRoleTopTips;
class MainuiCrossBossMijingPane;
class MainUiCrossServiceZongHengDaLuLeftPane;
class MainUiCrossServiceZongHengDaLuHpPane;
class MainUiCrossEndlessTrainBottTip;
class MainUiCrossServiceKunShouZhiDiPane;
class GatherBar;
class CrossPaneRouter;

// Screen insets; parts add l to positions from the left edge and subtract r from the right.
struct ViewBorderRect {
  double l = 0, r = 0, t = 0, b = 0;
};
inline constexpr ViewBorderRect VIEW_BORDER_RECT{};
// Seconds of the menu show/hide transition.
inline constexpr double PLAY_TIME = 0.3;

class MainuiView : public XuiBaseView {
 public:
  MainuiView();
  ~MainuiView() override;

  MainuiHeadBar* GetHeadbar() const { return head_bar_; }
  MainUiIconbar* GetIconbar() const { return icon_bar_; }
  MainuiSkillBar* GetSkillbar() const { return skill_bar_; }
  MainuiSmallParts* GetSmallparts() const { return small_parts_; }
  MainuiChat* GetChat() const { return chat_; }
  MainuiOutSimplePane* GetOutSimple() const { return out_simple_; }
  MainuiSimpleChat* GetSimpleChat() const { return simple_chat_; }
  MainuiHpMpBar* GetHpMpBar() const { return hp_mp_bar_; }
  MainuiTask* GetTask() const { return task_; }
  MainuiCrossserverGuide* GetCrossserverGuide() const { return crossserver_guide_; }
  MainuiFbActGuide* GetFbActGuide() const { return fb_act_guide_; }
  MainuiSbkActGuide* GetSbkActGuide() const { return sbk_act_guide_; }
  MainuiFuncNoteView* GetFuncNoteView() const { return func_note_view_; }
  MainuiNavBtnRight* GetNavBtnRight() const { return nav_btn_right_; }
  MainuiJoystick* GetJoystick() const { return joystick_; }
  MainuiNpcNameBoard* GetNpcNameBoard() const { return npc_name_board_; }
  MainuiObjTargetNameBoard* GetTargetNameBoard() const { return target_name_board_; }
  MainuiCrossBossMijingPane* GetCrossBossMiJingView() const { return cross_boss_mijing_; }
  MainUiCrossEndlessTrainBottTip* GetCrossEndlessTrainBottTip() const { return endless_train_tip_; }
  MainUiCrossServiceKunShouZhiDiPane* GetKunShouZhiDiView() const { return kun_shou_zhi_di_; }
  std::tuple<MainuiCrossChiJiSkillView*, MainuiCrossChiJiStateView*> GetChiJiViews() const {
    return {chi_ji_skill_, chi_ji_state_};
  }
  std::tuple<MainuiCrossService3v3Map*, MainuiCrossService3v3LeftPane*, MainuiCrossService3v3RevivePane*> Get3v3View()
      const {
    return {map_3v3_, left_pane_3v3_, revive_pane_3v3_};
  }
  std::tuple<MainUiCrossServiceZongHengDaLuLeftPane*, MainUiCrossServiceZongHengDaLuHpPane*> GetZongHengDaLuView()
      const {
    return {zhdl_left_, zhdl_hp_};
  }
  MainuiMultiLayout* GetRootLayout() const { return mt_layout_root_.get(); }
  engine::Node* GetHeadbarBtn() const;
  GatherBar* GetGatherBar() const { return gather_bar_.get(); }
  // Every part in creation order.
  const std::vector<std::unique_ptr<MainuiPart>>& GetPartList() const { return mainui_part_list_; }
  // The part of that class, or null.
  template <class T>
  T* FindPart() const {
    for (const auto& part : mainui_part_list_)
      if (T* p = dynamic_cast<T*>(part.get())) return p;
    return nullptr;
  }
  engine::Node* GetDeathMask() const { return death_mask_.get(); }
  CrossPaneRouter* GetCrossPaneRouter() const { return cross_pane_router_.get(); }

  bool GetMenuIsShow() const { return show_menu_; }
  bool GetMenuStatus() const { return show_menu_; }
  bool IsActioning() const { return is_actioning_; }
  void ShowMenu();
  void HideMenu();
  void ChangeShowState(bool flag);
  // The left tracker: a member of ActiveFbType, or -1 to hide all three.
  void ChangeQuestActivity(int kind);
  int GetActivityFbType() const { return activity_fb_type_; }
  void ShowNavRightPartImmediately();
  void ShowCrossService3v3RevivePane(double seconds);
  // A press on the head bar's portrait: opens the role window unless a menu transition runs.
  void OnClickHead();
  // The weekly cross-server notice: at the moment of TimeOpenViewCfg a role of its rebirth circle
  // or more gets one single-button alert, once per moment. Nothing calls it.
  void FlushTimeOpenTips();
  Alert* GetTimeOpenAlert() const { return time_open_alert_.get(); }

  XuiUiNode OnGetUiNode(std::string_view name) override;

  // Told the part and operation of every call the view routes to a part (tests follow the
  // routing through it while the parts are still quiet).
  std::function<void(std::string_view)> route_probe;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  template <class T>
  T* CreateMainuiPart();
  void BuildParts();
  void ComopleteAction();
  void RemindGroupChange(const std::string& group, int count);
  void RoleDataChangeCallback(int key, std::int64_t value);
  void OpenFubenGuideView(const std::shared_ptr<ActivityGuidePanelRecord>& record);
  void FlushGuideView(const ActivityGuideUpdateRecord& record);
  void CloseFubenGuideView();
  void OnMainRoleDead();
  void OnMainRoleRelive();
  void OnRecvMainRoleInfo();
  void OnChangeModel();
  void GatherBarShow(double seconds);
  void ExpandTopRightIfArrowOff();
  void TearDownParts();
  void Route(std::string_view what) const {
    if (route_probe) route_probe(what);
  }

  std::unique_ptr<MainuiMultiLayout> mt_layout_root_;
  std::vector<std::unique_ptr<MainuiPart>> mainui_part_list_;
  std::unique_ptr<GatherBar> gather_bar_;
  std::map<int, MainuiPart*> quest_activity_fb_list_;
  int activity_fb_type_ = 1;
  bool show_menu_ = false;
  bool is_actioning_ = false;
  engine::RefPtr<engine::Layout> death_mask_;
  double screen_w_ = 0, screen_h_ = 0;
  std::vector<ScopedBinding> bindings_;
  ScopedNotify role_attr_token_;
  std::vector<TimerHandle> menu_timers_;

  MainuiTask* task_ = nullptr;
  MainuiFuncNoteView* func_note_view_ = nullptr;
  MainUiIconbar* icon_bar_ = nullptr;
  MainuiHeadBar* head_bar_ = nullptr;
  MainuiOutSimplePane* out_simple_ = nullptr;
  MainuiSkillBar* skill_bar_ = nullptr;
  MainuiNavBtnRight* nav_btn_right_ = nullptr;
  MainuiHpMpBar* hp_mp_bar_ = nullptr;
  MainuiSmallParts* small_parts_ = nullptr;
  MainuiNpcNameBoard* npc_name_board_ = nullptr;
  MainuiObjTargetNameBoard* target_name_board_ = nullptr;
  MainuiChat* chat_ = nullptr;
  MainuiSimpleChat* simple_chat_ = nullptr;
  MainuiJoystick* joystick_ = nullptr;
  MainuiCrossserverGuide* crossserver_guide_ = nullptr;
  MainuiFbActGuide* fb_act_guide_ = nullptr;
  MainuiSbkActGuide* sbk_act_guide_ = nullptr;
  MainuiCrossChiJiStateView* chi_ji_state_ = nullptr;
  MainuiCrossChiJiSkillView* chi_ji_skill_ = nullptr;
  MainuiCrossService3v3Map* map_3v3_ = nullptr;
  MainuiCrossService3v3LeftPane* left_pane_3v3_ = nullptr;
  MainuiCrossService3v3RevivePane* revive_pane_3v3_ = nullptr;
  MainuiCrossBossMijingPane* cross_boss_mijing_ = nullptr;
  MainUiCrossServiceZongHengDaLuLeftPane* zhdl_left_ = nullptr;
  MainUiCrossServiceZongHengDaLuHpPane* zhdl_hp_ = nullptr;
  MainUiCrossEndlessTrainBottTip* endless_train_tip_ = nullptr;
  MainUiCrossServiceKunShouZhiDiPane* kun_shou_zhi_di_ = nullptr;
  // Shows the cross panes by scene; a helper beside the parts, like the gather bar.
  std::unique_ptr<CrossPaneRouter> cross_pane_router_;
  ViewPtr<Alert> time_open_alert_;
  std::int64_t time_open_shown_minute_ = -1;  // the server minute of the last notice
};
