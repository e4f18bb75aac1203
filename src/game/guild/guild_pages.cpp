#include "game/guild/guild_pages.h"

#include "engine/text.h"
#include "game/common/language.h"
#include "game/common/xui.h"
#include "game/events/other_event_type.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_view.h"
#include "game/other/other_data.h"
#include "game/tumota/tumota_ctrl.h"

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

void GuildMemberRender::OnFlush() {
  const GuildMember* m = GetDataAs<GuildMember>();
  if (!m) return;
  txt_name_->SetString(m->name);
  txt_post_->SetString(GuildData::GetGuildPosition(m->position));
  txt_level_->SetString(std::to_string(m->level));
  txt_state_->SetString(Language::Get("Guild", "MemberState", m->is_online == 1 ? 1 : 2).value_or(""));
}

void GuildMemberPage::InitPage(GuildView* view) {
  // A second set-up on the same layout lets the first go.
  DeleteMe();
  GuildPage::InitPage(view);
  if (!view) return;
  std::optional<XuiPlaceholder> ph = view->GetPlaceholder("ph_member_list");
  engine::Node* parent = view->GetNode("layout_guild_member");
  if (!ph || !parent) return;
  member_list_ = std::make_unique<ListView>();
  member_list_->Create(parent, ph->x, ph->y, ph->w, ph->h, MakeRenderFactory<GuildMemberRender>(),
                       ListView::Direction::Vertical, 5);
  if (member_list_->GetView()) member_list_->GetView()->SetName("member_list");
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
  member_change_ = ScopedBinding();
  if (member_list_ && member_list_->GetView()) member_list_->GetView()->RemoveFromParent();
  member_list_.reset();
  GuildPage::DeleteMe();
}

// ---- activity, practice, storage ----

void GuildActivityPage::UpdateData(const nlohmann::json& param_t) {
  GuildPage::UpdateData(param_t);
  GuildCtrl::GetGuildActivityBossState();
  if (GuildCtrl::Instance) GuildCtrl::Instance->GetGuildTaskData();
  if (TumotaCtrl::Instance) TumotaCtrl::Instance->ReqGetTumotaRankInfo(kContributionRank);
  if (param_t.is_object() && param_t.contains("link_open")) {
    const nlohmann::json& link = param_t["link_open"];
    if (link.is_object()) open_index = LooseInt<int>(link, "open_index", open_index);
  }
}

void GuildPracticePage::UpdateData(const nlohmann::json& param_t) {
  GuildPage::UpdateData(param_t);
  book_pane_shown = param_t.is_object() && param_t.contains("OpenBookPane");
}

void GuildStoragePage::UpdateData(const nlohmann::json& param_t) { GuildPage::UpdateData(param_t); }

void GuildStoragePage::FlushData() {
  ++flush_data_count;
  if (GuildData::Instance) GuildData::Instance->GetDonateEquipList();
}
