#pragma once
// The cells of the offers boss page: one hunt boss of a group on the strip, and one teleport
// button of the boss's location pop-up.
#include <memory>
#include <optional>
#include <vector>

#include "game/common/layout_cell.h"
#include "game/openserviceacitivity/open_service_acitivity_ctrl.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "runtime/timer_quest.h"

class ModelAnimate;

class XinQuTeHuiBossCell : public LayoutCell {
 public:
  explicit XinQuTeHuiBossCell(nlohmann::json layout);
  ~XinQuTeHuiBossCell() override;
  const char* Kind() const override { return "XinQuTeHuiBossCell"; }
  ModelAnimate* GetModel() const { return monster_display.get(); }
  // The group (its config index) and the boss's place in it of the cell at `cell_index` on a
  // strip of `groups`' bosses, group after group; nothing past the last boss.
  struct Place {
    int group_index = 0;
    int position = 0;
  };
  static std::optional<Place> PlaceOnStrip(const std::vector<OpenServerBossGroup>& groups, int cell_index);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void OnClickMap();
  std::unique_ptr<ModelAnimate> monster_display;
};

class XinQuTeHuiBossTeleBtn : public LayoutCell {
 public:
  // The track request follows the teleport after this long.
  static constexpr double kTrackDelay = 0.4;
  explicit XinQuTeHuiBossTeleBtn(nlohmann::json layout) : LayoutCell(std::move(layout), {443, 52}) {}
  ~XinQuTeHuiBossTeleBtn() override;
  const char* Kind() const override { return "XinQuTeHuiBossTeleBtn"; }
  bool HasPendingTrack() const { return delay_timer.Active(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void OnClickTele();
  TimerHandle delay_timer;
};
