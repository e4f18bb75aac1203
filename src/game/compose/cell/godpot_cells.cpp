/*
 * Draws three kinds of cell for the GodPot page: a layer with its positions, a suit bonus, and an
 * item that can be marked for decomposing. For a layer, OnFlush shows either the conditions for
 * opening it or its positions, and ShowPosition works out the level, costs and button of one
 * position. A click on that button ends in OnClickOperate, which either explains what is missing
 * or asks EquipForgeCtrl for the rise. The decompose cell changes its own row and reports the
 * change to the compose window.
 */
#include "game/compose/cell/godpot_cells.h"

#include <limits>

#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/item_series.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/equip_forge/equip_forge_ctrl.h"
#include "runtime/format_text.h"

namespace {

constexpr double kPanelW = 150;
constexpr double kPanelH = 200;

engine::Color3B C3(const COLOR3B& c) { return {c.r, c.g, c.b}; }

// A number that has no text gives an empty string, so the surrounding sentence is still built,
// without its numeral.
std::string Chn(int n) { return Language::Get("Common", "ChnNumTxt", n).value_or(std::string()); }

// Wraps the text in the rich text's colour tag: colour 01e206 and text abc give
// {wordcolor;01e206;abc}. The result has to go through ParseRichText, since a plain text widget
// would show the tag itself.
std::string Coloured(std::string_view colour, std::string_view text) {
  return "{wordcolor;" + std::string(colour) + ";" + std::string(text) + "}";
}

std::string Reached(bool met) { return met ? Coloured("01e206", "（已达成）") : Coloured("f30000", "（未达成）"); }

// The name of a cost (the item's, or the money kind's) and what the role owns of it; nothing
// for a bag item without a config.
struct CostSide {
  std::string name;
  std::int64_t owned = 0;
};
// A type of 0 or less means a bag item found by its id; a positive type is a money kind, and the
// id is ignored. While the bag or role data does not exist, the owned amount is 0, so a positive
// cost counts as unmet.
std::optional<CostSide> Side(const ComposeConsume& c) {
  if (c.type <= 0) {
    ItemConfigPtr cfg = ItemData::Config(c.id);
    if (!cfg) return std::nullopt;
    return CostSide{cfg->name, ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(c.id) : 0};
  }
  return CostSide{RoleData::GetMoneyNameByRewardType(c.type),
                  RoleData::Instance ? RoleData::Instance->GetMoneyNumByAwarType(c.type) : 0};
}

// A bound unit of the item, as the position's cell shows it.
ItemDataWrapper OneItem(int item_id) {
  AwardRecord award;
  award.type = 0;
  award.id = item_id;
  award.count = 1;
  award.bind = 1;
  return ItemData::AwardToItem(award);
}

// The anchor is left at the widget's default, so callers set it themselves when the text has to
// start or hang at the given point.
engine::RefPtr<engine::RichText> Rich(engine::Node* parent, std::string name, double x, double y, int z = 1) {
  auto r = engine::RichText::Create();
  r->SetName(std::move(name));
  r->SetPosition(x, y);
  parent->AddChild(r, z);
  return r;
}

}  // namespace

void GodPotUpLvRender::CreateChild() {
  SetContentSize({kWidth, kHeight});
  title_ = Rich(this, "txt_godpot_title", 20, kHeight - 20);
  cond1_ = Rich(this, "txt_godpot_cond1", 40, kHeight / 2 + 20);
  cond2_ = Rich(this, "txt_godpot_cond2", 40, kHeight / 2 - 20);
  // These texts start at their x; their length varies with the layer and the cost.
  for (engine::RichText* t : {title_.get(), cond1_.get(), cond2_.get()}) t->SetAnchorPoint({0, 0.5});
  // Positions count from 1 in widget names, click handlers and the configuration, but panels_ and
  // can_up_ count from 0, hence the shifts by one throughout this class.
  for (int i = 0; i < kPositions; ++i) {
    Panel& p = panels_[static_cast<std::size_t>(i)];
    const std::string n = std::to_string(i + 1);
    p.root = engine::Layout::Create();
    p.root->SetName("godpot_pos_" + n);
    p.root->SetContentSize({kPanelW, kPanelH});
    // Panels stand 158 apart: the first at x 10, the second at 168, the third at 326.
    p.root->SetPosition(10 + i * (kPanelW + 8), 0);
    AddChild(p.root, 1);
    p.cell = engine::MakeRef<BaseCell>();
    p.cell->Build();
    p.cell->SetPosition((kPanelW - BaseCell::kSize) / 2, kPanelH - BaseCell::kSize - 10);
    p.root->AddChild(p.cell, 1);
    p.remind = engine::ImageView::Create(ResPath::GetCommon("remind_flag"));
    p.remind->SetName("godpot_remind_" + n);
    p.remind->SetPosition(kPanelW - 30, kPanelH - 20);
    p.remind->SetVisible(false);
    p.root->AddChild(p.remind, 3);
    p.level = engine::Text::Create({}, 18);
    p.level->SetName("godpot_level_" + n);
    p.level->SetPosition(kPanelW / 2, 95);
    p.root->AddChild(p.level, 1);
    p.cost1 = Rich(p.root.get(), "godpot_cost1_" + n, 8, 72);
    p.cost2 = Rich(p.root.get(), "godpot_cost2_" + n, 8, 50);
    p.cost1->SetAnchorPoint({0, 0.5});
    p.cost2->SetAnchorPoint({0, 0.5});
    p.btn = engine::Button::Create(ResPath::GetCommon("btn_105"));
    p.btn->SetName("btn_godpot_op_" + n);
    p.btn->SetContentSize({120, 40});
    p.btn->SetTitleFontSize(18);
    p.btn->SetPosition(kPanelW / 2, 20);
    p.root->AddChild(p.btn, 2);
    // The position is captured by value, because the loop counter is gone by the time of a click.
    XUI::AddClickEventListener(p.btn.get(), [this, pos = i + 1](engine::Node*) { OnClickOperate(pos); });
  }
}

// Without a row, or for a type that belongs to no layer, the cell's index in its list serves as
// the layer.
int GodPotUpLvRender::Layer() const {
  const GodPotLayerRow* row = GetDataAs<GodPotLayerRow>();
  const std::optional<int> layer = row ? ComposeData::GodPotTypeToLay(row->ty) : std::nullopt;
  return layer.value_or(GetIndex());
}

void GodPotUpLvRender::OnFlush() {
  const int layer = Layer();
  std::string title = FormatText(Language::Text("Compose", "GodPotTypeNameFmt"), Chn(layer));
  if (layer == ComposeData::GodPotLayMax) title += "（已到最高重）";
  RichTextUtil::ParseRichText(title_.get(), title, 22);
  const GodPotLayerRow* row = GetDataAs<GodPotLayerRow>();
  if (!row) return;
  // A closed layer hides its panels and uses the freed space for its conditions. ShowPosition
  // makes the panels visible again once the layer is open.
  if (!row->is_cur_open) {
    for (Panel& p : panels_) p.root->SetVisible(false);
    // The furnace requirement of the whole layer is read from the first level of position 1. If
    // that entry or its requirement is missing, 0 is used.
    const std::optional<GodPotLevelCfg> first = ComposeData::GetGodPotUpOneLvCfg(row->ty, 1, 1);
    const int need = first && first->furnace_star ? *first->furnace_star : 0;
    const auto [step, star] = ComposeData::GetComposeLvToStepStar(5, need);
    RichTextUtil::ParseRichText(
        cond1_.get(),
        FormatText(Language::Text("Compose", "GodPotOpenCondTxt1"), step, star) + Reached(row->match_cond1), 18);
    // The second condition concerns the layer below: layer 3 names layer 2. Layer 1 has none below
    // it, so the line is emptied.
    if (layer >= 2) {
      RichTextUtil::ParseRichText(
          cond2_.get(),
          FormatText(Language::Text("Compose", "GodPotOpenCondTxt2"), Chn(layer - 1)) + Reached(row->match_cond2), 18);
    } else {
      RichTextUtil::ParseRichText(cond2_.get(), "", 18);
    }
    return;
  }
  // An open layer without position records stops here, with its conditions and panels left as they
  // were.
  if (row->godpot_info.empty()) return;
  RichTextUtil::ParseRichText(cond1_.get(), "", 18);
  RichTextUtil::ParseRichText(cond2_.get(), "", 18);
  if (ComposeData* data = ComposeData::Instance) {
    // The pending rise is keyed by layer type, so a cell of another type leaves it for the cell it
    // belongs to. It is cleared after being played, or the next flush would play it again, and the
    // clearing comes last because the iterator is still needed for PlayRise.
    const auto& rise = data->GetGodPotNowUpdateInfo();
    if (auto it = rise.find(row->ty); it != rise.end()) {
      PlayRise(it->second);
      data->CleanGodPotNowUpdateInfo();
    }
  }
  for (int pos = 1; pos <= kPositions; ++pos) ShowPosition(*row, pos);
}

void GodPotUpLvRender::ShowPosition(const GodPotLayerRow& row, int pos) {
  Panel& p = panels_[static_cast<std::size_t>(pos - 1)];
  auto it = row.godpot_info.find(pos);
  // A position without a record counts as level 0, meaning not yet obtained.
  const int lv = it != row.godpot_info.end() ? it->second.lv : 0;
  // At the largest int the level stays as it is, since adding one would overflow.
  const int next = lv < std::numeric_limits<int>::max() ? lv + 1 : lv;
  const std::optional<GodPotLevelCfg> now = ComposeData::GetGodPotUpOneLvCfg(row.ty, pos, lv);
  const std::optional<GodPotLevelCfg> first = ComposeData::GetGodPotUpOneLvCfg(row.ty, pos, 1);
  // When the current level has no configuration, the item of level 1 stands in, greyed below as a
  // preview. With neither entry the id is 0.
  ItemDataWrapper item = OneItem(now ? now->itemid : first ? first->itemid : 0);
  p.cell->SetData(item);
  // The grey state is set both ways, so a position regains its colour on the flush after it is
  // obtained.
  XUI::SetLayoutImgsGrey(p.cell.get(), !now);
  p.root->SetVisible(true);
  const bool can = ComposeData::Instance && ComposeData::Instance->CheckGodPotOnePosCanUpLv(row.ty, pos, next);
  can_up_[static_cast<std::size_t>(pos - 1)] = can;
  p.remind->SetVisible(can);
  const std::optional<GodPotLevelCfg> up = ComposeData::GetGodPotUpOneLvCfg(row.ty, pos, next);
  // At level 3 this looks at level 4. A next level that is absent or has no costs is treated as
  // the top: the cost lines are emptied and the button is disabled.
  if (up && !up->consumes.empty()) {
    if (lv > 0) {
      p.level->SetString(FormatText(Language::Text("Common", "Step2"), Chn(lv)));
      p.level->SetTextColor(C3(COLOR3B::ORANGE));
    } else {
      p.level->SetString(Language::Text("Common", "NotGet"));
      p.level->SetTextColor(C3(COLOR3B::R_Y));
    }
    XUI::SetButtonEnabled(p.btn.get(), true);
    engine::RichText* lines[] = {p.cost1.get(), p.cost2.get()};
    // There is room for two costs. A line without a cost, or whose item has no configuration, is
    // emptied so that no older text stays; a third cost would not be shown.
    for (std::size_t k = 0; k < 2; ++k) {
      std::string text;
      if (k < up->consumes.size()) {
        const ComposeConsume& c = up->consumes[k];
        if (std::optional<CostSide> side = Side(c))
          text = FormatText(Language::Text("Compose", "GodPotCostFmt"), side->name,
                            std::string(side->owned >= c.count ? "00ff00" : "ff0000"), c.count);
      }
      RichTextUtil::ParseRichText(lines[k], text, 18);
    }
    // From level 1 on the title offers the next step even when the costs are short. At level 0 it
    // follows can: activate when possible, otherwise go and get the items, which matches the
    // branch in OnClickOperate.
    p.btn->SetTitleText(Language::Text("Common", lv > 0 ? "UpStep" : can ? "Activate" : "GoGet"));
  } else {
    RichTextUtil::ParseRichText(p.cost1.get(), "", 18);
    RichTextUtil::ParseRichText(p.cost2.get(), "", 18);
    p.level->SetString(Language::Text("Common", "MaxGradeText"));
    p.level->SetTextColor(C3(COLOR3B::GREEN));
    XUI::SetButtonEnabled(p.btn.get(), false);
  }
}

void GodPotUpLvRender::OnClickOperate(int pos) {
  const GodPotLayerRow* row = GetDataAs<GodPotLayerRow>();
  if (!row || row->godpot_info.empty() || pos < 1 || pos > kPositions) return;
  auto it = row->godpot_info.find(pos);
  const int lv = it != row->godpot_info.end() ? it->second.lv : 0;
  // Only a position at level 0 that cannot be activated gets the tip about missing items. A
  // position already obtained sends its request without a check of the costs here.
  if (lv == 0 && !CanUp(pos)) {
    const std::optional<GodPotLevelCfg> first = ComposeData::GetGodPotUpOneLvCfg(row->ty, pos, 1);
    if (!first || first->consumes.empty()) return;
    std::string str;
    nlohmann::json consumes = nlohmann::json::array();
    for (const ComposeConsume& c : first->consumes) {
      std::optional<CostSide> side = Side(c);
      // Costs already covered are left out, as are bag items without a configuration, so the text
      // and the consumes list name the same shortages in the same order.
      if (!side || side->owned >= c.count) continue;
      // A cost of 10 with 4 owned reports 6 missing.
      const std::int64_t missing = c.count - side->owned;
      // The first shortage uses the opening phrase, and later ones are joined to it with a
      // separator and a second, continuing phrase.
      if (str.empty()) {
        str = FormatText(Language::Text("Common", "ShortageContenFmt"), side->name, missing);
      } else {
        str += "、" + FormatText(Language::Text("Common", "ShortageContenFmt2"), side->name, missing);
      }
      consumes.push_back({{"type", c.type}, {"item_id", c.id}});
    }
    if (BagCtrl::Instance) BagCtrl::Instance->OpenGodPotWayTip({{"str", str}, {"consumes", consumes}});
    return;
  }
  EquipForgeCtrl::EqpForgeDataReq(row->ty, pos);
}

// The effect is created on the first rise and reused afterwards. If creation fails, nothing plays
// and the next rise tries again.
void GodPotUpLvRender::PlayRise(int pos) {
  if (!effect_) {
    effect_ = HandleRenderUnit::CreateEffect({}, this, 50);
    if (!effect_) return;
  }
  const engine::Node* panel =
      pos >= 1 && pos <= kPositions ? panels_[static_cast<std::size_t>(pos - 1)].root.get() : nullptr;
  // This fixed point is used when the position is outside the panels. Otherwise the effect is
  // centred on its panel: position 2 starts at x 168, so the effect goes to 168 + 75 = 243.
  engine::Vec2 at{50, 160};
  if (panel) {
    at = panel->GetPosition();
    at.x += kPanelW / 2;
    at.y += 160;
  }
  effect_->SetPosition(at);
  // The effect is shared by all positions of the cell, so a rise that is still playing is stopped
  // before the new one starts.
  effect_->Stop();
  const HandleRenderUnit::AnimPath path = HandleRenderUnit::EffectUiAnimPath(std::to_string(kRiseEffect));
  effect_->SetAnimation(path.path, path.name, 1, FrameTime::Effect);
}

void GodPotSpecAttrRender::CreateChild() {
  SetContentSize({kWidth, kHeight});
  title_ = Rich(this, "txt_suit_title", kWidth / 2, kHeight - 16);
  title_->SetAnchorPoint({0.5, 0.5});
  body_ = Rich(this, "txt_suit_body", 10, kHeight - 36);
  // Anchored at its top left corner, the body hangs below the title and grows downwards with the
  // number of attributes.
  body_->SetAnchorPoint({0, 1});
}

void GodPotSpecAttrRender::OnFlush() {
  const GodPotSuitRow* row = GetDataAs<GodPotSuitRow>();
  if (!row) return;
  // A suit row that is not the top one uses this grey for its title, state, names and values
  // alike; the colours differ only on the top row.
  const std::string grey = "6f6f6f";
  const std::string title_c = row->is_top ? "d27430" : grey;
  const std::string state_c = row->is_top ? "00ff00" : grey;
  const std::string name_c = row->is_top ? "a8a58b" : grey;
  const std::string value_c = row->is_top ? "feffe6" : grey;
  RichTextUtil::ParseRichText(title_.get(),
                              FormatText(Language::Text("Compose", "GodPotSpecAttrTitle"), title_c, Chn(row->step),
                                         state_c, Language::Text("Common", row->is_top ? "Activated" : "NoActivate")),
                              18);
  std::string body;
  for (const RoleData::AttrStr& a : row->attr_cfg) {
    // The line break goes before each attribute but the first, so the body has no empty line at
    // its end.
    if (!body.empty()) body += "\n";
    body += FormatText(Language::Text("EquipForge", "StrengthenAttr2"), name_c, a.type_str, value_c, a.value_str);
  }
  RichTextUtil::ParseRichText(body_.get(), body, 18);
  XUI::SetRichTextVerticalSpace(body_.get(), 2);
}

void GodPotDecomposeRender::CreateChild() {
  SetContentSize({BaseCell::kSize, BaseCell::kSize});
  cell_ = engine::MakeRef<BaseCell>();
  cell_->Build();
  // The inner cell's view is disabled and the listener sits on this cell, so a touch toggles the
  // mark.
  cell_->SetIsViewEnabled(false);
  AddChild(cell_, 1);
  mark_ = engine::ImageView::Create(ResPath::GetBag("recycle_title_select"));
  mark_->SetName("img_select_mark");
  mark_->SetPosition(BaseCell::kSize / 2, BaseCell::kSize / 2);
  mark_->SetVisible(false);
  AddChild(mark_, 10);
  SetTouchEnabled(true);
  XUI::AddClickEventListener(this, [this](engine::Node*) { OnToggle(); });
}

void GodPotDecomposeRender::OnFlush() {
  const GodPotDecomposeRow* row = GetDataAs<GodPotDecomposeRow>();
  if (!row) return;
  cell_->SetData(row->item);
  mark_->SetVisible(row->is_selected);
}

void GodPotDecomposeRender::OnToggle() {
  // GetDataAs gives read access, so the row is taken straight from the held data to be changed in
  // place. The flip stays in this cell's copy: the window has to record it from the message below,
  // or a later refresh with its own row would undo the mark.
  auto* row = std::any_cast<GodPotDecomposeRow>(&data);
  if (!row) return;
  row->is_selected = !row->is_selected;
  mark_->SetVisible(row->is_selected);
  nlohmann::json params = {{"item_id", row->item.item_id}, {"is_selected", row->is_selected}};
  // The series travels as a pair, date first and then code. An item without one sends no such key,
  // so the receiver must cope with its absence.
  if (row->item.series) params["series"] = {row->item.series->date(), row->item.series->code()};
  if (ViewManager::Instance)
    ViewManager::Instance->FlushView(ViewName::Compose, TabIndex::compose_godpot, "flush_selected", params);
}
