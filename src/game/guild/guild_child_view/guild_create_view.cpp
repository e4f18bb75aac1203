/*
 * Takes a guild name from an edit box laid over a text label and sends it once confirmed.
 * GuildNameView holds the shared flow: typing goes through OnNameEvent into the label, and
 * OnConfirm reads the label, checks it and hands it to the subclass's Send, whose result decides
 * whether the pop-up closes. LoadCallBack must have run first, since it builds the box and hooks
 * up the button.
 */
#include "game/guild/guild_child_view/guild_create_view.h"

#include <algorithm>

#include "config/table.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/guild/guild_child_view/guild_info_page.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_page_util.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"

GuildNameView::GuildNameView(std::string_view view_name, int layout, const char* label, const char* ph,
                             const char* confirm)
    : GuildSoundPopup(view_name, layout), label_(label), ph_(ph), confirm_(confirm) {}

void GuildNameView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  XUI::AddClickEventListener(GetNode(confirm_), [this](engine::Node*) { OnConfirm(); });
  if (edit_box_) return;
  std::optional<XuiPlaceholder> ph = GetPlaceholder(ph_);
  engine::Node* label = GetNode(label_);
  // The box needs its placeholder, the label and the label's parent. If one is missing the pop-up
  // has no name entry, and OnConfirm then finds an empty name or the prompt and sends nothing.
  if (!ph || !label || !label->GetParent()) return;
  edit_box_ = engine::EditBox::Create({ph->w, ph->h}, ResPath::GetCommon("img9_9"));
  edit_box_->SetName("guild_name_edit");
  edit_box_->SetAnchorPoint({0, 0});
  edit_box_->SetPosition(ph->x + 7, ph->y + 5);
  edit_box_->SetFontSize(22);
  edit_box_->SetMaxLength(static_cast<int>(std::max(ph->w, 1.0)));
  edit_box_->SetListener([this](engine::EditBox*, engine::EditBox::Event e) { OnNameEvent(e); });
  // Under the label, above the pop-up's background.
  if (label->GetLocalZOrder() < 2) label->SetLocalZOrder(2);
  label->GetParent()->AddChild(edit_box_, 1);
}

// LoadCallBack does not build a box while edit_box_ is set, so the pointer is cleared here
// together with the node.
void GuildNameView::ReleaseCallBack() {
  if (edit_box_) edit_box_->RemoveFromParent();
  edit_box_.reset();
}

void GuildNameView::ShowIndexCallBack(int /*tab*/) {
  ShowPrice();
  if (auto* t = GetNode<engine::Text>(label_)) t->SetString(Language::Text("Guild", "InputGuildName"));
}

void GuildNameView::OnNameEvent(engine::EditBox::Event event) {
  auto* label = GetNode<engine::Text>(label_);
  if (!edit_box_ || !label) return;
  using E = engine::EditBox::Event;
  // The label is blanked while the box holds the same text, so the two are not drawn over each
  // other. start_text_ brings the old text back if nothing is changed.
  if (event == E::Began) {
    edited_ = false;
    start_text_ = label->GetString();
    label->SetString("");
    edit_box_->SetText(start_text_);
  } else if (event == E::Changed) {
    edited_ = true;
    bool cut = false;
    std::string text = GuildInfoPage::CutNotice(edit_box_->GetText(), &cut);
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
  const std::string name = label ? label->GetString() : std::string();
  // The prompt still standing counts as no name.
  if (name.empty() || name == Language::Text("Guild", "InputGuildName")) return;
  // The limit counts bytes, not characters: eight three-byte characters make 24 and pass, a ninth
  // makes 27 and is refused with a message while the pop-up stays open.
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
  if (auto* t = GetNode<engine::Text>("txt_consume_gold"))
    t->SetString(std::to_string(GuildData::GetGlobalInt("createNeedGold").value_or(0)));
  if (auto* t = GetNode<engine::Text>("txt_consume_level"))
    t->SetString(
        FormatText(Language::Text("Guild", "ConsumeLevel"), GuildData::GetGlobalInt("levelLimit").value_or(0)));
}
