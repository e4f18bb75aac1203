/*
 * Drives the guild's pop-ups, from plain framed ones to the name entry shared by creating and
 * renaming a guild. GuildPopupView supplies the frame, close button and title, and its subclasses
 * swap in their own layout by overwriting config_tab after its constructor has run. GuildNameView
 * runs the whole path of a name from edit box to label to confirm button, and leaves the price and
 * the request to ShowPrice and Send. The donation and envelope pop-ups are told what to show by
 * SetData, which stores the choice and then flushes.
 */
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
  // The close button and the title need setting only on the first load; later ones would add the
  // listener again.
  if (loaded_times > 1) return;
  XUI::AddClickEventListener(GetNode("btn_guild_popup_close"), [this](engine::Node*) { Close(); });
  // A view without an entry in the ViewName texts shows its own view name as title.
  if (auto* title = GetNode<engine::Text>("txt_guild_popup_title"))
    title->SetString(Language::Get("ViewName", view_name).value_or(view_name));
}

void GuildPopupView::OnFlush(const nlohmann::json& param_t, int /*tab*/) {
  ++flush_count;
  last_param = param_t;
}

GuildExitView::GuildExitView() : GuildPopupView(ViewName::ExitGuild) {}
GuildRedEnVelopeView::GuildRedEnVelopeView() : GuildPopupView(ViewName::GuildRedEnVelope) {}

GuildApplyView::GuildApplyView() : GuildPopupView(ViewName::GuildApply) {}

void GuildApplyView::OnFlush(const nlohmann::json& param_t, int tab) {
  GuildPopupView::OnFlush(param_t, tab);
  // Cleared first, so that no requests from an earlier flush remain when GuildData is gone.
  list_.clear();
  if (!GuildData::Instance) return;
  list_ = GuildData::Instance->GetJoinReqList();
  // Lowest level first, and equal levels keep the order of the request list: levels 30, 12, 30
  // become 12 and then the two 30s as they came.
  std::stable_sort(list_.begin(), list_.end(),
                   [](const GuildJoinReq& a, const GuildJoinReq& b) { return a.level < b.level; });
}

GuildDonateView::GuildDonateView() : GuildPopupView({}) {
  config_tab = {XuiConfigEntry{"guild_ui_cfg", 15, {0}}};
  is_any_click_close = true;
}

void GuildDonateView::OnFlush(const nlohmann::json& param_t, int tab) {
  GuildPopupView::OnFlush(param_t, tab);
  if (auto* name = GetNode<engine::Text>("txt_donate_kind"))
    name->SetString(Language::Get("Guild", "DonateTabGroup", donate_kind).value_or(""));
  // Any kind other than GOLD gets the icon_money picture.
  if (auto* money = GetNode<engine::ImageView>("img_donate_money"))
    money->LoadTexture(ResPath::GetCommon(donate_kind == GUILD_DONATE_OPT::GOLD ? "gold" : "icon_money"));
}

// The kind is stored before Flush because OnFlush picks the name and the image by it; the flush
// count starts again for each new kind.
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
    // pos_ is read at the click, not at the load, so a later SetData also changes which envelope
    // the button fetches.
    GuildCtrl::GetRedEnvelope(pos_);
    Close();
  });
}

void GuildRobRedView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  if (!GuildData::Instance) return;
  const auto& list = GuildData::Instance->GetRedEnvelopeList();
  // Envelopes are matched by their position value, not by their index in the list; with no match
  // the texts stay as they are.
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

// ---- creation and renaming ----

GuildNameView::GuildNameView(std::string_view view_name, int layout, const char* label, const char* ph,
                             const char* confirm)
    : GuildPopupView(view_name), label_(label), ph_(ph), confirm_(confirm) {
  // label_, ph_ and confirm_ hold bare pointers, so the strings passed in must outlive the view;
  // both subclasses pass literals.
  config_tab = {XuiConfigEntry{"guild_ui_cfg", layout, {0}}};
  is_any_click_close = true;
}

void GuildNameView::LoadCallBack(int tab, int loaded_times) {
  GuildPopupView::LoadCallBack(tab, loaded_times);
  XUI::AddClickEventListener(GetNode(confirm_), [this](engine::Node*) { OnConfirm(); });
  XUI::AddClickEventListener(GetNode("btn_cancel"), [this](engine::Node*) { Close(); });
  // One edit box serves until ReleaseCallBack resets it, and the next load then makes a new one.
  if (edit_box_) return;
  std::optional<XuiPlaceholder> ph = GetPlaceholder(ph_);
  engine::Node* label = GetNode(label_);
  if (!ph || !label || !label->GetParent()) return;
  edit_box_ = engine::EditBox::Create({ph->w, ph->h}, ResPath::GetCommon("bg_12"));
  edit_box_->SetName("guild_name_edit");
  edit_box_->SetAnchorPoint({0, 0});
  edit_box_->SetPosition(ph->x + 7, ph->y + 5);
  edit_box_->SetFontSize(22);
  // The limit is the placeholder's width cut to a whole number and at least 1; the 24-byte rule is
  // applied in OnConfirm.
  edit_box_->SetMaxLength(static_cast<int>(std::max(ph->w, 1.0)));
  edit_box_->SetListener([this](engine::EditBox*, engine::EditBox::Event e) { OnNameEvent(e); });
  // The box becomes a sibling of the label one z step below it, so the label draws on top.
  label->GetParent()->AddChild(edit_box_, label->GetLocalZOrder() - 1);
}

void GuildNameView::ReleaseCallBack() {
  if (edit_box_) edit_box_->RemoveFromParent();
  edit_box_.reset();
}

void GuildNameView::ShowIndexCallBack(int /*tab*/) {
  ShowPrice();
  if (auto* t = GetNode<engine::Text>(label_)) t->SetString(Language::Text("Guild", "InputGuildName"));
}

// The text moves between label and box so that it shows in one place at a time. With "Wolf" on the
// label, Began empties the label and puts "Wolf" in the box, typing on to "Wolves" sets edited_,
// and Ended puts "Wolves" on the label and empties the box. Without a change, Ended restores
// start_text_.
void GuildNameView::OnNameEvent(engine::EditBox::Event event) {
  auto* label = GetNode<engine::Text>(label_);
  if (!edit_box_ || !label) return;
  using E = engine::EditBox::Event;
  if (event == E::Began) {
    edited_ = false;
    start_text_ = label->GetString();
    label->SetString("");
    edit_box_->SetText(start_text_);
  } else if (event == E::Changed) {
    edited_ = true;
    bool cut = false;
    std::string text = GuildInfoPage::CutNotice(edit_box_->GetText(), &cut);
    // The box is written back only when something was cut, which leaves ordinary typing
    // undisturbed.
    if (cut) {
      SysMsgCtrl::Float(Language::Text("Guild", "ContentToLong"));
      edit_box_->SetText(text);
    }
  } else if (event == E::Ended) {
    label->SetString(edited_ ? edit_box_->GetText() : start_text_);
    edit_box_->SetText("");
  }
}

void GuildNameView::OnConfirm() {
  if (guild_ui::RefuseOnCrossServer()) return;
  auto* label = GetNode<engine::Text>(label_);
  // The name comes from the label, where the Ended event leaves it, since the edit box is empty by
  // then.
  const std::string name = label ? label->GetString() : std::string();
  if (name.empty()) return;
  // The length counts bytes, not characters: eight three-byte characters make 24 and pass, nine
  // make 27 and are refused with the pop-up left open.
  if (!NameFits(name)) {
    SysMsgCtrl::Float(Language::Text("Guild", "Eorr_desc"));
    return;
  }
  if (Send(name)) Close();
}

GuildCreateView::GuildCreateView()
    : GuildNameView(ViewName::GuildCreate, 9, "txt_guild_name", "ph_create_edit", "btn_create_guild_sure") {}

bool GuildCreateView::Send(const std::string& name) {
  GuildCtrl::CreateGuild(1, name);
  return false;  // the server's answer closes it
}

void GuildCreateView::ShowPrice() {
  TablePtr cfg = GuildData::GetGuildCfg();
  // global points into the table that cfg holds, so cfg has to live until the last read; a missing
  // table or field shows as 0.
  const nlohmann::json* global = cfg && cfg->is_object() && cfg->contains("global") ? &(*cfg)["global"] : nullptr;
  if (auto* t = GetNode<engine::Text>("txt_consume_gold"))
    t->SetString(std::to_string(global ? FieldInt(*global, "createNeedGold").value_or(0) : 0));
  if (auto* t = GetNode<engine::Text>("txt_consume_level"))
    t->SetString(
        FormatText(Language::Text("Guild", "ConsumeLevel"), global ? FieldInt(*global, "levelLimit").value_or(0) : 0));
}

GuildChangeNameView::GuildChangeNameView()
    : GuildNameView(ViewName::GuildChangeName, 22, "txt_change_guild_name", "ph_change_edit", "btn_sure") {}

bool GuildChangeNameView::Send(const std::string& name) {
  if (GuildCtrl::Instance) GuildCtrl::Instance->ChangeGuildNameReq(name);
  // True makes OnConfirm close the pop-up at once, whereas GuildCreateView stays open for the
  // answer.
  return true;
}

void GuildChangeNameView::ShowPrice() {
  TablePtr cfg = GuildData::GetGuildCfg();
  const nlohmann::json* global = cfg && cfg->is_object() && cfg->contains("global") ? &(*cfg)["global"] : nullptr;
  if (auto* t = GetNode<engine::Text>("consume_gold"))
    t->SetString(std::to_string(global ? FieldInt(*global, "changeGuildNameCost").value_or(0) : 0));
}
