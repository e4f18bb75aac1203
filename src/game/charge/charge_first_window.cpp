/*
 * Builds award cells and their effects from layout placeholders, hands the cells out by number,
 * and drops them again together with the data event.
 */
#include "game/charge/charge_first_window.h"

#include <string>

#include "audio/audio_manager.h"
#include "core/render_unit.h"

namespace {
constexpr int kCellEffect = 50;
}  // namespace

ChargeFirstCell* ChargeFirstWindow::GetCell(int i) const {
  // The range test runs before the cast and the subtraction, so 0 or a negative number gives null
  // instead of wrapping to a huge index.
  return i >= 1 && static_cast<std::size_t>(i) <= cells_.size() ? cells_[static_cast<std::size_t>(i - 1)].get()
                                                                : nullptr;
}

void ChargeFirstWindow::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ChargeFirstWindow::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ChargeFirstWindow::MakeCells(engine::Node* page, std::string_view ph_prefix, std::string_view name_prefix,
                                  int count) {
  for (int i = 1; i <= count; ++i) {
    const std::optional<XuiPlaceholder> ph = GetPlaceholder(std::string(ph_prefix) + std::to_string(i));
    // A skipped placeholder takes no slot in cells_, so later cells move up: if placeholder 2 of 4
    // is missing, GetCell(2) returns the cell whose name ends in 3.
    if (!ph || !page) continue;
    auto cell = engine::MakeRef<ChargeFirstCell>();
    cell->Build();
    cell->SetName(std::string(name_prefix) + std::to_string(i));
    cell->SetPosition(ph->x, ph->y);
    page->AddChild(cell.get(), 10);
    if (auto e = HandleRenderUnit::CreateEffect(std::to_string(kCellEffect), cell.get(), 20)) effects_.push_back(e);
    cells_.push_back(cell);
  }
}

void ChargeFirstWindow::ReleaseCells() {
  // The handle is zeroed after the unbind, so a second ReleaseCells does not unbind it again.
  if (data_evt_) GlobalEventSystem::UnBind(data_evt_);
  data_evt_ = 0;
  for (auto& e : effects_)
    if (e) e->RemoveFromParent();
  effects_.clear();
  cells_.clear();
}
