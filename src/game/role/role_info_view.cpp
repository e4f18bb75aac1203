/*
 * Builds an inspection widget from a UI layout and fills it from a browsed role's record.
 * CreateViewByUIConfig must succeed before SetRoleData has anything to fill, because it creates
 * the nodes and the item cells. Clicking the gold button flips a flag and hands it to the host's
 * callback. DeleteMe returns the widget to its unbuilt state, and both a rebuild and the
 * destructor go through it.
 */
#include "game/role/role_info_view.h"

#include <string>

#include "config/config_manager.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/browse/browse_data.h"
#include "game/common/res_path.h"

bool RoleInfoView::CreateViewByUIConfig(const XuiPlaceholder& placeholder, std::string_view layout, bool simple) {
  // The old view goes first, so a failed build leaves the widget empty rather than showing the
  // previous layout.
  DeleteMe();
  TablePtr table = ConfigManager::Instance ? ConfigManager::Instance->GetUiConfig(std::string(layout)) : nullptr;
  const nlohmann::json* record = table ? At1(*table, 1) : nullptr;
  if (!record || !record->is_object()) {
    Log("RoleInfoView: no layout ", layout);
    return false;
  }
  XuiPhList phs;
  XuiLists lists;
  lists.node_t_list = &nodes_;
  lists.ph_list = &phs;
  root_ = XUI::GeneratorUI(*record, nullptr, 0, lists);
  if (!root_) {
    Log("RoleInfoView: layout ", layout, " built nothing");
    return false;
  }
  root_->SetPosition(placeholder.x, placeholder.y);
  for (auto& [name, rec] : nodes_) {
    // The text and button pointers are borrowed from the node list, so they are valid only while
    // this view stands.
    if (auto* text = dynamic_cast<engine::Text*>(rec.node.get())) texts_.push_back(text);
    if (name == "btn_gold") gold_btn_ = dynamic_cast<engine::Button*>(rec.node.get());
  }
  for (int slot : kSlots) {
    auto ph = phs.find("ph_equip_" + std::to_string(slot));
    // A layout may leave out a slot's placeholder; that slot then has no cell and GetEquipCell
    // returns null for it.
    if (ph == phs.end()) continue;
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("equip_cell_" + std::to_string(slot));
    cell->SetPosition(ph->second.x, ph->second.y);
    root_->AddChild(cell, 10);
    cells_.emplace(slot, std::move(cell));
  }
  if (gold_btn_) {
    gold_btn_->SetVisible(!simple);
    XUI::AddClickEventListener(gold_btn_, [this](engine::Node*) {
      gold_on_ = !gold_on_;
      // The callback is read at click time, so the host may set or replace it after the view is
      // built.
      if (bg_callback_) bg_callback_(gold_on_);
    });
  }
  return true;
}

BaseCell* RoleInfoView::GetEquipCell(int slot) const {
  auto it = cells_.find(slot);
  return it == cells_.end() ? nullptr : it->second.get();
}

void RoleInfoView::SetRoleData(const BrowseRoleRecord& record) {
  // Walking the cells rather than the record clears slots the new role leaves empty, so no item of
  // the previous role remains.
  for (auto& [slot, cell] : cells_) {
    auto it = record.grid_data_list.find(slot);
    if (it != record.grid_data_list.end() && it->second) cell->SetData(*it->second);
    else cell->ClearData();
  }
  if (auto it = nodes_.find("lbl_role_name"); it != nodes_.end())
    if (auto* text = dynamic_cast<engine::Text*>(it->second.node.get())) text->SetString(record.name);
}

void RoleInfoView::DeleteMe() {
  // The host's callback and the gold-equipment mode are left alone, so they carry over to a
  // rebuilt view.
  cells_.clear();
  texts_.clear();
  gold_btn_ = nullptr;
  gold_on_ = false;
  nodes_.clear();
  if (root_) root_->RemoveFromParent();
  root_.reset();
}

std::string RoleInfoView::GetEquipBg(int index) { return ResPath::GetEquipBg("god_slot_" + std::to_string(index)); }
