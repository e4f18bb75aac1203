#pragma once
// The team pane every left-side HUD panel carries: the team button with the member count, the
// simple-mode button (from role level 250), the timed free-award button and the overlord-road,
// one-yuan and daily-competition entry icons. Every pane follows the same events; the tutorial
// finds the award button of the visible one through the class lists.
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/widgets.h"
#include "game/common/client_common_button_dic.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_time_award_item.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"

class MainuiTeam {
 public:
  static constexpr int kSimpleModelLevel = 250;
  // Resource numbers of the one-yuan icon per gift bag, and of the competition word per id.
  static constexpr std::array<std::string_view, 2> OneGiftShowIconResID{"189", "190"};
  static constexpr std::array<std::string_view, 9> DailyCompareShowIconResID{"194", "195", "196", "197", "198",
                                                                             "199", "200", "201", "202"};

  MainuiTeam();
  ~MainuiTeam();
  MainuiTeam(const MainuiTeam&) = delete;
  MainuiTeam& operator=(const MainuiTeam&) = delete;

  void Init(MainuiMultiLayout* parent, double x, double y);
  void DeleteMe();
  // The container only (team button, count, hint, simple-mode button).
  void SetVisible(bool flag);

  void OnTeamInfoChange();
  void UpdataTimeFreeAwardData();
  void IsShowOneYuanGiftIcon();
  void UpdateDailyCompareIcon();
  void RemindGroupChange(const std::string& group, int num);
  void OnTeamIconClick();
  void OnChangeSimpleModel();
  void OnClickIcon(MainUiIcon* icon);
  void OnOutSimpleModel();

  engine::Button* GetSimpleModelBtn() const { return btn_simple_model_.get(); }
  engine::Layout* GetContainer() const { return container_.get(); }
  engine::ImageView* GetTeamNumImg() const { return team_num_img_.get(); }
  engine::ImageView* GetRemindImg() const { return remind_img_.get(); }
  MainuiTimeAwardItem* GetTimeAwardItem() const { return time_free_award_cell_.get(); }
  MainUiIcon* GetBaFuIcon() const { return ba_fu_icon_.get(); }
  MainUiIcon* GetOneYuanGiftIcon() const { return one_yuan_gift_icon_.get(); }
  MainUiIcon* GetDailyCompareIcon() const { return daily_compare_icon_.get(); }
  bool CanTeam() const { return can_team_; }

 private:
  void OnSceneChange();
  void BindEvents();

  bool can_team_ = true;
  bool show_team_remind_ = true;
  MainuiMultiLayout* parent_ = nullptr;
  engine::RefPtr<engine::Layout> container_;
  engine::RefPtr<engine::Button> team_btn_, btn_simple_model_;
  engine::RefPtr<engine::ImageView> team_num_img_, remind_img_;
  std::unique_ptr<MainuiTimeAwardItem> time_free_award_cell_;
  std::unique_ptr<MainUiIcon> ba_fu_icon_, one_yuan_gift_icon_, daily_compare_icon_;
  std::vector<ScopedBinding> bindings_;
  ScopedNotify attr_token_;
  ClientCommonButtonDic::Token guide_token_;
};

// The team panes of this run and each pane's free-award button, as parallel lists (one entry
// per live pane, in creation order): the tutorial frames the button of the last visible pane.
// The glow flags let only the first pane made play its icons' glow.
struct MainuiTeamLists {
  std::vector<engine::WeakRef<engine::Node>> PaneArr;
  std::vector<engine::WeakRef<engine::Node>> BtnArr;
  std::vector<MainuiTeam*> panes;  // the panes behind the entries, for the tutorial entry
  int ShowBaFuRoadBtnEff = 0;
  int ShowOneYuanGiftBtnEff = 0;
  int ShowDailyCompareBtnEff = 0;
};
