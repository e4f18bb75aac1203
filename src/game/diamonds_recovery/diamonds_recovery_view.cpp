/*
 * Joins a column of tab buttons to a set of page objects. The constructor creates the pages,
 * LoadCallBack gives each loaded tab's page its nodes and, on the first load, builds the button
 * list, and OnFlush refreshes the page being shown. A click travels from SelectBtnListCallback
 * through the window's ChangeToIndex, and OnFlush later moves the highlight to match. btnData
 * links the two numberings in use: list positions count from 1 without gaps, while tab numbers
 * skip tabs whose period has ended. ReleaseCallBack undoes the loading but keeps the page objects.
 */
#include "game/diamonds_recovery/diamonds_recovery_view.h"

#include "audio/audio_manager.h"
#include "engine/widgets.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/diamonds_recovery/diamonds_recovery_event.h"
#include "game/diamonds_recovery/page/diamonds_recovery_pages.h"
#include "game/other/other_data.h"

namespace {
// Number of the log tab, which ListedTabs appends whatever the day is.
constexpr int kTabs = 6;
}  // namespace

DiamondsRecoveryView::DiamondsRecoveryView() : XuiBaseView(ViewName::DiamondsRecoveryView) {
  is_modal = true;
  title_path = ResPath::GetGetXinQuTeHuiPath("title1");
  texture_path_list = {"res/xui/xinqutehui.png"};
  using E = XuiConfigEntry;
  // Page 4 has two layout entries, 5 and 8; the second is listed after common entry 2.
  config_tab = {E{"common_ui_cfg", 1, {0}},
                E{"diamonds_recovery_ui_cfg", 1, {0}},
                E{"diamonds_recovery_ui_cfg", 2, {TabIndex::diamonds_recovery_page1}},
                E{"diamonds_recovery_ui_cfg", 3, {TabIndex::diamonds_recovery_page2}},
                E{"diamonds_recovery_ui_cfg", 4, {TabIndex::diamonds_recovery_page3}},
                E{"diamonds_recovery_ui_cfg", 5, {TabIndex::diamonds_recovery_page4}},
                E{"diamonds_recovery_ui_cfg", 6, {TabIndex::diamonds_recovery_page5}},
                E{"diamonds_recovery_ui_cfg", 7, {TabIndex::diamonds_recovery_page6}},
                E{"common_ui_cfg", 2, {0}},
                E{"diamonds_recovery_ui_cfg", 8, {TabIndex::diamonds_recovery_page4}}};
  // The map owns the pages for the life of the window. They hold no nodes until LoadCallBack calls
  // InitPage.
  page_list[TabIndex::diamonds_recovery_page1] = std::make_unique<DiamondsRecoveryEqPage>();
  page_list[TabIndex::diamonds_recovery_page2] = std::make_unique<DiamondsRecoveryOnePage>();
  page_list[TabIndex::diamonds_recovery_page3] = std::make_unique<DiamondsRecoveryOnePage2>();
  page_list[TabIndex::diamonds_recovery_page4] = std::make_unique<DiamondsRecoveryTaoZhuangPage>();
  page_list[TabIndex::diamonds_recovery_page5] = std::make_unique<DiamondsRecoveryBossPage>();
  page_list[TabIndex::diamonds_recovery_page6] = std::make_unique<DiamondsRecoveryLogPage>();
}

DiamondsRecoveryView::~DiamondsRecoveryView() = default;

// The returned pointer is borrowed, and null for a tab without a page, so callers test it.
TabPage* DiamondsRecoveryView::GetPage(int tab) const {
  auto it = page_list.find(tab);
  return it == page_list.end() ? nullptr : it->second.get();
}

std::vector<int> DiamondsRecoveryView::ListedTabs(int open_day, const YuanBaoRecycleCfg& cfg) {
  // The order must follow tab numbers 1 to 5, because tab k reads last[k - 1]. The last day itself
  // still counts: on day 4 with last days 3, 7, 7, 3, 5 the result is tabs 2, 3, 5, 6.
  const int last[] = {cfg.firstDropDay, cfg.itemRecycleDay, cfg.itemRecycle2Day, cfg.suitRecycleDay, cfg.firstKillDay};
  std::vector<int> tabs;
  for (int k = 1; k <= 5; ++k)
    if (open_day <= last[k - 1]) tabs.push_back(k);
  tabs.push_back(kTabs);
  return tabs;
}

void DiamondsRecoveryView::SetBtnData() {
  // Without a config the default-built one decides, and without OtherData the day is 0, so the
  // column can be filled before either is there.
  const std::optional<YuanBaoRecycleCfg> cfg = DiamondsRecoveryData::GetConfig();
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  btnData.clear();
  // A tab whose label is missing from the language table shows its number instead.
  for (int k : ListedTabs(day, cfg.value_or(YuanBaoRecycleCfg{})))
    btnData.push_back({Language::Get("DiamondsRecovery", "TabGrop", k).value_or(std::to_string(k)), k});
  if (btn_list_) {
    const int selected = btn_list_->GetCurSelectIndex();
    btn_list_->SetDataList(btnData);
    // The selection stays on its button when it is still listed.
    if (selected > 0 && selected <= static_cast<int>(btnData.size())) btn_list_->ChangeToIndex(selected);
  }
}

void DiamondsRecoveryView::SelectBtnListCallback(BaseRender* cell, int position) {
  if (!cell || !cell->GetDataAs<RecoveryBtnRow>()) return;
  if (position < 1 || position > static_cast<int>(btnData.size())) return;
  // Translates list position to tab number: with tabs 2, 3, 5, 6 listed, position 3 opens tab 5.
  ChangeToIndex(btnData[static_cast<std::size_t>(position - 1)].index);
}

void DiamondsRecoveryView::LoadCallBack(int tab, int loaded_times) {
  // Must come before the early return, since later loads bring in further tabs whose pages still
  // need their nodes.
  if (TabPage* page = GetPage(tab)) page->InitPage(this);
  if (loaded_times > 1) return;
  engine::Node* parent = GetNode("layout_dr_main");
  const std::optional<XuiPlaceholder> area = GetPlaceholder("ph_dr_btn_list");
  if (parent && area) {
    const std::optional<XuiPlaceholder> cell = GetPlaceholder("ph_dr_btn_cell");
    // Copied so that the cell factory owns its template; the placeholder is local to this block.
    const nlohmann::json tpl = cell ? cell->template_node : nlohmann::json();
    btn_list_ = std::make_unique<ListView>();
    btn_list_->Create(parent, area->x, area->y, area->w, area->h,
                      [tpl] { return engine::RefPtr<BaseRender>(engine::MakeRef<DiamondsRecoveryBtnCell>(tpl)); });
    btn_list_->SetItemsInterval(10);
    if (btn_list_->GetView()) btn_list_->GetView()->SetName("dr_btn_list");
    btn_list_->SetSelectCallBack([this](BaseRender* c, int i) { SelectBtnListCallback(c, i); });
    SetBtnData();
    btn_list_->JumpToTop();
    // The button of the tab being opened; the first button when that tab is not listed.
    int position = 0;
    for (std::size_t i = 0; i < btnData.size(); ++i)
      if (btnData[i].index == tab) position = static_cast<int>(i) + 1;
    if (position > 0) {
      btn_list_->ChangeToIndex(position);
    } else {
      btn_list_->SelectIndex(1);
    }
  }
  // Bound even when no list could be built; SetBtnData then only refreshes btnData.
  change_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(DiamondsRecoveryEvent::DiamondsRecoveryDataChange, [this] { SetBtnData(); }));
}

void DiamondsRecoveryView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  if (!btn_list_) return;
  // The button of the tab asked for when it is listed, else the first button.
  const int asked = selectIndex > 0 ? selectIndex : GetShowIndex();
  for (std::size_t i = 0; i < btnData.size(); ++i)
    if (asked > 0 && btnData[i].index == asked) {
      btn_list_->ChangeToIndex(static_cast<int>(i) + 1);
      return;
    }
  btn_list_->SelectIndex(1);
}

void DiamondsRecoveryView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  // Makes the next opening follow GetShowIndex, since OpenCallBack prefers a positive selectIndex
  // and OnFlush has left the last shown tab there.
  selectIndex = 0;
}

void DiamondsRecoveryView::ShowIndexCallBack(int tab) { Flush(tab); }

void DiamondsRecoveryView::OnFlush(const nlohmann::json& param_t, int tab) {
  selectIndex = tab;
  TabPage* page = GetPage(tab);
  if (!page) return;
  page->UpdateData(param_t);
  if (auto* top = GetNode<engine::ImageView>("topPic"))
    top->LoadTexture(ResPath::GetBigPainting("zshs_bg_" + std::to_string(tab), true));
  // Keeps the highlight right when the tab was changed by something other than a button. A tab
  // that is not listed leaves it where it was.
  if (btn_list_)
    for (std::size_t i = 0; i < btnData.size(); ++i)
      if (btnData[i].index == tab) btn_list_->ChangeToIndex(static_cast<int>(i) + 1);
}

void DiamondsRecoveryView::ReleaseCallBack() {
  // Pages drop their grids and bindings but stay in page_list, so a later load can call InitPage
  // on them again.
  for (auto& [tab, page] : page_list) page->DeleteMe();
  if (btn_list_ && btn_list_->GetView()) btn_list_->GetView()->RemoveFromParent();
  btn_list_.reset();
  change_binding_ = ScopedBinding();
}
