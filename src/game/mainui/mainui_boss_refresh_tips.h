#pragma once
// The older boss refresh tip, which the HUD root view does not create and which binds no
// events: three stacked panels near the top right (a refreshed hunt boss, a boss ready for
// digging, a relived sprite boss), each with the boss's name, a stamp and a close button. A tap
// on a panel takes the player to the boss in the boss window.
#include <array>
#include <cstdint>
#include <optional>

#include "engine/text.h"
#include "engine/widgets.h"
#include "runtime/timer_quest.h"

class MainuiBossRefreshTips {
 public:
  enum Panel { kRefresh = 0, kDigging = 1, kRelive = 2 };
  static constexpr int kPanels = 3;
  static constexpr double kRefreshSeconds = 60;
  // Left of the panels while a cumulative-login reward waits, and of the digging panel while
  // the refresh panel shows.
  static constexpr double kLoginShift = 100;
  static constexpr double kDiggingShift = 200;
  static constexpr double kPanelWidth = 260;
  static constexpr double kPanelHeight = 100;

  explicit MainuiBossRefreshTips(engine::Node* parent);
  ~MainuiBossRefreshTips();
  MainuiBossRefreshTips(const MainuiBossRefreshTips&) = delete;
  MainuiBossRefreshTips& operator=(const MainuiBossRefreshTips&) = delete;

  // A refreshed hunt boss, shown for 60 s when its refresh notice is on.
  void ShowRefresh(int boss_id);
  // A boss ready for digging, counting down to `dig_time` (server seconds) and then closing.
  void ShowDigging(int boss_id, std::int64_t dig_time);
  // A relived sprite boss.
  void ShowRelive(int boss_id);
  void Close(Panel panel);
  void OnClick(Panel panel);
  // Places the panels by what shows and the cumulative-login rewards.
  void Layout();

  bool IsShown(Panel panel) const;
  engine::Layout* GetPanel(Panel panel) const { return panels_[panel].root.get(); }
  // The base x of the panels: the right edge less the panel width.
  static double BaseX();

 private:
  struct PanelParts {
    engine::RefPtr<engine::Layout> root;
    engine::RefPtr<engine::Text> name;
    engine::RefPtr<engine::Text> time;
    int boss_id = 0;
  };
  void Build(engine::Node* parent, Panel panel);
  void Open(Panel panel, int boss_id);
  void TickDigging();

  std::array<PanelParts, kPanels> panels_;
  TimerHandle refresh_timer_, dig_timer_;
  std::int64_t dig_time_ = 0;
};
