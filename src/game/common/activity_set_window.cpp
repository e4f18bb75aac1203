#include "game/common/activity_set_window.h"

#include "engine/log.h"
#include "game/common/layout_list.h"

ActivitySetWindow::ActivitySetWindow(std::string_view view_name) : XuiBaseView(view_name) { is_modal = true; }

ActivitySetWindow::~ActivitySetWindow() = default;

ActivityPage* ActivitySetWindow::GetPage(int act_id) {
  auto it = page_list.find(act_id);
  if (it == page_list.end()) {
    std::unique_ptr<ActivityPage> page = MakePage(act_id);
    if (!page) return nullptr;
    it = page_list.emplace(act_id, std::move(page)).first;
  }
  return it->second.get();
}

void ActivitySetWindow::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  const std::optional<XuiPlaceholder> row = GetPlaceholder("ph_operact_btn_item");
  nlohmann::json row_layout = row ? row->template_node : nlohmann::json();
  btns_list = MakeLayoutList(*this, GetNode("layout_operact_set"), "ph_operact_btn_list",
                             MakeButtonFactory(std::move(row_layout)), {.name = "operact_btn_list", .interval = 4});
  if (btns_list) btns_list->SetSelectCallBack([this](BaseRender* cell, int) { OnBtnSelect(cell); });
  RefreshButtons();
  OnFirstLoad();
}

void ActivitySetWindow::RefreshButtons() {
  std::vector<ActivitySetButton> buttons = GetButtons();
  show_act_to_idx_t.clear();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    buttons[i].remind = IsButtonRemind(buttons[i].act_id);
    show_act_to_idx_t[buttons[i].act_id] = static_cast<int>(i) + 1;
  }
  if (buttons.empty()) {
    if (IsOpen()) Close();
    return;
  }
  def_index = buttons.front().act_id;
  if (btns_list) btns_list->SetDataList(buttons);
  // The shown act left the list: the first button's act shows instead.
  if (IsOpen() && GetShowIndex() >= 0 && !show_act_to_idx_t.count(GetShowIndex())) ChangeToIndex(def_index);
  if (auto it = show_act_to_idx_t.find(GetShowIndex()); it != show_act_to_idx_t.end() && btns_list) {
    selec_index = it->second;
    btns_list->ChangeToIndex(selec_index);
  }
}

void ActivitySetWindow::RefreshReminds() {
  if (!btns_list) return;
  std::vector<ActivitySetButton> buttons;
  for (const std::any& a : btns_list->GetDataList())
    if (const auto* b = std::any_cast<ActivitySetButton>(&a)) buttons.push_back(*b);
  for (ActivitySetButton& b : buttons) b.remind = IsButtonRemind(b.act_id);
  btns_list->SetDataList(buttons);
}

void ActivitySetWindow::OnBtnSelect(BaseRender* cell) {
  const ActivitySetButton* b = cell ? cell->GetDataAs<ActivitySetButton>() : nullptr;
  if (!b || selecting_) return;
  const int act_id = b->act_id;
  selecting_ = true;
  if (act_id != GetShowIndex()) ChangeToIndex(act_id);
  OnButtonSelected(act_id);
  selecting_ = false;
}

void ActivitySetWindow::ShowIndexCallBack(int tab) {
  selec_act_id = tab;
  if (auto it = show_act_to_idx_t.find(tab); it != show_act_to_idx_t.end()) {
    selec_index = it->second;
    if (btns_list) btns_list->ChangeToIndex(selec_index);
  }
  ShowActHeader(tab);
  if (ActivityPage* page = GetPage(tab); page && !page_inited[tab]) {
    page_inited[tab] = true;
    page->InitPage(this);
  }
  Flush(tab);
}

void ActivitySetWindow::OnFlush(const nlohmann::json& param_t, int tab) {
  if (tab == 0) {
    // Tab 0 carries the notices for whichever page shows.
    const int shown = GetShowIndex();
    if (shown > 0 && page_inited[shown])
      if (ActivityPage* page = GetPage(shown)) page->UpdateData(param_t);
    return;
  }
  if (page_inited[tab])
    if (ActivityPage* page = GetPage(tab)) page->UpdateData(param_t);
}

void ActivitySetWindow::ReleaseCallBack() {
  for (auto& [id, page] : page_list)
    if (page_inited[id]) page->DeleteMe();
  page_inited.clear();
  OnRelease();
  btns_list.reset();
  show_act_to_idx_t.clear();
  selec_index = 1;
}
