/*
 * Builds a fixed row of dungeon cells and keeps the points text and countdown up to date. InitPage
 * creates the cells, then binds the data event to FlushPoint and a one-second timer to FlushTime.
 * FlushPoint ends by calling FlushTime, so new data refreshes both texts at once. Clicking a cell
 * sends the request for the dungeon in that cell's data.
 */
#include "game/boss/page/boss_equipment_page.h"

#include "engine/text.h"
#include "game/boss/boss_ctrl.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/boss_event_type.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

// ---- dungeon cell ----

void BossEquipmentRender::CreateChild() {
  BuildFromLayout();
  // The name is taken from the index, so the index has to be set first; InitPage calls SetIndex
  // before Build for this reason.
  SetName("equip_boss_cell_" + std::to_string(GetIndex()));
}

void BossEquipmentRender::OnFlush() {
  const auto* e = GetDataAs<BossData::EquipBossEntry>();
  if (!e) return;
  if (auto* icon = FindNode<engine::ImageView>("img_icon"))
    icon->LoadTexture(ResPath::GetBoss("beq_icon_" + std::to_string(e->idx)));
  if (auto* name = FindNode<engine::ImageView>("img_name"))
    name->LoadTexture(ResPath::GetBoss("beq_txt_" + std::to_string(e->idx)));
  if (auto* cost = FindNode<engine::Text>("txt_cost"))
    cost->SetString(FormatText(Language::Text("Boss", "EqCost"), e->cost));
}

// ---- page ----

BossEquipmentPage::~BossEquipmentPage() { DeleteMe(); }

void BossEquipmentPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_ || !BossData::Instance) return;
  engine::Node* page = view_->GetNode("page13eq");
  // One template, from the first placeholder, serves every cell; the numbered placeholders then
  // give the positions.
  const nlohmann::json layout = view_->GetPlaceholder("ph_equip_cell_1").value_or(XuiPlaceholder{}).template_node;
  const std::vector<BossData::EquipBossEntry>& cfg = BossData::Instance->GetEquipBossCfg();
  for (int k = 1; k <= kCells && page; ++k) {
    const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_equip_cell_" + std::to_string(k));
    if (!ph) continue;
    auto cell = engine::MakeRef<BossEquipmentRender>(layout);
    cell->SetIndex(k);
    cell->Build();
    cell->SetPosition(ph->x, ph->y);
    // Cells count from 1 and cfg from 0, so cell 8 shows cfg[7]. With six dungeons, cells 7 and 8
    // are still built but get no data.
    if (static_cast<std::size_t>(k) <= cfg.size()) cell->SetData(cfg[static_cast<std::size_t>(k - 1)]);
    // A cell without a dungeon takes touches and does nothing.
    XUI::AddClickEventListener(cell.get(), [c = cell.get()](engine::Node*) {
      // The entry is read at click time, so the request follows whatever data the cell holds then.
      const auto* e = c->GetDataAs<BossData::EquipBossEntry>();
      if (e && BossCtrl::Instance) BossCtrl::Instance->EquipBossReq(2, e->idx);
    });
    page->AddChild(cell, 10);
    cells_.push_back(std::move(cell));
  }
  XUI::AddClickEventListener(view_->GetNode("btn_equip_help"), [](engine::Node*) {
    if (DescTip::Instance)
      DescTip::Instance->SetContent(Language::Get("Boss", "Content", 1).value_or(""),
                                    Language::Get("Boss", "Title", 1).value_or(""));
  });
  evt_ = ScopedBinding(GlobalEventSystem::Bind(EquipBossEvent::EQUIP_BOSS_DATA_CHANGE, [this] { FlushPoint(); }));
  timer_ = GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1);
}

void BossEquipmentPage::UpdateData(const nlohmann::json& /*param_t*/) { FlushPoint(); }

void BossEquipmentPage::FlushPoint() {
  if (!view_ || !BossData::Instance) return;
  if (auto* t = view_->GetNode<engine::Text>("txt_equip_point"))
    t->SetString(FormatText(Language::Text("Boss", "EqPoint"), BossData::Instance->GetEquipBossData().first));
  FlushTime();
}

void BossEquipmentPage::FlushTime() {
  if (!view_ || !BossData::Instance) return;
  auto* t = view_->GetNode<engine::Text>("txt_equip_cd");
  // Zero or more means a countdown is running, -1 means the points are at their limit, and any
  // other value blanks the text. This number only picks the case; the time shown comes from
  // GetEqBossAddRestTime.
  const int rest = BossData::Instance->GetEquipBossData().second;
  if (rest >= 0) {
    if (t) t->SetString(TimeUtil::FormatSecond(BossData::Instance->GetEqBossAddRestTime(), 2));
  } else if (rest == -1) {
    if (t) t->SetString(Language::Text("Boss", "EqPointLimit"));
    // At the limit nothing counts down for the rest of the page's life.
    timer_.Cancel();
  } else if (t) {
    t->SetString("");
  }
}

void BossEquipmentPage::DeleteMe() {
  // The event and timer callbacks capture the page, so both stop before the cells and view go.
  evt_ = ScopedBinding();
  timer_.Cancel();
  // The page node holds the cells as children, so clearing the vector alone would leave them
  // there.
  for (auto& c : cells_)
    if (c) c->RemoveFromParent();
  cells_.clear();
  view_ = nullptr;
}
