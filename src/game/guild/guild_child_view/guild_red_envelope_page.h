#pragma once
#include <memory>

#include "game/common/grid_scroll.h"
#include "game/common/list_view.h"
#include "game/guild/guild_pages.h"
#include "runtime/event_system.h"

// The envelope tab: the grid of open then claimed envelopes, the envelope and grab records, the
// sending quota and the send and help buttons.
class GuildRobRedEnVelopePage : public GuildPage {
 public:
  // The simple role property holding the sending quota.
  static constexpr int kGuildRedBagQuota = 21;

  void InitPage(GuildView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  GridScroll* GetGrid() const { return grid_.get(); }
  ListView* GetRecordList() const { return record_list_.get(); }
  ListView* GetRobList() const { return rob_list_.get(); }

 private:
  std::unique_ptr<GridScroll> grid_;
  std::unique_ptr<ListView> record_list_, rob_list_;
  ScopedBinding quota_;
};
