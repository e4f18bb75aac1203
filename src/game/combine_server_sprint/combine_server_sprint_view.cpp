/*
 * Builds the sprint window, works out which buttons are listed today and hands the chosen one to
 * the page of its kind. UpdataBtn rebuilds btnData from the schedules and the role's records; the
 * list's select callback then switches the tab and passes the record to SetPaneData. A record's
 * page number is at once the tab index and the key in page_list_, so the three must agree. A red
 * dot event refreshes the buttons, while a new day also goes back to the first one. Both handlers
 * capture the window and are unbound on release and in the destructor.
 */
#include "game/combine_server_sprint/combine_server_sprint_view.h"

#include <array>

#include "audio/audio_manager.h"
#include "config/server_tables.h"
#include "engine/text.h"
#include "game/combine_server_sprint/combine_server_sprint_ctrl.h"
#include "game/combine_server_sprint/combine_server_sprint_data.h"
#include "game/combine_server_sprint/page/combine_server_sprint_pages.h"
#include "game/combine_server_sprint/page/combine_server_sprint_sale_pages.h"
#include "game/combine_server_sprint/page/combine_server_sprint_shop_page.h"
#include "game/common/colours.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/remind_manager.h"
#include "game/common/res_path.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/other_event_type.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/other/other_data.h"
#include "runtime/format_text.h"

namespace {
namespace ID = OPERATE_ACTIVITY_ID;
// The order matters: an entry's position plus one becomes the record's idIndex, which picks its
// GiftIndexName text and, on page 4, the way its values are written. Moving an entry changes both.
constexpr std::array<int, 7> kGrowth = {
    ID::COMBINE_SUANGDAO_SPRINT, ID::COMBINE_BAOSHI_SPRINT,    ID::COMBINE_Wing_SPRINT, ID::COMBINE_CUIXING_SPRINT,
    ID::COMBINE_CIRCLE_SPRINT,   ID::COMBINE_SUANGDAO_SPRINT2, ID::COMBINE_Wing_SPRINT2};
// Ordered like the first five entries of kGrowth, because both arrays read the same GiftIndexName
// texts by position.
constexpr std::array<int, 5> kGifts = {ID::COMBINE_SUANGDAO_SPRINT_GIFT, ID::COMBINE_BAOSHI_SPRINT_GIFT,
                                       ID::COMBINE_Wing_SPRINT_GIFT, ID::COMBINE_CUIXING_SPRINT_GIFT,
                                       ID::COMBINE_CIRCLE_SPRINT_GIFT};

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

std::string Text(const char* key, int n) {
  return Language::Get("CombineServerSprintActivity", key, n).value_or(std::string());
}

// The {low, high} pair of a band; nothing when it is not two whole numbers.
std::optional<std::pair<int, int>> Cond(const nlohmann::json& band) {
  auto it = band.find("cond");
  return it == band.end() ? std::nullopt : ReadIntPair(*it);
}
}  // namespace

// ---- the button ----

void CombineServerSprintBtnCell::OnFlush() {
  // A cell can be flushed before it holds a record; there is nothing to draw then.
  const SprintBtnRecord* r = GetDataAs<SprintBtnRecord>();
  if (!r) return;
  SetName("sprint_btn_" + std::to_string(r->index));
  if (auto* t = FindNode<engine::Text>("eqName")) t->SetString(r->name);
  // The selection look is applied again here, since it colours the same text node that was just
  // filled.
  OnSelectChange(IsSelect());
  CheckTips();
}

// Kept apart from OnFlush so that UpdataBtn can refresh the dot alone when the buttons themselves
// are unchanged. Without a RemindManager the count is 0 and the dot is hidden.
void CombineServerSprintBtnCell::CheckTips() {
  const SprintBtnRecord* r = GetDataAs<SprintBtnRecord>();
  if (!r) return;
  const int count =
      RemindManager::Instance ? RemindManager::Instance->GetRemind(CombineServerSprintCtrl::RemindNameOf(r->id)) : 0;
  if (engine::Node* dot = FindNode("tipsPic")) dot->SetVisible(count > 0);
}

void CombineServerSprintBtnCell::OnSelectChange(bool selected) {
  if (engine::Node* bg = FindNode("selectbg")) bg->SetVisible(selected);
  const COLOR3B c = Str2C3b(selected ? "ffe38c" : "877a69");
  if (auto* t = FindNode<engine::Text>("eqName")) t->SetTextColor(engine::Color3B{c.r, c.g, c.b});
}

// ---- the window ----

CombineServerSprintView::CombineServerSprintView() : XuiBaseView(ViewName::CombineServerSprintView) {
  is_modal = true;
  is_async_load = false;
  SetTitlePath(ResPath::GetCombineServerPath("titile2"));
  texture_path_list = {"res/xui/combineserveractivity.png",
                       "res/xui/secretshop.png",
                       "res/xui/operate_activity.png",
                       "res/xui/rankinglist.png",
                       "res/xui/charge.png",
                       "res/xui/shangcheng.png",
                       "res/xui/xinqutehui.png"};
  using E = XuiConfigEntry;
  const std::string cfg = "combineserver_sprint_ui_cfg";
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{cfg, 1, {0}}};
  // Layout 1 of the sprint config is the shared frame under tab 0, so page 1 takes layout 2 and
  // page 5 takes layout 6.
  for (int page = 1; page <= kPages; ++page) config_tab.push_back(E{cfg, page + 1, {page}});
  config_tab.push_back(E{"common_ui_cfg", 2, {0}});
  // The keys are the page numbers used by SprintBtnRecord::page and by the tabs; GetPage returns
  // null for others, tab 0 included.
  page_list_[1] = std::make_unique<CombineServerSprintPage1>();
  page_list_[2] = std::make_unique<CombineServerSprintPage2>();
  page_list_[3] = std::make_unique<CombineServerSprintPage3>();
  page_list_[4] = std::make_unique<CombineServerSprintPage4>();
  page_list_[5] = std::make_unique<CombineServerSprintPage5>();
}

CombineServerSprintView::~CombineServerSprintView() {
  // The exchange leaves 0 behind, so a handle already dropped by ReleaseCallBack is not unbound a
  // second time.
  if (remind_handler_) GlobalEventSystem::UnBind(std::exchange(remind_handler_, 0));
  if (new_day_callback_) GlobalEventSystem::UnBind(std::exchange(new_day_callback_, 0));
}

SprintPage* CombineServerSprintView::GetPage(int page) const {
  auto it = page_list_.find(page);
  return it == page_list_.end() ? nullptr : it->second.get();
}

void CombineServerSprintView::LoadCallBack(int tab, int loaded_times) {
  // The left list, the help button and the event handlers belong to the whole window and are set
  // up once, whereas InitPage below runs for the tab being loaded.
  if (loaded_times <= 1 && !btn_list_) {
    btn_list_ = MakePaneList<CombineServerSprintBtnCell>(*this, "leftPane", "btn_cell",
                                                         {.name = "sprint_btn_list", .interval = 5});
    if (btn_list_) {
      btn_list_->SetSelectCallBack([this](BaseRender* cell, int position) { SelectBtnListCallback(cell, position); });
    }
    XUI::AddClickEventListener(GetNode("helpBtn"), [this](engine::Node*) { OnShowHelp(); });
    remind_handler_ =
        GlobalEventSystem::Bind(OtherEventType::REMIND_CAHANGE, [this](const std::string&, int) { UpdataBtn(); });
    new_day_callback_ = GlobalEventSystem::Bind(OtherEventType::TIME_DAY, [this] { OnNewDay(); });
  }
  if (SprintPage* page = GetPage(tab)) page->InitPage(this);
}

void CombineServerSprintView::OnFlush(const nlohmann::json& params, int tab) {
  // Remembers the tab on show, so that OpenCallBack can choose a button from it; CloseCallBack
  // puts it back to 0.
  selectPageIndex = tab;
  if (SprintPage* page = GetPage(tab)) page->UpdateData(params);
}

void CombineServerSprintView::OpenCallBack() {
  PlaySound();
  // The buttons are refreshed before one is selected, because the callback looks the position up
  // in btnData.
  UpdataBtn();
  if (!btn_list_) return;
  btn_list_->JumpToTop();
  btn_list_->SelectIndex(selectPageIndex > 0 ? selectPageIndex : 1);
}

void CombineServerSprintView::CloseCallBack() {
  PlaySound();
  selectPageIndex = 0;
  pageData.reset();
}

void CombineServerSprintView::ReleaseCallBack() {
  // The pages drop their lists, handlers and view pointer but stay in page_list_, so a later load
  // can run InitPage on the same objects.
  for (auto& [n, page] : page_list_) page->DeleteMe();
  btn_list_.reset();
  if (remind_handler_) GlobalEventSystem::UnBind(std::exchange(remind_handler_, 0));
  if (new_day_callback_) GlobalEventSystem::UnBind(std::exchange(new_day_callback_, 0));
}

// Checks the day window first, with both ends included: an openday of {3, 5} lists the act on days
// 3, 4 and 5. A gift sale needs no more than that. A growth sprint also needs a record whose
// initialNum falls into one of the award bands, so it stays unlisted until its record has arrived.
bool CombineServerSprintView::GetBtnName(int act_id, int page) {
  const TablePtr row = CombineServerSprintData::SprintConfig(act_id);
  if (!row || !row->is_object()) return false;
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  auto days = row->find("openday");
  if (days == row->end()) return false;
  const std::optional<std::pair<int, int>> span = ReadIntPair(*days);
  if (!span || day < span->first || day > span->second) return false;
  if (page != 4) return true;
  const auto record =
      OperateActivityData::Instance ? OperateActivityData::Instance->GetOperateActData(act_id) : nullptr;
  if (!record) return false;
  // Read in place: the bands with their targets are the bulk of the row.
  auto awards = row->find("Awards");
  // Holds the converted copy when Awards is not an array already. It must outlive the loop,
  // because bands may point into it.
  std::optional<nlohmann::json> converted;
  if (awards != row->end() && !awards->is_array()) converted = GetList1(*row, "Awards");
  const nlohmann::json* bands = converted ? &*converted : (awards != row->end() ? &*awards : nullptr);
  if (!bands || !bands->is_array()) return false;
  for (const nlohmann::json& band : *bands) {
    if (!band.is_object()) continue;
    const std::optional<std::pair<int, int>> cond = Cond(band);
    // Both ends count: a band of {20, 29} takes an initialNum of 20 and of 29, but not 30.
    if (cond && record->initialNum >= cond->first && record->initialNum <= cond->second) return true;
  }
  return false;
}

void CombineServerSprintView::UpdataBtn() {
  // The old records are kept to tell a change of buttons from a mere change of dots. A moved-from
  // vector has no promised content, hence the clear that follows.
  const std::vector<SprintBtnRecord> before = std::move(btnData);
  btnData.clear();
  const int fixed_ids[] = {ID::COMBINE_SPRINT_CHARGE, ID::COMBINE_SPRINT_COST, ID::COMBINE_SHOP_SPRINT};
  // These three are listed on every call, whatever the day, so pages 1 to 3 also hold positions 1
  // to 3 in the list.
  for (int page = 1; page <= 3; ++page) btnData.push_back({Text("TabGrop", page), 0, page, fixed_ids[page - 1], 0});
  for (std::size_t k = 0; k < kGrowth.size(); ++k)
    if (GetBtnName(kGrowth[k], 4))
      btnData.push_back({FormatText(Text("TabGrop", 4), Text("GiftIndexName", static_cast<int>(k) + 1)), 0, 4,
                         kGrowth[k], static_cast<int>(k) + 1});
  for (std::size_t k = 0; k < kGifts.size(); ++k)
    if (GetBtnName(kGifts[k], 5))
      btnData.push_back({FormatText(Text("TabGrop", 5), Text("GiftIndexName", static_cast<int>(k) + 1)), 0, 5,
                         kGifts[k], static_cast<int>(k) + 1});
  // Numbered after filtering, so index is the place in the list while idIndex keeps the place in
  // the id array. If the first and third growth sprints are listed, they get index 4 and 5 but
  // idIndex 1 and 3.
  for (std::size_t i = 0; i < btnData.size(); ++i) btnData[i].index = static_cast<int>(i) + 1;
  // btnData is up to date even when the list has not been built yet.
  if (!btn_list_) return;
  // The same buttons again (a red dot changed): only their dots are read anew.
  if (btnData == before && btn_list_->GetCount() == static_cast<int>(btnData.size())) {
    // Leaving the data list alone here spares the cells a rebuild for what is just a dot.
    for (BaseRender* cell : btn_list_->GetAllItems())
      if (auto* btn = dynamic_cast<CombineServerSprintBtnCell*>(cell)) btn->CheckTips();
    return;
  }
  btn_list_->SetDataList(btnData);
}

void CombineServerSprintView::SelectBtnListCallback(BaseRender* cell, int position) {
  if (!cell || !cell->GetDataAs<SprintBtnRecord>()) return;
  // Positions count from 1, and one outside btnData is dropped before it is used as an index.
  if (position < 1 || static_cast<std::size_t>(position) > btnData.size()) return;
  // Taken as a copy, so the record stays valid even if btnData is rebuilt while the calls below
  // run.
  const SprintBtnRecord record = btnData[static_cast<std::size_t>(position - 1)];
  // The tab is switched before the page gets its record, since a page fills a list that InitPage
  // has to create first.
  ChangeToIndex(record.page);
  pageData = record;
  if (SprintPage* page = GetPage(record.page)) page->SetPaneData(record);
}

void CombineServerSprintView::OnNewDay() {
  UpdataBtn();
  // The day windows may have added or removed buttons, so an old position could now mean another
  // act; the first button is a fixed one.
  if (btn_list_) btn_list_->SelectIndex(1);
}

void CombineServerSprintView::OnShowHelp() {
  if (DescTip::Instance) DescTip::Instance->SetContent(Text("HelpContent", 1), Text("HelpTitlet", 1));
}
