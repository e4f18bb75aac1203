#pragma once
// HUD part: the task tracker of the left slot. The main quest sits in a one-row list near the
// bottom centre; the side panel at the left edge lists the side quests and the guide shortcuts,
// slides off the edge with its toggle and carries a team pane.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/widgets.h"
#include "game/chat/chat_tips2.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/list_guide.h"
#include "game/common/list_view.h"
#include "game/mainui/mainui_part.h"
#include "game/mainui/mainui_task_item_render.h"
#include "game/mainui/mainui_team.h"
#include "runtime/scoped_notify.h"

class MainuiTask : public MainuiPart {
 public:
  // Cross-server panes reuse the size for their multi-layout.
  static constexpr engine::Size Size{355, 260};
  static constexpr double TaskRenderHeight = 92;
  static constexpr double SubTaskRenderHeight = 52;
  static constexpr double SubTaskRenderWidth = 284;
  static constexpr double TeamRenderHeight = 80;
  static constexpr double kSlideDistance = SubTaskRenderWidth + 2;

  explicit MainuiTask(MainuiView* view);
  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;
  // On a cross server the tracker stays hidden whatever the flag.
  void SetVisible(bool flag);
  void RemindGroupChange(const std::string& group, int count);

  void OnTaskChange(std::optional<TaskChangeReason> reason = std::nullopt, int task_id = 0);
  // Main-type records; rebuilds the side entries on the way.
  std::vector<TaskInfo> GetSortTaskDataList();
  static bool CheckOpenDay(int task_id);
  void CheckShowAutoFight();
  void OnSwitchClick();
  void OpenRecommendFightPosWin(int task_id);
  void CloseRecommendFightPosWin();
  // The completion pointer of a just-completed main-row quest: placed once per quest against
  // its row, and kept hidden (the row's own state says enough); `show` false drops it.
  void ShowTaskCompleteAnim(BaseRender* row, bool show);
  // Hides the second pointer, which nothing shows.
  void IsShowAnim();
  bool HasGuided(int task_id) const { return MainuiHasGuide.contains(task_id); }
  engine::ImageView* GetCompletePointer() const { return arrow_point_.get(); }

  MainuiTeam* GetTeam() { return &team_; }
  MainuiMultiLayout* GetLayout() const { return layout_.get(); }
  ::ListView* GetTaskList() { return &task_listview_; }
  ::ListView* GetSubList() { return &sub_listview_; }
  ::ListView* GetFightPosList() { return &fightpos_listview_; }
  engine::Layout* GetFightPosLayer() const { return layout_recommendfight_.get(); }
  const std::vector<SubTaskEntry>& GetSubEntries() const { return subs_task_data_list_; }
  const std::optional<TaskInfo>& GetNowTask() const { return now_task_; }
  ChatTips2* GetTipBubble() const { return task_tip_bubble_.get(); }
  engine::Button* GetSwitchBtn() const { return switch_btn_.get(); }
  bool IsSwitchPressed() const { return switch_pressed_; }
  bool IsNeedShowTask() const { return is_need_show_task_; }

 private:
  void OnChangMap();
  void OnChangeModel();
  void SetMainRowVisible(bool flag);
  bool MainRowVisible() const;

  double screen_w_ = 0;
  std::unique_ptr<MainuiMultiLayout> layout_;
  ::ListView task_listview_;
  ::ListView sub_listview_;
  ListGuide sub_guide_{&sub_listview_};
  ::ListView fightpos_listview_;
  engine::RefPtr<engine::ImageView> sub_bg_;
  engine::RefPtr<engine::Button> switch_btn_;
  engine::RefPtr<engine::Layout> layout_recommendfight_;
  bool switch_pressed_ = true;
  engine::Vec2 orig_pos_{}, target_pos_{};
  std::unique_ptr<ChatTips2> task_tip_bubble_;
  MainuiTeam team_;
  std::vector<SubTaskEntry> subs_task_data_list_;
  std::optional<TaskInfo> now_task_;
  bool is_need_show_task_ = true;
  std::set<int> MainuiHasGuide;  // quests whose completion pointer was placed
  engine::RefPtr<engine::ImageView> arrow_point_, arrow_point_1_;
  int arrow_task_id_ = 0, arrow_index_ = 0;  // the row the pointer belongs to
  void DropStalePointer();
  ScopedNotify task_token_;
  ScopedNotify attr_token_;
  ClientCommonButtonDic::Token guide_token_;
};
