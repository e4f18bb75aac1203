#pragma once
// HUD part: the dungeon and activity guide of the left tracker. Shows the panel record the
// server sends for the instance the player is in: title, remaining time, lines with the
// activity count-downs, the award grid and the action buttons; for the boss-home kind an exit
// icon with its count-down. It can collapse to the screen edge.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/alert.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/common/view_ptr.h"
#include "game/events/commonpanel_open_or_close_event.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/mainui_part.h"
#include "game/mainui/mainui_team.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

// done ÷ total × 100 from server texts: 0 for a total that is missing, not a whole number or
// not above 0; a done that is no number counts as 0.
double Percent(std::string_view done, std::string_view total);

// One award cell of the guide panel: the item, its amount and a received stamp.
class FbActGuideRewardRender : public BaseRender {
 public:
  static constexpr double kWidth = 100;
  static constexpr double kHeight = 52;
  const char* Kind() const override { return "FbActGuideRewardRender"; }
  void SetAwardState(int state);
  bool IsStampShown() const { return stamp_ && stamp_->IsVisible(); }
  const std::string& GetCountText() const;

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<BaseCell> cell_;
  engine::RefPtr<engine::Text> count_;
  engine::RefPtr<engine::ImageView> stamp_;
};

class MainuiFbActGuide : public MainuiPart {
 public:
  // Cross-server panes reuse the size for their multi-layout.
  static constexpr engine::Size Size{303, 280};
  static constexpr engine::Size AwardItemSize{100, 52};
  static constexpr engine::Size BossHomeSize{80, 100};
  static constexpr std::size_t kTextMaxLines = 20;  // of the text and message blocks
  static constexpr int kBtnTypeCount = 20;
  static constexpr int kFetchRateSingle = 1;
  static constexpr int kFetchRateDouble = 2;
  // The guild secret-realm request behind button kind 12 (the guild feature's; kept until it lands).
  static constexpr int kGuildSecretRealmBtn = 12;
  static constexpr int kEscortAutoWalkBtn = 5;
  static constexpr int kEscortGiveupBtn = 7;
  static constexpr int kNextFloorBtn = 14;
  static constexpr double kMinListHeight = 175;

  explicit MainuiFbActGuide(MainuiView* view) : MainuiPart(view) {}
  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;
  // The panel and its button column together; the boss-home layer keeps its own visibility.
  void SetVisible(bool flag);
  // Keeps the record itself: its writes are the owner's.
  void InitShowData(std::shared_ptr<ActivityGuidePanelRecord> record);
  // A copy of its own (a panel without a model behind it).
  void InitShowData(const ActivityGuidePanelRecord& record) {
    InitShowData(std::make_shared<ActivityGuidePanelRecord>(record));
  }
  void InitBossHomeShowData(const ActivityGuidePanelRecord& record);
  void CleanData();
  void FlushContent(const ActivityGuideUpdateRecord& record);
  void OnClickArrawLeft();
  void OnClickArrawRight();
  bool IsHaveTime() const { return show_data_ && show_data_->remainTime > 0; }
  // The action of a button of that type, for the kind the button was made with.
  void OnOpratBtnClick(int btn_type, int kind);
  void OnClickGuideButton(const ActivityGuideButton& button) {
    OnOpratBtnClick(button.btnType, show_data_ ? show_data_->type : 0);
  }
  void OnFlushBtn(int state);
  void ExitFuben();
  void OnExitBossHome();

  const std::shared_ptr<ActivityGuidePanelRecord>& GetShowData() const { return show_data_; }
  // Guild secret-realm choices sent, in order.
  const std::vector<int>& GetSecretRealmActions() const { return secret_realm_actions_; }
  int GetEscortCountDown() const { return escort_cd_; }
  bool IsCollapsed() const { return collapsed_; }
  double GetListBgHeight() const;
  std::vector<double> GetButtonXs() const;
  std::vector<engine::Button*> GetButtons() const;
  const std::vector<engine::RefPtr<FbActGuideRewardRender>>& GetAwardCells() const { return award_list_; }
  std::string GetTextBlock() const;
  std::string GetRemainLine() const;
  const std::string& GetOccupationText() const;
  std::string GetLine2Text() const;
  std::string GetLine3Text() const;
  std::string GetLeagueText() const;
  int GetStarCount() const { return star_count_; }
  int GetMountFubenStar() const { return mount_fuben_star_; }
  MainUiIcon* GetBossHomeIcon() const { return cd_exit_btn_.get(); }
  engine::ImageView* GetExitImage() const { return exit_img_.get(); }
  engine::ImageView* GetHandPointer() const { return arrow_point_.get(); }
  Alert* GetAlert() const;
  MainuiTeam* GetTeam() { return &team_; }
  MainuiMultiLayout* GetLayout() const { return layout_.get(); }
  engine::Button* GetCollapseArrow() const { return arrow_left_.get(); }
  engine::Button* GetExpandArrow() const { return arrow_right_.get(); }
  engine::ImageView* GetListBg() const { return list_bg_.get(); }
  engine::Text* GetTitle() const { return title_.get(); }
  engine::LoadingBar* GetProgressBar() const { return prog_bar_.get(); }
  const std::vector<engine::RefPtr<engine::ImageView>>& GetStars() const { return stars_; }
  engine::RichText* GetTextBlockNode() const { return text_block_.get(); }
  engine::RichText* GetMessageBlockNode() const { return message_block_.get(); }

 private:
  void InitContent();
  void AddTextToRichText(const std::vector<std::string>* lines, int pass);
  void SetRestTimeText(double seconds);
  void CreateCountDownTimer();
  void DelCountDownTimer();
  void TimeCountDown();
  void TimeCountDown2();
  void TimeCountDown3();
  void StartEndlessLines();
  void UpdateEndlessLine(int which, const std::string& line, bool start);
  void OnFlushText(const std::string& area);
  void CreateBtns();
  void ClearBtns();
  void CreateAwards();
  void ClearAwards();
  void CreateAlertView(int kind);
  void RightClienAndSerRestTime(int act_id, double end);
  void SetEscortCdTime(int seconds);
  void OnEscortCdTime();
  void SetFengShanWarfarenInfo(const std::string& line, bool given);
  void FengShanWarfarenTimeCountDown();
  void SetKuaFuLianShaiCdTime(const std::string& line);
  void OnkuaFuLianShaiCdTime();
  void SetHunShouZhiDouCdTime(int seconds);
  void OnHunShouZhiDouCdTime();
  void SetDesertKillProgInfo(const std::string& line);
  void FlushMagicCityOther(double seconds_left);
  void StarChange(int count);
  void UpdataMountFubenPane();
  void UpdataManyPeoplePkPane(const std::vector<std::string>& lines);
  void ClearManyPeoplePkUi();
  void ExpandNow();
  double Inset() const;
  double ScreenTop() const { return screen_h_; }
  engine::Button* FindBtn(int type) const;

  double screen_h_ = 0;
  std::unique_ptr<MainuiMultiLayout> layout_, btn_column_, boss_home_layer_;
  engine::RefPtr<engine::Button> arrow_left_, arrow_right_;
  engine::RefPtr<engine::ImageView> title_bg_, list_bg_, exit_img_, prog_bg_, kill_bg_;
  engine::RefPtr<engine::Text> title_, line2_label_, line2_time_, line3_label_, line3_time_, occupation_text_,
      kill_text_;
  engine::RefPtr<engine::RichText> remain_line_, text_block_, message_block_, league_text_;
  engine::RefPtr<engine::LoadingBar> prog_bar_, kill_bar_, pk_bar_;
  std::vector<engine::RefPtr<engine::ImageView>> stars_;
  engine::RefPtr<engine::Layout> pk_pane_;
  std::vector<engine::RefPtr<engine::Text>> pk_rows_;
  engine::RefPtr<engine::Text> pk_bar_text_;
  engine::RefPtr<engine::RichText> pk_rich_;
  engine::RefPtr<engine::ImageView> arrow_point_;
  std::unique_ptr<MainUiIcon> cd_exit_btn_;
  MainuiTeam team_;

  std::shared_ptr<ActivityGuidePanelRecord> show_data_;
  std::optional<ActivityGuidePanelRecord> show_bosshome_data_;
  int now_act_id_ = -1;
  bool collapsed_ = false;
  double line_shift_ = 40;
  std::optional<int> nor_content_list_num_;
  std::optional<double> fuben_sy_time_;
  int remain_time_cd2_ = 0, remain_time_cd3_ = 0;
  int mount_fuben_star_ = 3;
  int star_count_ = 0;
  int escort_cd_ = 0, occupation_cd_ = 0, league_cd_ = 0, beast_cd_ = 0;
  std::vector<std::pair<engine::RefPtr<engine::Button>, int>> btns_list_;
  std::vector<engine::RefPtr<FbActGuideRewardRender>> award_list_;
  std::vector<int> secret_realm_actions_;
  TimerHandle main_timer_, timer2_, timer3_, occupation_timer_, escort_timer_, league_timer_, beast_timer_, move_timer_,
      point_timer_;
  ScopedBinding rest_time_binding_, area_binding_, floor_binding_;
  ViewPtr<Alert> alert_window_;
};
