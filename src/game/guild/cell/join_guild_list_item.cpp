/*
 * Shows one guild as a row and sends the join request from its button. CreateChild builds the row
 * blank, and OnFlush fills it from the current entry. The click handler reads the entry again when
 * tapped, so a row that has been given another guild sends that guild's id.
 */
#include "game/guild/cell/join_guild_list_item.h"

#include "game/common/xui.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_page_util.h"

void JoinGuildListItem::CreateChild() {
  SetContentSize({kW, kH});
  lbl_rank_num_ = guild_ui::AddText(this, "lbl_rank_num", 60, kH / 2);
  lbl_guild_name_ = guild_ui::AddText(this, "lbl_guild_name", 200, kH / 2);
  lbl_chairman_name_ = guild_ui::AddText(this, "lbl_chairman_name", 380, kH / 2);
  lbl_people_num_ = guild_ui::AddText(this, "lbl_people_num", 540, kH / 2);
  btn_join_req_ = guild_ui::AddButton(this, "btn_join_req", 680, kH / 2, Language::Text("Guild", "JoinBtnText"));
  btn_join_req_->SetVisible(false);  // a filler row is never flushed
  XUI::AddClickEventListener(btn_join_req_.get(), [this](engine::Node*) {
    const GuildListEntry* e = GetDataAs<GuildListEntry>();
    if (!e || guild_ui::RefuseOnCrossServer()) return;
    GuildCtrl::SubmitJoinGuildReq(e->guild_id);
  });
}

// Texts and button are reset first, so both early returns leave a blank row and not the previous
// guild's values.
void JoinGuildListItem::OnFlush() {
  const GuildListEntry* e = GetDataAs<GuildListEntry>();
  for (auto* t : {lbl_rank_num_.get(), lbl_guild_name_.get(), lbl_chairman_name_.get(), lbl_people_num_.get()})
    t->SetString("");
  btn_join_req_->SetVisible(false);
  if (!e) return;
  // A guild of level 0 takes level 1's cap; a level without a row is not filled in.
  TablePtr row = GuildData::GetGuildLevelCfgBylevel(e->guild_level > 0 ? e->guild_level : 1);
  if (!row) return;
  btn_join_req_->SetVisible(true);
  // The first column shows the guild's level, despite the label's name.
  lbl_rank_num_->SetString(std::to_string(e->guild_level));
  lbl_guild_name_->SetString(e->guild_name);
  lbl_chairman_name_->SetString(e->leader_name);
  // Reads as members over cap, for example 12/50; the cap shows as 0 if the row has no maxMember.
  lbl_people_num_->SetString(std::to_string(e->guild_member_num) + "/" +
                             std::to_string(FieldInt<int>(*row, "maxMember").value_or(0)));
}
