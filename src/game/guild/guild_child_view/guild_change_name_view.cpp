/*
 * Sends a typed guild name as a rename request and shows what the rename costs. The name entry and
 * its checks come from GuildNameView, whose OnConfirm calls Send after the length check.
 */
#include "game/guild/guild_child_view/guild_change_name_view.h"

#include "config/table.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"

namespace {

// The name stays readable over the rest of the pop-up.
constexpr int kNameZOrder = 10000;

}  // namespace

GuildChangeNameView::GuildChangeNameView()
    : GuildNameView(ViewName::GuildChangeName, 22, "txt_change_guild_name", "ph_change_edit", "btn_sure") {}

void GuildChangeNameView::LoadCallBack(int tab, int loaded_times) {
  GuildNameView::LoadCallBack(tab, loaded_times);
  if (loaded_times > 1) return;
  if (engine::Node* label = GetNode(label_)) label->SetLocalZOrder(kNameZOrder);
  XUI::AddClickEventListener(GetNode("btn_cancel"), [this](engine::Node*) {
    if (IsOpen()) Close();
  });
}

// Returning true makes OnConfirm close the pop-up straight away, without waiting for an answer to
// the request.
bool GuildChangeNameView::Send(const std::string& name) {
  if (GuildCtrl::Instance) GuildCtrl::Instance->ChangeGuildNameReq(name);
  return true;
}

void GuildChangeNameView::ShowPrice() {
  if (auto* t = GetNode<engine::Text>("consume_gold"))
    t->SetString(std::to_string(GuildData::GetGlobalInt("changeGuildNameCost").value_or(0)));
}
