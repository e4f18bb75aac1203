#pragma once
// HUD part: the secret land's floor pane: the floor's name, a countdown, the floor boss with a
// walk to it, the negative state, the floor buff's purchase, and the leave and next-floor buttons.
// It slides off the left edge on its arrow and carries its own team panel.
#include <memory>
#include <optional>
#include <string>

#include "engine/anim_sprite.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/view_ptr.h"
#include "game/cross_service_activity/cross_boss_mijing/cross_boss_mijing_ctrl.h"
#include "game/mainui/mainui_part.h"
#include "game/mainui/mainui_team.h"
#include "runtime/timer_quest.h"

class Alert;

class MainuiCrossBossMijingPane : public MainuiPart {
 public:
  static constexpr double kLeaveLeftX = 80;
  static constexpr double kLeaveCentreX = 153;

  explicit MainuiCrossBossMijingPane(MainuiView* view);
  ~MainuiCrossBossMijingPane() override;
  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;

  void SetShow(bool show);
  bool IsShown() const { return container_ && container_->isVisible(); }
  // A bought buff shows the first 12 bytes of its name: four characters of three bytes.
  static constexpr std::size_t kBoughtNameBytes = 12;
  // The longest run of whole characters within max_bytes, never a part of one.
  static std::string FirstBytes(const std::string& text, std::size_t max_bytes);

  engine::Button* GetLeaveBtn() const { return btn_exit_.get(); }
  engine::Button* GetNextBtn() const { return btn_next_.get(); }
  engine::Text* GetBuyLink() const { return link_buy_.get(); }
  engine::Text* GetCountdown() const { return time_.get(); }
  engine::Text* GetBossState() const { return boss_state_.get(); }
  engine::Text* GetBossLink() const { return boss_link_.get(); }
  engine::AnimSprite* GetNextEffect() const { return next_effect_.get(); }
  MainuiMultiLayout* GetContainer() const { return container_.get(); }
  MainuiMultiLayout* GetBtnContainer() const { return btn_container_.get(); }
  Alert* GetBuyAlert() const { return buy_alert_.get(); }
  Alert* GetLeaveAlert() const { return alert_window_.get(); }

 private:
  void OnDataBack();
  void FlushTime();
  void OnFindBossClick();
  void OnFindNpcClick();
  void OnBuyTextClick();
  void ExitFuben();
  void OnSwitchClick();
  void OnChangeModel();

  std::unique_ptr<MainuiMultiLayout> container_, btn_container_;
  engine::Vec2 orig_pos_{}, target_pos_{};
  MainuiTeam team_pane_;
  int scene_id_ = 0;
  int floor_ = -1;
  std::optional<CrossMysteriousFloor> floor_data_;
  int cd_time_ = 0;
  TimerHandle timer_;
  ViewPtr<Alert> buy_alert_, alert_window_;
  bool arrow_pressed_ = true;
  engine::RefPtr<engine::Text> title_, time_, boss_state_, boss_link_, buff_, link_buy_;
  engine::RefPtr<engine::Button> btn_exit_, btn_next_;
  engine::RefPtr<engine::ImageView> arrow_;
  engine::RefPtr<engine::AnimSprite> next_effect_;
};
