/*
 * Shows the guild list with its alliance rows and lets the player leave the guild after a
 * confirmation. UpdateData copies the list from GuildData and scrolls to the top, while OnExit
 * builds the alert and sends the leave request only from its OK button. InitPage must have made
 * the list before UpdateData can fill it.
 */
#include "game/guild/guild_child_view/guild_list_page.h"

#include "game/common/alert.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/xui.h"
#include "game/guild/cell/guild_list_item.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_page_util.h"
#include "game/guild/guild_popups.h"
#include "game/guild/guild_view.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"

// Constructor and destructor are defined here because the header only forward-declares Alert,
// while alert.h makes it complete for the ViewPtr member.
GuildListPage::GuildListPage() = default;
GuildListPage::~GuildListPage() = default;

void GuildListPage::InitPage(GuildView* view) {
  GuildPage::InitPage(view);
  if (!view) return;
  if (!list_) {
    list_ =
        MakeLayoutList(*view, view->GetNode("layout_guild_list"), "ph_guild_list_1", MakeRenderFactory<GuildListItem>(),
                       {.name = "guild_alliance_list", .interval = 2, .z = 1, .fill_row_h = GuildListItem::kH});
  }
  XUI::AddClickEventListener(view->GetNode("btn_exit"), [this](engine::Node*) { OnExit(); });
  XUI::AddClickEventListener(view->GetNode("btn_ques"), [](engine::Node*) {
    if (DescTip::Instance)
      DescTip::Instance->SetContent(Language::Text("Guild", "GuildJieMengDesc"),
                                    Language::Text("Guild", "GuildJieMengTitle"));
  });
}

void GuildListPage::UpdateData(const nlohmann::json& param_t) {
  GuildPage::UpdateData(param_t);
  if (!list_ || !GuildData::Instance) return;
  list_->SetDataList(GuildData::Instance->GetGuildList());
  list_->JumpToTop();
}

// GuildMemberPage uses this text too, so both leave buttons warn alike. A missing leftTimeLimit
// reads as 0 days.
std::string GuildListPage::LeaveAlertText() {
  if (RoleData::Instance && RoleData::Instance->IsSocialMask(SOCIAL_MASK_DEF::GUILD_LEADER))
    return Language::Text("Guild", "DelGuildAlert");
  const std::int64_t days = GuildData::GetGlobalInt("leftTimeLimit").value_or(0);
  return FormatText(Language::Text("Guild", "LeaveGuildAlert"), days);
}

void GuildListPage::OnExit() {
  if (guild_ui::RefuseOnCrossServer()) return;
  if (!exit_alert_) exit_alert_ = MakeView<GuildAlert>();
  // The alert is reused, but its text is set on each press because the role may have gained or
  // lost the leader post since.
  exit_alert_->SetLableString(LeaveAlertText());
  exit_alert_->SetOkString(Language::Text("Common", "Confirm"));
  exit_alert_->SetCancelString(Language::Text("Common", "Cancel"));
  exit_alert_->SetOkFunc([] { GuildCtrl::LeaveGuild(); });
  exit_alert_->Open();
}

void GuildListPage::DeleteMe() {
  if (list_ && list_->GetView()) list_->GetView()->RemoveFromParent();
  list_.reset();
  exit_alert_.reset();
  GuildPage::DeleteMe();
}
