#include "game/guild/guild_popups.h"

#include <algorithm>

#include "engine/text.h"
#include "game/common/language.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/guild/guild_ctrl.h"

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

GuildCreateView::GuildCreateView() : GuildPopupView(ViewName::GuildCreate) {}
GuildExitView::GuildExitView() : GuildPopupView(ViewName::ExitGuild) {}
GuildBossRankingView::GuildBossRankingView() : GuildPopupView(ViewName::GuildBossRanking) {}
GuildRedEnVelopeView::GuildRedEnVelopeView() : GuildPopupView(ViewName::GuildRedEnVelope) {}
GuildContributionRewardView::GuildContributionRewardView() : GuildPopupView(ViewName::GuildContributionRewardView) {}
GuildBossHitRewardView::GuildBossHitRewardView() : GuildPopupView(ViewName::GuildBossHitRewardView) {}
GuildChangeNameView::GuildChangeNameView() : GuildPopupView(ViewName::GuildChangeName) {}

GuildApplyView::GuildApplyView() : GuildPopupView(ViewName::GuildApply) {}

void GuildApplyView::OnFlush(const nlohmann::json& param_t, int tab) {
  GuildPopupView::OnFlush(param_t, tab);
  list_.clear();
  if (!GuildData::Instance) return;
  list_ = GuildData::Instance->GetJoinReqList();
  std::stable_sort(list_.begin(), list_.end(),
                   [](const GuildJoinReq& a, const GuildJoinReq& b) { return a.level > b.level; });
}

GuildBossRefreshTipsView::GuildBossRefreshTipsView() : GuildPopupView(ViewName::GuildBossRefreshTipsView) {}

void GuildBossRefreshTipsView::OnFlush(const nlohmann::json& param_t, int tab) {
  GuildPopupView::OnFlush(param_t, tab);
  if (!param_t.is_object() || !param_t.contains("bossIndex")) return;
  const nlohmann::json& v = param_t["bossIndex"];
  if (v.is_array() && !v.empty() && v[0].is_number_integer()) boss_index = v[0].get<int>();
}

GuildDonateView::GuildDonateView() : GuildPopupView({}) {}

void GuildDonateView::SetData(int kind) {
  donate_kind = kind;
  flush_count = 0;
  Flush();
}

GuildRobRedView::GuildRobRedView() {
  is_modal = true;
  is_async_load = false;
  config_tab = {XuiConfigEntry{"guild_ui_cfg", 27, {0}}};
}

void GuildRobRedView::SetData(int pos) {
  pos_ = pos;
  Flush();
}

void GuildRobRedView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  XUI::AddClickEventListener(GetNode("btn_rob_fetch"), [this](engine::Node*) {
    GuildCtrl::GetRedEnvelope(pos_);
    Close();
  });
}

void GuildRobRedView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  if (!GuildData::Instance) return;
  const auto& list = GuildData::Instance->GetRedEnvelopeList();
  auto it = std::find_if(list.begin(), list.end(), [this](const GuildRedBag& b) { return b.red_envelope_pos == pos_; });
  if (it == list.end()) return;
  auto text = [this](std::string_view name, const std::string& s) {
    if (auto* t = GetNode<engine::Text>(name)) t->SetString(s);
  };
  text("txt_rob_gold", std::to_string(it->remind_gold));
  text("txt_rob_num", std::to_string(it->remind_num));
  text("txt_rob_name", it->role_name);
  text("txt_rob_remarks", it->red_remarks);
}
