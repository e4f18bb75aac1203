#pragma once
// HUD part: activity guide of the left tracker. Shows the panel record of the dungeon or
// activity the player is in; its buttons act by kind.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/events/commonpanel_open_or_close_event.h"
#include "game/mainui/mainui_part.h"
#include "runtime/timer_quest.h"

class MainuiFbActGuide : public MainuiPart {
 public:
  // Cross-server panes reuse the size for their multi-layout.
  static constexpr engine::Size Size{303, 280};
  // The guild secret-realm request behind button kind 12 (the guild feature's; kept until it lands).
  static constexpr int kGuildSecretRealmBtn = 12;
  // The escort run's buttons: auto-walk (its title counts the escort's cool-down) and give up.
  static constexpr int kEscortAutoWalkBtn = 5;
  static constexpr int kEscortGiveupBtn = 7;

  explicit MainuiFbActGuide(MainuiView* view) : MainuiPart(view) {}
  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;
  void SetVisible(bool flag);
  void InitShowData(const ActivityGuidePanelRecord& record);
  void InitBossHomeShowData(const ActivityGuidePanelRecord& record);
  void CleanData();
  // Nothing for an empty record or when no panel shows.
  void FlushContent(const ActivityGuideUpdateRecord& record);
  void OnClickGuideButton(const ActivityGuideButton& button);

  const std::optional<ActivityGuidePanelRecord>& GetShowData() const { return show_data_; }
  // Guild secret-realm actions asked for, in order.
  const std::vector<int>& GetSecretRealmActions() const { return secret_realm_actions_; }
  // Seconds left of the escort guide's cool-down (0 when none runs).
  int GetEscortCountDown() const { return escort_cd_; }

 private:
  void ShowLines();
  void StartEscortCountDown();
  void TickEscortCountDown();
  std::string AutoWalkTitle() const;

  std::unique_ptr<MainuiMultiLayout> layout_;
  engine::RefPtr<engine::Text> title_;
  std::vector<engine::RefPtr<engine::Node>> line_nodes_;
  std::optional<ActivityGuidePanelRecord> show_data_;
  std::vector<int> secret_realm_actions_;
  engine::RefPtr<engine::Button> auto_walk_btn_;
  int escort_cd_ = 0;
  TimerHandle escort_timer_;
};
