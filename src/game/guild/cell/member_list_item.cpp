/*
 * Draws one guild member as a row of texts and opens the player menu when the row is tapped.
 * OnFlush rebuilds the texts from the member record, taking the state and name from the static
 * functions StateText and NameText. A touch layer over the row leads to OpenMenu, which reads the
 * record again and asks MenuEntries what to offer.
 */
#include "game/guild/cell/member_list_item.h"

#include <algorithm>

#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/rich_text_util.h"
#include "game/common/ui_instance_mgr.h"
#include "game/common/xui.h"
#include "game/guild/guild_page_util.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace {

constexpr double kFontSize = 20;

engine::RefPtr<engine::RichText> AddRich(engine::Node* parent, const char* name, double x, double y) {
  auto r = engine::RichText::Create();
  r->SetName(name);
  r->SetAnchorPoint({0.5, 0.5});
  r->SetPosition(x, y);
  // The text takes no touches, which leaves the tap to the row's own touch layer.
  r->SetTouchEnabled(false);
  parent->AddChild(r, 1);
  return r;
}

}  // namespace

void MemberListItem::CreateChild() {
  SetContentSize({kW, kH});
  txt_name_ = AddRich(this, "txt_name", 110, kH / 2);
  txt_post_ = guild_ui::AddText(this, "txt_post", 250, kH / 2);
  txt_level_ = guild_ui::AddText(this, "txt_level", 350, kH / 2);
  txt_donate_ = guild_ui::AddText(this, "txt_donate", 450, kH / 2);
  txt_state_ = AddRich(this, "txt_state", 570, kH / 2);
  // Over the whole row, above the texts: the row's one tap target.
  touch_ = engine::Layout::Create();
  touch_->SetName("layout_member_touch");
  touch_->SetContentSize({kW, kH});
  touch_->SetTouchEnabled(true);
  XUI::AddClickEventListener(touch_.get(), [this](engine::Node*) { OpenMenu(); });
  AddChild(touch_, 5);
}

void MemberListItem::OnFlush() {
  const GuildMember* m = GetDataAs<GuildMember>();
  // The plain texts are emptied and the rich ones hidden; the filled branch therefore has to make
  // the rich ones visible again.
  if (!m) {
    for (auto* t : {txt_post_.get(), txt_level_.get(), txt_donate_.get()}) t->SetString("");
    txt_name_->SetVisible(false);
    txt_state_->SetVisible(false);
    if (select_effect) select_effect->SetVisible(false);
    return;
  }
  // Only the value 1 counts as online, the same test StateText makes, so colour and wording agree.
  // An online member has a green state and white texts; for the rest everything is G_W.
  const bool online = m->is_online == 1;
  const COLOR3B state_colour = online ? COLOR3B::GREEN : COLOR3B::G_W;
  const COLOR3B row_colour = online ? COLOR3B::WHITE : COLOR3B::G_W;
  txt_state_->SetVisible(true);
  RichTextUtil::ParseRichText(txt_state_.get(), RichTextUtil::Escape(StateText(*m, TimeCtrl::ServerNow())), kFontSize,
                              state_colour);
  txt_name_->SetVisible(true);
  RichTextUtil::ParseRichText(txt_name_.get(), NameText(*m), kFontSize, row_colour);
  txt_level_->SetString(std::to_string(m->level));
  txt_donate_->SetString(std::to_string(m->donate_degree));
  txt_post_->SetString(GuildData::GetGuildPosition(m->position));
  const engine::Color3B colour{row_colour.r, row_colour.g, row_colour.b};
  for (auto* t : {txt_post_.get(), txt_level_.get(), txt_donate_.get()}) t->SetTextColor(colour);
}

void MemberListItem::OnSelectChange(bool selected) {
  // An empty row shows no highlight.
  if (selected && select_effect && !GetDataAs<GuildMember>()) select_effect->SetVisible(false);
}

std::string MemberListItem::StateText(const GuildMember& m, double now) {
  if (m.is_online == 1) return Language::Text("Guild", "Online");
  // A login time ahead of the server's clock gives 0 and not a negative span, and so ends in the
  // shortest text.
  const double away = std::clamp(now - static_cast<double>(m.login_time), 0.0, 1e12);
  const TimeParts t = TimeUtil::Format2TableDHM(away);
  // Only the largest unit is shown: 2 days and 5 hours reads as 2 days, and 30 days reads as 7.
  if (t.day > 0)
    return FormatText(Language::Text("Guild", "OffLineTime"), std::min<std::int64_t>(t.day, 7)) +
           Language::Text("Guild", "Day");
  if (t.hour > 0) return FormatText(Language::Text("Guild", "OffLineTime"), t.hour) + Language::Text("Guild", "Hour");
  return Language::Text("Guild", "MinOffLineTime");
}

std::string MemberListItem::NameText(const GuildMember& m) {
  const char* mark = m.sex == GameEnum::MALE ? "{wordcolor;00c0ff;♂}" : "{wordcolor;de00ff;♀}";
  // A name another player chose: its braces become parentheses, so it can carry no tag.
  return mark + RichTextUtil::Escape(guild_ui::PlayerText(m.name));
}

// The five basic entries are offered to everyone. A leader or assistant leader also gets 35, and
// gets 36 only if the member's position is numbered below GUILD_LEADER. Without RoleData nobody
// counts as a manager.
std::vector<int> MemberListItem::MenuEntries(const GuildMember& m) {
  std::vector<int> entries = {0, 3, 4, 5, 6};
  const bool manager = RoleData::Instance && (RoleData::Instance->IsSocialMask(SOCIAL_MASK_DEF::GUILD_LEADER) ||
                                              RoleData::Instance->IsSocialMask(SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER));
  if (manager) {
    entries.push_back(35);
    if (m.position < SOCIAL_MASK_DEF::GUILD_LEADER) entries.push_back(36);
  }
  return entries;
}

void MemberListItem::OpenMenu() {
  const GuildMember* m = GetDataAs<GuildMember>();
  // Besides an empty row, a member with object id 0 or no name opens nothing, since the menu is
  // built on that record.
  if (!m || m->obj_id == 0 || m->name.empty()) return;
  if (RoleData::Instance && m->role_id == RoleData::Instance->GetAttr(OBJ_ATTR::ENTITY_ID)) return;
  std::vector<CustomMenuEntry> entries;
  for (int i : MenuEntries(*m)) entries.push_back({i});
  if (UiInstanceMgr::Instance) UiInstanceMgr::Instance->OpenCustomMenu(entries, *m);
}
