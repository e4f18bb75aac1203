#pragma once
// The ranking panel of an activity window: one display for every ranking tab (description, the
// player's rank line and amount, the time left, help and the rank tiers), on either framework.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/widgets.h"
#include "game/back_stage_activity/activity_source.h"
#include "game/common/base_render.h"
#include "game/common/list_view.h"
#include "runtime/timer_quest.h"

class XuiBaseView;

// One ranking's state as the panel shows it, read from the framework's model.
struct SportsRankShown {
  std::string desc;
  // The description image instead of the description (empty: none).
  std::string desc_image;
  int rank = 0;
  std::int64_t need_min = 0;
  std::int64_t need_charge = 0;
  std::string word;  // "充值" or "消费"; empty for other rankings
  int type = 0;
  std::optional<std::int64_t> value;
  std::optional<std::string> attr_name;
  std::optional<std::int64_t> money;
};

struct SportsRankPanelTraits {
  ActFramework framework;
  RenderFactory (*rows)();
  // Nothing without the framework's model.
  std::optional<SportsRankShown> (*read)(int act_id);
  // Fills the list with the ranking's tiers (empty without).
  void (*fill)(ListView& list, int act_id);
};

class SportsRankPanel {
 public:
  SportsRankPanel(const SportsRankPanelTraits& traits, std::function<int()> selected)
      : traits_(traits), selected_(std::move(selected)) {}
  SportsRankPanel(const SportsRankPanel&) = delete;
  SportsRankPanel& operator=(const SportsRankPanel&) = delete;
  ~SportsRankPanel() { Delete(); }

  // Builds the panel in the view's "layout_sports_rank"; a view without it gets none.
  void Init(XuiBaseView& view);
  // The tier list under the view's "ph_item_list_8" (part of Init).
  void CreateRankInfoList(XuiBaseView& view);
  void Flush(int act_id);
  void FlushRemainTime();
  void OnHelp();
  void Delete();
  bool IsBuilt() const { return timer_.Active(); }
  ListView* GetList() const { return list_.get(); }
  engine::ImageView* GetDescImage() const { return img_desc_.get(); }

 private:
  ActivitySource Source(int act_id) const { return {traits_.framework, act_id}; }
  std::optional<std::string> HelpOf(int act_id) const;

  const SportsRankPanelTraits& traits_;
  std::function<int()> selected_;
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  engine::RefPtr<engine::ImageView> img_desc_;
  std::optional<int> last_id_;
  TimerHandle timer_;
};

// The back-stage hub's rankings.
extern const SportsRankPanelTraits kBackStageRankPanel;
