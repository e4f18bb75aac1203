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
#include "game/common/mask_progress_bar.h"
#include "game/mainui/mainui_atk_mode_menu.h"
#include "game/mainui/hud_voice_record.h"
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
  // The voice record pair: a hold records for the main button's channel, the lift uploads and
  // posts; a short tap shows or hides the spare button, whose click swaps the channels.
  HudVoiceRecord& GetRecorder() { return record_; }
  engine::ImageView* GetRecordBtn() const { return record_.GetMainBtn(); }
  engine::ImageView* GetRecordTempBtn() const { return record_.GetAltBtn(); }
  engine::Node* GetRecordStateView() const { return record_.GetStateView(); }
  engine::ProgressTimer* GetRecordProgress() const { return record_.GetProgress(); }
  int GetRecordChannel(const engine::ImageView* btn) const { return record_.GetChannel(btn); }

 private:
  void BuildOrb();
  void BuildRecordButtons();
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
  HudVoiceRecord record_;
};
