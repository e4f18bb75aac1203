/*
 * Lists the circle maps and shows, for the selected one, a paged grid of its bosses, the advanced
 * boss's model, the drops and the entry cost. InitPage builds the widgets and must run before
 * UpdateData, which fills the list and selects the first row. Selection goes through SelectRow,
 * which sends a request, copies the stored entry, refills the grid and redraws the details and
 * arrows. The row number, counted from 1, doubles as the key for the map's data, and cur_page_ is
 * shared by the grid's callback and the two arrows.
 */
#include "game/boss/page/boss_circle_page.h"

#include <cmath>

#include "core/game_math.h"
#include "core/stage_consts.h"
#include "engine/log.h"
#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/page/boss_page_util.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/name_text.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "runtime/format_text.h"

// ---- circle row ----

void BossCircleRender::CreateChild() { BuildFromLayout(); }

void BossCircleRender::OnFlush() {
  const BossData::CircleMapEntry* e = GetDataAs<BossData::CircleMapEntry>();
  if (!e) return;
  SetName("circle_row_" + std::to_string(GetIndex()));
  // The wording is looked up per circle, and the name is set only when an entry for that circle
  // exists.
  if (std::optional<std::string> fmt = Language::Get("Boss", "CirBoosName", e->circle))
    if (auto* name = FindNode<engine::Text>("lbl_boss_name")) name->SetString(FormatText(*fmt, e->circle));
  if (IsSelect() && !select_effect) CreateSelectEffect();
}

void BossCircleRender::CreateSelectEffect() {
  // Without its background yet the frame is made at the next refresh.
  if (engine::Node* bg = FindNode("img_bg")) select_effect = boss_ui::MakeSelectFrame(this, *bg);
}

// ---- boss cell ----

void CircleBossItemRender::CreateChild() { BuildFromLayout(); }

void CircleBossItemRender::OnFlush() {
  const BossData::CircleBoss* b = GetDataAs<BossData::CircleBoss>();
  if (!b) return;
  const std::optional<MonsterRecord> m = BossData::GetMosterRecord(b->boss_id);
  if (!m) return;
  if (auto* bg = FindNode<engine::ImageView>("img_bg")) {
    bg->LoadTexture(ResPath::GetBossHead("boss_icon_" + std::to_string(m->HeadNumber())));
    bg->SetScale(0.75);
  }
  if (auto* name = FindNode<engine::Text>("txt_boss_name")) name->SetString(DelNumByString(m->name));
}

// ---- page ----

BossCirclePage::~BossCirclePage() { DeleteMe(); }

// Rounds up and never goes below 1. With four to a page, 5 bosses give (5 + 3) / 4 = 2 pages,
// while 0 bosses give 0, raised to 1.
int BossCirclePage::LastPage(int ordinary) { return std::max(1, (ordinary + kPerPage - 1) / kPerPage); }

void BossCirclePage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_ || !BossData::Instance || !BossCtrl::Instance) return;
  // Nothing else builds the entries; the first page set-up does.
  if (!built_) {
    // built_ is not reset by DeleteMe, so setting up the same page object again keeps the entries
    // instead of building them anew.
    BossData::Instance->InitCircleBossData();
    built_ = true;
  }
  select_index_ = 1;
  // The second argument is 0 here and on selecting a row; OnMove sends 1 for the chosen circle.
  BossCtrl::Instance->ReqEnterCircleMap(1, 0);
  engine::Node* page = view_->GetNode("page9");
  list_ = MakeLayoutList<BossCircleRender>(*view_, page, "ph_page9_scroll_bar", "ph_page9_scroll_item",
                                           {.interval = 10, .z = 10});
  if (list_) {
    list_->SetSelectCallBack([this](BaseRender* cell, int index) {
      const auto* e = cell ? cell->GetDataAs<BossData::CircleMapEntry>() : nullptr;
      if (e) SelectRow(*e, index);
    });
  }
  if (std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_reward_cell9"))
    cells_ = boss_ui::MakeItemCells(page, {ph->x, ph->y}, kRewardStep, kRewardCells, 103, "circle_reward");
  XUI::AddClickEventListener(view_->GetNode("btn_left"), [this](engine::Node*) { OnLeft(); });
  XUI::AddClickEventListener(view_->GetNode("btn_right"), [this](engine::Node*) { OnRight(); });
  XUI::AddClickEventListener(view_->GetNode("btn_move"), [this](engine::Node*) { OnMove(); });
  if (std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_circleboss_grid"); page && ph) {
    // Held by value and copied into the factory below, which the grid's configuration can keep
    // after this function returns. A missing placeholder falls back to a default one.
    const nlohmann::json item = view_->GetPlaceholder("ph_circleboss_item").value_or(XuiPlaceholder{}).template_node;
    BaseGrid::Config cfg;
    cfg.col = 2;
    cfg.row = 2;
    cfg.w = ph->w;
    cfg.h = ph->h;
    cfg.itemRender = [item] { return engine::RefPtr<BaseRender>(engine::MakeRef<CircleBossItemRender>(item)); };
    // Sized from the first map's bosses, with at least one cell even when that map has none.
    cfg.cell_count = std::max<int>(1, static_cast<int>(BossData::Instance->GetGridData(1).size()));
    grid_ = std::make_unique<BaseGrid>();
    grid_->CreateCells(cfg);
    grid_->SetGridName("circle_boss");
    grid_->GetView()->SetPosition(ph->x, ph->y);
    page->AddChild(grid_->GetView(), 20);
    // Keeps cur_page_ and the arrows in step when the grid changes page without the arrow buttons.
    grid_->SetPageChangeCallBack([this](BaseGrid*, int p) {
      cur_page_ = p;
      FlushBtn();
    });
  }
  cur_page_ = 1;
  if (std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_page9_model"); page && ph) {
    // Parent and position are kept so that MakeModel can build the model again at another scale.
    model_parent_ = page;
    model_pos_ = {ph->x + ph->w / 2, ph->y};
    MakeModel(1.0);
  }
}

// The scale is fixed when the model is made, so a new scale means a new model. The old one is
// destroyed by the assignment, after its replacement exists. The new model needs a Show call
// before it has a monster to display.
void BossCirclePage::MakeModel(double scale) {
  if (!model_parent_) return;
  model_ =
      std::make_unique<ModelAnimate>(model_parent_, model_pos_, scale, GameMath::DirDown, FrameTime::RoleStand,
                                     [](int model, int d) { return ResPath::GetMonsterAnimPath(model, "stand", d); });
}

void BossCirclePage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_ || !BossData::Instance) return;
  if (list_) {
    // The rows must be in place before one is selected, because the callback reads its entry from
    // the cell.
    list_->SetDataList(BossData::Instance->GetInitCircleBossData());
    list_->SelectIndex(1);
  }
  FlushBtn();
  if (grid_) grid_->SetDataList(BossData::Instance->GetGridData(select_index_));
}

// index must be the row's place in the stored list, since it also picks the map's bosses. Sorting
// or filtering the rows would therefore break the match between a row and its grid.
void BossCirclePage::SelectRow(const BossData::CircleMapEntry& entry, int index) {
  selected_ = entry;
  select_index_ = index;
  if (BossCtrl::Instance) BossCtrl::Instance->ReqEnterCircleMap(entry.circle, 0);
  // The stored answer as it stands now; a later answer shows at the next selection.
  if (BossData::Instance) selected_ = *BossData::Instance->GetCircleBossData(index);
  if (grid_ && BossData::Instance) grid_->SetDataList(BossData::Instance->GetGridData(index));
  FlushView();
  FlushBtn();
}

// Counts the selected map's grid entries. Without boss data it gives 0, which LastPage turns into
// a single page.
int BossCirclePage::Ordinary() const {
  return BossData::Instance ? static_cast<int>(BossData::Instance->GetGridData(select_index_).size()) : 0;
}

void BossCirclePage::FlushBtn() {
  if (!view_) return;
  const int last = LastPage(Ordinary());
  // On page 1 of a map with no bosses both arrows are hidden, since the last page is then 1 as
  // well.
  if (engine::Node* left = view_->GetNode("btn_left")) left->SetVisible(cur_page_ != 1);
  if (engine::Node* right = view_->GetNode("btn_right")) right->SetVisible(cur_page_ != last);
}

void BossCirclePage::OnLeft() {
  if (cur_page_ <= 1) return;
  // The number changes before the arrows are redrawn, because FlushBtn compares cur_page_ with the
  // first and last page.
  --cur_page_;
  if (grid_) grid_->ChangeToPage(cur_page_);
  FlushBtn();
}

void BossCirclePage::OnRight() {
  // Pages follow the selected map's bosses, not the grid's size when it was made.
  if (cur_page_ >= LastPage(Ordinary())) return;
  ++cur_page_;
  if (grid_) grid_->ChangeToPage(cur_page_);
  FlushBtn();
}

void BossCirclePage::OnMove() {
  // Uses the circle from the copied entry, so nothing is sent before a row has been chosen.
  if (selected_ && BossCtrl::Instance) BossCtrl::Instance->ReqEnterCircleMap(selected_->circle, 1);
}

void BossCirclePage::FlushView() {
  if (!view_ || !selected_) return;
  const BossData::CircleMapEntry& e = *selected_;
  if (auto* show = view_->GetNode<engine::RichText>("text_show")) {
    RichTextUtil::ParseRichText(show, FormatText(Language::Text("Boss", "Enter_Circle"), e.circle), 20, COLOR3B::WHITE);
    show->SetAnchorPoint({0.5, 0.5});
  }
  std::vector<ItemDataWrapper> drops;
  for (const ServerAward& d : e.dropShow) {
    ItemDataWrapper item;
    item.is_bind = 0;
    item.item_id = d.id;
    item.num = d.count;
    drops.push_back(item);
  }
  boss_ui::ShowItems(cells_, drops);
  if (e.consume) {
    // A positive type means the cost is a virtual item, whose id is looked up from the type;
    // otherwise the entry's own id is used. Type 0 with id 500 gives 500, and a type without a
    // virtual item gives 0.
    const int id = e.consume->type > 0 ? ItemData::GetVirtualItemId(e.consume->type).value_or(0) : e.consume->id;
    if (ItemConfigPtr cfg = ItemData::Config(id))
      if (auto* cost = view_->GetNode<engine::RichText>("text_consume"))
        RichTextUtil::ParseRichText(
            cost,
            FormatText(Language::Text("Boss", "CircleEnterConsume"), RichTextUtil::Escape(cfg->name), e.consume->count),
            20, COLOR3B::WHITE);
  }
  if (std::optional<MonsterRecord> m = BossData::GetMosterRecord(e.advanced_boss_id)) {
    const double scale = BossData::GetCircleScaleCfg(e.advanced_boss_id);
    // Rebuilds only on a real change of scale, with a small tolerance for floating-point values:
    // going from 1.0 to 0.8 makes a new model, while two bosses at 1.0 share one. It comes before
    // Show so that the monster appears on the new model.
    if (model_ && std::abs(model_->GetScale() - scale) > 1e-9) MakeModel(scale);
    if (model_) model_->Show(m->modelid);
    if (auto* name = view_->GetNode<engine::Text>("txt_advanced_boss_name")) name->SetString(m->name);
  }
}

// Also runs at the start of InitPage and from the destructor, so each step has to accept members
// that are already empty. select_index_ and cur_page_ keep their values here; InitPage sets them
// again.
void BossCirclePage::DeleteMe() {
  model_.reset();
  model_parent_ = nullptr;
  list_.reset();
  boss_ui::DeleteCells(cells_);
  // The page node holds the grid's view too, so it is detached while grid_ can still supply it.
  if (grid_ && grid_->GetView()) grid_->GetView()->RemoveFromParent();
  grid_.reset();
  selected_.reset();
  view_ = nullptr;
}
