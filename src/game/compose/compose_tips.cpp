/*
 * Fills two pop-up tips, one for a skill level and one for a track's step and star. Each tip keeps
 * its data in members, and its Apply writes them to the widgets, so data may arrive before or
 * after the layout is loaded. Apply runs from LoadCallBack and again when new data is handed over,
 * and it does nothing while there is no root node.
 */
#include "game/compose/compose_tips.h"

#include <charconv>

#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/role/role_data.h"
#include "game/skill/skill_data.h"
#include "runtime/format_text.h"

namespace {

constexpr int kTipZOrder = 9000;

}  // namespace

std::optional<int> ComposePictureNumber(std::string_view name) {
  int n = 0;
  auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
  // Both checks are needed: ec catches an empty name and a number too large for int, while the end
  // pointer catches trailing text. So "102" gives 102, but "102a" stops at the letter and gives
  // nothing.
  if (ec != std::errc() || end != name.data() + name.size()) return std::nullopt;
  return n;
}

ComposeSkillTip::ComposeSkillTip() : XuiBaseView(ViewName::ComposeSkillTip) {
  is_async_load = false;
  is_modal = true;
  is_any_click_close = true;
  zorder = kTipZOrder;
  config_tab = {XuiConfigEntry{"compose_tip_ui_cfg", 1, {0}}};
}

void ComposeSkillTip::LoadCallBack(int, int) { Apply(); }

// A flush without a "tipsData" object keeps the skill and level from before and only redraws them.
void ComposeSkillTip::OnFlush(const nlohmann::json& param_t, int) {
  if (auto it = param_t.find("tipsData"); it != param_t.end() && it->is_object()) {
    skill_id_ = LooseInt<int>(*it, "skillId");
    level_ = LooseInt<int>(*it, "index");
  }
  Apply();
}

void ComposeSkillTip::Apply() {
  if (!GetRootNode()) return;
  std::optional<SkillCfg> cfg = SkillData::GetSkillCfg(skill_id_);
  std::optional<SkillLvCfg> lv = SkillData::GetSkillLvCfg(skill_id_, level_);
  if (auto* icon = GetNode<engine::ImageView>("img_skill_icon"))
    icon->LoadTexture(cfg ? ResPath::GetSkillIcon(cfg->iconID) : std::string());
  if (auto* name = GetNode<engine::Text>("txt_skill_name"))
    name->SetString(cfg ? FormatText(Language::Text("Compose", "SkillTipName"), cfg->name, level_) : std::string());
  if (auto* desc = GetNode<engine::RichText>("rich_skill_desc")) {
    // The level's own description wins; the skill's general one fills in when the level has no row
    // or an empty text.
    const std::string text = lv && !lv->desc.empty() ? lv->desc : cfg ? cfg->desc : std::string();
    RichTextUtil::ParseRichText(desc, RichTextUtil::Escape(text), 20);
  }
}

ArtifactEqpTipView::ArtifactEqpTipView() {
  is_async_load = false;
  is_modal = true;
  is_any_click_close = true;
  zorder = kTipZOrder;
  config_tab = {XuiConfigEntry{"compose_tip_ui_cfg", 2, {0}}};
}

// The data is stored before Open so that an Apply run by LoadCallBack already finds it. The second
// Apply serves a tip whose layout was loaded earlier.
void ArtifactEqpTipView::SetData(ArtifactEqpTipData data, bool no_btn) {
  data_ = std::move(data);
  no_btn_ = no_btn;
  Open();
  Apply();
}

void ArtifactEqpTipView::LoadCallBack(int, int) { Apply(); }

void ArtifactEqpTipView::Apply() {
  if (!GetRootNode() || !data_) return;
  const ArtifactEqpTipData& d = *data_;
  const std::string name = d.compose_cfg ? d.compose_cfg->name : std::string();
  if (auto* icon = GetNode<engine::ImageView>("img_tip_icon")) {
    std::optional<int> n = ComposePictureNumber(d.icon);
    icon->LoadTexture(n ? ResPath::GetItem(*n) : std::string());
  }
  if (auto* t = GetNode<engine::Text>("txt_tip_name")) t->SetString(name);
  if (auto* t = GetNode<engine::Text>("txt_tip_step"))
    t->SetString(FormatText(Language::Text("Compose", "TipStepStar"), d.step, d.star));
  if (auto* rich = GetNode<engine::RichText>("rich_tip_attr")) {
    std::string text;
    for (const RoleData::AttrStr& a : ComposeData::GetLvPropertyAttrStrList(d.type, d.step, d.star)) {
      // The line break goes before every line but the first, so the text has no trailing empty
      // line.
      if (!text.empty()) text += "\n";
      text += FormatText(Language::Text("EquipForge", "StrengthenAttr"), std::string("a8a58b"), a.type_str,
                         std::string("feffe6"), a.value_str);
    }
    RichTextUtil::ParseRichText(rich, text, 18);
  }
  if (engine::Node* btns = GetNode("layout_tip_btns")) btns->SetVisible(!no_btn_);
}
