/*
 * Shows the guild's members and leads to the join applications and to leaving the guild. FlushList
 * is the single place that redraws; it runs on UpdateData and on each GUILDMEMBER_CHANGE event
 * while the binding lives. Leaving goes through an alert whose warning comes from GuildListPage,
 * and the request is sent from its OK button.
 */
#include "game/guild/guild_child_view/guild_member_page.h"

#include "game/common/alert.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/other_event_type.h"
#include "game/guild/cell/member_list_item.h"
#include "game/guild/guild_child_view/guild_list_page.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_page_util.h"
#include "game/guild/guild_popups.h"
#include "game/guild/guild_view.h"

GuildMemberPage::GuildMemberPage() = default;
GuildMemberPage::~GuildMemberPage() = default;

void GuildMemberPage::InitPage(GuildView* view) {
  // A second set-up on the same layout lets the first go.
  DeleteMe();
  // Has to follow DeleteMe, which ends in the base teardown and would otherwise undo this set-up.
  GuildPage::InitPage(view);
  if (!view) return;
  // Taps on the applications area stop there.
  if (auto* area = view->GetNode<engine::Layout>("layout_apply")) area->SetTouchEnabled(true);
  XUI::AddClickEventListener(view->GetNode("img_shengqi"), [this](engine::Node*) { OnApply(); });
  XUI::AddClickEventListener(view->GetNode("leaveBtn"), [this](engine::Node*) { OnLeave(); });
  engine::Node* parent = view->GetNode("layout_guild_member");
  member_list_ = MakeLayoutList(*view, parent, "ph_member_list", MakeRenderFactory<MemberListItem>(),
                                {.name = "member_list", .interval = 2, .z = 5, .fill_row_h = MemberListItem::kH});
  // The handler captures this page, so the binding is held in a member and dropped in DeleteMe.
  member_change_ = ScopedBinding(GlobalEventSystem::Bind(OtherEventType::GUILDMEMBER_CHANGE, [this] { FlushList(); }));
}

void GuildMemberPage::UpdateData(const nlohmann::json& param_t) {
  GuildPage::UpdateData(param_t);
  FlushList();
}

// A member change while the tab is open also jumps the list back to the top.
void GuildMemberPage::FlushList() {
  if (!GuildData::Instance) return;
  if (member_list_) {
    member_list_->SetDataList(GuildData::Instance->GetGuildMemberList());
    member_list_->JumpToTop();
  }
  if (!view_) return;
  // The area depends on whether this role may see applications, the flag only on whether some are
  // waiting.
  if (engine::Node* area = view_->GetNode("layout_apply")) area->SetVisible(GuildData::Instance->IsCanShowApplyList());
  if (engine::Node* flag = view_->GetNode("img_flag")) flag->SetVisible(!GuildData::Instance->GetJoinReqList().empty());
}

void GuildMemberPage::OnApply() {
  if (guild_ui::RefuseOnCrossServer()) return;
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::GuildApply);
}

void GuildMemberPage::OnLeave() {
  if (!leave_alert_) leave_alert_ = MakeView<GuildAlert>();
  // Set on each press, as the text differs between the leader and the other posts.
  leave_alert_->SetLableString(GuildListPage::LeaveAlertText());
  leave_alert_->SetCancelString(Language::Text("Common", "Cancel"));
  leave_alert_->SetOkString(Language::Text("Common", "Confirm"));
  leave_alert_->SetOkFunc([] { GuildCtrl::LeaveGuild(); });
  leave_alert_->Open();
}

void GuildMemberPage::DeleteMe() {
  // Unbound first, so that a member change cannot reach FlushList while the list is being taken
  // down.
  member_change_ = ScopedBinding();
  if (member_list_ && member_list_->GetView()) member_list_->GetView()->RemoveFromParent();
  member_list_.reset();
  leave_alert_.reset();
  GuildPage::DeleteMe();
}
