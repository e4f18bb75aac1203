/*
 * Turns join applications into accept or refuse requests sent through GuildCtrl, and lets the
 * auto-accept threshold be picked from a drop-down. Each flush sorts the shared list in GuildData,
 * copies it into list_ and draws the rows from that copy, so the answer-all buttons act on what
 * was last flushed. The choices are filled once at first load; their pane is then shown and hidden
 * together with a stage-sized touch layer made on first use. ReleaseCallBack drops the lists and
 * the layer, and the null checks in LoadCallBack let a later load build the lists again.
 */
#include "game/guild/guild_child_view/guild_apply_view.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/render_unit.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_page_util.h"

namespace {

// The order matters: the position picked in this list is what ConditionAt later turns into a
// threshold. A missing or non-array language entry gives an empty list.
std::vector<std::string> ChoiceTexts() {
  std::vector<std::string> out;
  const nlohmann::json* texts = Language::GetRaw("Guild", "ShouRen");
  if (texts && texts->is_array())
    for (const nlohmann::json& t : *texts)
      if (t.is_string()) out.push_back(t.get<std::string>());
  return out;
}

}  // namespace

void GuildJoinReqListItem::CreateChild() {
  SetContentSize({kW, kH});
  txt_name_ = guild_ui::AddText(this, "txt_apply_name", 100, kH / 2);
  txt_level_ = guild_ui::AddText(this, "txt_apply_level", 230, kH / 2);
  btn_add_ = guild_ui::AddButton(this, "btn_add", 350, kH / 2, Language::Text("Guild", "AgreeText"));
  btn_canel_ = guild_ui::AddButton(this, "btn_canel", 460, kH / 2, Language::Text("Guild", "BtnRefuseText"));
  // Both buttons stay hidden until OnFlush finds an application, since a row without data has
  // nothing to answer.
  btn_add_->SetVisible(false);
  btn_canel_->SetVisible(false);
  // The application is read at the moment of the click rather than captured here, so the answer
  // goes to whatever the row holds by then. Result 1 accepts, 0 refuses.
  auto answer = [this](int result) {
    if (const GuildJoinReq* r = GetDataAs<GuildJoinReq>())
      GuildCtrl::SentGuildAuditingResult(r->obj_id, result, r->role_id);
  };
  XUI::AddClickEventListener(btn_add_.get(), [answer](engine::Node*) { answer(1); });
  XUI::AddClickEventListener(btn_canel_.get(), [answer](engine::Node*) { answer(0); });
}

void GuildJoinReqListItem::OnFlush() {
  const GuildJoinReq* r = GetDataAs<GuildJoinReq>();
  txt_name_->SetString(r ? guild_ui::PlayerText(r->role_name) : std::string());
  txt_level_->SetString(r ? std::to_string(r->level) : std::string());
  btn_add_->SetVisible(r != nullptr);
  btn_canel_->SetVisible(r != nullptr);
}

void SetShouRenRender::CreateChild() {
  SetContentSize({kW, kH});
  txt_ = guild_ui::AddText(this, "txt_choice", kW / 2, kH / 2);
}

void SetShouRenRender::OnFlush() {
  const std::string* text = GetDataAs<std::string>();
  txt_->SetString(text ? *text : std::string());
}

GuildApplyView::GuildApplyView() : GuildSoundPopup(ViewName::GuildApply, 7) {}

// Position 1 reads element 0 and position n the last one. Zero, negative and larger positions all
// give 1000, so no position reads outside the array.
int GuildApplyView::ConditionAt(int position) {
  constexpr int n = static_cast<int>(std::size(GUILDDATA_CONDITION));
  return position >= 1 && position <= n ? GUILDDATA_CONDITION[position - 1] : 1000;
}

std::string GuildApplyView::CaptionOf(int circle_level) {
  return Language::GetByKey("Guild", "ShouRenText", std::to_string(circle_level)).value_or("");
}

void GuildApplyView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  if (!apply_list_) {
    engine::Node* parent = GetNode("layout_guild_apply");
    apply_list_ =
        MakeLayoutList(*this, parent, "ph_apply_list", MakeRenderFactory<GuildJoinReqListItem>(),
                       {.name = "guild_apply_list", .interval = 3, .z = 1, .fill_row_h = GuildJoinReqListItem::kH});
  }
  if (!choice_list_) {
    engine::Node* parent = GetNode("layout_shouren_list");
    choice_list_ = MakeLayoutList(*this, parent, "ph_shouren_list", MakeRenderFactory<SetShouRenRender>(),
                                  {.name = "guild_choice_list", .z = 1});
    if (choice_list_) {
      // A selection without a cell or caption is ignored, so no threshold is sent for it.
      choice_list_->SetSelectCallBack([this](BaseRender* cell, int index) {
        if (cell && cell->GetDataAs<std::string>()) Choose(index);
      });
      choice_list_->SetDataList(ChoiceTexts());
    }
  }
  HideChoices();
  XUI::AddClickEventListener(GetNode("btn_examine_one_key_add"), [this](engine::Node*) { AnswerAll(1); });
  XUI::AddClickEventListener(GetNode("btn_examine_one_key_del"), [this](engine::Node*) { AnswerAll(0); });
  XUI::AddClickEventListener(GetNode("layout_show_choice"), [this](engine::Node*) { ShowChoices(); });
}

void GuildApplyView::ShowIndexCallBack(int /*tab*/) { Flush(); }

void GuildApplyView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  list_.clear();
  if (!GuildData::Instance) return;
  // A reference, so the sort reorders GuildData's own list. Being stable, it keeps equal levels in
  // their former order: levels 50, 30, 50 become 30, then the first 50, then the second.
  std::vector<GuildJoinReq>& model = GuildData::Instance->GetJoinReqList();
  std::stable_sort(model.begin(), model.end(),
                   [](const GuildJoinReq& a, const GuildJoinReq& b) { return a.level < b.level; });
  list_ = model;
  if (apply_list_) {
    apply_list_->SetDataList(list_);
    apply_list_->JumpToTop();
  }
  if (auto* caption = GetNode<engine::Text>("txt_show_choice"))
    caption->SetString(CaptionOf(GuildData::Instance->GetCircleLevel()));
}

void GuildApplyView::AnswerAll(int result) {
  if (guild_ui::RefuseOnCrossServer()) return;
  // A copy: every answer asks for the list again, and the answer may replace it.
  const std::vector<GuildJoinReq> all = list_;
  for (const GuildJoinReq& r : all) GuildCtrl::SentGuildAuditingResult(r.obj_id, result, r.role_id);
}

void GuildApplyView::ShowChoices() {
  if (guild_ui::RefuseOnCrossServer()) return;
  engine::Node* pane = GetNode("layout_shouren_list");
  if (!pane) return;
  pane->SetVisible(true);
  if (!touch_layer_ && pane->GetParent()) {
    // Transparent and as large as the stage, just behind the choices: a tap on it closes them.
    touch_layer_ = engine::Layout::Create();
    touch_layer_->SetName("choice_dismiss_layer");
    touch_layer_->SetTouchEnabled(true);
    XUI::AddClickEventListener(touch_layer_.get(), [this](engine::Node*) { HideChoices(); });
    pane->GetParent()->AddChild(touch_layer_, pane->GetLocalZOrder() - 1);
  }
  if (!touch_layer_) return;
  // Measured again at each opening, so the reused layer follows a changed stage size. The fixed
  // size serves only when there is no render unit.
  const engine::Size stage = HandleRenderUnit::Instance ? engine::Size{HandleRenderUnit::Instance->GetWidth(),
                                                                       HandleRenderUnit::Instance->GetHeight()}
                                                        : engine::Size{1136, 640};
  touch_layer_->SetContentSize(stage);
  // The stage origin has to be expressed in the parent's coordinates. With an unscaled parent
  // sitting at (200, 50), the layer goes to (-200, -50) and so still starts at the stage corner.
  const engine::Vec2 at = touch_layer_->GetParent()->ConvertToNodeSpace({0, 0});
  touch_layer_->SetPosition(at.x, at.y);
  touch_layer_->SetVisible(true);
}

void GuildApplyView::HideChoices() {
  if (engine::Node* pane = GetNode("layout_shouren_list")) pane->SetVisible(false);
  if (touch_layer_) touch_layer_->SetVisible(false);
}

// The choices close at once, without waiting for a reply. The caption is not touched here; it
// changes when a later flush reads the new level from GuildData.
void GuildApplyView::Choose(int position) {
  GuildCtrl::SendGuildautoShouRen(ConditionAt(position));
  HideChoices();
}

void GuildApplyView::ReleaseCallBack() {
  apply_list_.reset();
  choice_list_.reset();
  // Dropping the reference alone would not detach the layer from the pane's parent, and its tap
  // handler captures this view.
  if (touch_layer_) touch_layer_->RemoveFromParent();
  touch_layer_.reset();
}
