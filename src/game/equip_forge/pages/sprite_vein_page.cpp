/*
 * Lets the player choose one of the vein positions and shows what its next raise gives and costs.
 * The choice is the pair select_pos_ and select_cell_: OnCellClick sets both and then calls
 * FlushPanel, which redraws the panel from the model's entry for select_pos_. Events refresh cells
 * through RefreshCell and the panel through FlushPanel. The raise button just sends select_pos_;
 * new levels arrive with FORGE_DATA_UPDATE. The widgets are built before the events are bound, and
 * DeleteMe drops the bindings before the widgets.
 */
#include "game/equip_forge/pages/sprite_vein_page.h"

#include <string>

#include "core/stage_consts.h"
#include "engine/text.h"
#include "game/bag/bag_tip_calls.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/server_numbers.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/equip/equip_data.h"
#include "game/equip/equip_event_type.h"
#include "game/equip_forge/equip_forge_ctrl.h"
#include "game/equip_forge/equip_forge_data.h"
#include "game/equip_forge/equip_forge_event_type.h"
#include "game/equip_forge/pages/forge_page_kit.h"
#include "game/events/object_event_type.h"
#include "game/tips/tips_ctrl.h"
#include "runtime/format_text.h"

namespace {

// A null result means there is nothing to show for the position; RefreshCell, OnCellClick and
// FlushPanel each test for it.
const EquipForgeEntry* Entry(int pos) {
  return EquipForgeData::Instance ? EquipForgeData::Instance->GetEquipForgeDataByType(pos, EqpSpritePage::kType)
                                  : nullptr;
}

// Null when nothing is worn there or EquipData is missing; FlushPanel then falls back to the
// slot's own name and picture.
ItemPtr Worn(int pos) { return EquipData::Instance ? EquipData::Instance->GetGridData(pos) : nullptr; }

}  // namespace

EqpSpritePage::~EqpSpritePage() = default;

// Null outside 14-25 and while no cells are built, so event handlers may pass on a slot number
// without checking it.
SpriteVeinSlotCell* EqpSpritePage::GetCell(int pos) const {
  auto it = cells_.find(pos);
  return it == cells_.end() ? nullptr : it->second.get();
}

// Stars count from 1 and the array from 0: GetStar(10) is stars_[9], while GetStar(0) and
// GetStar(11) are null.
engine::ImageView* EqpSpritePage::GetStar(int i) const {
  return i >= 1 && i <= kStars ? stars_[static_cast<std::size_t>(i - 1)] : nullptr;
}

void EqpSpritePage::InitPage(XuiBaseView* v) {
  view = v;
  if (!view) return;
  select_pos_ = kFirstPos;
  // The cells are rebuilt below, so a pointer kept from an earlier build would let OnCellClick
  // call SetSelect on a cell that is gone.
  select_cell_ = nullptr;
  CreateViewElement();
  InitEvent();
}

void EqpSpritePage::CreateViewElement() {
  if (engine::Node* group = view->GetNode("upcontainer_4")) group->SetVisible(false);
  for (int i = 1; i <= kStars; ++i)
    stars_[static_cast<std::size_t>(i - 1)] = view->GetNode<engine::ImageView>("img_spr_star_" + std::to_string(i));
  engine::Node* host = view->GetNode("layout_sprite_vein");
  // All cells take the size of the first position's placeholder, or a kSize square without it;
  // their places still come from their own placeholders.
  const std::optional<XuiPlaceholder> first = view->GetPlaceholder("ph_sprv_cell_" + std::to_string(kFirstPos));
  const engine::Size size =
      first ? engine::Size{first->w, first->h} : engine::Size{SpriteVeinSlotCell::kSize, SpriteVeinSlotCell::kSize};
  cells_.clear();
  for (int pos = kFirstPos; pos <= kLastPos; ++pos) {
    auto cell = engine::MakeRef<SpriteVeinSlotCell>(pos, size);
    cell->Build();
    if (auto ph = view->GetPlaceholder("ph_sprv_cell_" + std::to_string(pos))) cell->SetPosition(ph->x, ph->y);
    if (host) host->AddChild(cell, 5);
    // The handler captures the position and looks the cell up at the click, so the cell does not
    // hold a counted reference to itself.
    XUI::AddClickEventListener(cell.get(), [this, pos](engine::Node*) { OnCellClick(GetCell(pos)); });
    // Stored before RefreshCell, which finds the cell through this map.
    cells_[pos] = cell;
    RefreshCell(pos);
  }
  using Kind = ForgePageKit::LineKind;
  cur_attr_list_ =
      ForgePageKit::MakeLineList(view, "ph_sprv_cur_attr_list", "layout_sprite_vein", "ph_sprv_attr", Kind::SpriteCur);
  nxt_attr_list_ =
      ForgePageKit::MakeLineList(view, "ph_sprv_nxt_attr_list", "layout_sprite_vein", "ph_sprv_attr", Kind::SpriteNxt);
  power_ = ForgePageKit::MakeNumberBar(view, "ph_power_number4", "layout_sprite_vein", "sprv_power_num",
                                       ResPath::GetCommonPath("num_102_"));
  // A starting figure that stands until FlushPanel first finds an entry for the chosen position.
  if (power_) power_->SetNumber(100);
  play_eff_ = ForgePageKit::MakeEffectSprite(view, "img_sprite_item");
}

void EqpSpritePage::InitEvent() {
  bindings_.clear();
  bindings_.emplace_back(GlobalEventSystem::Bind(EquipForgeEventType::FORGE_DATA_UPDATE, [this](int type, bool answer) {
    if (type != kType) return;
    // Cells made before the first report take their entries now.
    for (int pos = kFirstPos; pos <= kLastPos; ++pos) RefreshCell(pos);
    // OnCellClick refuses a position without an entry, so a tab opened before the first report has
    // no chosen cell, and the choice is made here. FlushPanel must still follow: it carries
    // `answer`, and with a cell already chosen nothing else would redraw the panel.
    if (!select_cell_) OnCellClick(GetCell(select_pos_));
    FlushPanel(type, answer);
  }));
  bindings_.emplace_back(
      GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) {
        if (key == OBJ_ATTR::ACTOR_BIND_COIN) FlushPanel(kType);
      }));
  bindings_.emplace_back(GlobalEventSystem::Bind(EquipEventType::DATA_CHANGE, [this](const EquipChange& c) {
    // A change of one slot refreshes that cell alone; a slot outside 14-25 finds no cell and does
    // nothing.
    if (!c.full_list) return RefreshCell(c.slot);
    for (int pos = kFirstPos; pos <= kLastPos; ++pos) RefreshCell(pos);
  }));
  bindings_.emplace_back(GlobalEventSystem::Bind(BagItemEventType::DATA_CHANGE, [this](const BagItemChange&) {
    for (auto& [pos, cell] : cells_) cell->SetRemindVis();
  }));
  // select_pos_ is read at the click, so the request names the position chosen then and not the
  // one at binding time.
  XUI::AddClickEventListener(view->GetNode("btn_sprv_uplv"),
                             [this](engine::Node*) { EquipForgeCtrl::EqpForgeDataReq(kType, select_pos_); });
  XUI::AddClickEventListener(view->GetNode("btn_sprite_vein_help"), [](engine::Node*) {
    if (DescTip::Instance)
      DescTip::Instance->SetContent(Language::Text("EquipForge", "SpriteVeinContent"),
                                    Language::Text("EquipForge", "SpriteVeinTitle"));
  });
  XUI::AddClickEventListener(view->GetNode("sprv_cost_name"), [this](engine::Node*) { OpenCostTip(); });
}

// Serves forge and equipment events alike: with an entry the cell takes it, without one it is just
// flushed.
void EqpSpritePage::RefreshCell(int pos) {
  SpriteVeinSlotCell* cell = GetCell(pos);
  if (!cell) return;
  if (const EquipForgeEntry* e = Entry(pos)) {
    cell->SetData(*e);
  } else {
    cell->Flush();
  }
}

// Makes the remembered choice if it does not stand yet. When that cell is already chosen,
// OnCellClick returns at once and the panel is not redrawn.
void EqpSpritePage::UpdateData(const nlohmann::json&) { OnCellClick(GetCell(select_pos_)); }

void EqpSpritePage::OnCellClick(SpriteVeinSlotCell* cell) {
  if (!cell || !Entry(cell->GetPos()) || cell == select_cell_) return;
  // The old mark is taken off while select_cell_ still points to it, and select_pos_ must be set
  // before FlushPanel, which reads it.
  if (select_cell_) select_cell_->SetSelect(false);
  cell->SetSelect(true);
  select_cell_ = cell;
  select_pos_ = cell->GetPos();
  FlushPanel(kType);
}

void EqpSpritePage::FlushPanel(int type, bool effect) {
  if (!view || type != kType) return;
  const EquipForgeEntry* e = Entry(select_pos_);
  // Without an entry the panel keeps what it showed.
  if (!e) return;
  const EquipForgeData::StepStar ss = EquipForgeData::GetGodplateStepStar(e->lv);
  if (power_) power_->SetNumber(ForgePageKit::Power(EquipForgeData::GetLvPropertyAttrs(kType, e->idx, e->lv)));
  // Ten stars complete a step, so at star 10 the button reads UpStep; below that it reads Up.
  if (auto* btn = view->GetNode<engine::Button>("btn_sprv_uplv"))
    btn->SetTitleText(Language::Text("Common", ss.star == kStars ? "UpStep" : "Up"));

  const ItemPtr worn = Worn(select_pos_);
  const ItemConfigPtr worn_cfg = worn ? ItemData::Config(worn->item_id) : nullptr;
  const std::string name =
      worn_cfg ? worn_cfg->name
               : Language::GetByKey("Common", "EquipSlotName", std::to_string(select_pos_)).value_or(std::string());
  // The name is escaped because the line is parsed as rich text, where markup characters in a name
  // would be read as tags.
  if (auto* line = view->GetNode<engine::RichText>("rich_spri_item_name"))
    RichTextUtil::ParseRichText(
        line,
        FormatText(Language::Text("Common", "EquipForgeGodplateName1"), RichTextUtil::Escape(name), ss.step, ss.star),
        20);
  // The picture depends on the worn item alone, while the name above also needs its config, so an
  // item without a config shows the slot's name beside the icon ItemIcon falls back to.
  ForgePageKit::LoadFitted(
      view->GetNode<engine::ImageView>("img_sprite_item"),
      worn ? ForgePageKit::ItemIcon(worn->item_id) : ResPath::GetEquipBg("equip_ta_" + std::to_string(select_pos_)));

  if (auto* note = view->GetNode<engine::Text>("txt_sprite_vein_notactive"))
    note->SetString(e->lv == 0 ? Language::Get("EquipForge", "GemstoneTaoZhuangSateText", 2).value_or("") : "");
  // Past int's top no level follows.
  const std::optional<int> next = NextLevel(e->lv);
  // The check asks about the level after the current one; a level that has no successor counts as
  // full without asking.
  const bool full = !next || EquipForgeData::IsLvFull(kType, e->idx, *next);
  if (auto* note = view->GetNode<engine::Text>("txt_sprite_vein_lvfull"))
    note->SetString(full ? Language::Text("Common", "AlreadyTopLv") : "");

  if (cur_attr_list_) cur_attr_list_->SetDataList(EquipForgeData::GetLvPropertyAttrStrList(kType, e->idx, e->lv));
  if (nxt_attr_list_)
    nxt_attr_list_->SetDataList(next ? EquipForgeData::GetLvPropertyAttrStrList(kType, e->idx, *next)
                                     : std::vector<RoleData::AttrStr>{});
  // With ss.star = 4, stars 1 to 4 keep their colour and 5 to 10 turn grey.
  for (int i = 1; i <= kStars; ++i)
    if (engine::ImageView* star = GetStar(i)) star->SetGrey(i > ss.star);

  // No next level, no config row and an empty cost list all lead to the max-level text and a
  // hidden cost group.
  const std::optional<std::vector<ServerConsume>> cost =
      next ? EquipForgeData::GetConsumesCfg(kType, e->idx, *next) : std::nullopt;
  auto* cost_text = view->GetNode<engine::Text>("txt_sprv_cost_1");
  const bool has_cost = cost && !cost->empty();
  if (has_cost) {
    const ServerConsume& need = cost->front();
    ForgePageKit::ShowCost(cost_text, ForgePageKit::BagCount(need.id), need.count);
    ForgePageKit::LoadFitted(view->GetNode<engine::ImageView>("img_sprv_cost_icon"), ForgePageKit::ItemIcon(need.id));
    if (auto* cost_name = view->GetNode<engine::Text>("sprv_cost_name")) {
      const ItemConfigPtr cfg = ItemData::Config(need.id);
      cost_name->SetString(cfg ? cfg->name : std::string());
      if (ItemData::Instance) {
        const COLOR3B c = ItemData::Instance->GetItemColor(need.id);
        cost_name->SetTextColor({c.r, c.g, c.b});
      }
    }
    // Kept for OpenCostTip, which runs later from a click on the material's name.
    cost_item_id_ = need.id;
  } else {
    ForgePageKit::ShowGreen(cost_text, Language::Text("Common", "MaxLevel"));
  }
  if (engine::Node* group = view->GetNode("upcontainer_4")) group->SetVisible(has_cost);

  // Selection and coin changes leave `effect` false, so the animation plays just for an update
  // that answers a raise.
  if (effect) {
    ForgePageKit::PlayOnce(play_eff_.get(), kUpEffect, FrameTime::Effect);
    ++effect_plays_;
  }
}

void EqpSpritePage::OpenCostTip() const {
  // Zero means no cost has been shown yet, so there is no item to describe.
  if (!cost_item_id_ || !TipsCtrl::Instance) return;
  const ItemConfigPtr cfg = ItemData::Config(cost_item_id_);
  std::optional<ItemDataWrapper> item = cfg ? ItemData::CreateItemBaseVo(cfg.get()) : std::nullopt;
  if (!item) return;
  // The tip describes the material itself and not a stack from the bag, so it is given as one
  // unbound piece.
  item->is_bind = 0;
  item->num = 1;
  TipsCtrl::Instance->OpenItem(*item, EquipTip::FROM_NORMAL, nlohmann::json::object(), false);
}

void EqpSpritePage::DeleteMe() {
  // Handlers capture this page and use the cells, so the bindings go first. select_cell_ and
  // stars_ are plain pointers and are nulled so that none outlives its node.
  bindings_.clear();
  cells_.clear();
  select_cell_ = nullptr;
  stars_.fill(nullptr);
  cur_attr_list_.reset();
  nxt_attr_list_.reset();
  if (play_eff_) play_eff_->Stop();
  play_eff_ = nullptr;
  power_ = nullptr;
  view = nullptr;
}
