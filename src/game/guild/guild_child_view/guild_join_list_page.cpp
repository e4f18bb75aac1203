/*
 * Fills a guild tab from the guild list in GuildData and offers two ways into a guild: a one-key
 * join request and the creation of a new one. Each UpdateData pushes the list again through
 * FlushList, which also sets whether the one-key button can be pressed. Creation depends on the
 * recharge total in the role's attributes and ends either in the creation view or in an alert
 * leading to the charge view. InitPage builds the list and binds the buttons, so it has to come
 * first.
 */
#include "game/guild/guild_child_view/guild_join_list_page.h"

#include "config/named_tables.h"
#include "config/table.h"
#include "game/common/layout_list.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/guild/cell/join_guild_list_item.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_page_util.h"
#include "game/guild/guild_view.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"

namespace {

constexpr int kDefaultChargeRmb = 100;

// The need is in yuan; 100 applies when the table or its field is missing.
int GuildChargeRmb() {
  TablePtr cfg = NamedTables::Get("ClientVipLimitCfg");
  return cfg ? FieldInt<int>(*cfg, "GuildChargeRmb").value_or(kDefaultChargeRmb) : kDefaultChargeRmb;
}

// Diamonds per yuan, nothing when the table holds no positive rate.
std::optional<std::int64_t> ExchangeRate() {
  TablePtr rate = NamedTables::Get("GameMoneyExchangeRate");
  std::optional<std::int64_t> n;
  if (rate && rate->is_number()) n = NumberAs<std::int64_t>(*rate, "GameMoneyExchangeRate");
  if (n && *n > 0) return n;
  return std::nullopt;
}

}  // namespace

void GuildJoinListPage::InitPage(GuildView* view) {
  GuildPage::InitPage(view);
  if (!view) return;
  // A repeated set-up keeps the list it has, so a second one is not laid over it.
  if (!list_) {
    list_ = MakeLayoutList(
        *view, view->GetNode("layout_guild_join_list"), "ph_guild_item_list", MakeRenderFactory<JoinGuildListItem>(),
        {.name = "guild_join_list", .interval = 2, .margin = 1, .z = 5, .fill_row_h = JoinGuildListItem::kH});
  }
  XUI::AddClickEventListener(view->GetNode("btn_onekey_join"), [this](engine::Node*) { OnOneKeyJoin(); });
  XUI::AddClickEventListener(view->GetNode("btn_create_guild"), [this](engine::Node*) { OnCreateGuild(); });
}

void GuildJoinListPage::UpdateData(const nlohmann::json& param_t) {
  GuildPage::UpdateData(param_t);
  FlushList();
}

void GuildJoinListPage::FlushList() {
  if (!GuildData::Instance) return;
  const std::vector<GuildListEntry>& guilds = GuildData::Instance->GetGuildList();
  if (list_) {
    list_->SetDataList(guilds);
    list_->JumpToTop();
  }
  // With no guild to apply to the button is disabled; this holds even when the list itself was not
  // built.
  if (auto* btn = view_ ? view_->GetNode<engine::Button>("btn_onekey_join") : nullptr) btn->SetEnabled(!guilds.empty());
}

void GuildJoinListPage::OnOneKeyJoin() {
  if (RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GUILD_ID) != 0) {
    SysMsgCtrl::Float(Language::Text("Guild", "JoinGuildTip"));
    return;
  }
  // Sends 0 instead of a guild id from the list, as no row was chosen.
  GuildCtrl::SubmitJoinGuildReq(0);
}

void GuildJoinListPage::OnCreateGuild() {
  if (guild_ui::RefuseOnCrossServer()) return;
  const int need = GuildChargeRmb();
  const std::int64_t drawn = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT) : 0;
  const std::optional<std::int64_t> rate = ExchangeRate();
  // Without a rate nothing can be compared, so creation stays closed and the alert shows 0 yuan.
  // The static flag keeps repeated clicks from filling the log.
  if (!rate) {
    static bool logged = false;
    if (!logged) Log("[GuildJoinListPage] GameMoneyExchangeRate is not above 0");
    logged = true;
  }
  // Compared in diamonds so that a fraction of a yuan below the need still falls short.
  const bool enough = rate && drawn >= static_cast<std::int64_t>(need) * *rate;
  // With a need of 100 and a rate of 10 the bar is 1000 diamonds; 999 goes on to the alert.
  if (enough) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::GuildCreate);
    return;
  }
  if (!charge_alert_) charge_alert_ = MakeView<Alert>();
  // Whole amounts are shown without decimals: at a rate of 10, 990 gives 99 and 999 gives 99.90.
  std::string yuan = "0";
  if (rate)
    yuan = drawn % *rate == 0 ? std::to_string(drawn / *rate)
                              : FormatText("%.2f", static_cast<double>(drawn) / static_cast<double>(*rate));
  charge_alert_->SetOkString(Language::Text("OpenLink", "Pay"));
  charge_alert_->SetLableString(FormatText(Language::Text("Guild", "GuildChargeTips"), need, yuan, need));
  charge_alert_->SetOkFunc([] {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargePlatForm);
  });
  charge_alert_->Open();
}

// The list's view is taken out of the layout before the list is dropped; with list_ empty, a later
// InitPage builds a new one.
void GuildJoinListPage::DeleteMe() {
  if (list_ && list_->GetView()) list_->GetView()->RemoveFromParent();
  list_.reset();
  charge_alert_.reset();
  GuildPage::DeleteMe();
}
