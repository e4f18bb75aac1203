#pragma once
#include <memory>

#include "game/common/alert.h"
#include "game/common/list_view.h"
#include "game/common/view_ptr.h"
#include "game/guild/guild_pages.h"

// The joining tab: every guild of the server with its join button, one-key join and creation.
class GuildJoinListPage : public GuildPage {
 public:
  void InitPage(GuildView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  void OnOneKeyJoin();
  void OnCreateGuild();
  ListView* GetList() const { return list_.get(); }
  Alert* GetChargeAlert() const { return charge_alert_.get(); }

 private:
  void FlushList();

  std::unique_ptr<ListView> list_;
  ViewPtr<Alert> charge_alert_;
};
