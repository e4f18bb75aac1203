/*
 * Builds and fills the small cells of the compose window. A cell's CreateChild makes its widgets
 * at fixed places, and its OnFlush writes the row held by the base class into them, returning
 * early when there is no row of the expected type. The click handlers read the row again at the
 * moment of the touch, so a cell that has been given new data acts on the new row. A touch changes
 * nothing on the role: it opens a tip through TipsCtrl or ViewManager.
 */
#include "game/compose/cell/compose_cells.h"

#include "engine/log.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/compose/compose_tips.h"
#include "game/equip_forge/gem_ui_helpers.h"
#include "game/role/role_data.h"
#include "game/tips/tips_ctrl.h"
#include "runtime/format_text.h"

namespace {

engine::Color3B C3(const COLOR3B& c) { return {c.r, c.g, c.b}; }

}  // namespace

void ComposeAttrLine::CreateChild() {
  SetContentSize({kWidth, kHeight});
  text_ = engine::RichText::Create();
  text_->SetName("rich_txt");
  text_->SetAnchorPoint({0, 0.5});
  text_->SetPosition(4, kHeight / 2);
  // The text starts at 4 and wraps at 230, so it ends at 234, short of the arrow centred at 246.
  text_->SetWrapWidth(kWidth - 30);
  AddChild(text_, 1);
  up_ = engine::ImageView::Create(ResPath::GetCommon("up_arrow"));
  up_->SetName("upPic");
  up_->SetPosition(kWidth - 14, kHeight / 2);
  up_->SetVisible(false);
  AddChild(up_, 1);
}

void ComposeAttrLine::OnFlush() {
  const RoleData::AttrStr* attr = GetDataAs<RoleData::AttrStr>();
  if (!attr) return;
  up_->SetVisible(style_.up_arrow);
  // The template gets its four arguments in a fixed order: name colour, name, value colour, value.
  // A template used as text_key must expect that order.
  const std::string text = FormatText(Language::Text("EquipForge", style_.text_key), std::string(style_.name_colour),
                                      attr->type_str, std::string(style_.value_colour), attr->value_str);
  RichTextUtil::ParseRichText(text_.get(), text, style_.font_size.value_or(RichTextUtil::kDefaultFontSize));
}

void ComposePreviewItemRender::CreateChild() {
  SetContentSize({kWidth, kHeight});
  cell_ = engine::MakeRef<BaseCell>();
  cell_->Build();
  cell_->SetName("preview_cell");
  cell_->SetPosition((kWidth - BaseCell::kSize) / 2, kHeight - BaseCell::kSize);
  cell_->SetClickHandler([this](BaseRender*) { OnClickItem(); });
  AddChild(cell_, 1);
  name_ = engine::Text::Create({}, 18);
  name_->SetName("preview_name");
  name_->SetPosition(kWidth / 2, 12);
  AddChild(name_, 1);
}

void ComposePreviewItemRender::OnFlush() {
  const ComposePreviewRow* row = GetDataAs<ComposePreviewRow>();
  if (!row) return;
  // The step's picture stands in for an item: its number is the icon, the step's quality frames it.
  ItemDataWrapper item;
  item.is_bind = row->is_bind;
  item.icon = ComposePictureNumber(row->icon).value_or(0);
  // The id repeats the picture number and is not the step's real item, so OnClickItem builds its
  // tip from the step's configuration instead of from this item.
  item.item_id = item.icon;
  item.quality = row->bgquality;
  if (item.icon <= 0) Log("[ComposePreviewItemRender] step ", row->tier, " has no picture number");
  cell_->SetData(item);
  name_->SetString(row->compose_cfg.name);
}

void ComposePreviewItemRender::OnClickItem() {
  const ComposePreviewRow* row = GetDataAs<ComposePreviewRow>();
  if (!row) return;
  // The configuration is looked up afresh by track and step. If the track has no such step, the
  // touch does nothing.
  std::optional<ComposeStepCfg> step = ComposeData::GetComposeStepCfg(row->compose_type, row->tier);
  if (!step || !TipsCtrl::Instance) return;
  ArtifactEqpTipData tip;
  tip.frombody = false;
  tip.type = row->compose_type;
  tip.step = row->tier;
  tip.star = row->compose_star;
  tip.icon = step->icon2;
  tip.compose_cfg = *step;
  TipsCtrl::Instance->OpenArtifactEqpTip(tip, {.no_btn = true});
}

void ComposeSkillCell::CreateChild() {
  SetContentSize({kWidth, kHeight});
  bg_ = engine::ImageView::Create(ResPath::GetCompose("skill_bg"));
  bg_->SetName("skill_bg");
  bg_->SetPosition(kWidth / 2, kHeight - 42);
  AddChild(bg_, 0);
  icon_ = engine::ImageView::Create();
  icon_->SetName("skill_icon");
  icon_->SetPosition(kWidth / 2, kHeight - 42);
  AddChild(icon_, 1);
  // The picture fills the cell's upper part; the cell takes its touches.
  SetTouchEnabled(true);
  XUI::AddClickEventListener(this, [this](engine::Node*) {
    const ComposeSkillRow* row = GetDataAs<ComposeSkillRow>();
    if (!row || !ViewManager::Instance) return;
    ViewManager::Instance->Open(ViewName::ComposeSkillTip);
    ViewManager::Instance->FlushView(ViewName::ComposeSkillTip, 0, "tipsData",
                                     {{"skillId", row->info.skill_id}, {"index", row->info.index}});
  });
  text_ = engine::Text::Create({}, 18);
  text_->SetName("skill_text");
  text_->SetPosition(kWidth / 2, 12);
  AddChild(text_, 1);
}

void ComposeSkillCell::OnFlush() {
  const ComposeSkillRow* row = GetDataAs<ComposeSkillRow>();
  if (!row) return;
  std::optional<SkillCfg> cfg = SkillData::GetSkillCfg(row->info.skill_id);
  if (cfg) icon_->LoadTexture(ResPath::GetSkillIcon(cfg->iconID));
  // A skill without a record counts as level 0. With an index of 2, level 1 stays grey while
  // levels 2 and 3 show in colour.
  const int owned = row->skillData ? row->skillData->level : 0;
  grey_ = owned < row->info.index;
  bg_->SetGrey(grey_);
  icon_->SetGrey(grey_);
  if (!grey_) {
    // A held skill without a configuration gets an empty name, and its picture stays as it was.
    text_->SetString(cfg ? cfg->name : std::string());
    text_->SetTextColor(C3(COLOR3B::YELLOW));
  } else {
    text_->SetString(FormatText(Language::Text("Compose", "SkillCond"), row->info.step));
    text_->SetTextColor(C3(COLOR3B::RED));
  }
}
