#pragma once
// HUD part: the battle royale's state line: kills, players alive, the drop range the server
// announces with its countdown, and the area the player stands in.
#include <optional>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/cross_service_activity/cross_chiji/chi_ji_ctrl.h"
#include "game/mainui/mainui_part.h"
#include "runtime/timer_quest.h"

class MainuiCrossChiJiStateView : public MainuiPart {
 public:
  explicit MainuiCrossChiJiStateView(MainuiView* view) : MainuiPart(view) {}
  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;
  void SetVisible(bool flag);
  bool IsVisible() const { return container_ && container_->IsVisible(); }
  void InitEvent();
  void RemoveEvent();
  bool IsEventOn() const { return event_.has_value(); }
  void setCurMapPos(const std::string& area);
  // While on, the area line follows the drop range of the main role's tile; the scene handling
  // of the battle-royale map turns it on on entering and off on leaving.
  void FollowRoleArea(bool on);
  // The drop range (1 to 9, column by column from the top left) of a tile of a map of that many
  // tiles; nothing off the map.
  static std::optional<int> AreaOfTile(int x, int y, int map_w, int map_h);

  engine::Layout* GetContainer() const { return container_.get(); }
  bool CountdownRunning() const { return timer_.Active(); }

 private:
  void Redraw();
  void Tick();

  engine::RefPtr<engine::Layout> container_;
  engine::RefPtr<engine::Text> kill_, left_, pos_, djs_, area_;
  std::optional<ChiJiWarInfo> info_;
  int rest_ = 0;
  TimerHandle timer_;
  std::optional<ScopedBinding> event_;
  std::optional<ScopedBinding> area_event_;
  std::optional<int> shown_area_;

  void OnRolePos(int x, int y);
};
