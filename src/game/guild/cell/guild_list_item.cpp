/*
 * Drives one guild row of the alliance list. OnFlush rewrites the whole row, then picks the agree
 * button's state from the own alliance, a received invitation, the role's leadership and a pending
 * proposal. In the pending case a timer runs Tick, which redraws the countdown until it has run
 * out. The button handlers read the row again at the press and send the request through GuildCtrl.
 */
#include "game/guild/cell/guild_list_item.h"

#include <algorithm>

#include "game/bag/item_data.h"
#include "game/common/rich_text_util.h"
#include "game/common/alert.h"
#include "game/common/obj_attr.h"
#include "game/common/xui.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_page_util.h"
#include "game/guild/guild_popups.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace {

// Proposing takes one of these when the guild table names none.
constexpr int kDefaultUnionItem = 640;

// Without role data the role counts as no leader, which keeps the leader's actions closed.
bool IsLeader() { return RoleData::Instance && RoleData::Instance->IsSocialMask(SOCIAL_MASK_DEF::GUILD_LEADER); }
std::int64_t OwnGuildId() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GUILD_ID) : 0; }

int UnionItemId() { return GuildData::GetGlobalInt<int>("unionItemId").value_or(kDefaultUnionItem); }

// A colour that cannot be parsed falls back to white.
engine::Color3B Hex(std::string_view hex) { return XuiParseColor(hex).value_or(engine::Color3B{255, 255, 255}); }

}  // namespace

GuildListItem::GuildListItem() = default;
GuildListItem::~GuildListItem() = default;

void GuildListItem::CreateChild() {
  SetContentSize({kW, kH});
  txt_guild_level_ = guild_ui::AddText(this, "txt_guild_level", 50, kH / 2);
  txt_guild_name_ = guild_ui::AddText(this, "txt_guild_name", 170, kH / 2);
  txt_chairman_name_ = guild_ui::AddText(this, "txt_chairman_name", 320, kH / 2);
  txt_num_ = guild_ui::AddText(this, "txt_num", 450, kH / 2);
  txt_chaoshi_ = guild_ui::AddText(this, "txt_chaoshi", 560, 12, 16);
  txt_chaoshi_->SetTextColor(Hex("ff0000"));
  txt_had_jimeng_ = guild_ui::AddText(this, "txt_had_jimeng", 580, kH / 2, 18);
  btn_agree_ = guild_ui::AddButton(this, "btn_agree", 580, kH / 2 + 6, "");
  btn_refuse_ = guild_ui::AddButton(this, "btn_refuse", 700, kH / 2 + 6, Language::Text("Guild", "BtnRefuseText"));
  btn_agree_->SetVisible(false);
  btn_refuse_->SetVisible(false);
  // Both handlers look up the row data when pressed, so a cell that was given another guild acts
  // on the guild it shows now.
  XUI::AddClickEventListener(btn_agree_.get(), [this](engine::Node*) { OnInvateJie(); });
  XUI::AddClickEventListener(btn_refuse_.get(), [this](engine::Node*) { OnRefuse(); });
  alert_ = MakeView<GuildAlert>();
}

void GuildListItem::OnFlush() {
  const GuildListEntry* e = GetDataAs<GuildListEntry>();
  // The old countdown must stop before the row is redrawn, or it would go on writing into a row
  // that may now show another guild or need no countdown.
  timer_.Cancel();
  // Blanking all texts first lets the branches below set just the ones they need; the countdown
  // and the alliance note would otherwise survive from the previous row.
  for (auto* t : {txt_guild_level_.get(), txt_guild_name_.get(), txt_chairman_name_.get(), txt_num_.get(),
                  txt_chaoshi_.get(), txt_had_jimeng_.get()})
    t->SetString("");
  if (!e) {
    btn_agree_->SetVisible(false);
    btn_refuse_->SetVisible(false);
    return;
  }
  txt_guild_level_->SetString(std::to_string(e->guild_level));
  txt_guild_name_->SetString(e->guild_name);
  txt_chairman_name_->SetString(e->leader_name);
  txt_num_->SetString(std::to_string(e->guild_member_num) + "/" + std::to_string(e->guild_total_num));
  btn_agree_->SetVisible(true);

  const engine::Color3B colour = Hex(e->relationship == GUILD_RELATIONSHIP::UNION ? "00ccff" : "ffffff");
  for (auto* t : {txt_guild_level_.get(), txt_guild_name_.get(), txt_chairman_name_.get(), txt_num_.get()})
    t->SetTextColor(colour);
  // An ally gets title 2, a neutral guild that sent an invitation title 3, and every other case
  // title 1, an enemy with an invitation included.
  const char* title = e->relationship == GUILD_RELATIONSHIP::UNION                        ? "BtnTitleText_2"
                      : e->relationship == GUILD_RELATIONSHIP::NONE && e->had_invate == 1 ? "BtnTitleText_3"
                                                                                          : "BtnTitleText_1";
  btn_agree_->SetTitleText(Language::Text("Guild", title));

  const bool leader = IsLeader();
  const GuildData* data = GuildData::Instance;
  // The conditional yields a temporary string, and binding it to a const reference keeps it alive
  // to the end of the function.
  const std::string& own_name = data ? data->GetGuildName() : std::string();
  btn_refuse_->SetVisible(e->guild_name != own_name && leader && e->had_invate == 1);

  const GuildData::Relation ally = data ? data->GetBoolRelationShip() : GuildData::Relation{};
  const bool own_row = e->guild_id == OwnGuildId();
  const bool allied_elsewhere = data && data->GetBoolAlignment(e->guild_id);
  auto agree = [this](bool visible, bool enabled) {
    btn_agree_->SetVisible(visible);
    btn_agree_->SetEnabled(enabled);
  };
  // The order of the branches matters. An existing alliance is settled first: the leader can press
  // the button on the ally's row, other allied guilds show a note instead of the button, and the
  // remaining rows show it disabled. Invitations and own proposals count only when there is no
  // ally.
  if (ally.found) {
    if (leader && e->guild_id == ally.guild_id) {
      agree(true, true);
    } else if (leader && allied_elsewhere && !own_row) {
      txt_had_jimeng_->SetString(Language::Text("Guild", "AlignmentDesc"));
      agree(false, false);
    } else {
      agree(true, false);
    }
  } else if (e->had_invate == 1) {
    btn_agree_->SetEnabled(true);
  } else if (!leader) {
    agree(true, false);
  } else if (own_row) {
    // The own guild cannot be proposed to, so its button stays visible but disabled.
    agree(true, false);
  } else if (data && data->GetMySendLength() == 0) {
    if (allied_elsewhere) {
      txt_had_jimeng_->SetString(Language::Text("Guild", "AlignmentDesc"));
      agree(false, true);
    } else {
      agree(true, true);
    }
  } else {
    // An own proposal is pending: the countdown decides the button.
    btn_agree_->SetVisible(true);
    // Drawn at once, so that the row is right before the timer's first tick.
    ShowLeft(Left());
    timer_ = GlobalTimerQuest::AddRunQuest([this] { Tick(); }, 1);
  }
}

// An end time of 1000 at server time 940 gives 60. Without row data the end counts as 0, which
// gives a negative result on a running clock.
std::int64_t GuildListItem::Left() const {
  const GuildListEntry* e = GetDataAs<GuildListEntry>();
  // Capped so that a hostile end time cannot overflow the subtraction.
  const std::int64_t end = e ? std::clamp<std::int64_t>(e->my_send_time, -1, kMaxEpoch) : 0;
  return end - TimeCtrl::ServerNowSeconds();
}

void GuildListItem::ShowLeft(std::int64_t left) {
  const GuildListEntry* e = GetDataAs<GuildListEntry>();
  txt_chaoshi_->SetString(left > 0 ? FormatText(Language::Text("Guild", "TextCountDownTime"),
                                                TimeUtil::FormatSecond(static_cast<double>(left), 3))
                                   : std::string());
  // An empty target name must not match a guild whose name is empty too.
  const bool target = e && !e->guild_target_name.empty() && e->guild_target_name == e->guild_name;
  // With 30 seconds left the button is disabled under the countdown. At 0 the text goes and the
  // button opens, but just on the row of the guild that was proposed to.
  btn_agree_->SetEnabled(target && left <= 0);
}

void GuildListItem::Tick() {
  const GuildListEntry* e = GetDataAs<GuildListEntry>();
  const std::int64_t left = Left();
  // The test is below 0, not at 0, so the timer takes one more step after the countdown text has
  // gone. Cancelling here is what keeps the request below from being sent again each second.
  if (!e || left < 0) {
    timer_.Cancel();
    // The proposal ran out: ask for the pending ones again, once.
    if (e && e->my_send_time > 0) GuildCtrl::GetMySendJiMengInfo();
  }
  ShowLeft(left);
}

void GuildListItem::OnInvateJie() {
  const GuildListEntry* e = GetDataAs<GuildListEntry>();
  if (!e || guild_ui::RefuseOnCrossServer()) return;
  if (e->relationship == GUILD_RELATIONSHIP::UNION) {
    if (!alert_) alert_ = MakeView<GuildAlert>();
    alert_->SetShowCheckBox(false);
    // The name is player text, so it is escaped to keep its characters from being read as markup.
    alert_->SetLableString(FormatText(Language::Text("Guild", "GuildReliveTips"), RichTextUtil::Escape(e->guild_name)));
    // The id is copied because the dialog may be confirmed after the row has been given other
    // data.
    const std::int64_t id = e->guild_id;
    alert_->SetOkFunc([id] {
      // Leadership is checked at the confirmation, since it can change while the dialog is open.
      if (IsLeader()) GuildCtrl::SetGuildRelationship(GUILD_RELATIONSHIP_OPT::CANCEL_UNION, id);
      else SysMsgCtrl::Float(Language::Text("Guild", "ShuoMing"));
    });
    alert_->Open();
    return;
  }
  if (e->relationship != GUILD_RELATIONSHIP::NONE) return;  // an enemy's button does nothing
  // An invitation is answered before the item check, so accepting needs no union item. The answer
  // is 1 here and 2 in OnRefuse.
  if (e->had_invate == 1) {
    GuildCtrl::GuildLeaguesAnswer(1, e->guild_id);
    return;
  }
  const int item = UnionItemId();
  // One item in the bag is enough to send the proposal. Without it a message names the missing
  // item, provided its config is found.
  if (ItemData::Instance && ItemData::Instance->GetItemNumInBagById(item) > 0) {
    GuildCtrl::SetGuildRelationship(GUILD_RELATIONSHIP_OPT::UNION, e->guild_id);
    return;
  }
  if (ItemConfigPtr cfg = ItemData::Config(item))
    SysMsgCtrl::Float(FormatText(Language::Text("Guild", "DescQueShi"), cfg->name));
}

void GuildListItem::OnRefuse() {
  const GuildListEntry* e = GetDataAs<GuildListEntry>();
  if (!e || guild_ui::RefuseOnCrossServer()) return;
  // A press is ignored unless the row still carries an invitation.
  if (e->had_invate == 1) GuildCtrl::GuildLeaguesAnswer(2, e->guild_id);
}
