#pragma once
// HUD part: the bottom bar of simple mode. HP and MP are the two halves of one orb with whole
// percentages, a press and hold shows the exact values; beside it the attack-mode button with
// its menu, the buff count, the team button and the hold-to-talk voice button. Outside simple
// mode it waits below the screen and keeps following the role there.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/chat/arm_sound.h"
#include "game/common/mask_progress_bar.h"
#include "game/mainui/mainui_atk_mode_menu.h"
#include "game/mainui/mainui_buff_button.h"
#include "game/mainui/mainui_part.h"
#include "runtime/scoped_notify.h"
#include "runtime/timer_quest.h"

class MainuiHpMpBar : public MainuiPart {
 public:
  static constexpr double kParkedY = -300;
  static constexpr double kMoveSeconds = 0.2;
  static constexpr double kHoldSeconds = 0.5;
  static constexpr double kDetailY = 80;
  static constexpr int kContainerZ = 999;

  explicit MainuiHpMpBar(MainuiView* view);
  ~MainuiHpMpBar() override;

  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;

  void SetAttackMode(int mode);
  void PlayExteriorEffect();
  void StopExteriorEffect();

  void RoleDataChangeCallback(int key, std::int64_t value);
  void OnRoleInfoInit();
  void OnTargetToggleStateChange(bool flag) { can_team = flag; }
  void OnTeamInfoChange();
  void OnObjBuffChange(std::int64_t obj_id);
  void OnChangeModel();
  void OnTouchEvent(engine::TouchPhase phase);
  void OnTeamIconClick();
  void OnClickAttackMode();
  void OnSelectAttackMode(MainuiAtkModeRender* row) { atk_menu_.OnSelectAttackMode(row); }
  void OnClickBuff();
  void UpdateHp();
  void UpdateMp();

  // The ratio of a value to its maximum, a maximum of 0 or less read as 1; not clamped.
  static double Ratio(std::int64_t current, std::int64_t maximum);
  // ⌊ratio × 100⌋ followed by "%".
  static std::string PercentText(std::int64_t current, std::int64_t maximum);

  engine::Node* GetContainer() const { return container_.get(); }
  engine::Text* GetHpPercentText() const { return hp_percent_.get(); }
  engine::Text* GetMpPercentText() const { return mp_percent_.get(); }
  MaskProgressBar* GetHpMask() const { return hp_mask_.get(); }
  MaskProgressBar* GetMpMask() const { return mp_mask_.get(); }
  engine::Node* GetHpLine() const { return hp_line_.get(); }
  engine::Node* GetMpLine() const { return mp_line_.get(); }
  engine::Node* GetDetail() const { return detail_.get(); }
  engine::Text* GetHpDetailText() const { return hp_detail_text_.get(); }
  engine::Text* GetMpDetailText() const { return mp_detail_text_.get(); }
  engine::LoadingBar* GetHpDetailBar() const { return hp_detail_bar_.get(); }
  engine::Node* GetTouchBoard() const { return touch_board_.get(); }
  engine::Button* GetAtkModeBtn() const { return atk_mode_btn_.get(); }
  engine::Button* GetBuffBtn() const { return buff_btn_.GetView(); }
  engine::Text* GetBuffCount() const { return buff_btn_.GetCount(); }
  engine::ImageView* GetTeamNum() const { return team_num_.get(); }
  engine::ImageView* GetTeamRedDot() const { return team_red_.get(); }
  engine::Node* GetExteriorEffect() const { return effect.get(); }
  MainuiAtkModeMenu& GetAtkMenu() { return atk_menu_; }

  bool can_team = true;
  int atk_mode = 0;
  TimerHandle timer;
  double screen_w = 0;
  engine::RefPtr<engine::ImageView> effect;
  // The voice record button (mainui_hp_mp_bar_voice.cpp): a hold records for the channel the
  // main button holds, the lift uploads and posts; a short tap shows or hides the spare button,
  // whose click swaps the channels through the settings.
  struct RecordChannelInfo {
    std::string res;  // the word image
    int channel = 0;
  };
  static constexpr double kRecordStartDelay = 0.2;
  static constexpr double kRecordTick = 0.08;
  static constexpr int kRecordTicks = 100;  // of kRecordTick: 8 s, the longest message
  static constexpr double kRecordSlideOut = 100;
  static constexpr int kRecordZ = 800;

  engine::ImageView* CreateRecordIcon(engine::Node* parent, double x, double y, const RecordChannelInfo& info,
                                      const std::string& name);
  void SetRecordIconInfoByType(engine::ImageView* btn, int channel);
  void OnTouchRecord(int bound, engine::Node* sender, engine::TouchPhase phase, const engine::Touch& touch);
  void OnSwitchChannel();
  void OnSysSettingChange(int setting, std::int64_t value);
  void Start();
  void Finish(bool send);
  void OnSoundUpLoadingHandler();
  void SendSoundMsg(int channel, const std::string& name);
  void OnUpload(const std::string& /*name*/) {}
  void OnUploadComplete(const std::string& name);
  void OnUploadError(const std::string& name);
  void CreateRecordState(double x, double y, double width, double height, bool dim);
  void OpenStateView();
  void CloseStateView();
  void ClearRecordTimer();

  engine::ImageView* GetRecordBtn() const { return img_record_.get(); }
  engine::ImageView* GetRecordTempBtn() const { return img_record_temp_.get(); }
  engine::Node* GetRecordStateView() const { return record_state_view_.get(); }
  engine::ProgressTimer* GetRecordProgress() const { return record_progress_.get(); }
  // The channel the button records for (its userData).
  int GetRecordChannel(const engine::ImageView* btn) const;

  std::map<int, RecordChannelInfo> recordChannelInfos;
  int cur_record_channel = 0;
  bool is_start_record = false;
  double record_start_time = 0;
  TimerHandle deley_refresh_timer;
  TimerHandle record_timer;
  double second_time = 0;
  std::map<std::string, int> sound_channels;
  std::string sound_name;
  ArmSound* sound = nullptr;
  double record_btn_h = 64;

 private:
  void BuildOrb();
  void BuildRecordButtons();
  void RecordTick();
  void ReleaseRecord();
  void UpdateHalf(std::int64_t current, std::int64_t maximum, engine::Text& percent, MaskProgressBar& mask,
                  engine::LoadingBar& detail_bar, engine::Text& detail_text, engine::Node& line, double line_x);

  engine::RefPtr<engine::Node> container_;
  MainuiAtkModeMenu atk_menu_{MainuiAtkModeMenu::Kind::HpMpBar, "simple_"};
  engine::RefPtr<engine::Node> orb_;
  std::unique_ptr<MaskProgressBar> hp_mask_, mp_mask_;
  engine::RefPtr<engine::Node> hp_line_, mp_line_;
  engine::RefPtr<engine::Text> hp_percent_, mp_percent_;
  engine::RefPtr<engine::ImageView> touch_board_;
  engine::RefPtr<engine::Node> detail_;
  engine::RefPtr<engine::LoadingBar> hp_detail_bar_, mp_detail_bar_;
  engine::RefPtr<engine::Text> hp_detail_text_, mp_detail_text_;
  engine::RefPtr<engine::Button> atk_mode_btn_, team_btn_;
  MainuiBuffButton buff_btn_{"simple_"};
  engine::RefPtr<engine::ImageView> team_num_, team_red_;
  ScopedNotify attr_token_;
  engine::RefPtr<engine::ImageView> img_record_, img_record_temp_;
  std::map<const engine::ImageView*, int> record_btn_channel_;
  engine::RefPtr<engine::Node> record_state_view_;
  engine::RefPtr<engine::ProgressTimer> record_progress_;
  double record_open_time_ = 0;
  // The running recording is this button's: only then may its Finish act, so a lift after the
  // 8-s send never ends a recording another HUD button started meanwhile.
  bool own_record_ = false;
};
