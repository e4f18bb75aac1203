/*
 * Builds and refreshes a window with two tabs: up to three entries still to open, and the reached
 * entries in two lists beside the details of the selected one. A page creates its widgets when its
 * tab is loaded, and each flush then hands it fresh rows from FuncNoteData. On the open page a
 * list selection leads to Select, which stores a copy of the row, and on to ShowSelected, which
 * fills the detail area. An achievement event runs the same path again, which is how a fetched
 * reward reaches the screen. Release must undo the bindings, the timer and the tab registration,
 * because they hold pointers into the window.
 */
#include "game/guide/func_note_tip_view.h"

#include <algorithm>

#include "audio/audio_manager.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_data.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/achievement_event_type.h"
#include "game/events/other_event_type.h"
#include "game/guide/func_note_data.h"
#include "game/guide/guide_data.h"
#include "game/scene/scene.h"

namespace {
// In the same order as the titles made in LoadCallBack: the first title belongs to the first tab
// here.
constexpr int kTabs[] = {TabIndex::funcnote_tip_1, TabIndex::funcnote_tip_2};
constexpr double kSelectDelay = 0.2;

std::string NamePic(int pic) { return ResPath::GetFuncNotePic("func_name_pic_" + std::to_string(pic)); }
std::string IconPic(int icon) { return ResPath::GetMainui(FuncNoteData::IconName(icon, "img")); }

// A rich text at the top of its scroll pane: its top at the pane's height when shorter.
void PlaceAtTop(engine::ScrollView* pane, engine::RichText* text, double pane_h) {
  if (!pane || !text) return;
  const engine::Size size = text->GetLaidOutSize();
  // The text is anchored at its top left, so y is where its top edge goes. In a pane 250 high, a
  // text of 100 is put at 250 and touches the top, while one of 400 is put at 400 and scrolls.
  text->SetPosition(0, std::max(pane_h, size.height));
  pane->SetInnerContainerSize(size);
  pane->JumpToTop();
}

// Call it after SetNumber, since the width is summed from the digits now in the bar. Three digits
// 20 wide in a pane of 195 start at (195 - 60) / 2 = 67.5.
void CentreIn(NumberBar* bar, engine::Node* pane) {
  if (!bar || !pane) return;
  double w = 0;
  for (const auto& d : bar->GetDigits()) w += d->GetContentSize().width;
  bar->SetPosition((pane->GetContentSize().width - w) / 2, pane->GetContentSize().height / 2);
}

engine::RefPtr<NumberBar> DigitBar(engine::Node* pane) {
  auto bar = NumberBar::Create();
  bar->SetRootPath(ResPath::GetCommonPath("num_102_"));
  bar->SetSpace(-4);
  pane->AddChild(bar, 300);
  return bar;
}
}  // namespace

// ---- cells ----

void FuncNoteSoonOpenTipCell::CreateChild() {
  SetContentSize({kWidth, kHeight});
  icon_ = engine::ImageView::Create();
  icon_->SetPosition(kWidth / 2, kHeight - 50);
  AddChild(icon_);
  name_pic_ = engine::ImageView::Create();
  name_pic_->SetPosition(kWidth / 2, kHeight - 105);
  AddChild(name_pic_);
  msg_pane_ = engine::ScrollView::Create();
  msg_pane_->SetName("soon_msg_pane");
  msg_pane_->SetContentSize({kWidth - 15, 250});
  msg_pane_->SetPosition(8, 80);
  AddChild(msg_pane_);
  desc_ = engine::RichText::Create();
  desc_->SetAnchorPoint({0, 1});
  desc_->SetWrapWidth(kWidth - 15);
  msg_pane_->AddToContainer(desc_, 100);
  level_pane_ = engine::Layout::Create();
  level_pane_->SetContentSize({kWidth, 30});
  level_pane_->SetPosition(0, 40);
  AddChild(level_pane_);
  circle_pane_ = engine::Layout::Create();
  circle_pane_->SetName("soon_circle_pane");
  circle_pane_->SetContentSize({kWidth, 30});
  circle_pane_->SetPosition(0, 5);
  AddChild(circle_pane_);
  // The bars are added to their panes, so both panes must exist by now.
  level_bar_ = DigitBar(level_pane_.get());
  circle_bar_ = DigitBar(circle_pane_.get());
}

// Cells are reused for new data, so whatever depends on the entry is set again here, the circle
// pane's visibility included.
void FuncNoteSoonOpenTipCell::OnFlush() {
  const FuncNoteCfg* cfg = GetDataAs<FuncNoteCfg>();
  if (!cfg) return;
  icon_->LoadTexture(IconPic(cfg->icon));
  name_pic_->LoadTexture(NamePic(cfg->funcPic));
  RichTextUtil::ParseRichText(desc_.get(), cfg->desc, 22, COLOR3B::WHITE);
  // Only after parsing does the text have the size that the placing reads.
  PlaceAtTop(msg_pane_.get(), desc_.get(), msg_pane_->GetContentSize().height);
  level_bar_->SetNumber(cfg->open_level);
  CentreIn(level_bar_.get(), level_pane_.get());
  // An entry without a circle condition hides the pane instead of showing a 0.
  circle_pane_->SetVisible(cfg->open_circle > 0);
  if (cfg->open_circle > 0) {
    circle_bar_->SetNumber(cfg->open_circle);
    CentreIn(circle_bar_.get(), circle_pane_.get());
  }
}

void FuncNoteOpenTipCell::CreateChild() {
  SetContentSize({kWidth, kHeight});
  bg_ = engine::ImageView::Create(ResPath::GetFuncNotePic("cell_bg_1"));
  bg_->SetContentSize({kWidth, kHeight});
  bg_->SetPosition(kWidth / 2, kHeight / 2);
  AddChild(bg_);
  sel_bg_ = engine::ImageView::Create(ResPath::GetFuncNotePic("cell_select"));
  sel_bg_->SetContentSize({kWidth, kHeight});
  sel_bg_->SetPosition(kWidth / 2, kHeight / 2);
  sel_bg_->SetVisible(false);
  // The order values stack the cell: background, selection frame at 1, icon and name at 2, marks
  // at 3. The frame therefore never covers the icon or the marks.
  AddChild(sel_bg_, 1);
  icon_ = engine::ImageView::Create();
  icon_->SetPosition(45, kHeight / 2);
  AddChild(icon_, 2);
  name_pic_ = engine::ImageView::Create();
  name_pic_->SetAnchorPoint({0, 0.5});
  name_pic_->SetPosition(90, kHeight / 2);
  AddChild(name_pic_, 2);
  new_mark_ = engine::ImageView::Create(ResPath::GetFuncNotePic("new_mark"));
  new_mark_->SetPosition(20, kHeight - 18);
  AddChild(new_mark_, 3);
  flag_ = engine::ImageView::Create(ResPath::GetCommon("remind_flag"));
  flag_->SetPosition(kWidth - 14, kHeight - 14);
  AddChild(flag_, 3);
}

void FuncNoteOpenTipCell::OnFlush() {
  const FuncNoteCfg* cfg = GetDataAs<FuncNoteCfg>();
  if (!cfg) return;
  // Rows arrive newest first, so the first row of each list carries the mark.
  new_mark_->SetVisible(GetIndex() == 1);
  bg_->LoadTexture(ResPath::GetFuncNotePic(cfg->type == 1 ? "cell_bg_1" : "cell_bg_2"));
  icon_->LoadTexture(IconPic(cfg->icon));
  name_pic_->LoadTexture(NamePic(cfg->funcPic));
  const auto a = FuncNoteData::GetAchieveState(*cfg);
  // Wider than claimable: a done, unfetched achievement raises the flag even when its config lists
  // no awards.
  flag_->SetVisible(a && FuncNoteData::IsReached(*cfg) && a->done && a->award.reward != 1);
}

void FuncNoteOpenTipCell::OnSelectChange(bool selected) {
  // The frame is null until CreateChild has run.
  if (sel_bg_) sel_bg_->SetVisible(selected);
}

// ---- pages ----

void FuncNoteSoonOpenTipPage::InitPage(FuncNoteTipView* view) {
  // A second load of the tab keeps the grid already built; DeleteMe clears it so that the page can
  // be built again.
  if (grid_ || !view) return;
  const std::optional<XuiPlaceholder> area = view->GetPlaceholder("ph_soon_list");
  engine::Node* parent = view->GetNode("layout_soon_open");
  if (!area || !parent) return;
  grid_ = std::make_unique<GridScroll>();
  // Three columns of 585 / 3 = 195, which is exactly the cell width.
  grid_->Create(
      parent, area->x, area->y, 585, area->h, 3, 585.0 / 3, FuncNoteSoonOpenTipCell::kHeight,
      [] { return engine::RefPtr<BaseRender>(engine::MakeRef<FuncNoteSoonOpenTipCell>()); }, 20);
  grid_->JumpToTop();
}

void FuncNoteSoonOpenTipPage::UpdateData() {
  if (!grid_) return;
  std::vector<FuncNoteCfg> rows;
  for (const FuncNoteCfg& cfg : FuncNoteData::GetFuncNoteCfg()) {
    // Stops at three rows, one per column. The rows are the first unreached ones of type 1 in
    // table order.
    if (rows.size() == 3) break;
    if (cfg.type == 1 && !FuncNoteData::IsReached(cfg)) rows.push_back(cfg);
  }
  grid_->SetDataList(rows);
  grid_->JumpToTop();
}

void FuncNoteSoonOpenTipPage::DeleteMe() { grid_.reset(); }

void FuncNoteOpenTipPage::InitPage(FuncNoteTipView* view) {
  if (system_list_ || !view) return;
  view_ = view;
  engine::Node* parent = view->GetNode("layout_open");
  if (!parent) return;
  auto make_list = [&](std::string_view ph, ListView* other) {
    (void)other;
    auto list = std::make_unique<ListView>();
    // A missing placeholder still yields a list with a default area, because the refresh and the
    // callbacks below use both lists without checking each one.
    const XuiPlaceholder area = view->GetPlaceholder(ph).value_or(XuiPlaceholder{});
    list->Create(
        parent, area.x, area.y, area.w, area.h,
        [] { return engine::RefPtr<BaseRender>(engine::MakeRef<FuncNoteOpenTipCell>()); },
        ListView::Direction::Vertical, 20);
    list->SetItemsInterval(4);
    list->JumpToTop();
    return list;
  };
  system_list_ = make_list("ph_system_list", nullptr);
  region_list_ = make_list("ph_region_list", nullptr);
  system_list_->GetView()->SetName("func_note_system_list");
  region_list_->GetView()->SetName("func_note_region_list");
  // Each callback passes its own list first and the other second, so that choosing in one clears
  // the choice in the other.
  system_list_->SetSelectCallBack([this](BaseRender*, int i) { Select(system_list_.get(), region_list_.get(), i); });
  region_list_->SetSelectCallBack([this](BaseRender*, int i) { Select(region_list_.get(), system_list_.get(), i); });
  msg_pane_ = view->GetNode<engine::ScrollView>("scroll_open_msg");
  msg_ = engine::RichText::Create();
  msg_->SetAnchorPoint({0, 1});
  msg_->SetWrapWidth(360);
  if (msg_pane_) msg_pane_->AddToContainer(msg_, 100);
  gift_pane_ = view->GetNode("layout_gift");
  // Made even when the gift pane or its placeholder is missing, because ShowSelected fills the
  // cell without a null check.
  item_cell_ = engine::MakeRef<BaseCell>();
  if (auto ph = view->GetPlaceholder("ph_gift_cell"); ph && gift_pane_) {
    item_cell_->SetPosition(ph->x, ph->y);
    gift_pane_->AddChild(item_cell_, 100);
  }
  btn_go_ = view->GetNode<engine::Button>("btn_go");
  btn_reward_ = view->GetNode<engine::Button>("btn_reward");
  if (btn_go_) btn_go_->AddClickEventListener([this](engine::Node*) { OnClickGo(); });
  if (btn_reward_) btn_reward_->AddClickEventListener([this](engine::Node*) { OnClickReward(); });
  // An achievement change can alter which row is claimable and also the reward button, so the
  // lists and the details are both renewed. The details are redrawn here because the selection may
  // be set only later, by the timer.
  achieve_binding_ = ScopedBinding(GlobalEventSystem::Bind(AchievementEventType::ACHIEVE_DATA_CHANGE, [this] {
    FlushListsAndSelect();
    if (selected_) ShowSelected();
  }));
}

void FuncNoteOpenTipPage::UpdateData() { FlushListsAndSelect(); }

// Splits the reached entries by isMap, passes both lists their rows and picks the row to select. A
// claimable row wins over the first row, and the system list wins over the region list.
void FuncNoteOpenTipPage::FlushListsAndSelect() {
  if (!system_list_ || !region_list_) return;
  std::vector<FuncNoteCfg> sys, region;
  std::optional<int> sys_claim, region_claim;  // table-order place within the list, from 1
  for (const FuncNoteCfg& cfg : FuncNoteData::GetFuncNoteCfg()) {
    if (!FuncNoteData::IsReached(cfg)) continue;
    auto& list = cfg.isMap == 0 ? sys : region;
    auto& claim = cfg.isMap == 0 ? sys_claim : region_claim;
    list.push_back(cfg);
    const auto a = FuncNoteData::GetAchieveState(cfg);
    // The size after the push is the row's place counted from 1. Only the first claimable row is
    // kept, which is the oldest in table order.
    if (!claim && a && a->claimable) claim = static_cast<int>(list.size());
  }
  std::reverse(sys.begin(), sys.end());  // the newest first
  std::reverse(region.begin(), region.end());
  // Turns a place in table order into one in the reversed list: in a list of 5, place 2 becomes 5
  // - 2 + 1 = 4.
  const auto place = [](const std::vector<FuncNoteCfg>& list, std::optional<int> n) -> std::optional<int> {
    if (!n) return std::nullopt;
    return static_cast<int>(list.size()) - *n + 1;
  };
  const std::optional<int> sys_idx = place(sys, sys_claim);
  const std::optional<int> region_idx = place(region, region_claim);
  system_list_->SetDataList(sys);
  region_list_->SetDataList(region);
  // With nothing to claim, the newest row is selected at once, in the system list if it has any.
  if (!sys_idx && !region_idx) {
    if (!sys.empty()) system_list_->SelectIndex(1);
    else if (!region.empty()) region_list_->SelectIndex(1);
    return;
  }
  // A selection already waiting is left to run, so a burst of refreshes does not keep pushing it
  // back.
  if (select_timer_.Active()) return;
  select_timer_ = TimerHandle(GlobalTimerQuest::AddDelayTimer(
      [this, sys_idx, region_idx, has_sys = !sys.empty(), has_region = !region.empty()] {
        // Selecting also scrolls the claimable row to the top, since it may lie far down the list.
        if (sys_idx) {
          system_list_->SelectIndex(*sys_idx);
          system_list_->SetSelectItemToTop(*sys_idx);
        } else if (region_idx) {
          region_list_->SelectIndex(*region_idx);
          region_list_->SetSelectItemToTop(*region_idx);
        } else if (has_sys) {
          system_list_->SelectIndex(1);
        } else if (has_region) {
          region_list_->SelectIndex(1);
        }
      },
      kSelectDelay));
}

void FuncNoteOpenTipPage::Select(ListView* list, ListView* other, int index) {
  // Comes before the range check, so the other list loses its selection even when this index turns
  // out to be invalid.
  if (other) other->CancelSelect();
  const auto& rows = list->GetDataList();
  if (index < 1 || index > static_cast<int>(rows.size())) return;
  // Lists count from 1 and the vector from 0. The row is copied, so the selection stays valid when
  // the next refresh replaces the rows.
  selected_ = std::any_cast<FuncNoteCfg>(rows[static_cast<std::size_t>(index - 1)]);
  ShowSelected();
}

// Redraws the details from the stored entry but reads the achievement and the conditions anew, so
// it can be called again after any data change.
void FuncNoteOpenTipPage::ShowSelected() {
  if (!selected_ || !view_) return;
  const FuncNoteCfg& cfg = *selected_;
  if (auto* icon = view_->GetNode<engine::ImageView>("img_sel_icon")) icon->LoadTexture(IconPic(cfg.icon));
  if (auto* name = view_->GetNode<engine::ImageView>("img_sel_name")) name->LoadTexture(NamePic(cfg.funcPic));
  RichTextUtil::ParseRichText(msg_.get(), cfg.desc2, 22, COLOR3B::WHITE);
  PlaceAtTop(msg_pane_, msg_.get(), msg_pane_ ? msg_pane_->GetContentSize().height : 260);
  const auto a = FuncNoteData::GetAchieveState(cfg);
  if (!a) {
    if (gift_pane_) gift_pane_->SetVisible(false);
    return;
  }
  const bool has_awards = a->config && !a->config->awards.empty();
  if (gift_pane_) gift_pane_->SetVisible(has_awards);
  // Only the first award is shown. It is converted to an item first, and when the conversion
  // yields nothing the cell is left as it was.
  if (has_awards) {
    const AchieveAward& first = a->config->awards.front();
    AwardRecord award;
    award.id = first.id;
    award.count = first.count;
    award.bind = first.bind;
    const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems({award});
    if (!items.empty()) item_cell_->SetData(items.front());
    if (auto* gift_name = view_->GetNode<engine::RichText>("rich_gift_name"))
      RichTextUtil::ParseRichText(gift_name, a->config->name, 20);
  }
  if (!btn_reward_) return;
  // The button has three states: fetched shows Received and is disabled, done but unfetched shows
  // FreeReceive and is enabled, anything else shows FreeReceive and is disabled.
  const bool reached = FuncNoteData::IsReached(cfg);
  if (reached && a->done && a->award.reward == 1) {
    btn_reward_->SetTitleText(Language::Text("FuncNoteTip", "Received"));
    btn_reward_->SetEnabled(false);
  } else {
    btn_reward_->SetTitleText(Language::Text("FuncNoteTip", "FreeReceive"));
    btn_reward_->SetEnabled(reached && a->done);
  }
}

// A teleId for which IsSwitchToOtherView has no answer counts as a scene transfer. The notice
// window closes on either route, so that it does not cover the destination.
void FuncNoteOpenTipPage::OnClickGo() {
  if (!selected_) return;
  const int tele = selected_->teleId;
  if (ActivityData::IsSwitchToOtherView(tele).value_or(false)) {
    if (ActivityCtrl::Instance) ActivityCtrl::Instance->OpenOneActView(ActivityData::GetCommonTeleCfg(tele));
  } else if (Scene::Instance) {
    Scene::Instance->CommonSwitchTransmitSceneReq(tele);
  }
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::FuncNoteTip);
}

void FuncNoteOpenTipPage::OnClickReward() {
  if (!selected_ || selected_->achieve.empty() || !AchieveCtrl::Instance) return;
  // Asks for the same first achievement that GetAchieveState judges. Nothing is changed locally;
  // the button follows when ACHIEVE_DATA_CHANGE arrives.
  AchieveCtrl::Instance->SendAchieveRewardReq(selected_->achieve.front());
}

void FuncNoteOpenTipPage::DeleteMe() {
  // The timer and the event binding go first: their callbacks use the lists and widgets released
  // below.
  select_timer_.Cancel();
  achieve_binding_ = ScopedBinding();
  system_list_.reset();
  region_list_.reset();
  msg_.reset();
  item_cell_.reset();
  // These widgets belong to the window's layout, so the page only forgets its pointers.
  msg_pane_ = nullptr;
  gift_pane_ = nullptr;
  btn_go_ = btn_reward_ = nullptr;
  view_ = nullptr;
}

// ---- window ----

FuncNoteTipView::FuncNoteTipView() : XuiBaseView(ViewName::FuncNoteTip) {
  is_modal = true;
  def_index = TabIndex::funcnote_tip_1;
  texture_path_list = {"res/xui/funcnote.png", "res/xui/xinqutehui.png", "res/xui/fuben.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"func_new_note_ui_cfg", 1, {TabIndex::funcnote_tip_2}},
                E{"func_new_note_ui_cfg", 2, {TabIndex::funcnote_tip_1}}, E{"common_ui_cfg", 2, {0}}};
  title_path = ResPath::GetFuncNotePic("title_10");
}

FuncNoteTipView::~FuncNoteTipView() = default;

void FuncNoteTipView::LoadCallBack(int tab, int loaded_times) {
  if (tab == TabIndex::funcnote_tip_1) soon_open_page_.InitPage(this);
  if (tab == TabIndex::funcnote_tip_2) open_page_.InitPage(this);
  // The pages above are built per tab, while the tab bar and the reminder binding belong to the
  // whole window and are made on the first load only.
  if (loaded_times != 1) return;
  engine::Node* root = GetRootNode();
  if (!root) return;
  std::vector<std::string> titles;
  // A title missing from the language table falls back to its number, "1" or "2".
  for (int i = 1; i <= 2; ++i) titles.push_back(Language::Get("FuncNoteTip", "TabGrop", i).value_or(std::to_string(i)));
  tabbar_ = std::make_unique<TabbarTwo>();
  tabbar_->Create(
      root, 60, 520, [this](int t) { ChangeToIndex(t); }, titles);
  if (tabbar_->GetView()) tabbar_->GetView()->SetName("func_note_tabbar");
  tabbar_fun_ui_ = std::make_unique<TabbarFunUi>(*tabbar_, std::vector<int>(std::begin(kTabs), std::end(kTabs)));
  tabbar = tabbar_fun_ui_.get();
  if (ViewManager::Instance) ViewManager::Instance->RegsiterTabFunUi(ViewName::FuncNoteTip, tabbar_fun_ui_.get());
  tabbar_->ChangeToIndex(tab);
  remind_binding_ = ScopedBinding(GlobalEventSystem::Bind(
      OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { RemindChange(name, num); }));
  // The event reports changes only, so a reminder that was already up must be fetched once by
  // hand.
  RemindChange(std::string(RemindName::FuncNoteTip),
               RemindManager::Instance ? RemindManager::Instance->GetRemind(RemindName::FuncNoteTip) : 0);
}

void FuncNoteTipView::RemindChange(const std::string& name, int num) {
  // The event carries reminders of other features too, hence the name test. The dot goes on the
  // tab of the open page, where rewards are fetched.
  if (name != RemindName::FuncNoteTip || !tabbar_) return;
  tabbar_->SetRemindByIndex(TabIndex::funcnote_tip_2, num > 0);
}

void FuncNoteTipView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void FuncNoteTipView::ShowIndexCallBack(int tab) {
  // Keeps the bar in step when the tab was changed by something other than a click on it.
  if (tabbar_) tabbar_->ChangeToIndex(tab);
  Flush(tab);
}

void FuncNoteTipView::OnFlush(const nlohmann::json& /*param_t*/, int tab) {
  SetTitlePath(ResPath::GetFuncNotePic("title_" + std::to_string(tab)));
  SetTopTitlePic();
  if (tab == TabIndex::funcnote_tip_1) soon_open_page_.UpdateData();
  if (tab == TabIndex::funcnote_tip_2) open_page_.UpdateData();
  const FuncNoteTipRecord record = GuideData::GetNowFuncNoteTipData();
  // With nothing left to open, the first tab would be empty: the bar is hidden and later openings
  // start on the second tab.
  if (!record.haveSoonOpen) {
    def_index = TabIndex::funcnote_tip_2;
    if (tabbar_ && tabbar_->GetView()) tabbar_->GetView()->SetVisible(false);
    // Switches only away from the first tab, so the flush that follows for the second one does not
    // switch again.
    if (tab == TabIndex::funcnote_tip_1) ChangeToIndex(TabIndex::funcnote_tip_2);
  } else if (tabbar_ && tabbar_->GetView()) {
    tabbar_->GetView()->SetVisible(true);
  }
}

void FuncNoteTipView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void FuncNoteTipView::ReleaseCallBack() {
  remind_binding_ = ScopedBinding();
  soon_open_page_.DeleteMe();
  open_page_.DeleteMe();
  // The manager and the base class hold plain pointers to the tab objects, so both must let go
  // before those objects are destroyed.
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::FuncNoteTip);
  tabbar = nullptr;
  if (tabbar_) tabbar_->DeleteMe();
  tabbar_.reset();
  tabbar_fun_ui_.reset();
}
