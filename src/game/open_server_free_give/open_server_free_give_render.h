#pragma once
// One track button of the free-give window: its picture and name by track, a selection mark and a
// red dot while the track holds a fetchable day (the gift bag shows its own dot on the pane).
#include <functional>

#include "game/common/layout_cell.h"
#include "runtime/event_system.h"

class OpenServerFreeGiveRender : public LayoutCell {
 public:
  OpenServerFreeGiveRender(nlohmann::json layout, int act_type);
  ~OpenServerFreeGiveRender() override;
  const char* Kind() const override { return "OpenServerFreeGiveRender"; }
  int ActType() const { return act_type_; }
  void UpdateRemindShow();
  bool RemindShown() const;
  bool SelectShown() const;

 protected:
  void CreateChild() override;
  void OnSelectChange(bool on) override;
  void CreateSelectEffect() override {}

 private:
  int act_type_;
  EventHandle change_evt_ = 0;
};
