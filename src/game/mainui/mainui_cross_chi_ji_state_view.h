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
};
