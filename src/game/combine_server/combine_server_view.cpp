/*
 * Builds the tabbed celebration window and the recharge pop-up, and runs both through the base
 * view's callbacks. Picking a button changes the tab, showing a tab flushes it, and the flush
 * hands the parameters to that tab's page. Reminder changes refill the button list. The page
 * objects live as long as the window object, while the button list and the event binding are
 * dropped at release and built again at the next load. The pop-up slides in, and its first click
 * leads to tab 3 of the window.
 */
#include "game/combine_server/combine_server_view.h"

#include <string>

#include "audio/audio_manager.h"
#include "core/render_unit.h"
#include "engine/action.h"
#include "game/bag/item_data.h"
#include "game/combine_server/combine_server_data.h"
#include "game/combine_server/page/combine_server_more_pages.h"
#include "game/combine_server/page/combine_server_pages.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/other_event_type.h"
#include "game/mainui/mainui_chat.h"

namespace {
void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

// Gives 0 without a render unit, so the pop-up's x positions are then worked out from a zero
// width.
double StageWidth() { return HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetWidth() : 0; }
}  // namespace

CombineServerView::CombineServerView() : XuiBaseView(ViewName::CombineServerActivity) {
  is_modal = true;
  is_async_load = false;
  SetTitlePath(ResPath::GetCombineServerPath("title"));
  texture_path_list = {"res/xui/combineserveractivity.png", "res/xui/secretshop.png", "res/xui/operate_activity.png",
                       "res/xui/rankinglist.png", "res/xui/charge.png"};
  using E = XuiConfigEntry;
  const std::string cfg = "combineserver_ui_cfg";
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{cfg, 1, {0}}};
  // For tabs 2 to 10 the layout number equals the tab number.
  for (int tab = 2; tab <= kTabs; ++tab) config_tab.push_back(E{cfg, tab, {tab}});
  // Layout 1 is already taken by the entry for index 0 above, so tab 1 uses layout 11.
  config_tab.push_back(E{cfg, 11, {1}});
  config_tab.push_back(E{"common_ui_cfg", 2, {0}});
  // The key is the tab, not the number in the class name: tab 1 holds CombineServerPage10, and
  // from tab 2 on the class number is one lower, so tab 4 holds CombineServerPage3. GetPage relies
  // on these keys.
  page_list_[1] = std::make_unique<CombineServerPage10>();
  page_list_[2] = std::make_unique<CombineServerPage1>();
  page_list_[3] = std::make_unique<CombineServerPage2>();
  page_list_[4] = std::make_unique<CombineServerPage3>();
  page_list_[5] = std::make_unique<CombineServerPage4>();
  page_list_[6] = std::make_unique<CombineServerPage5>();
  page_list_[7] = std::make_unique<CombineServerPage6>();
  page_list_[8] = std::make_unique<CombineServerPage7>();
  page_list_[9] = std::make_unique<CombineServerPage8>();
  page_list_[10] = std::make_unique<CombineServerPage9>();
}

CombineServerView::~CombineServerView() {
  // Swapping the handle for 0 keeps this and ReleaseCallBack from unbinding twice, whichever runs
  // first. The bound lambda captures this, so it must not outlive the window.
  if (remind_evt_) GlobalEventSystem::UnBind(std::exchange(remind_evt_, 0));
}

// Gives null for a tab without a page, such as 0, so callers test the result.
TabPage* CombineServerView::GetPage(int tab) const {
  auto it = page_list_.find(tab);
  return it == page_list_.end() ? nullptr : it->second.get();
}

void CombineServerView::LoadCallBack(int tab, int loaded_times) {
  // Runs per loaded tab, but the button list and the reminder binding are shared by all tabs and
  // are made on the first load alone.
  if (loaded_times <= 1 && !btn_list_) {
    btn_list_ =
        MakePaneList<CombineServerBtnCell>(*this, "leftPane", "btn_cell", {.name = "combine_btn_list", .interval = 5});
    if (btn_list_) {
      btn_list_->SetJumpDirection(ListView::JumpEnd::Top);
      btn_list_->SetSelectCallBack([this](BaseRender* item, int position) { SelectBtnListCallback(item, position); });
    }
    remind_evt_ =
        GlobalEventSystem::Bind(OtherEventType::REMIND_CAHANGE, [this](const std::string&, int) { UpdataBtn(); });
  }
  // Outside the block above, because each tab's own page needs its nodes when that tab is loaded.
  if (TabPage* page = GetPage(tab)) page->InitPage(this);
}

void CombineServerView::ShowIndexCallBack(int tab) { Flush(tab); }

void CombineServerView::OnFlush(const nlohmann::json& params, int tab) {
  // Remembered so that OpenCallBack can mark the button of the tab being shown.
  selectPageIndex = tab;
  if (TabPage* page = GetPage(tab)) page->UpdateData(params);
}

void CombineServerView::OpenCallBack() {
  PlaySound();
  // The rows must be in the list before a button can be selected below.
  UpdataBtn();
  if (!btn_list_) return;
  btn_list_->JumpToTop();
  // A stored tab 3 selects button 3, and 0 falls back to the first. This works because UpdataBtn
  // keeps list position and tab equal.
  btn_list_->SelectIndex(selectPageIndex > 0 ? selectPageIndex : 1);
}

void CombineServerView::SelectBtnListCallback(BaseRender* item, int position) {
  if (!item || !item->GetDataAs<CombineBtnRow>()) return;
  // Positions start at 1, so position 10 reads btnData[9]. Testing for less than 1 first keeps a
  // negative position from turning into a huge unsigned number in the cast.
  if (position < 1 || static_cast<std::size_t>(position) > btnData.size()) return;
  ChangeToIndex(btnData[static_cast<std::size_t>(position - 1)].index);
}

void CombineServerView::UpdataBtn() {
  std::vector<CombineBtnRow> rows;
  for (int i = 1; i <= kTabs; ++i) {
    std::optional<std::string> title = Language::Get("CombineServerActivity", "TabGrop", i);
    // Stops at the first missing title rather than skipping it, so positions have no gaps: if
    // title 6 is missing, buttons 1 to 5 remain and still match their tabs.
    if (!title) break;
    rows.push_back({std::move(*title), i});
  }
  btnData = std::move(rows);
  // Every reminder change fills the list anew: each button reads its dot again and the list
  // shows its top.
  if (btn_list_) btn_list_->SetDataList(btnData);
}

void CombineServerView::CloseCallBack() {
  PlaySound();
  // The next opening starts from the first button unless a flush names another tab before it.
  selectPageIndex = 0;
  // Seeing the window puts out the first tab's dot until GetInfo lights it again.
  if (CombineServerData::Instance) CombineServerData::Instance->SetFirstChargeTip(0);
}

void CombineServerView::ReleaseCallBack() {
  // The pages are told to clean up but stay in page_list_, so InitPage can be called on the same
  // objects at the next load.
  for (auto& [tab, page] : page_list_) page->DeleteMe();
  btn_list_.reset();
  if (remind_evt_) GlobalEventSystem::UnBind(std::exchange(remind_evt_, 0));
}

// ---- the charge pop-up ----

CombineServerChargePopView::CombineServerChargePopView() : XuiBaseView(ViewName::CombineServerChargePopView) {
  is_async_load = false;
  texture_path_list = {"res/xui/quick_use_equip.png"};
  config_tab = {XuiConfigEntry{"combineserver_ui_cfg", 12, {0}}};
}

CombineServerChargePopView::~CombineServerChargePopView() = default;

void CombineServerChargePopView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  engine::Node* panel = GetNode("layout_lianchong_tips");
  // Without the placeholder or the panel equip_ stays null, and OnFlush then does nothing.
  if (const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_cell"); ph && panel) {
    equip_ = engine::MakeRef<BaseCell>();
    equip_->Build();
    equip_->SetName("MohunMiBao");
    equip_->SetAnchorPoint({0.5, 0.5});
    equip_->SetPosition(ph->x, ph->y);
    panel->AddChild(equip_, 5);
  }
  XUI::AddClickEventListener(GetNode("btn_go"), [this](engine::Node*) { OnClickEquip(); });
  XUI::AddClickEventListener(GetNode("btn_close_window"), [this](engine::Node*) { HandClose(); });
  // The background acts like the go button. It needs touch switched on first, while
  // btn_close_window closes without opening the window.
  if (engine::Node* bg = panel ? panel->GetChildByName("bg") : nullptr) {
    bg->SetTouchEnabled(true);
    XUI::AddClickEventListener(bg, [this](engine::Node*) { OnClickEquip(); });
  }
}

void CombineServerChargePopView::OnFlush(const nlohmann::json&, int) {
  if (!equip_) return;
  // The cell shows a fixed award, one unbound kItemId, whatever parameters the flush carries.
  AwardRecord a;
  a.id = kItemId;
  a.count = 1;
  a.bind = 0;
  equip_->SetData(ItemData::AwardToItem(a));
}

void CombineServerChargePopView::OpenCallBack() {
  // Needed because StopAllActions below may drop a running close sequence, whose last step would
  // have cleared the flag.
  closing_ = false;
  engine::Node* root = GetRootNode();
  if (!root) return;
  // With a stage 1280 wide, x is 1280 - 536 - 120 = 624. The root then rises from y 280 to 365
  // while fading in.
  const double x = StageWidth() - 2 * Width - 120;
  root->StopAllActions();
  root->SetPosition(x, Height - 20);
  root->SetOpacity(0);
  root->RunAction(engine::Spawn::Create(
      {engine::MoveTo::Create(kMoveTime, engine::Vec2{x, Height + 65}), engine::FadeIn::Create(kMoveTime)}));
}

void CombineServerChargePopView::OnClickEquip() {
  // The first click opens tab 3 and later ones just close the pop-up. Release does not reset the
  // flag, so this holds for the life of the object.
  if (!is_has_click) {
    is_has_click = true;
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::CombineServerActivity, 3);
  }
  EquipClose();
}

void CombineServerChargePopView::HandClose() { EquipClose(); }

void CombineServerChargePopView::EquipClose() {
  engine::Node* root = GetRootNode();
  // A second click during the closing animation ends here, so the sequence is not restarted and
  // Close is not queued twice.
  if (!IsOpen() || !root || closing_) return;
  closing_ = true;
  // The first term is the left edge of a chat box centred on the stage. The pop-up flies to 400
  // right of that edge and 100 above the chat's height.
  const engine::Vec2 to{(StageWidth() - MainuiChat::width) / 2 + 400, MainuiChat::height + 100};
  root->StopAllActions();
  // Close waits until the move and fade are done, since closing at once would hide the animation.
  root->RunAction(engine::Sequence::Create(
      {engine::Spawn::Create({engine::MoveTo::Create(kMoveTime, to), engine::FadeOut::Create(kMoveTime)}),
       engine::CallFunc::Create([this] {
         closing_ = false;
         Close();
       })}));
}

void CombineServerChargePopView::ReleaseCallBack() {
  equip_.reset();
  // If release cuts the animation short its callback does not run, and a flag left true would make
  // EquipClose ignore further clicks.
  closing_ = false;
}
