#pragma once
// The tutorial: when every start condition of a guide holds and this role has not finished it
// on this device, windows close, the step's target is framed by the mask, each tap inside moves
// on, and the finished guide is remembered per role. Also owns the second mask, the task-window
// arrow overlay and the welcome screen.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/node.h"
#include "engine/ref.h"
#include "game/bag/item_data.h"
#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/guide/client_guide_cfg.h"
#include "game/guide/func_note_data.h"
#include "game/guide/guide_data.h"
#include "game/guide/guide_view.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"
#include "runtime/singleton_slot.h"
#include "runtime/timer_quest.h"

class WelcomeView;
class SpecialRingView;
class KeyEquipView;
class KeyItemView;
class KeyMoHunMiBaoView;
struct MoHunMiBaoGood;
struct EquipChange;

class FunOpen;
class Story;
class FuncNoteTrigger;

class GuideCtrl : public BaseController, public Singleton<GuideCtrl, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[GuideCtrl] attempt to create singleton twice!";
  static constexpr double kFirstCheckDelay = 5.0;
  static constexpr double kCheckDelay = 0.4;
  static constexpr double kAutoEndTime = 30.0;
  static constexpr double kDefaultGap = 0.3;
  static constexpr double kCloseBtnGap = 0.02;
  static constexpr double kDefaultPause = 0.25;
  static constexpr double kAutoCloseGap = 0.1;
  // A step aimed at a window still building looks again for at most this long.
  static constexpr double kBuildWait = 2.0;
  static constexpr double kBuildPoll = 0.1;

  using ConditionTest = std::function<bool(const ClientGuideCondition&)>;

  GuideCtrl();
  ~GuideCtrl() override;

  bool IsFuncGuideing() const { return is_guiding_; }
  // The running guide's id, or nothing.
  std::optional<int> GetCurGuideId() const;
  int GetStepIndex() const { return step_index_; }
  int GetPrevGuideId() const { return prev_guide_id_; }
  // How many times the guide ended since start-up; 0 before its first end.
  int GetGuideCount(int id) const;

  void CheckCurGuide();
  void DelayCheckCurGuide();
  bool CheckCondition(const ClientGuideCondition& c) const;
  bool CheckTriggers(const std::vector<ClientGuideCondition>& list) const;
  static bool CheckMaxCount(std::optional<int> op, std::int64_t quantity, std::int64_t value);

  // Starts the running guide: windows close (but the ones it keeps), the HUD's navigation
  // panel follows `is_switch_main`, the top-right area opens, and the first step runs.
  void StartGuide();
  // A guide without a record: windows close; one that switches to the main screen shows the
  // right navigation buttons at once, pushes the bottom area to its wish and the top-right open.
  void StartGuide(bool is_switch_main, bool nav_wish = false);
  void DoStep(int step);
  // A tap inside the clear rectangle, or an untargeted step moving on.
  void OnClick(std::optional<double> delay = std::nullopt);
  void OnDelayClick();
  void EndGuide();
  void AutoDoEndGuide();
  // Starts the main role's automatic task run.
  void AutoTaskNow();
  // Runs the guide at once, whatever its conditions and the finish set say; an id without a
  // guide does nothing.
  void TestGuide(int guide_id);
  // Frames one on-screen node with the self-timed second mask; without a node (or one not on
  // a parent) nothing happens.
  void SetGuideBy2(engine::Node* node);

  void OpenGuideTaskWndView(engine::Node* node);
  void SetGuideTaskWndViewVis(bool flag);
  void SetGuideTaskWndArrowPosY(double offset);
  void CloseGuideTaskWndView();
  GuideTaskWndView* GetGuideTaskWndView() { return task_wnd_view_.get(); }

  // The node the second mask frames; null when none or gone.
  engine::Node* GetGuideBy2Node() const { return guide2_node_.Get(); }
  GuideView* GetGuideView() { return guide_view_.get(); }
  GuideView2* GetGuideView2() { return guide_view2_.get(); }
  WelcomeView* GetWelcomeView() { return welcome_view_.get(); }

  void OnRecvMainRoleInfo();
  void OnRoleAttrChange(int key, std::int64_t value, std::int64_t old_value);
  void OnTaskChange();
  void OnChangMap();
  void CheckPassDay();

  // The welcome screen's start: tells the server the screen was passed.
  void SendWelcomeStart();

  // The function notices (func_note_trigger.h).
  FuncNoteTrigger* GetFuncNote() const { return func_note_.get(); }
  void CheckFuncNoteTip();
  const std::map<int, FuncNoteCfg>& GetFuncNodeData() const;
  void DeleteFuncNodeData(int id);
  int GetInfoRemind(std::string_view remind_name) const;
  void ShowFuncNoteTipView(const FuncNoteTipRecord& record);

  // A framed button in a window above the masks (an alert) takes its tap alone; its owner
  // reports the press under the button's key, and the step waiting on that key advances once.
  void OnGuideButtonPressed(std::string_view key);
  // The quick cards and their wait lists (guide_ctrl_cards.cpp).
  // Item ids whose taking off rescans the bag.
  static constexpr int EquipNotItemTipIds[] = {1301, 1302, 1303, 1304, 1305, 1306, 1307, 1308, 1309};
  static constexpr double kFirstScanDelay = 8.0;
  static constexpr double kCardCheckDelay = 1.0;
  static constexpr double kCardSettleDelay = 0.5;
  static constexpr int kScanMaxLevel = 80;
  void CheckBetterAllEquip();
  void DelayCheckBetterAllEquip();
  void AddCheckItem(const ItemPtr& item, bool no_check = false);
  void CheckBetterEquip();
  void DelayCheckBetterEquip();
  void AddCheckUseItem(const ItemPtr& item);
  void CheckUseItem();
  void DelayCheckUseItem();
  void RemoveUseItem(const ItemDataWrapper& item);
  void OpenKeyEquipView(const ItemPtr& item, int hand_pos, std::int64_t worn_score = 0, std::int64_t new_score = 0);
  void OpenKeyItemView(const ItemPtr& item);
  void OpenKeyMoHunMiBaoItemView(const MoHunMiBaoGood& good, int position);
  void KeyEquipViewCloseCallBack();
  void KeyItemViewCloseCallBack();
  void OnItemChange(const BagItemChange& change);
  void EquipmentDataChangeCallback(const EquipChange& change);
  const std::vector<ItemPtr>& GetEquipWaitList() const { return equip_wait_; }
  const std::vector<ItemPtr>& GetUseWaitList() const { return use_wait_; }
  bool IsKeyEquipOpen() const { return key_equip_open_; }
  bool IsKeyItemOpen() const { return key_item_open_; }
  KeyEquipView* GetKeyEquipView() const { return key_equip_view_.get(); }
  KeyItemView* GetKeyItemView() const { return key_item_view_.get(); }
  KeyMoHunMiBaoView* GetKeyMoHunMiBaoView() const { return key_mo_hun_mi_bao_view_.get(); }
  SpecialRingView* GetSpecialRingView() { return special_ring_view_.get(); }

 private:
  void RegisterCheckFun();
  // The node a targeted step frames; null when none.
  engine::Node* FindStepTarget(const ClientGuideStep& step) const;
  // A window of the step that is open but still building: the step looks again later.
  bool StepWaitsForBuild(const ClientGuideStep& step) const;
  void FrameNode(engine::Node* node, GuideView& mask);
  std::int64_t RoleAttr(int key) const;

  std::unique_ptr<GuideData> data_;
  std::unique_ptr<GuideView> guide_view_;
  std::unique_ptr<GuideView2> guide_view2_;
  ViewPtr<WelcomeView> welcome_view_;
  ViewPtr<SpecialRingView> special_ring_view_;
  std::unique_ptr<GuideTaskWndView> task_wnd_view_;

  std::optional<ClientGuideRecord> cur_guide_;
  bool is_guiding_ = false;
  int step_index_ = 1;
  int prev_guide_id_ = -1;
  std::int64_t rec_level_ = 0;
  std::int64_t rec_circle_ = 0;
  int rec_open_day_ = 0;
  bool day_recorded_on_change_ = false;
  bool first_check_ = true;
  bool has_role_data_ = false;
  bool welcome_opened_ = false;
  double build_waited_ = 0;
  std::map<int, int> counts_;
  std::map<int, ConditionTest> conditions_;

  TimerHandle check_timer_;
  TimerHandle step_timer_;
  TimerHandle auto_end_timer_;
  TimerHandle build_timer_;
  ScopedNotify attr_token_;
  ScopedNotify task_token_;
  ScopedNotify bag_token_;
  EventHandle change_map_handle_ = 0;
  engine::WeakRef<engine::Node> guide2_node_;
  std::unique_ptr<FunOpen> fun_open_;
  std::unique_ptr<FuncNoteTrigger> func_note_;

  // The quick cards.
  void InitQuickCards();
  // Both cards count as closed and their checks run (a guide starts or ends).
  void LetQuickCardsCheck();
  // Whether a check may open a card now (no guide, no movie guide, no PK, a free bag cell).
  bool CardsMayShow() const;
  // The debounce of a card check: true when the check goes on now.
  static bool Debounce(TimerHandle& timer, std::function<void()> delayed);
  ViewPtr<KeyEquipView> key_equip_view_;
  ViewPtr<KeyItemView> key_item_view_;
  ViewPtr<KeyMoHunMiBaoView> key_mo_hun_mi_bao_view_;
  std::vector<ItemPtr> equip_wait_;
  std::unordered_set<ItemSeries> equip_wait_set_;
  bool equip_wait_sort_ = false;
  std::vector<ItemPtr> use_wait_;
  std::unordered_map<ItemSeries, int> use_wait_count_;
  bool key_equip_open_ = false;
  bool key_item_open_ = false;
  bool first_scan_done_ = false;
  TimerHandle equip_check_timer_;
  TimerHandle use_check_timer_;
  TimerHandle first_scan_timer_;
  ScopedNotify card_bag_token_;
  ScopedNotify card_equip_token_;
  ScopedNotify card_attr_token_;
 public:
  Story* GetStory() const { return story_.get(); }

 private:
  std::unique_ptr<Story> story_;
};
