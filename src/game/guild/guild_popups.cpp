#include "game/guild/guild_popups.h"

#include <algorithm>

#include "engine/text.h"
#include "game/common/language.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "config/table.h"
#include "game/common/res_path.h"
#include "game/guild/guild_child_view/guild_info_page.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_page_util.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"

void GuildAlert::ShowLabel(engine::RichText* rich, const std::string& text) {
  RichTextUtil::ParseRichText(rich, text, 22);
}

GuildPopupView::GuildPopupView(std::string_view view_name) : XuiBaseView(view_name) {
  is_modal = true;
  is_async_load = false;
  config_tab = {XuiConfigEntry{"guild_ui_cfg", 26, {0}}};
}

void GuildPopupView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  XUI::AddClickEventListener(GetNode("btn_guild_popup_close"), [this](engine::Node*) { Close(); });
  if (auto* title = GetNode<engine::Text>("txt_guild_popup_title"))
    title->SetString(Language::Get("ViewName", view_name).value_or(view_name));
}

void GuildPopupView::OnFlush(const nlohmann::json& param_t, int /*tab*/) {
  ++flush_count;
  last_param = param_t;
}

GuildDonateView::GuildDonateView() : GuildPopupView({}) {
  config_tab = {XuiConfigEntry{"guild_ui_cfg", 15, {0}}};
  is_any_click_close = true;
}

void GuildDonateView::OnFlush(const nlohmann::json& param_t, int tab) {
  GuildPopupView::OnFlush(param_t, tab);
  if (auto* name = GetNode<engine::Text>("txt_donate_kind"))
    name->SetString(Language::Get("Guild", "DonateTabGroup", donate_kind).value_or(""));
  if (auto* money = GetNode<engine::ImageView>("img_donate_money"))
    money->LoadTexture(ResPath::GetCommon(donate_kind == GUILD_DONATE_OPT::GOLD ? "gold" : "icon_money"));
}

void GuildDonateView::SetData(int kind) {
  donate_kind = kind;
  flush_count = 0;
  Flush();
}
