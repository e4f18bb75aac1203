/*
 * Runs the ten-tab pet gift window. The first load builds the tab bar, binds the reminder and
 * gift-data events and adds the two tab-set buttons; each load also initialises the page of its
 * tab. A tab-set button sets pageIndex, swaps the titles and has RebuildTabSet show, hide and
 * select tabs, and a gift-data change goes through the same rebuild. def_index remembers the
 * current tab so that a rebuild can stay on it. Release drops the bars and bindings but keeps the
 * page objects.
 */
#include "game/pet/pretty_gift/pet_pretty_gift_view.h"

#include "audio/audio_manager.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/other/other_data.h"
#include "game/pet/pet_data.h"
#include "game/pet/pet_event_type.h"
#include "game/pet/pretty_gift/pet_pretty_gift_pages.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"

namespace {

// The reminder of each tab with one (tab 7, the skins, has none).
struct TabRemind {
  std::string_view name;
  int tab;
};
// After tab 6 the number in the name falls one behind the tab: PetGift7 lights tab 8 and PetGift9
// lights tab 10.
constexpr TabRemind kTabReminds[] = {{RemindName::PetGift1, 1}, {RemindName::PetGift2, 2}, {RemindName::PetGift3, 3},
                                     {RemindName::PetGift4, 4}, {RemindName::PetGift5, 5}, {RemindName::PetGift6, 6},
                                     {RemindName::PetGift7, 8}, {RemindName::PetGift8, 9}, {RemindName::PetGift9, 10}};

int Remind(std::string_view name) { return RemindManager::Instance ? RemindManager::Instance->GetRemind(name) : 0; }
bool TabShow(int tab) { return PetData::Instance && PetData::Instance->GetPetPrettyGiftTabShow(tab); }
// Without pet data this gives 0, the state RebuildTabSet looks for when placing its marker, but
// TabShow is false then too, so no tab is marked.
int PackOneState(int group) { return PetData::Instance ? PetData::Instance->GetPetPrettyGiftState(group, 1) : 0; }
int OpenDay() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }
std::int64_t JobLevel() {
  return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::PROP_ACTOR_VOCATION_LEVEL) : 0;
}
std::vector<std::string> Titles(std::string_view key, std::size_t n) { return ViewTabbar::Titles("Pet", key, n); }

}  // namespace

// ---- tab-set button ----

void PetPrettyGiftTabBtn::CreateChild() {
  SetContentSize({kW, kH});
  bg_ = engine::ImageView::Create(ResPath::GetCommon("toggle_7_normal"));
  bg_->SetName("tab_btn_bg");
  bg_->SetAnchorPoint({0.5, 0.5});
  bg_->SetPosition(kW / 2, kH / 2);
  AddChild(bg_, 0);
  select_bg_ = engine::ImageView::Create(ResPath::GetCommon("toggle_7_select"));
  select_bg_->SetName("tab_btn_select");
  select_bg_->SetAnchorPoint({0.5, 0.5});
  select_bg_->SetPosition(kW / 2, kH / 2);
  select_bg_->SetVisible(false);
  AddChild(select_bg_, 1);
  name_ = engine::Text::Create("", 22);
  name_->SetName("tab_btn_name");
  name_->SetPosition(kW / 2, kH / 2);
  AddChild(name_, 2);
  remind_ = engine::ImageView::Create("res/xui/common/remind_flag.png");
  remind_->SetName("tab_btn_remind");
  remind_->SetAnchorPoint({1, 1});
  remind_->SetPosition(kW, kH);
  remind_->SetVisible(false);
  AddChild(remind_, 3);
}

void PetPrettyGiftTabBtn::OnFlush() {
  const auto* title = GetDataAs<std::string>();
  if (!title) return;
  SetName("pg_tab_btn_" + std::to_string(GetIndex()));
  name_->SetString(*title);
  OnSelectChange(IsSelect());
}

void PetPrettyGiftTabBtn::OnSelectChange(bool selected) {
  if (select_bg_) select_bg_->SetVisible(selected);
  if (name_) name_->SetTextColor(selected ? engine::Color3B{255, 242, 214} : engine::Color3B{155, 138, 116});
}

void PetPrettyGiftTabBtn::SetRemind(bool on) {
  // The children are built first because remind_ is used unchecked on the next line.
  Build();
  remind_->SetVisible(on);
}

bool PetPrettyGiftTabBtn::GetRemind() const { return remind_ && remind_->IsVisible(); }

// ---- window ----

PetPrettyGiftView::PetPrettyGiftView() : XuiBaseView(ViewName::PetPrettyGift) {
  is_modal = true;
  def_index = 1;
  texture_path_list = {"res/xui/pet_gift.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"pet_pretty_gift_ui_cfg", 1, {0}}};
  // Layout 1 of the pet file belongs to index 0, so each tab takes the layout one above its
  // number: tab 3 uses layout 4.
  for (int tab = 1; tab <= kTabs; ++tab) config_tab.push_back(E{"pet_pretty_gift_ui_cfg", tab + 1, {tab}});
  config_tab.push_back(E{"common_ui_cfg", 2, {0}});
  title_path = ResPath::GetPetGift("pet_gift_title");
  page_list = MakePetPrettyGiftPages();
  // Each row's group is one below its tab, as group 7 sits on tab 8. A day missing from the config
  // becomes 0, which leaves the row open from the start.
  giftOpenData = {{7, PetData::GiftConfigInt("longzhuashouopenday").value_or(0), 8},
                  {8, PetData::GiftConfigInt("lieyanchongfengopenday").value_or(0), 9},
                  {9, PetData::GiftConfigInt("shouhujinengopenday").value_or(0), 10}};
}

PetPrettyGiftView::~PetPrettyGiftView() = default;

TabPage* PetPrettyGiftView::GetPage(int tab) const {
  auto it = page_list.find(tab);
  return it == page_list.end() ? nullptr : it->second.get();
}

bool PetPrettyGiftView::TabSetTwoHasOffer() const {
  const int day = OpenDay();
  for (const GiftOpenRow& row : giftOpenData)
    if (row.day <= day && PackOneState(row.giftType) != 2) return true;
  return false;
}

void PetPrettyGiftView::LoadCallBack(int tab, int loaded_times) {
  if (loaded_times <= 1) {
    // The bar comes first because the reminder flush and the first button selection both end in
    // methods that return early without tabbar_.
    CreateTabbar(tab);
    remind_handler = ScopedBinding(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { OnRemindChange(name, num); }));
    gift_data_evt = ScopedBinding(
        GlobalEventSystem::Bind(PetEventType::PET_GIFT_DATA_CHANGE, [this](int, int) { OnGiftDataChange(); }));
    FlushAllRemind();
    CreateTabBtnList();
  }
  if (TabPage* page = GetPage(tab)) page->InitPage(this);
}

void PetPrettyGiftView::CreateTabbar(int tab) {
  engine::Node* parent = GetNode("layout_pg_main");
  const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_pg_tabbar");
  if (!parent || !ph) return;
  tabbar_ = std::make_unique<ScrollTabbar>();
  tabbar_->SetViewSize(ph->w, ph->h);
  TabbarStyle style;
  style.normal = ResPath::GetCommon("toggle_7_normal");
  style.selected = ResPath::GetCommon("toggle_7_select");
  style.w = 104;
  style.h = ph->h;
  style.font_size = 20;
  tabbar_->CreateWithNameList(
      parent, ph->x, ph->y, [this](int i) { ChangeToIndex(i); }, Titles("GiftTabGroup", kTabs), false, style);
  tabbar_->SetSpaceInterval(4);
  tabbar_->ChangeToIndex(tab);
  std::vector<int> tabs;
  for (int t = 1; t <= kTabs; ++t) tabs.push_back(t);
  fun_ui_ = std::make_unique<TabbarFunUi>(*tabbar_, tabs);
  tabbar = fun_ui_.get();
  if (ViewManager::Instance) ViewManager::Instance->RegsiterTabFunUi(view_name, fun_ui_.get());
}

void PetPrettyGiftView::CreateTabBtnList() {
  engine::Node* area = GetNode("layout_pg_tabset");
  const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_pg_tab_btn_list");
  if (!area || !ph) return;
  tab_btn_list_ = std::make_unique<ListView>();
  tab_btn_list_->Create(area, ph->x, ph->y, ph->w, ph->h, MakeRenderFactory<PetPrettyGiftTabBtn>(),
                        ListView::Direction::Horizontal);
  tab_btn_list_->GetView()->SetName("pg_tab_btn_list");
  tab_btn_list_->SetItemsInterval(20);
  tab_btn_list_->SetDataList(Titles(JobLevel() > 0 ? "TabBtnGrop2" : "TabBtnGrop", 2));
  tab_btn_list_->JumpToTop();
  tab_btn_list_->SetSelectCallBack([this](BaseRender* cell, int i) {
    if (cell && cell->GetData().has_value()) OnSelectTabSet(i);
  });
  FlushTabBtnRemind();
  const bool offer = TabSetTwoHasOffer();
  // Selected after the callback is set, so that OnSelectTabSet can build the first tab set. Button
  // 2 is preferred only when its set has an offer and the job level is not above 0; otherwise
  // button 1 is tried, which may still hand over to button 2.
  tab_btn_list_->SelectIndex(offer && JobLevel() <= 0 ? 2 : 1);
  area->SetVisible(offer);
}

void PetPrettyGiftView::OnSelectTabSet(int button) {
  if (button == 1) {
    bool any = false;
    for (int t = 1; t <= 7 && !any; ++t) any = TabShow(t);
    // With tabs 1 to 7 all hidden the choice passes to button 2, and this call returns before
    // touching pageIndex. Button 2 has no such check, so the selection cannot bounce back and
    // forth.
    if (!any) {
      if (tab_btn_list_) tab_btn_list_->SelectIndex(2);
      SysMsgCtrl::Float(Language::Text("Pet", "NoPetGiftCanBuy"));
      return;
    }
  }
  pageIndex = button;
  if (tabbar_) tabbar_->SetTitles(Titles(button == 1 ? "GiftTabGroup" : "GiftTabGroup2", kTabs));
  RebuildTabSet();
}

void PetPrettyGiftView::RebuildTabSet() {
  if (!tabbar_) return;
  int chosen = 0;
  if (pageIndex == 1) {
    int first = 0;
    for (int t = 1; t <= 7; ++t) {
      const bool shown = TabShow(t);
      tabbar_->SetToggleVisible(t, shown);
      if (shown && !first) first = t;
    }
    for (const GiftOpenRow& row : giftOpenData) tabbar_->SetToggleVisible(row.tabIndex, false);
    // Stays on the remembered tab while it is shown in this set, otherwise takes the first shown
    // one: with def_index 4 hidden and tabs 2 and 5 shown, tab 2 is chosen.
    chosen = def_index >= 1 && def_index <= 7 && TabShow(def_index) ? def_index : first;
    int marked = 0;
    // Finds the first shown tab from 1 to 5 whose pack 1 is in state 0, the tab number serving as
    // group number. With tab 1 in state 2 and tab 2 shown in state 0, tab 2 is marked and the next
    // loop clears the others.
    for (int t = 1; t <= 5 && !marked; ++t)
      if (TabShow(t) && PackOneState(t) == 0) marked = t;
    for (int t = 1; t <= 7; ++t) tabbar_->SetOtherRemindByIndex(t, t == marked);
    SetTitlePath(ResPath::GetPetGift("pet_gift_title"));
  } else {
    for (int t = 1; t <= 7; ++t) tabbar_->SetToggleVisible(t, false);
    const int day = OpenDay();
    for (const GiftOpenRow& row : giftOpenData) {
      const bool shown = row.day <= day && PackOneState(row.giftType) != 2;
      tabbar_->SetToggleVisible(row.tabIndex, shown);
      if (shown && !chosen) chosen = row.tabIndex;
    }
    SetTitlePath(ResPath::GetPetGift("pet_gift_title2"));
  }
  // When no tab is shown chosen is still 0, and the selection and def_index are left alone.
  if (chosen) {
    tabbar_->SelectIndex(chosen);
    def_index = chosen;
  }
  FlushAllRemind();
}

void PetPrettyGiftView::FlushAllRemind() {
  if (!tabbar_) return;
  for (const TabRemind& r : kTabReminds) tabbar_->SetRemindByIndex(r.tab, Remind(r.name) > 0);
  FlushTabBtnRemind();
}

void PetPrettyGiftView::FlushTabBtnRemind() {
  if (!tab_btn_list_) return;
  bool one = false, two = false;
  // The conditional yields the flag itself, so |= adds to one for tabs 1 to 6 and to two for tabs
  // 8 to 10. A single lit tab lights its button.
  for (const TabRemind& r : kTabReminds) (r.tab <= 6 ? one : two) |= Remind(r.name) > 0;
  if (auto* b = dynamic_cast<PetPrettyGiftTabBtn*>(tab_btn_list_->GetItemAt(1))) b->SetRemind(one);
  if (auto* b = dynamic_cast<PetPrettyGiftTabBtn*>(tab_btn_list_->GetItemAt(2))) b->SetRemind(two);
}

void PetPrettyGiftView::OnRemindChange(const std::string& name, int num) {
  for (const TabRemind& r : kTabReminds) {
    if (r.name != name) continue;
    // The tab's dot follows the number sent with the event, while the button dots are worked out
    // again from RemindManager, since each sums up several tabs.
    if (tabbar_) tabbar_->SetRemindByIndex(r.tab, num > 0);
    FlushTabBtnRemind();
    return;
  }
}

void PetPrettyGiftView::OnGiftDataChange() {
  const bool offer = TabSetTwoHasOffer();
  // Leaves set two before the button area is hidden, otherwise the window would stay on a set with
  // no tabs and no button to leave it by.
  if (!offer && pageIndex == 2 && tab_btn_list_) tab_btn_list_->SelectIndex(1);
  if (engine::Node* area = GetNode("layout_pg_tabset")) area->SetVisible(offer);
  RebuildTabSet();
  bool set_one = false, any = false;
  for (int t = 1; t <= kTabs; ++t) {
    const bool shown = TabShow(t);
    any |= shown;
    if (t <= 7) set_one |= shown;
  }
  // While set two has an offer the window closes only if none of the ten tabs is shown. Without
  // one, tabs 1 to 7 decide alone, so a shown tab 9 does not keep it open.
  if (offer ? !any : !set_one) Close();
}

void PetPrettyGiftView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void PetPrettyGiftView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void PetPrettyGiftView::ShowIndexCallBack(int tab) { Flush(tab); }

void PetPrettyGiftView::OnFlush(const nlohmann::json& param_t, int tab) {
  if (param_t.is_object()) {
    auto it = param_t.find("show_skill_buy");
    if (it != param_t.end() && it->is_object()) {
      const int page = LooseInt<int>(*it, "page");
      const int index = LooseInt<int>(*it, "index");
      // The set is selected before the tab because switching sets rebuilds the bar and picks a tab
      // of its own, which would override the one asked for.
      if (tab_btn_list_ && (page == 1 || page == 2)) tab_btn_list_->SelectIndex(page);
      if (GetPage(index) && tabbar_) tabbar_->SelectIndex(index);
    }
  }
  if (TabPage* page = GetPage(tab)) {
    page->UpdateData(param_t);
    // Kept for the next rebuild, so that a gift-data change in set one stays on this tab while it
    // is shown. A tab number without a page leaves it unchanged.
    def_index = tab;
  }
  if (auto* tip = GetNode<engine::RichText>("pg_tip_text")) {
    const bool paid = RoleData::Instance && RoleData::Instance->GetRoleDrawGoldCount() > 0;
    RichTextUtil::ParseRichText(tip, Language::Text("Pet", paid ? "CommonGiftTip2" : "CommonGiftTip"), 20,
                                COLOR3B::YELLOW);
  }
}

void PetPrettyGiftView::ReleaseCallBack() {
  if (tabbar_) {
    // Removes the registration only if it is still this window's own, so another object registered
    // under the same name keeps its entry.
    if (ViewManager::Instance && ViewManager::Instance->GetTabFunUi(view_name) == fun_ui_.get())
      ViewManager::Instance->UnRegsiterTabFunUi(view_name);
    // The base class pointer is cleared before fun_ui_ is destroyed, so it is not left dangling.
    if (tabbar == fun_ui_.get()) tabbar = nullptr;
    tabbar_->DeleteMe();
    tabbar_.reset();
    fun_ui_.reset();
  }
  tab_btn_list_.reset();
  // Both callbacks capture this window and act on its bars, so they are unbound along with them.
  remind_handler = ScopedBinding();
  gift_data_evt = ScopedBinding();
  for (auto& [tab, page] : page_list) page->DeleteMe();
  def_index = 1;
}
