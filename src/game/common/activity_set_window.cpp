/*
 * Drives a window whose buttons each open one act's tab, the act id serving as the tab index. The
 * first load builds and fills the list, then binds the refill and reminder events. Filling selects
 * a button, the selection callback shows the act's tab, and showing a tab sends an "all" flush
 * that redraws the dots, the date and the page. show_act_to_idx_t turns act ids into button
 * positions and is replaced at each fill, so a position must not be kept across fills. A first
 * load with nothing to list sets closed_at_first_load_, which holds the later steps back until the
 * window is shown again.
 */
#include "game/common/activity_set_window.h"

#include <algorithm>

#include "audio/audio_manager.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/res_path.h"
#include "game/events/other_event_type.h"
#include "runtime/format_text.h"

namespace {

void PlayOpenClose() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

// Null for a missing cell as well as for one without button data, so callers need a single check.
const ActivitySetButton* ButtonOf(const BaseRender* cell) {
  return cell ? cell->GetDataAs<ActivitySetButton>() : nullptr;
}

}  // namespace

engine::RefPtr<engine::Node> ActivitySetBtnCell::AddSelectFrame(engine::Node& bg, engine::Node& cell,
                                                                std::string_view name) {
  auto frame = engine::ImageView::Create(ResPath::GetCommon("toggle_4_select"));
  if (!frame) {
    ErrorLog("BaseRender:CreateSelectEffect fail");
    return nullptr;
  }
  // Nine-slice scaling lets the frame take the button's size without distorting its borders.
  frame->SetScale9Enabled(true);
  frame->SetCapInsets({45, 13, 83, 22});
  frame->SetName(std::string(name));
  frame->SetContentSize(bg.GetContentSize());
  frame->SetAnchorPoint({0.5, 0.5});
  frame->SetPosition(bg.GetPosition());
  // The position copied from bg is relative to bg's parent, so the frame lines up with the button
  // only under that same parent.
  engine::Node* parent = bg.GetParent() ? bg.GetParent() : &cell;
  parent->AddChild(frame, 99);
  return frame;
}

ActivitySetWindow::ActivitySetWindow(std::string_view view_name) : XuiBaseView(view_name) { is_modal = true; }

ActivitySetWindow::~ActivitySetWindow() = default;

void ActivitySetWindow::AddPage(int act_id, std::unique_ptr<ActivityPage> page) {
  if (!page) return;
  page->New();
  page_list[act_id] = std::move(page);
}

// GetSharedPage is asked first, so an act it answers for is not looked up in page_list here.
ActivityPage* ActivitySetWindow::GetPage(int act_id) {
  if (ActivityPage* shared = GetSharedPage(act_id)) return shared;
  auto it = page_list.find(act_id);
  return it == page_list.end() ? nullptr : it->second.get();
}

// ---- The button list ----

void ActivitySetWindow::CreateBtnsList(int index) {
  if (!btns_list) {
    // The row's template comes from the item placeholder; without one the button factory receives
    // a null JSON value and has to cope with it.
    const std::optional<XuiPlaceholder> row = GetPlaceholder(BtnItemPh());
    nlohmann::json row_layout = row ? row->template_node : nlohmann::json();
    btns_list = MakeLayoutList(*this, GetNode(BtnAreaNode()), BtnListPh(), MakeButtonFactory(std::move(row_layout)),
                               {.name = "operact_btn_list", .interval = set_policy.btn_interval, .z = kBtnListZ});
    if (!btns_list) return;
    // An act opening or closing refills the column from its top.
    btns_list->SetJumpDirection(ListView::JumpEnd::Top);
    if (set_policy.list_anchor && btns_list->GetView())
      btns_list->GetView()->SetAnchorPoint({set_policy.list_anchor->first, set_policy.list_anchor->second});
    btns_list->SetSelectCallBack([this](BaseRender* cell, int position) { SelectItemCallback(cell, position); });
  }
  // Runs on a repeated call too: an existing list is kept and only refilled.
  if (set_policy.fill_with_loaded_tab) SetBtnsListData(index);
  else SetBtnsListData();
}

void ActivitySetWindow::SetBtnsListData(std::optional<int> act_id) {
  if (!btns_list) return;
  auto [buttons, idx] = GetBtnsData();
  // Replaced before any button is selected, because the selection leads to code that looks
  // positions up in this map.
  show_act_to_idx_t = std::move(idx);
  const int count = static_cast<int>(buttons.size());
  const int first = count > 0 ? buttons.front().act_id : 0;
  btns_list->SetDataList(buttons);
  if (count == 0) {
    Close();
    return;
  }
  // Remembers the first listed act, which OpenCallBack scrolls to the top by default.
  def_index = first;
  int position = selec_index;
  if (act_id)
    if (auto it = show_act_to_idx_t.find(*act_id); it != show_act_to_idx_t.end()) position = it->second;
  // The kept position may lie past the end of a shorter list: with selec_index 5 and 3 buttons,
  // button 3 is selected. The return on an empty list above also keeps the clamp bounds in order,
  // since a count of 0 would put the upper one below 1.
  btns_list->SelectIndex(std::clamp(position, 1, count));
  OnBtnsListFilled();
}

void ActivitySetWindow::SelectItemCallback(BaseRender* cell, int position) {
  const ActivitySetButton* b = ButtonOf(cell);
  if (!b) return;
  const int act_id = b->act_id;
  selec_index = position;
  selec_act_id = act_id;
  // A window that is opening (its tab is set, it is not shown yet) shows the act as well.
  if (IsOpen()) ChangeToIndex(act_id);
  else if (GetShowIndex() >= 0) ShowIndex(act_id);
  // The index is compared again because the tab may not have changed to this act; a flush is asked
  // only for the tab really showing.
  if (set_policy.select_flushes && GetShowIndex() == act_id) Flush(act_id);
  ReqSportsRankData(act_id);
}

// Marks the act's button; an act without one selects button 1, which shows that act.
void ActivitySetWindow::MoveToAct(int act_id) {
  if (!btns_list || btns_list->GetCount() == 0) return;
  auto it = show_act_to_idx_t.find(act_id);
  if (it == show_act_to_idx_t.end() || it->second > btns_list->GetCount()) {
    btns_list->SelectIndex(1);
    return;
  }
  selec_index = it->second;
  selec_act_id = act_id;
  btns_list->ChangeToIndex(it->second);
}

// ---- Red dots ----

ActivitySetBtnCell* ActivitySetWindow::BtnCellAt(int position, int act_id) const {
  // The cell's own act id is checked against the wanted one, so an outdated position, or the 0
  // given for an act without a button, cannot put a dot on another act's button.
  if (!btns_list) return nullptr;
  BaseRender* cell = btns_list->GetItemAt(position);
  const ActivitySetButton* b = ButtonOf(cell);
  if (!b || b->act_id != act_id) return nullptr;
  return dynamic_cast<ActivitySetBtnCell*>(cell);
}

void ActivitySetWindow::FlushRemind() {
  if (!btns_list) return;
  for (BaseRender* cell : btns_list->GetAllItems())
    if (const ActivitySetButton* b = ButtonOf(cell))
      if (auto* btn = dynamic_cast<ActivitySetBtnCell*>(cell)) btn->SetRemindVis(IsActRemind(b->act_id));
}

void ActivitySetWindow::OnRemindChange(const std::string& remind_name, int count) {
  const std::optional<int> act_id = RemindNameActID(remind_name);
  if (!act_id) return;
  auto position = [this](int id) {
    auto it = show_act_to_idx_t.find(id);
    return it == show_act_to_idx_t.end() ? 0 : it->second;
  };
  if (IsGroupMember(*act_id)) {
    const std::optional<int> group = GroupEntryId();
    if (!group) return;
    ActivitySetBtnCell* cell = BtnCellAt(position(*group), *group);
    if (!cell) return;
    // The group's combined answer is used instead of count, which speaks for one member only: a
    // member dropping to 0 must not put out the dot while another is still lit.
    cell->SetRemindVis(IsActRemind(*group));
    FlushGroupPageRemind();
    return;
  }
  if (ActivitySetBtnCell* cell = BtnCellAt(position(*act_id), *act_id)) cell->SetRemindVis(count > 0);
}

// ---- Date text ----

void ActivitySetWindow::FlushDateTxt(int act_id) {
  if (SkipsDateTxt(act_id) || !GetNodeList().count(DateTxtNode())) return;
  auto* txt = GetNode<engine::Text>(DateTxtNode());
  if (!txt) return;
  const std::optional<std::pair<ActivityDate, ActivityDate>> dates = GetActDates(act_id);
  if (!dates) return;
  const ActivityDate& s = dates->first;
  const ActivityDate& e = dates->second;
  // A one-day act prints only its start date. In both texts a field missing from the schedule
  // prints as 0.
  if (IsOneDayAct(act_id)) {
    txt->SetString(FormatText(Language::Text("Common", "ActTimeTxt2"), s.year.value_or(0), s.month.value_or(0),
                              s.day.value_or(0)));
    return;
  }
  txt->SetString(FormatText(Language::Text("Common", "ActTimeTxt"), s.year.value_or(0), s.month.value_or(0),
                            s.day.value_or(0), e.year.value_or(0), e.month.value_or(0), e.day.value_or(0)));
}

// ---- Hooks ----

void ActivitySetWindow::LoadCallBack(int index, int loaded_times) {
  // Later calls, made for further tabs of the same load, skip this block and only set up their
  // page, so the list and the event bindings are made once.
  if (loaded_times <= 1) {
    CreateBtnsList(index);
    // An empty list has closed the window: no hook of this load follows.
    closed_at_first_load_ = btns_list && btns_list->GetCount() == 0;
    if (closed_at_first_load_) return;
    // Old bindings go before new ones are added; otherwise one event would refill the list several
    // times.
    refill_handles_.clear();
    for (const EventId<>& ev : RefillEvents())
      refill_handles_.emplace_back(GlobalEventSystem::Bind(ev, [this] { SetBtnsListData(); }));
    remind_handle_ = ScopedBinding(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int count) { OnRemindChange(name, count); }));
  }
  if (ActivityPage* page = GetPage(index)) page->InitPage(this);
}

void ActivitySetWindow::OpenCallBack() {
  if (closed_at_first_load_) {
    Close();  // opened again with the list still empty
    return;
  }
  if (btns_list && set_policy.open_selects_first) {
    if (btns_list->GetCount() > 0) {
      btns_list->SelectIndex(1);
      btns_list->SetSelectItemToTop(1);
    }
  } else if (btns_list && def_index != 0) {
    auto it = show_act_to_idx_t.find(def_index);
    btns_list->SetSelectItemToTop(it == show_act_to_idx_t.end() ? 1 : it->second);
  }
  PlayOpenClose();
}

void ActivitySetWindow::ShowIndexCallBack(int index) {
  if (closed_at_first_load_) {
    // Shown again before its release (or, loaded at once, right after that load): the load's
    // skipped steps run now, and stop again while the list is still empty.
    closed_at_first_load_ = false;
    // Passing 1 forces the first-load branch. The call is virtual, so a derived window's own load
    // steps run again as well.
    LoadCallBack(index, 1);
    if (closed_at_first_load_) return;
  }
  Flush(index, "all");
}

void ActivitySetWindow::FlushKeys(const nlohmann::json& param_t, int index) {
  if (!param_t.is_object()) return;
  // nlohmann::json walks its default objects in key order, so "all" is handled before "link_open"
  // and the linked act has the last word on the highlight.
  for (auto it = param_t.begin(); it != param_t.end(); ++it) {
    const std::string& key = it.key();
    if (key == "all") {
      if (set_policy.all_key_moves) MoveToAct(index);
      FlushRemind();
    } else if (key == "link_open" && set_policy.link_open_key) {
      const nlohmann::json& v = it.value();
      // A link without an integer "idx" gives act 0. When no button has that id, the list scrolls
      // to the top and button 1 is selected.
      const int act_id = v.is_object() && v.contains("idx") && v["idx"].is_number_integer() ? v["idx"].get<int>() : 0;
      if (btns_list) {
        auto pos = show_act_to_idx_t.find(act_id);
        btns_list->SetSelectItemToTop(pos == show_act_to_idx_t.end() ? 1 : pos->second);
      }
      MoveToAct(act_id);
    } else if (key == "flush_remind") {
      FlushRemind();
    }
    // "flush_sports_rank" and unknown keys change nothing.
  }
}

void ActivitySetWindow::FlushPage(const nlohmann::json& param_t, int index) {
  // Looks in page_list only, so a window with shared pages has to override this step to refresh
  // them.
  auto it = page_list.find(index);
  if (it == page_list.end()) return;
  FlushDateTxt(index);
  it->second->UpdateData(param_t);
}

void ActivitySetWindow::OnFlush(const nlohmann::json& param_t, int index) {
  if (FlushPageFirst()) {
    FlushPage(param_t, index);
    FlushKeys(param_t, index);
    return;
  }
  FlushKeys(param_t, index);
  FlushPage(param_t, index);
}

void ActivitySetWindow::CloseCallBack() { PlayOpenClose(); }

void ActivitySetWindow::Close() {
  if (!IsOpen()) return;
  XuiBaseView::Close();
}

void ActivitySetWindow::ReleaseCallBack() {
  // DeleteMe ends a page's load cycle, but the object stays in page_list, and the next load calls
  // InitPage on it again.
  for (auto& [id, page] : page_list) page->DeleteMe();
  ReleaseSharedPages();
  // With the list gone, the next CreateBtnsList builds a new one instead of refilling.
  btns_list.reset();
  refill_handles_.clear();
  remind_handle_ = ScopedBinding();
  selec_index = 1;
  show_act_to_idx_t.clear();
  closed_at_first_load_ = false;
}
