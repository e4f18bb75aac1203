/*
 * Drives a two-tab guide window and loads the paintings its rows show. The constructor pairs each
 * tab index with a page object; LoadCallBack initialises that page and, on the first load, builds
 * the tab bar and subscribes to red-dot changes. Showing a tab selects it in the bar and flushes
 * it, and OnFlush hands the parameters to that tab's page. Opening asks the controller for the
 * rank gift standing, and the answer makes the controller run the red-dot check again.
 */
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_activity_view.h"

#include <string>

#include "audio/audio_manager.h"
#include "engine/widgets.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_ctrl.h"
#include "game/cross_service_zonghengdalu/page/zong_heng_da_lu_guide_pages.h"
#include "game/events/other_event_type.h"

namespace {

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

}  // namespace

// The filler id is tested first, so pic_bg is ignored for an empty slot. For any other id the
// number goes straight into the name: pic_bg 3 gives zhdl_activity_bg_3.
std::string CrossServiceZongHengDaLuActivityCell::PicturePath(int id, int pic_bg) {
  if (id == ZhdlGuideEntry::kFiller) return ResPath::GetBigPainting("cross_activity_bg99", true);
  return ResPath::GetBigPainting("zhdl_activity_bg_" + std::to_string(pic_bg), true);
}

// The node name joins type and index, so type 1 with index 2 becomes zhdl_guide_1_2 and equal
// indexes in the two guides stay apart. A layout without the expected image node keeps its name
// but loads no picture.
void CrossServiceZongHengDaLuActivityCell::OnFlush() {
  const ZhdlGuideEntry* e = GetDataAs<ZhdlGuideEntry>();
  if (!e) return;
  SetName("zhdl_guide_" + std::to_string(e->type) + "_" + std::to_string(e->index));
  // Each guide's template names its picture after the guide.
  if (auto* bg = FindNode<engine::ImageView>(e->type == ZhdlGuidePage::kTeamKind ? "zy_bg" : "gr_bg"))
    bg->LoadTexture(PicturePath(e->id, e->picBg));
}

void CrossServiceZongHengDaLuItemCell::CreateChild() {
  BaseRender::CreateChild();
  SetContentSize({300, 90});
  bg_ = engine::ImageView::Create();
  bg_->SetName("bg");
  // 150, 45 is the middle of the 300 by 90 cell; the button is added at order 2, above the picture
  // at order 1.
  bg_->SetPosition(150, 45);
  AddChild(bg_, 1);
  go_ = engine::Button::Create(ResPath::GetCommon("btn_1"));
  go_->SetName("goBtn");
  go_->SetPosition(240, 45);
  AddChild(go_, 2);
}

// The picture follows the entry's id here, not its picBg as in PicturePath. bg_ is null until
// CreateChild has run, so an earlier flush does nothing.
void CrossServiceZongHengDaLuItemCell::OnFlush() {
  const ZhdlGuideEntry* e = GetDataAs<ZhdlGuideEntry>();
  if (!e || !bg_) return;
  bg_->LoadTexture(ResPath::GetBigPainting("zhdl_activity_bg_" + std::to_string(e->id), true));
}

// The order here is the order of the tab buttons, and the size also sets how many titles
// LoadCallBack asks for. An index added here needs its own page in the constructor.
const std::vector<int>& CrossServiceZongHengDaLuActivityView::Tabs() {
  static const std::vector<int> kTabs = {TabIndex::cross_zonghengdalu_1, TabIndex::cross_zonghengdalu_2};
  return kTabs;
}

CrossServiceZongHengDaLuActivityView::CrossServiceZongHengDaLuActivityView()
    : TabPagesView(ViewName::CrossServiceZongHengDaLuActivityView) {
  is_modal = true;
  is_async_load = false;
  def_index = TabIndex::cross_zonghengdalu_1;
  title_path = ResPath::GetCrossActivityPath("title10");
  texture_path_list = {"res/xui/cross_activity.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"cross_zonghendalu_ui_cfg", 3, {TabIndex::cross_zonghengdalu_2}},
                E{"cross_zonghendalu_ui_cfg", 2, {TabIndex::cross_zonghengdalu_1}},
                E{"cross_zonghendalu_ui_cfg", 1, {0}}, E{"common_ui_cfg", 2, {0}}};
  page_list[TabIndex::cross_zonghengdalu_1] = std::make_unique<CrossServiceZongHengDaLuTeamPage>();
  page_list[TabIndex::cross_zonghengdalu_2] = std::make_unique<CrossServiceZongHengDaLuPersonalPage>();
}

CrossServiceZongHengDaLuActivityView::~CrossServiceZongHengDaLuActivityView() = default;

// Page setup runs on each call, while everything after the loaded_times test runs for the first
// load only. Without that test a second tab's load would build another tab bar and bind the event
// again.
void CrossServiceZongHengDaLuActivityView::LoadCallBack(int tab, int loaded_times) {
  if (TabPage* page = GetPage(tab)) page->InitPage(this);
  if (loaded_times > 1) return;
  if (engine::Node* frame = GetNode("frame_window")) frame->SetVisible(false);
  ViewTabbar::Setup setup{Tabs(), ViewTabbar::Titles("ZongHengDalu", "TabGrop", Tabs().size())};
  setup.style.normal = ResPath::GetCommon("toggle_2_normal");
  setup.style.font_size = 23;
  setup.host = "topBtnPane";
  setup.space = 10;
  tabbar_.Create(*this, std::move(setup), [this](int t) { ChangeToIndex(t); });
  tabbar_.SelectTab(tab);
  // The handler captures this, so the binding is held in a member that ReleaseCallBack can clear.
  remind_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(OtherEventType::REMIND_CAHANGE, [this](std::string name, int) {
        if (name == RemindName::ZongHengDaLu) FlushRemind();
      }));
  // The event only tells of later changes, so the present state is read once here.
  FlushRemind();
}

// A missing RemindManager counts as 0 and clears the dot.
void CrossServiceZongHengDaLuActivityView::FlushRemind() {
  const int n = RemindManager::Instance ? RemindManager::Instance->GetRemind(RemindName::ZongHengDaLu) : 0;
  tabbar_.SetRemind(TabIndex::cross_zonghengdalu_1, n > 0);
}

// Type 0 only asks for the standing and claims nothing.
void CrossServiceZongHengDaLuActivityView::OpenCallBack() {
  PlaySound();
  if (CrossServiceZongHengDaLuCtrl::Instance) CrossServiceZongHengDaLuCtrl::Instance->SendZongHengDaLuRankGift(0);
}

// Selecting here keeps the bar in step when the tab was changed by something other than a click on
// it.
void CrossServiceZongHengDaLuActivityView::ShowIndexCallBack(int tab) {
  tabbar_.SelectTab(tab);
  Flush(tab, "all");
}

void CrossServiceZongHengDaLuActivityView::OnFlush(const nlohmann::json& param_t, int tab) {
  if (TabPage* page = GetPage(tab)) page->UpdateData(param_t);
}

void CrossServiceZongHengDaLuActivityView::CloseCallBack() { PlaySound(); }

void CrossServiceZongHengDaLuActivityView::ReleaseCallBack() {
  DeletePages();
  tabbar_.Release();
  remind_binding_ = ScopedBinding();
}
