#pragma once
// The skill bar in the lower right corner: the common attack, eight cells on an arc around it
// (or on two fixed rows in the second key mode), the fixed ninth cell, the activity skill
// button, and the action buttons (auto-fight, target board, pickup, ride, stones, HP, bag,
// upgrade list). One touch at a time is followed for all cells and the common button together.
// A press ends in calls on the main role; the bar sends no combat request itself.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/input.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"
#include "game/mainui/chat_tips.h"
#include "game/mainui/hud_press.h"
#include "game/mainui/mainui_part.h"
#include "game/mainui/mainui_skill_item.h"
#include "game/mainui/nav_fun_cell.h"
#include "runtime/scoped_notify.h"
#include "runtime/timer_quest.h"

class SceneObj;

// One round action button of the bar: frame, picture and word, red dot, number badge and a
// cooldown sweep. Its texture layer carries the node name.
class MainuiSkillBarBtn {
 public:
  MainuiSkillBarBtn(MainuiMultiLayout& parent, const std::string& node_name, const std::string& res,
                    std::function<void()> on_click);
  ~MainuiSkillBarBtn();
  MainuiSkillBarBtn(const MainuiSkillBarBtn&) = delete;
  MainuiSkillBarBtn& operator=(const MainuiSkillBarBtn&) = delete;

  MainuiMultiLayout& GetMtView() { return *mt_view_; }
  engine::Node* GetNode() const;
  engine::ImageView* GetImg() const { return img_.get(); }
  void SetVisible(bool flag);
  bool IsVisible() const;
  void SetPosition(double x, double y);
  engine::Vec2 GetPosition() const;
  void SetGrey(bool flag);
  bool IsGrey() const;
  void SetWord(const std::string& res_word);
  const std::string& GetWordPath() const;
  void SetRemindVisible(bool flag);
  bool IsRemindVisible() const;
  // Shown while above 0, capped at 99.
  void SetRemindNumTxt(std::int64_t count, double x, double y);
  const std::string& GetRemindNum() const;
  void SetCDTime(double end_time);
  bool IsInCD() const;
  void Click();

 private:
  std::unique_ptr<MainuiMultiLayout> mt_view_;
  std::function<void()> on_click_;
  engine::RefPtr<engine::ImageView> bg_, img_, word_, remind_;
  engine::RefPtr<engine::Text> num_;
  engine::RefPtr<engine::ProgressTimer> cd_bar_;
  std::string cd_key_;
  CountDownHandle cd_handle_;
};

class MainuiSkillBar : public MainuiPart {
 public:
  static constexpr double ANGLE_INTERVAL = 45;
  static constexpr int CELL_COUNT = 8;
  static constexpr double kMinAngle = -(CELL_COUNT - 4) * ANGLE_INTERVAL;
  static constexpr double kMaxAngle = 0;
  static constexpr double kMoveThreshold = 3;         // degrees before a drag cancels the press
  static constexpr double kCommonMoveThreshold = 20;  // vertical points before a swipe counts
  static constexpr double kSwipeDistance = 50;
  static constexpr int OpenRecoveryHpDay = 3;
  static constexpr int kRideCd = 3;
  static constexpr int kBagLowGrids = 6;
  static constexpr int kUpPowerLevel = 110;
  struct Pos {
    double x, y;
  };
  static constexpr std::array<Pos, CELL_COUNT> POS_LIST{
      {{-85, -40}, {-45, 50}, {45, 75}, {-175, -50}, {-160, 40}, {-115, 115}, {-35, 148}, {50, 160}}};
  static constexpr std::array<Pos, 2> COMMON_POS_LIST{{{30, -35}, {10, -15}}};
  // Selection kinds of the swipe.
  enum class SelectType { Friend, Enemy, ModeSelect, Alive };

  explicit MainuiSkillBar(MainuiView* view);
  ~MainuiSkillBar() override;

  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;
  void RemindGroupChange(const std::string& group, int count);
  // The bag button for the bag window (the tutorial points at it); nothing for any other window.
  XuiUiNode OnGetUiNode(std::string_view view_name) const;
  void ActAutoFightRemindEffect();
  void CancelAutoFightRemindEffect();
  void SetVisible(bool flag);
  MainuiMultiLayout* getLayoutContainer() const { return mt_layout_skill_.get(); }
  void setBottomContentSetVisible() {}

  // ---- the arc and the cells ----
  void UpdatePos();
  void SetSkillModel(int mode);
  int GetSkillModel() const { return skillModel; }
  void OnSkillBarChange();
  void OnClickSkillCell(MainuiSkillItem& cell);
  bool OnUseSkill(int skill_id);
  void FlushSkillCd();
  void OnKeyRelease(engine::KeyCode key);
  void OnTouchSkillCell(MainuiSkillItem& cell, engine::TouchPhase phase, const engine::Touch& touch);
  double GetAngle() const { return angle; }
  MainuiSkillItem* GetCell(int index) const;
  MainuiSkillItem* GetActivityBtn() const { return cross_violent_btn_.get(); }
  MainuiSkillCommonItem* GetCommonCell() const { return common_cell_.get(); }

  // ---- actions ----
  void OnTouchCommonCell(engine::TouchPhase phase, const engine::Touch& touch);
  void OnClickCommonCell();
  void OnClickCommonUp();
  void OnClickCommonDown();
  SceneObj* SelectObj(int obj_type, SelectType selection);
  void OnClickAutoFight();
  void OnGuajiTypeChange();
  void OnTargetClick();
  void OnCloseTargetPane() { OnTargetClick(); }
  void CheckNeedAutoShowTargetPanel(int scene_id);
  // The steps of a tap on the target button, for the given scene.
  void TargetTap(int scene_id);
  void OnPickupClick();
  void OnRideHorse();
  void ChangeTransmit();
  void OnUseHuicheng();
  void OnUseSuiji();
  void OnUseRecoveryHp();
  void CheackByPassDay();
  void OnItemChange(int item_id);
  void OnItemCdChange(int item_id);
  void OnParallizeChange(bool flag);
  void SetBagCapacityTip();
  void ResourceCardDataChangeCallback();
  MainuiSkillBarBtn* GetBtn(const std::string& node_name) const;
  engine::ImageView* GetAutoFightBtn() const { return img_auto_fight_.get(); }
  engine::ImageView* GetSwitchRemindFlag() const { return tips_pic_.get(); }
  ChatTips* GetBagTipBubble() const { return bag_tip_bubble_.get(); }
  ChatTips* GetResourceCardBubble() const { return resource_card_full_remind_.get(); }
  bool target_toggle = true;
  bool can_look_target = true;
  int transmit_item_type = 1;

  // ---- visibility ----
  void OnToggle(bool open);
  void SetToggle();
  void CheckRemindGroupChange();
  void OnChangMap(int scene_id, int scene_type);
  void SetSkillByTank();
  bool is_toggle = false;

  // ---- upgrade list ----
  void SetUpPowerBtnVisible(bool show);
  void OnUppowerClick();
  void OnNavFuncOpen(const NavFunRow& row);
  void OnNavFuncDelete(const std::string& remind_name);
  ::ListView* GetNavFunList() const { return navfun_listview_.get(); }
  engine::Layout* GetNavFuncLayout() const { return layout_navfunc_.get(); }
  const std::vector<NavFunRow>& GetNavFunDataList() const { return navfun_data_list_; }

 private:
  void OnChangeSkillKeyMode();
  void OnRoleDataChangeBack(int key);
  void OnToggleEventBack();
  void OnChangeModel();
  void OnTakeOffTank();
  // Item use through the bag; false when the bag holds none.
  bool UseBagItem(int item_id);
  // The violent challenge's crystal skill of an item; 0 for other items.
  int CrystalSkillOf(int item_id) const;
  bool IsGradeTest() const;
  static int ClientVipRecycleLevel();
  void ChangeSkillModel();
  void SnapAngle();
  void FlushCDBySkillid(int skill_id);
  void OnCommonCdChange();
  void OnAreaSkillIdChange(int skill_id);
  void OnRecvMainRoleInfo();
  bool UseSkill2(int skill_id);
  bool IsInputLimited() const;
  // Whether a phase goes on to the handler: a Began takes the free touch (cell null for the
  // common button), later phases only of the followed one.
  bool TakeTouch(engine::TouchPhase phase, const engine::Touch& touch, MainuiSkillItem* cell);
  void ReleaseTouch();
  void AttackTarget(SceneObj* target);
  void FlushRideBtn();
  void SetRideState();
  void FlushShortcutBtns();
  void UseShortcut(std::size_t which);
  void OpenBagShop();
  void SetNavFuncViewData();
  void ChangeNavFuncViewData();
  void PlayExteriorEffect();
  void StopExteriorEffect();
  bool IsChiJiScene() const;
  int TankSkillId() const;

  double global_x_ = 0;
  double global_y_ = 30;
  std::unique_ptr<MainuiMultiLayout> mt_layout_skill_;
  std::vector<std::unique_ptr<MainuiSkillItem>> cell_list_;  // cells 1..9 at 0..8
  std::unique_ptr<MainuiSkillItem> cross_violent_btn_;
  std::unique_ptr<MainuiSkillCommonItem> common_cell_;
  double angle = 0;
  int skillModel = 1;

  // The one followed touch.
  HudPress press_;
  engine::Vec2 touch_began_point_;
  double began_x_ = 0, began_y_ = 0, began_angle_ = 0;
  bool is_touch_moved_ = false;
  MainuiSkillItem* touch_cell_ = nullptr;  // null while the common button holds the touch

  engine::RefPtr<engine::ImageView> img_auto_fight_;
  engine::RefPtr<engine::ImageView> img_state_;
  engine::RefPtr<engine::AnimSprite> play_eff_;
  engine::RefPtr<engine::ImageView> arrow_point_;
  engine::RefPtr<engine::ImageView> take_off_tank_pic_;
  engine::RefPtr<engine::ImageView> switch_img_bg_;
  engine::RefPtr<engine::ImageView> switch_icon_bg_;
  engine::RefPtr<engine::ImageView> tips_pic_;
  engine::RefPtr<engine::ImageView> hp_lock_pic_;
  engine::RefPtr<engine::Button> transmit_type_change_;
  bool isChiJi = false;
  std::map<std::string, std::unique_ptr<MainuiSkillBarBtn>> btns_;
  std::unique_ptr<ChatTips> bag_tip_bubble_;
  std::unique_ptr<ChatTips> resource_card_full_remind_;
  std::map<int, std::set<std::int64_t>> select_obj_group_list_;

  engine::RefPtr<engine::ImageView> uppower_effect_;
  engine::RefPtr<engine::Layout> layout_navfunc_;
  std::unique_ptr<::ListView> navfun_listview_;
  std::vector<NavFunRow> navfun_data_list_;

  bool in_tank_ = false;
  ScopedNotify item_token_;
  ScopedNotify role_token_;
  TimerHandle toggle_timer_;
  ClientCommonButtonDic::Token bag_guide_token_;    // the tutorial's NAV_BAG_BTN
  ClientCommonButtonDic::Token guaji_guide_token_;  // the tutorial's NAV_GUAJI_BTN
};
