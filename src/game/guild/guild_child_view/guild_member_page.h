#pragma once
#include <memory>

#include "game/common/list_view.h"
#include "game/common/view_ptr.h"
#include "game/guild/guild_pages.h"

class Alert;

// The member tab: every member by presence and post, the player menu on a member, leaving, and
// for the recruiting posts the way to the join applications.
class GuildMemberPage : public GuildPage {
 public:
  GuildMemberPage();
  ~GuildMemberPage() override;
  void InitPage(GuildView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  ListView* GetMemberList() const { return member_list_.get(); }
  Alert* GetLeaveAlert() const { return leave_alert_.get(); }
  void FlushList();
  void OnApply();
  void OnLeave();

 private:
  std::unique_ptr<ListView> member_list_;
  ViewPtr<Alert> leave_alert_;
  ScopedBinding member_change_;
};
