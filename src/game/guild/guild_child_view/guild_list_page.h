#pragma once
#include <memory>
#include <string>

#include "game/common/list_view.h"
#include "game/common/view_ptr.h"
#include "game/guild/guild_pages.h"

class Alert;

// The alliance tab: every guild of the server with its alliance state and actions, the leave
// button and the alliance rules.
class GuildListPage : public GuildPage {
 public:
  GuildListPage();
  ~GuildListPage() override;
  void InitPage(GuildView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  void OnExit();
  // The leave warning: the leader disbands, any other post waits before joining again.
  static std::string LeaveAlertText();
  ListView* GetList() const { return list_.get(); }
  Alert* GetExitAlert() const { return exit_alert_.get(); }

 private:
  std::unique_ptr<ListView> list_;
  ViewPtr<Alert> exit_alert_;
};
