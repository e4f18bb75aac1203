/*
 * Drives the bag's compose tabs with one class, where a ComposePageRow decides the layout names,
 * which types get a tab, how a jump link is read and which money matters. InitPage takes the
 * visible groups from ComposeItemCtrl and builds the tab bar, the group list and the recipe grid.
 * From there a tab choice refills the group list, and a group choice refills the grid. Bag and
 * role attribute changes redraw cells and red dots without filtering the recipes again. DeleteMe
 * takes back the subscriptions, the timer and the tutorial entry, which lead back to this page.
 */
#include "game/bag/compose/compose_pages.h"

#include <algorithm>
#include <utility>

#include "core/setting_event_type.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/object_event_type.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/setting/setting_ctrl.h"

// The values follow the field order of ComposePageRow. The last two are points and guide_grid, so
// this row registers the tutorial grid and has no prestige text.
const ComposePageRow ComposePage::kComposeRow{1,
                                              "compose",
                                              ComposePageRow::Types::Listed,
                                              ComposePageRow::JumpBy::ComposeIndex,
                                              ComposePageRow::Money::BindGoldOrPrestige,
                                              false,
                                              true};
// The one row with points set: ShowPoints writes txt_gold_compose_points here and returns early on
// the other two rows.
const ComposePageRow ComposePage::kGoldEqRow{2,
                                             "gold_compose",
                                             ComposePageRow::Types::NamedFromDay,
                                             ComposePageRow::JumpBy::Position,
                                             ComposePageRow::Money::Prestige,
                                             true,
                                             false};
const ComposePageRow ComposePage::kGuardRow{3,
                                            "guard_compose",
                                            ComposePageRow::Types::Named,
                                            ComposePageRow::JumpBy::Position,
                                            ComposePageRow::Money::Prestige,
                                            false,
                                            false};

namespace {

ComposeItemCtrl* Ctrl() { return ComposeItemCtrl::Instance; }

// A type without a language entry gives an empty name. The rows with named types read that as "no
// tab", so a type needs its caption before it can show there.
std::string TabName(int type) { return Language::Get("Bag", "ComposeTabGroup", type).value_or(""); }

}  // namespace

// The recipe grid as the tutorial sees it: a step names a recipe cell by its index and frames
// that cell's compose button.
class ComposePage::GridGuide : public GuideElement {
 public:
  explicit GridGuide(BaseGrid* grid) : grid_(grid) {}
  engine::Node* GetGuideView(int value) override {
    if (!grid_) return nullptr;
    // Cells without a recipe are passed over before the comparison. A step whose recipe is not in
    // the grid gets null.
    for (BaseRender* cell : grid_->GetAllCell()) {
      auto* c = dynamic_cast<ComposeItemCell*>(cell);
      if (c && c->GetRecipe() && c->CompareGuideData(value)) return c->GetGuideView();
    }
    return nullptr;
  }
  engine::Node* GetGuideNodeByData(const nlohmann::json& data) override {
    return data.is_number_integer() ? GetGuideView(data.get<int>()) : nullptr;
  }

 private:
  BaseGrid* grid_;
};

ComposePage::~ComposePage() = default;

// With the prefix gold_compose, ("layout", "btn_list") gives layout_gold_compose_btn_list and
// ("layout") alone gives layout_gold_compose. Renaming a prefix therefore means renaming every
// layout node looked up through it.
std::string ComposePage::Node(std::string_view kind, std::string_view part) const {
  std::string out = std::string(kind) + "_" + std::string(row_.prefix);
  if (!part.empty()) out += "_" + std::string(part);
  return out;
}

bool ComposePage::TypeGetsTab(int type, bool has_groups) const {
  if (!has_groups) return false;
  switch (row_.types) {
    case ComposePageRow::Types::Listed:
      return type != 5 && type != 8;
    case ComposePageRow::Types::Named:
      return !TabName(type).empty();
    case ComposePageRow::Types::NamedFromDay: {
      if (TabName(type).empty()) return false;
      // On an unmerged server type 13 has no tab on open day 21 and gets one on day 22; a combined
      // day count above 0 opens it regardless. Without OtherData it stays hidden.
      if (type != kFourSymbolType) return true;
      const OtherData* other = OtherData::Instance;
      return other && (other->GetOpenServerDays() >= kFourSymbolDay || other->GetCombindDays() > 0);
    }
  }
  return false;
}

void ComposePage::InitPage(XuiBaseView* v) {
  view = v;
  if (!view) return;
  allConfig = Ctrl() ? Ctrl()->GetConfig(row_.bag_tab) : std::vector<std::vector<ComposeGroupPtr>>{};
  indexArr.clear();
  tabbarBtnText.clear();
  // Types without a tab leave no gap in indexArr, so tab number and type can differ. On the Listed
  // row, groups in types 1, 5 and 6 give indexArr {1, 6}, and tab 2 then stands for type 6.
  for (std::size_t t = 0; t < allConfig.size(); ++t) {
    const int type = static_cast<int>(t + 1);
    if (!TypeGetsTab(type, !allConfig[t].empty())) continue;
    indexArr.push_back(type);
    tabbarBtnText.push_back(TabName(type));
  }

  engine::Node* page_root = view->GetNode(Node("layout"));
  if (!tabbar_) {
    auto bar = std::make_unique<TabbarTwo>();
    bar->Create(
        view->GetNode(Node("layout", "tabbar")), 0, 0, [this](int tab) { SelectTabCallback(tab); }, tabbarBtnText);
    tabbar_ = std::move(bar);
  }
  if (engine::Node* pane = view->GetNode(Node("layout", "btn_list"))) {
    const engine::Size s = pane->GetContentSize();
    btn_list_ = std::make_unique<ListView>();
    btn_list_->Create(pane, 0, 0, s.width, s.height, MakeRenderFactory<ComposeBtnCell>());
    btn_list_->SetSelectCallBack([this](BaseRender* cell, int) { SelectBtnListCallback(cell); });
  }
  const std::optional<XuiPlaceholder> area = view->GetPlaceholder(Node("ph", "grid"));
  BaseGrid::Config cfg;
  cfg.col = kCols;
  cfg.w = area ? area->w : 576;
  cfg.h = area ? area->h : 420;
  cfg.row = 2;
  cfg.direction = BaseGrid::Direction::Vertical;
  // The grid keeps this factory, so it holds the page root weakly: the factory must not keep the
  // root alive, and it asks for the node anew for each cell.
  engine::WeakRef<engine::Node> host(page_root);
  cfg.itemRender = [host] { return engine::RefPtr<BaseRender>(engine::MakeRef<ComposeItemCell>(host.Get())); };
  item_list_ = std::make_unique<BaseGrid>();
  item_list_->CreateCells(cfg);
  item_list_->SetGridName(std::string(row_.prefix) + "_item_grid");
  if (area) item_list_->GetView()->SetPosition(area->x, area->y);
  if (page_root) page_root->AddChild(item_list_->GetView(), 5);
  if (row_.guide_grid) {
    grid_guide_ = std::make_unique<GridGuide>(item_list_.get());
    // The dictionary gets a raw pointer to the guide, so the token must be released before the
    // guide is destroyed.
    guide_token_ = ClientCommonButtonDic::Set(CommonButtonType::COMPOSE_SCROLL_GRID, grid_guide_.get());
  }

  XUI::AddClickEventListener(view->GetNode(Node("layout", "role_eq")), [this](engine::Node*) { OnUserRoleEq(); });
  ShowRoleEqTick();
  InitEvent();
  // Selecting comes last because the tab callback runs FlushPageView, which needs the group list
  // and the grid in place.
  if (tabbar_) tabbar_->SelectIndex(1);
}

void ComposePage::InitEvent() {
  // Bind gold matters to the general tab alone, which listens on RoleData itself; the other rows
  // use the global attribute event. Both paths end in OnRoleAttr, which filters by key.
  if (row_.money == ComposePageRow::Money::BindGoldOrPrestige) {
    if (RoleData::Instance)
      role_data_event =
          RoleData::Instance->NotifyAttrChange([this](int key, std::int64_t, std::int64_t) { OnRoleAttr(key); });
  } else {
    attr_binding_ = ScopedBinding(GlobalEventSystem::Bind(
        ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) { OnRoleAttr(key); }));
  }
  if (ItemData::Instance)
    item_list_event =
        ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange&) { ItemDataListChangeCallback(); });
}

void ComposePage::RemoveEvent() {
  item_list_event.Reset();
  role_data_event.Reset();
  attr_binding_ = ScopedBinding();
}

void ComposePage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view || !tabbar_) return;
  ShowRoleEqTick();
  ComposeItemCtrl* ctrl = Ctrl();
  // The first jump index is a compose type, not a tab number. With indexArr {1, 6}, a link to type
  // 6 opens tab 2, and a link to type 5 leaves the tab as it is.
  const int page1 = ctrl ? ctrl->GetPage1Index() : 0;
  if (page1 > 0) {
    auto it = std::find(indexArr.begin(), indexArr.end(), page1);
    if (it != indexArr.end()) tabbar_->ChangeToIndex(static_cast<int>(it - indexArr.begin()) + 1);
  }
  // This reads the second jump index, so it must run before the indexes are cleared below;
  // otherwise a link would land on the first group.
  FlushPageView();
  // The jump link is used up, whether it matched or not.
  if (ctrl) {
    ctrl->SetPage1Index(0);
    ctrl->SetPage2Index(0);
  }
}

void ComposePage::DeleteMe() {
  RemoveEvent();
  delay_setbtn_timer.Cancel();
  // The order matters: the dictionary entry goes before the guide it points to, and the guide goes
  // before the grid whose raw pointer it holds.
  guide_token_.Reset();
  grid_guide_.reset();
  if (tabbar_) tabbar_->DeleteMe();
  tabbar_.reset();
  item_list_.reset();
  btn_list_.reset();
  view = nullptr;
}

int ComposePage::GetSelectType() const {
  const int tab = tabbar_ ? tabbar_->GetCurSelectIndex() : 0;
  // Tabs count from 1 and indexArr from 0. A tab outside the range gives 0, which callers treat as
  // no type.
  return tab >= 1 && tab <= static_cast<int>(indexArr.size()) ? indexArr[static_cast<std::size_t>(tab - 1)] : 0;
}

ComposeItemCell* ComposePage::GetItemCell(int index) const {
  return item_list_ ? dynamic_cast<ComposeItemCell*>(item_list_->GetCell(index)) : nullptr;
}

void ComposePage::SelectTabCallback(int /*tab*/) { FlushPageView(); }

void ComposePage::CheackTips() {
  CheackTabbarTips();
  if (!btn_list_) return;
  std::vector<ComposeBtnEntry> entries;
  const int type = GetSelectType();
  // Type t sits at t - 1 in allConfig. With type 0 the entries stay empty, which clears the group
  // list.
  if (type >= 1 && type <= static_cast<int>(allConfig.size()))
    for (const ComposeGroupPtr& g : allConfig[static_cast<std::size_t>(type - 1)])
      entries.push_back({g, type, static_cast<int>(entries.size()) + 1});
  btn_list_->SetDataList(entries);
  for (int i = 1; i <= btn_list_->GetCount(); ++i)
    if (BaseRender* cell = btn_list_->GetItemAt(i))
      cell->SetName(std::string(row_.prefix) + "_btn_list_cell_" + std::to_string(i));
}

void ComposePage::CheackTabbarTips() {
  if (!tabbar_ || !Ctrl()) return;
  for (std::size_t i = 0; i < indexArr.size(); ++i)
    tabbar_->SetRemindByIndex(static_cast<int>(i) + 1, Ctrl()->GetComposeItemTypeTips1(indexArr[i]).found > 0);
}

void ComposePage::FlushPageView() {
  if (!view || !btn_list_) return;
  CheackTips();
  btn_list_->JumpToTop();
  // A selection still waiting from an earlier flush would override the one made below, so it is
  // dropped first.
  delay_setbtn_timer.Cancel();
  // With no group to select, the callback that fills the grid has nothing to run for, so the old
  // recipes are cleared here by hand.
  if (btn_list_->GetCount() == 0) {
    compose_index = 0;
    if (item_list_) item_list_->SetDataList(std::vector<ComposeRecipePtr>{});
    return;
  }
  const int page2 = Ctrl() ? Ctrl()->GetPage2Index() : 0;
  if (page2 > 0) SelectEntryLater(page2);
  else btn_list_->SelectIndex(1);
}

// The list is laid out by then; the index is taken now, before the page clears it.
void ComposePage::SelectEntryLater(int page2) {
  delay_setbtn_timer = TimerHandle(GlobalTimerQuest::AddDelayTimer(
      [this, page2] {
        // The handle in delay_setbtn_timer guards the captured page: DeleteMe cancels it before
        // the list goes away.
        if (!btn_list_) return;
        int at = 1;
        // Here the link names a row of the visible list. With 4 rows, 3 selects the third, while 6
        // is out of range and falls back to the first.
        if (row_.jump == ComposePageRow::JumpBy::Position) {
          if (page2 <= btn_list_->GetCount()) at = page2;
        } else {
          const auto& rows = btn_list_->GetDataList();
          // Here the link names a group's address in the table, which differs from its row once a
          // group before it is hidden. If group 2 is not visible, index 3 is found in row 2.
          // Without a match the first row is selected.
          for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto* e = std::any_cast<ComposeBtnEntry>(&rows[i]);
            if (e && e->config && e->config->cond.compose_index == page2) {
              at = static_cast<int>(i) + 1;
              break;
            }
          }
        }
        btn_list_->SelectIndex(at);
      },
      kSelectDelay));
}

void ComposePage::SelectBtnListCallback(BaseRender* cell) {
  const ComposeBtnEntry* e = cell ? cell->GetDataAs<ComposeBtnEntry>() : nullptr;
  if (!e || !e->config) return;
  // Stores the table address rather than the row, because GetGroup looks the group up by type and
  // compose index.
  compose_index = e->config->cond.compose_index;
  UpdateRightPane();
}

void ComposePage::UpdateRightPane() {
  if (!item_list_) return;
  std::vector<ComposeRecipePtr> shown;
  ComposeGroupPtr group = Ctrl() ? Ctrl()->GetGroup(GetSelectType(), compose_index) : nullptr;
  // Recipes without combined inputs are left out along with those the role may not use. The table
  // reader leaves all_consume empty for types 5, 8 and 11, so their recipes do not reach this
  // grid.
  if (group)
    for (const ComposeRecipePtr& r : ComposeItemCtrl::InForceNow(*group))
      if (r && !r->all_consume.empty() && ComposeItemCtrl::CheckCaneUse(*r)) shown.push_back(r);
  item_list_->SetDataList(shown);
  item_list_->ChangeToPage(1);
  // Grid cells count from 0, while the tab bar and the group list count from 1.
  if (!shown.empty()) item_list_->SelectCellByIndex(0);
  ShowPoints();
}

void ComposePage::ItemDataListChangeCallback() {
  if (!view) return;
  // The cells redraw with the recipes they already hold, so the grid keeps its page. A recipe that
  // has just become usable appears at the next UpdateRightPane.
  if (item_list_)
    for (BaseRender* cell : item_list_->GetAllCell()) cell->Flush();
  CheackTips();
}

void ComposePage::OnRoleAttr(int key) {
  const bool prestige = key == OBJ_ATTR::PROP_ACTOR_PRESTIGE;
  if (row_.money == ComposePageRow::Money::BindGoldOrPrestige) {
    if (prestige || key == OBJ_ATTR::ACTOR_BIND_GOLD) ItemDataListChangeCallback();
    return;
  }
  // The gold equipment and guard tabs pay with prestige, so other attribute changes would cost a
  // full redraw for nothing.
  if (!prestige) return;
  ShowPoints();
  ItemDataListChangeCallback();
}

void ComposePage::ShowRoleEqTick() {
  if (engine::Node* tick = view ? view->GetNode(Node("img", "role_eq_tick")) : nullptr)
    tick->SetVisible(ComposeItemCtrl::UseRoleEq());
}

void ComposePage::ShowPoints() {
  if (!row_.points || !view) return;
  if (auto* text = view->GetNode<engine::Text>(Node("txt", "points")))
    text->SetString(
        std::to_string(RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::PROP_ACTOR_PRESTIGE) : 0));
}

void ComposePage::OnUserRoleEq() {
  // The new state is written before CheackAllTips and the redraw, because the amounts both work
  // with depend on whether worn equipment counts. Done the other way round, dots and cells would
  // show the old counting.
  const bool on = !ComposeItemCtrl::UseRoleEq();
  if (SettingCtrl::Instance)
    SettingCtrl::Instance->SetGameDicRemindData({{MY_DIC_REMIND_TYPE::Compose_User_RoleEq_State, on}});
  if (engine::Node* tick = view ? view->GetNode(Node("img", "role_eq_tick")) : nullptr) tick->SetVisible(on);
  if (Ctrl()) Ctrl()->CheackAllTips();
  ItemDataListChangeCallback();
}
