/*
 * Fills the guild window's member, activity and practice tabs. The window calls InitPage when a
 * tab's layout is loaded, UpdateData at a flush and DeleteMe at the release, and the member page's
 * list and event binding live only between the first and the last of these. Member rows take their
 * data from GuildData through FlushList, which both a flush and GUILDMEMBER_CHANGE reach. The
 * other two pages mostly send requests or keep a value out of the flush table.
 */
#include "game/guild/guild_pages.h"

#include <algorithm>

#include "engine/text.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/ui_instance_mgr.h"
#include "game/common/xui.h"
#include "game/events/other_event_type.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_view.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "game/tumota/tumota_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

// ---- members ----

void GuildMemberRender::CreateChild() {
  SetContentSize({kW, kH});
  auto add = [this](const char* name, double x) {
    auto t = engine::Text::Create("", 20);
    t->SetName(name);
    t->SetPosition(x, kH / 2);
    AddChild(t, 1);
    return t;
  };
  txt_name_ = add("txt_name", 110);
  txt_post_ = add("txt_post", 280);
  txt_level_ = add("txt_level", 420);
  txt_state_ = add("txt_state", 560);
}

// Relies on CreateChild having made the four texts; a row without a member keeps what it last
// showed.
void GuildMemberRender::OnFlush() {
  const GuildMember* m = GetDataAs<GuildMember>();
  if (!m) return;
  txt_name_->SetString(m->name);
  txt_post_->SetString(GuildData::GetGuildPosition(m->position));
  txt_level_->SetString(std::to_string(m->level));
  txt_state_->SetString(StateText(*m, TimeCtrl::ServerNow()));
  const engine::Color3B colour = m->is_online == 1 ? engine::Color3B{0, 255, 0} : engine::Color3B{160, 160, 160};
  txt_state_->SetTextColor(colour);
}

std::string GuildMemberRender::StateText(const GuildMember& m, double now) {
  if (m.is_online == 1) return Language::Text("Guild", "Online");
  // A login time ahead of the server's clock counts as no absence, so it falls through to the
  // minutes text.
  const double away = std::clamp(now - static_cast<double>(m.login_time), 0.0, 1e12);
  const TimeParts t = TimeUtil::Format2TableDHM(away);
  // Only the largest unit is shown: 1 day 5 hours reads as 1 day, and 12 days are capped at 7.
  if (t.day > 0)
    return FormatText(Language::Text("Guild", "OffLineTime"), std::min<std::int64_t>(t.day, 7)) +
           Language::Text("Guild", "Day");
  if (t.hour > 0) return FormatText(Language::Text("Guild", "OffLineTime"), t.hour) + Language::Text("Guild", "Hour");
  return Language::Text("Guild", "MinOffLineTime");
}

std::vector<int> GuildMemberRender::MenuEntries(const GuildMember& m) {
  std::vector<int> entries = {0, 3, 4, 5, 6};
  const bool manager = RoleData::Instance && (RoleData::Instance->IsSocialMask(SOCIAL_MASK_DEF::GUILD_LEADER) ||
                                              RoleData::Instance->IsSocialMask(SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER));
  if (manager) {
    entries.push_back(35);
    // Entry 36 also depends on the member's own position: at GUILD_LEADER or above a manager gets
    // 0, 3, 4, 5, 6 and 35 only.
    if (m.position < SOCIAL_MASK_DEF::GUILD_LEADER) entries.push_back(36);
  }
  return entries;
}

void GuildMemberRender::OpenMenu() {
  const GuildMember* m = GetDataAs<GuildMember>();
  if (!m || m->obj_id == 0 || m->name.empty()) return;
  if (RoleData::Instance && m->role_id == RoleData::Instance->GetAttr(OBJ_ATTR::ENTITY_ID)) return;
  std::vector<CustomMenuEntry> entries;
  for (int i : MenuEntries(*m)) entries.push_back({i});
  if (UiInstanceMgr::Instance) UiInstanceMgr::Instance->OpenCustomMenu(entries, *m);
}

void GuildMemberPage::InitPage(GuildView* view) {
  // A second set-up on the same layout lets the first go.
  DeleteMe();
  // Has to follow DeleteMe, which sets view_ back to null.
  GuildPage::InitPage(view);
  if (!view) return;
  std::optional<XuiPlaceholder> ph = view->GetPlaceholder("ph_member_list");
  engine::Node* parent = view->GetNode("layout_guild_member");
  // Without the placeholder or the layout the page keeps its view but has no list, and FlushList
  // then does nothing.
  if (!ph || !parent) return;
  member_list_ = std::make_unique<ListView>();
  member_list_->Create(parent, ph->x, ph->y, ph->w, ph->h, MakeRenderFactory<GuildMemberRender>(),
                       ListView::Direction::Vertical, 5);
  if (member_list_->GetView()) member_list_->GetView()->SetName("member_list");
  // A tap on a row opens the player menu on its member.
  member_list_->SetSelectCallBack([](BaseRender* cell, int) {
    if (auto* row = dynamic_cast<GuildMemberRender*>(cell)) row->OpenMenu();
  });
  member_change_ = ScopedBinding(GlobalEventSystem::Bind(OtherEventType::GUILDMEMBER_CHANGE, [this] { FlushList(); }));
}

void GuildMemberPage::UpdateData(const nlohmann::json& param_t) {
  GuildPage::UpdateData(param_t);
  FlushList();
}

void GuildMemberPage::FlushList() {
  if (!member_list_ || !GuildData::Instance) return;
  member_list_->SetDataList(GuildData::Instance->GetGuildMemberList());
}

void GuildMemberPage::DeleteMe() {
  // The binding goes before the list its callback refills, and the list's view is detached while
  // member_list_ can still reach it.
  member_change_ = ScopedBinding();
  if (member_list_ && member_list_->GetView()) member_list_->GetView()->RemoveFromParent();
  member_list_.reset();
  GuildPage::DeleteMe();
}

// ---- activity, practice ----

void GuildActivityPage::UpdateData(const nlohmann::json& param_t) {
  GuildPage::UpdateData(param_t);
  GuildCtrl::GetGuildActivityBossState();
  if (GuildCtrl::Instance) GuildCtrl::Instance->GetGuildTaskData();
  if (TumotaCtrl::Instance) TumotaCtrl::Instance->ReqGetTumotaRankInfo(kContributionRank);
  if (param_t.is_object() && param_t.contains("link_open")) {
    const nlohmann::json& link = param_t["link_open"];
    // The old open_index is the fallback, so a link with 2 selects 2 and a later refresh without a
    // link leaves it at 2.
    if (link.is_object()) open_index = LooseInt<int>(link, "open_index", open_index);
  }
}

void GuildPracticePage::UpdateData(const nlohmann::json& param_t) {
  GuildPage::UpdateData(param_t);
  // Worked out anew at each update: a flush without the OpenBookPane key turns it off again.
  book_pane_shown = param_t.is_object() && param_t.contains("OpenBookPane");
}
