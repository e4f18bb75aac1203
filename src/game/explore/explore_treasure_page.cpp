/*
 * Builds and drives the treasure draw page inside a XuiBaseView that it borrows and does not own.
 * InitPage creates the cells, lists, grids and tab bar once and binds events; OpenCallBack then
 * fills them for the current server state, and UpdateData refreshes them. Visibility comes
 * together in ShowPanels, which turns the selected sub-tab, the open-server state and the gift
 * days into a set of visible layouts. Draw clicks become requests to ExploreCtrl, and the results
 * come back through an event to OnAwardItemCallBack. Timers and event bindings capture the page
 * itself, so RemoveEvent has to run before the widgets go, which DeleteMe takes care of.
 */
#include "game/explore/explore_treasure_page.h"

#include <algorithm>
#include <string>

#include "config/server_tables.h"
#include "config/table.h"
#include "core/stage_consts.h"
#include "engine/action.h"
#include "engine/anim_sprite.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/activity/activity_data.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/base_cell.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/server_numbers.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_data.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/other/other_data.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"
#include "runtime/saturating.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"
#include "runtime/time_util.h"

namespace {

using nlohmann::json;

constexpr int kGiftType = ExploreData::GiftBagTypeE[0];
constexpr int kGiftFirstDay = 4;
constexpr int kGiftLastDay = 7;
constexpr int kResultCols = 4;
constexpr double kResultRowH = 92;
constexpr int kDaySeconds = 86400;
constexpr int kShowEffect = 7;
constexpr int kSureEffect = 26;
constexpr double kSubTabSpace = 6;
constexpr double kCostIconSize = 26;

ExploreData* Data() { return ExploreData::Instance; }
ExploreCtrl* Ctrl() { return ExploreCtrl::Instance; }
// Without OtherData the day is 0, which lies outside the gift days, so the page then behaves as on
// a day with no gift.
int OpenDay() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }
bool Merged() { return OtherData::Instance && OtherData::Instance->GetCombindDays() > 0; }

using node_util::Show;

using node_util::SetText;

void OnClick(XuiBaseView* view, std::string_view name, std::function<void()> fn) {
  // A node that the layout lacks is skipped silently, so a layout may leave out a button without
  // breaking InitPage.
  if (engine::Node* n = view ? view->GetNode(name) : nullptr)
    XUI::AddClickEventListener(n, [fn = std::move(fn)](engine::Node*) { fn(); });
}

// Walks DmkjConf, its DmParam, the row and then the option, and gives null at the first level that
// is missing. Both the price labels and the draw click read their numbers through here, so they
// agree as long as they pass the same row.
const json* DrawOption(int row, int option) {
  TablePtr conf = GetServerTable("DmkjConf");
  if (!conf || !conf->is_object()) return nullptr;
  auto params = conf->find("DmParam");
  if (params == conf->end()) return nullptr;
  const json* r = At1(*params, row);
  return r ? At1(*r, option) : nullptr;
}

// A list over a placeholder of the named parent, its cells made from the placeholder's row.
template <class Cell>
std::unique_ptr<ListView> MakeList(XuiBaseView* view, std::string_view ph, std::string_view parent, double spacing,
                                   const char* name, ListView::Direction dir = ListView::Direction::Vertical) {
  engine::Node* p = view->GetNode(parent);
  const LayoutListStyle style{.name = name, .interval = spacing, .direction = dir, .z = 5};
  // A cell with a layout builds from the list's own placeholder.
  if constexpr (std::is_constructible_v<Cell, json>) return MakeLayoutList<Cell>(*view, p, ph, ph, style);
  else return MakeLayoutList(*view, p, ph, MakeRenderFactory<Cell>(), style);
}

// An item cell over a placeholder of the view, under the placeholder's parent layout.
engine::RefPtr<BaseCell> CellAt(XuiBaseView* view, std::string_view ph, std::string_view parent, const char* bg) {
  const std::optional<XuiPlaceholder> area = view->GetPlaceholder(ph);
  engine::Node* p = view->GetNode(parent);
  // Callers must cope with a null cell: without the placeholder or its parent nothing is built.
  if (!area || !p) return nullptr;
  auto cell = engine::MakeRef<BaseCell>();
  cell->Build();
  cell->SetCellBg(ResPath::GetCommon(bg));
  cell->SetAnchorPoint({0.5, 0.5});
  // A placeholder smaller than a cell shrinks it.
  if (area->w > 0) cell->SetScale(std::min(1.0, area->w / BaseCell::kSize));
  // The anchor is the cell's middle, so the position is the placeholder's centre: x 10 and width
  // 80 put the cell at x 50. A shrunken cell therefore stays centred in its area.
  cell->SetPosition(area->x + area->w / 2, area->y + area->h / 2);
  p->AddChild(cell, 5);
  return cell;
}

}  // namespace

// Row 3 holds the open-server prices and row 1 the normal ones. OpenCallBack passes the same two
// numbers to InitCostLabel; if the pairs drift apart, the labels show a different price from the
// one OnClickDig works with.
int ExploreTreasurePage::ParamRow() { return Data() && Data()->IsOpenServerState() ? 3 : 1; }

// Both ends count: open days 4, 5, 6 and 7 are gift days, 3 and 8 are not.
bool ExploreTreasurePage::IsGiftDay() {
  const int d = OpenDay();
  return d >= kGiftFirstDay && d <= kGiftLastDay;
}

// Cells are numbered from 1 here, so 1 gives pool_cells_[0]; 0 or a number past the end gives
// null. The pointer is borrowed and is good until DeleteMe clears the cells.
BaseRender* ExploreTreasurePage::GetPoolCell(int i) const {
  return i >= 1 && i <= static_cast<int>(pool_cells_.size()) ? pool_cells_[static_cast<std::size_t>(i - 1)].get()
                                                             : nullptr;
}

// ---- initialisation ----

void ExploreTreasurePage::InitPage(XuiBaseView* view) {
  // A second call first releases the earlier widgets and bindings, otherwise cells would be
  // appended to the old vectors and events would be handled twice.
  if (view_) DeleteMe();
  view_ = view;
  if (!view_) return;
  is_openserver_state_ = Data() && Data()->IsOpenServerState();
  gift_idx_ = 1;
  Show(view_, "layout_gailv", Globals().IS_AUDIT_VERSION);
  Show(view_, "img_bg2", false);
  // The order matters for the last of these calls: CreateSubTabbar replays stored reminders
  // through SetTabRemind, which also switches fetch_dot_, and that dot is made in
  // CreateRewardWidgets.
  CreateTreasureCell();
  CreateRewardWidgets();
  CreateMapWidgets();
  CreateSubTabbar();
  if (auto* t = view_->GetNode<engine::Text>("txt_my_rec_title"))
    t->SetString(Language::Get("Explore", "Titles", 1).value_or(""));
  if (auto* t = view_->GetNode<engine::Text>("txt_world_rec_title"))
    t->SetString(Language::Get("Explore", "Titles2", 1).value_or(""));
  // Sub-tab 2 is a starting state for the panels; OpenCallBack picks the real tab once the server
  // state and the gift data can be read.
  ShowPanels(2);
  OnCloseSettleLayout();
  // The scoped bindings hold callbacks that use this page, so they are members and are emptied in
  // RemoveEvent.
  award_event_ = ScopedBinding(
      GlobalEventSystem::Bind(ExploreEventType::XUNBAO_AWARD_BACK,
                              [this](const std::vector<ExploreAwardItem>& awards) { OnAwardItemCallBack(awards); }));
  gift_event_ =
      ScopedBinding(GlobalEventSystem::Bind(ExploreEventType::GIFT_BAG_DATA_BACK, [this] { OnGiftBagBack(); }));
  // Key and exchange item counts change with the bag, so a bag change refills the recycle list;
  // UpdataRecycleItem ignores it outside the open-server state.
  if (ItemData::Instance)
    bag_change_ = ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange&) { UpdataRecycleItem(); });
  // The option is captured by value, so each button keeps its own number from 1 to 3 after the
  // loop has moved on.
  for (int option = 1; option <= 3; ++option)
    OnClick(view_, "btn_dig_" + std::to_string(option), [this, option] { OnClickDig(option); });
  OnClick(view_, "btn_xunBaoTips", [this] { OnHelp(); });
  OnClick(view_, "layout_gailv", [this] { OnGailv(); });
  OnClick(view_, "btn_close_award_back", [this] { OnCloseSettleLayout(); });
  OnClick(view_, "btn_close", [this] { ClosePrettyAward(); });
  OnClick(view_, "btn_sure", [this] { ClosePrettyAward(); });
  OnClick(view_, "btn_explore_time_fetch", [this] { OnFetchExploreTimeAward(); });
  OnClick(view_, "txt_explore_time_prev", [this] { OpenPreViewAwards(); });
  OnClick(view_, "btn_close_preview", [this] { ClosePreViewAwards(); });
  OnClick(view_, "layout_preview_modal", [this] { ClosePreViewAwards(); });
  if (engine::Node* modal = view_->GetNode("modal")) modal->SetScale(1.5);
  if (engine::Node* sure = view_->GetNode("btn_sure")) {
    // The confirm button's glow loops while the pop-up lives.
    auto glow = engine::AnimSprite::Create();
    const AnimPath anim = ResPath::GetEffectUiAnimPath(kSureEffect);
    glow->SetAnimation(anim.path, anim.name, engine::kMaxLoops, FrameTime::Effect);
    glow->SetName("img_sure_effect");
    glow->SetPosition(sure->GetContentSize().width / 2, sure->GetContentSize().height / 2);
    sure->AddChild(glow, 5);
  }
}

void ExploreTreasurePage::CreateTreasureCell() {
  engine::Node* show = view_->GetNode("layout_showitem");
  const std::vector<ItemDataWrapper> items = Data() ? Data()->GetShowItemList(1) : std::vector<ItemDataWrapper>{};
  for (int i = 1; i <= kShowCells && show; ++i) {
    auto cell = CellAt(view_, "ph_item_cell_" + std::to_string(i), "layout_showitem", "cell_102");
    // Only cells that were built are stored, so a missing placeholder moves later cells one place
    // forward in show_cells_.
    if (!cell) continue;
    cell->SetName("show_cell_" + std::to_string(i));
    if (i == 13) {
      auto effect = engine::AnimSprite::Create();
      const AnimPath anim = ResPath::GetEffectUiAnimPath(kShowEffect);
      effect->SetAnimation(anim.path, anim.name, engine::kMaxLoops, FrameTime::Effect);
      effect->SetName("img_show_effect");
      effect->SetPosition(cell->GetPosition().x, cell->GetPosition().y);
      // The effect is a child of the layout, not of the cell, so the cell's scale does not touch
      // it; depth 6 draws it above the cells at depth 5.
      show->AddChild(effect, 6);
    }
    // There may be fewer items than cells; the cells left over stay without data.
    if (static_cast<std::size_t>(i) <= items.size()) cell->SetData(items[static_cast<std::size_t>(i - 1)]);
    show_cells_.push_back(cell);
  }
  // Stays hidden until OpenCallBack or UpdateData finds the normal state, because the open-server
  // state shows layout_open_list in the same role.
  if (show) show->SetVisible(false);
  engine::Node* pool = view_->GetNode("layout_open_list");
  const json row = view_->GetPlaceholder("ph_openitem_render").value_or(XuiPlaceholder{}).template_node;
  for (int i = 1; i <= kPoolCells && pool; ++i) {
    const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_openitem_cell_" + std::to_string(i));
    if (!ph) continue;
    auto cell = engine::MakeRef<OpenShowItemRender>(row);
    cell->Build();
    cell->SetName("open_cell_" + std::to_string(i));
    cell->SetPosition(ph->x, ph->y);
    pool->AddChild(cell, 5);
    // FlushPool pairs cells and slots by their place in this vector, so place and placeholder
    // number match only while no placeholder is missing.
    pool_cells_.push_back(cell);
  }
}

void ExploreTreasurePage::CreateSubTabbar() {
  const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_sub_tabbar");
  engine::Node* page = view_->GetNode("layout_treasure_page");
  if (!ph || !page) return;
  std::vector<std::string> names;
  for (int i = 1; i <= 3; ++i) names.push_back(Language::Get("Explore", "TabGroup3", i).value_or(std::to_string(i)));
  TabbarStyle style;
  style.normal = ResPath::GetCommon("toggle_2_normal");
  // Two gaps lie between three toggles. A placeholder 300 wide gives (300 - 12) / 3 = 96 each, and
  // 3 * 96 + 2 * 6 fills the 300 again.
  style.w = (ph->w - 2 * kSubTabSpace) / 3;
  style.h = ph->h;
  style.font_size = 20;
  sub_tabbar_ = std::make_unique<Tabbar>();
  sub_tabbar_->CreateWithNameList(
      page, ph->x, ph->y, [this](int i) { ShowPanels(i); }, names, false, style);
  // Three toggles share the placeholder's width.
  for (const auto& t : sub_tabbar_->GetRadioButton().GetToggleList()) {
    t->SetScale9Enabled(true);
    t->SetContentSize({style.w, style.h});
  }
  sub_tabbar_->SetSpaceInterval(kSubTabSpace);
  if (engine::Node* bar = sub_tabbar_->GetView()) bar->SetName("explore_sub_tabbar");
  // Reminders may be set before the bar exists, and they outlive DeleteMe, so they are applied to
  // the new bar here. SetTabRemind writes back to the same map, but the key is already present, so
  // nothing is inserted during the loop.
  for (auto& [tab, on] : sub_reminds_) SetTabRemind(tab, on);
}

void ExploreTreasurePage::CreateRewardWidgets() {
  time_cell_ = CellAt(view_, "ph_explore_time_cell", "layout_explore_time_award", "cell_102");
  if (time_cell_) time_cell_->SetName("explore_time_cell");
  if (engine::Node* fetch = view_->GetNode("btn_explore_time_fetch")) {
    auto dot = engine::ImageView::Create(ResPath::GetMainui("remind_flag"));
    dot->SetName("img_fetch_remind");
    dot->SetPosition(fetch->GetContentSize().width - 6, fetch->GetContentSize().height - 6);
    // SetTabRemind for sub-tab 2 is what lights this dot, so the tab and the fetch button show the
    // same reminder.
    dot->SetVisible(false);
    fetch->AddChild(dot, 5);
    fetch_dot_ = dot;
  }
  if (auto* prev = view_->GetNode<engine::Text>("txt_explore_time_prev")) {
    prev->SetUnderline(true);
    prev->SetTouchEnabled(true);
  }
  preview_list_ =
      MakeList<PreviewAwardItem>(view_, "ph_preview_list", "layout_preview_awards", 6, "explore_preview_list");
  if (preview_list_) {
    // The list receives row numbers from 1, not the rows themselves. It is filled once here; later
    // refreshes in SetExploreTimeAwardInfo only update the stamps on its lines.
    std::vector<int> rows;
    const auto all = ExploreData::GetExploreTimeAwardCfgByIdx();
    for (int i = 1; all && all->is_array() && i <= static_cast<int>(all->size()); ++i) rows.push_back(i);
    preview_list_->SetDataList(rows);
  }
  seven_strip_ = MakeList<BaseCell>(view_, "ph_7day_show_awards", "layout_explore_7day_show", 12, "explore_7day_strip",
                                    ListView::Direction::Horizontal);
  seven_list_ = MakeList<Explore7DayRender>(view_, "ph_7day_list", "layout_explore_7day_show", 5, "explore_7day_list");
  my_records_ = MakeList<MyselfRecordRender>(view_, "ph_my_record", "layout_dig_record", 5, "explore_my_records");
  world_records_ =
      MakeList<WorldRecordRender>(view_, "ph_world_record", "layout_dig_record", 10, "explore_world_records");
  // The result panel's grid and the special prize's cell.
  if (const auto ph = view_->GetPlaceholder("ph_award_back_grid"); ph && view_->GetNode("layout_settle")) {
    BaseGrid::Config cfg;
    cfg.col = kResultCols;
    cfg.w = ph->w;
    cfg.h = ph->h;
    // As many whole rows as fit, but at least one: a height of 200 gives 2 rows of 92, and a
    // height of 80 would give 0 without the lower bound.
    cfg.row = std::max(1, static_cast<int>(ph->h / kResultRowH));
    cfg.direction = BaseGrid::Direction::Vertical;
    cfg.itemRender = MakeRenderFactory<BaseCell>();
    result_grid_ = std::make_unique<BaseGrid>();
    result_grid_->CreateCells(cfg);
    result_grid_->SetGridName("settle_award");
    result_grid_->GetView()->SetPosition(ph->x, ph->y);
    view_->GetNode("layout_settle")->AddChild(result_grid_->GetView(), 5);
  }
  special_cell_ = CellAt(view_, "reward_cell", "layout_special_reward", "cell_106");
  if (special_cell_) special_cell_->SetName("special_reward_cell");
}

void ExploreTreasurePage::CreateMapWidgets() {
  map_list_ = MakeList<NormalExploreMapItem>(view_, "ph_dig_map_list", "layout_dig_map", 6, "explore_map_list");
  TablePtr maps = GetServerTable("ClientExploreMapCfg");
  // Copies one numbered group of the map table into a vector. A missing table or group gives an
  // empty vector, so the widgets are then built without entries.
  auto list_of = [&maps](int n) {
    std::vector<json> rows;
    const json* l = maps ? At1(*maps, n) : nullptr;
    if (l && l->is_array())
      for (const json& r : *l) rows.push_back(r);
    return rows;
  };
  // Group 2 feeds the normal map list, group 1 the carousel of the open-server panel.
  if (map_list_) map_list_->SetDataList(list_of(2));
  recycle_list_ =
      MakeList<OpenRecycleItemRender>(view_, "ph_recycle_list", "layout_open_welfare", 0, "explore_recycle_list");
  const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_open_map_grid");
  engine::Node* welfare = view_->GetNode("layout_open_welfare");
  if (ph && welfare) {
    BaseGrid::Config cfg;
    // One column and one row make each page a single map, so turning a page shows the next map.
    cfg.col = 1;
    cfg.row = 1;
    cfg.w = ph->w;
    cfg.h = ph->h;
    cfg.cell_count = 4;
    const json row = view_->GetPlaceholder("ph_dig_map_list").value_or(XuiPlaceholder{}).template_node;
    // The template is captured by value because the grid keeps this factory beyond the end of the
    // method. It comes from the map list's placeholder, so both widgets build their cells from the
    // same layout.
    cfg.itemRender = [row] { return engine::RefPtr<BaseRender>(engine::MakeRef<NormalExploreMapItem>(row)); };
    carousel_ = std::make_unique<BaseGrid>();
    carousel_->CreateCells(cfg);
    carousel_->SetGridName("explore_carousel");
    carousel_->GetView()->SetPosition(ph->x, ph->y);
    welfare->AddChild(carousel_->GetView(), 5);
    carousel_->SetDataList(list_of(1));
    // Pages count from 1 and radio_ from 0, hence the added 1 in the comparison. The dots are
    // created further down, and until then the loop has nothing to visit.
    carousel_->SetPageChangeCallBack([this](BaseGrid*, int page) {
      for (std::size_t i = 0; i < radio_.size(); ++i) radio_[i]->SetSelected(static_cast<int>(i) + 1 == page);
      OnPageChangeCallBack();
    });
  }
  // Needs the carousel filled first, since one dot is made per page.
  if (engine::Node* dots = view_->GetNode("layout_explore_radio_1"); dots && carousel_) {
    for (int i = 1; i <= carousel_->GetPageCount(); ++i) {
      auto t = TabbarToggle::Create(ResPath::GetCommon("toggle_10_normal"), ResPath::GetCommon("toggle_10_select"), "");
      t->SetName("explore_radio_" + std::to_string(i));
      // The dots only show the current page; with touch off, a tap cannot select one without
      // turning the carousel.
      t->SetTouchEnabled(false);
      // Dots stand 20 apart from x 8, so the third is at 48.
      t->SetPosition(8 + 20 * (i - 1), 6);
      t->SetSelected(i == carousel_->GetCurPageIndex());
      dots->AddChild(t, 1);
      radio_.push_back(t);
    }
  }
  if (engine::Node* ph_gift = view_->GetNode("layout_open_giftbag")) {
    const json row = view_->GetPlaceholder("ph_open_gift").value_or(XuiPlaceholder{}).template_node;
    gift_cell_ = engine::MakeRef<OpenGiftBagItem>(row);
    gift_cell_->Build();
    gift_cell_->SetName("explore_gift_cell");
    ph_gift->AddChild(gift_cell_, 5);
  }
}

// ---- show and flush ----

void ExploreTreasurePage::SetSubTabNames(const char* group) {
  if (!sub_tabbar_) return;
  for (int i = 1; i <= sub_tabbar_->GetCount(); ++i)
    if (TabbarToggle* t = sub_tabbar_->GetToggleByIndex(i))
      t->SetTitleText(Language::Get("Explore", group, i).value_or(t->GetTitleText()));
}

void ExploreTreasurePage::OpenCallBack() {
  if (!view_) return;
  Show(view_, "img_bg2", false);
  ExploreData* d = Data();
  if (d) d->CheckSevenDayShowCfg();
  is_openserver_state_ = d && d->IsOpenServerState();
  if (Ctrl()) Ctrl()->SendRefreshPageReq();
  // The open-server state swaps the item display for the prize pool, shows its own background
  // parts and uses price row 3; the other branch undoes the display swap and uses row 1.
  if (is_openserver_state_) {
    Show(view_, "layout_showitem", false);
    Show(view_, "layout_open_list", true);
    Show(view_, "img_bg2", true);
    if (auto* img = view_->GetNode<engine::ImageView>("img_bg3"))
      img->LoadTexture(ResPath::GetExplore("num_" + std::to_string(ExploreData::GetMaxDigCount())));
    FlushPool();
    const char* group = "TabGroup4";
    // Merged servers have their own tab names and get no countdown set up here; the countdown is
    // worked out only for servers that have not been merged.
    if (Merged()) {
      group = "TabGroup5";
    } else {
      // Reopening the page must not stack a second one-second timer, but the end time below is
      // worked out afresh on each opening.
      if (!cd_timer_.Active()) cd_timer_ = GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1);
      TablePtr cfg = GetServerTable("DmkjActivityConfig");
      const int first_end = cfg ? FieldInt<int>(*cfg, "openActFirstEndDay").value_or(0) : 0;
      // Phase 1 lasts up to and including openActFirstEndDay, and phase 2 follows; the phase picks
      // the OpenState row whose second openday number is the last day.
      const int phase = OpenDay() <= first_end ? 1 : 2;
      const json* states = cfg && cfg->is_object() && cfg->contains("OpenState") ? &(*cfg)["OpenState"] : nullptr;
      const json* row = states ? At1(*states, phase) : nullptr;
      const auto days = row && row->contains("openday") ? ReadIntPair((*row)["openday"]) : std::nullopt;
      const std::int64_t last = days ? days->second : 0;
      // Today counts as a whole day: last day 7 on open day 5 gives (7 - 5 + 1) * 86400 = 259200
      // seconds. A period already over is clamped to 0, and the upper bound keeps the value within
      // an int. If the row is missing, last is 0, which also comes to 0 from open day 1 on.
      err_time_ = static_cast<int>(std::clamp<std::int64_t>((last - OpenDay() + 1) * kDaySeconds, 0, 1LL << 30));
      // The span starts from the server time less the short time, not from the present moment,
      // because the days in err_time_ are whole ones that include today.
      cd_end_ = SaturatingAdd(SaturatingSub(TimeCtrl::ServerNowSeconds(), ActivityData::GetNowShortTime()), err_time_);
      group = IsGiftDay() ? "TabGroup6" : "TabGroup4";
    }
    SetSubTabNames(group);
    SetText(view_, "recycleTitleText", Language::Get("Explore", Merged() ? "TabGroup5" : "TabGroup4", 1).value_or(""));
    InitCostLabel(3);
  } else {
    Show(view_, "layout_showitem", true);
    Show(view_, "layout_open_list", false);
    SetSubTabNames(IsGiftDay() ? "TabGroup7" : "TabGroup3");
    InitCostLabel(1);
  }
  ClosePreViewAwards();
  FlushRecords();
  SetExploreTimeAwardInfo();
  // The seven-day configuration has priority for sub-tab 1. Without it OnGiftBagBack decides from
  // the gift data held now, and decides again when the gift event arrives.
  if (d && d->GetExploreSevenDayShowCfg()) {
    if (sub_tabbar_) sub_tabbar_->SetToggleVisible(1, true);
    SelectSubTab(1);
  } else {
    OnGiftBagBack();
  }
  ClosePrettyAward();
}

void ExploreTreasurePage::UpdateData(const nlohmann::json&) {
  if (!view_) return;
  ExploreData* d = Data();
  is_openserver_state_ = d && d->IsOpenServerState();
  FlushRecords();
  SetExploreTimeAwardInfo();
  if (is_openserver_state_) {
    // The timer may still be running from an earlier update; starting it again would put off the
    // next page turn with every refresh.
    if (!carousel_timer_.Active()) StartCarouselTimer();
    FlushPool();
    Show(view_, "layout_open_list", true);
    UpdataRecycleItem();
    if (recycle_list_) recycle_list_->JumpToTop();
  } else {
    // This state can follow an open-server one while the page stays open, so everything that
    // branch showed is switched back here, with the names and prices.
    Show(view_, "layout_showitem", true);
    Show(view_, "layout_open_list", false);
    Show(view_, "img_bg2", false);
    SetSubTabNames(IsGiftDay() ? "TabGroup7" : "TabGroup3");
    if (auto* img = view_->GetNode<engine::ImageView>("img_bg")) {
      // The painting fills the layout's place, whatever its own size.
      const engine::Size box = img->GetContentSize();
      img->LoadTexture(ResPath::GetBigPainting("xunbao_bg1", true));
      img->SetContentSize(box);
    }
    InitCostLabel(1);
    const auto ph = view_->GetPlaceholder("ph_cd_txt2");
    if (engine::Node* cd = view_->GetNode("txt_explore_cd"); cd && ph) cd->SetPosition(ph->x, ph->y);
  }
  // Sub-tab 1 needs either the seven-day configuration or, on a gift day, a gift in gift_idx_.
  // With neither it is hidden, and a player standing on it is moved to sub-tab 2. With only a
  // gift, the tab is left as it is.
  if (d && d->GetExploreSevenDayShowCfg()) {
    FlushSevenDay();
  } else if (!IsGiftDay() || gift_idx_ == 0) {
    if (sub_tabbar_) sub_tabbar_->SetToggleVisible(1, false);
    if (GetSubTab() == 1) SelectSubTab(2);
  }
}

void ExploreTreasurePage::FlushPool() {
  if (!Data()) return;
  const auto& slots = Data()->GetOpenItemList();
  // Stops at the shorter of the two, so surplus cells keep what they showed and surplus slots are
  // not drawn.
  for (std::size_t i = 0; i < pool_cells_.size() && i < slots.size(); ++i) pool_cells_[i]->SetData(slots[i]);
}

void ExploreTreasurePage::SelectSubTab(int sub_tab) {
  if (sub_tabbar_) sub_tabbar_->ChangeToIndex(sub_tab);
  // Called directly so that the panels are right whether or not ChangeToIndex fires the tab
  // callback; a second run sets the same visibility.
  ShowPanels(sub_tab);
}

// Sets every sub-tab panel on each call, so no panel from the previous tab can remain. Sub-tab 1
// shows the gift bag on open day 5 but the seven-day panel on day 8; sub-tab 2 shows the welfare
// panel in the open-server state and the map list otherwise. The server state is read anew because
// a tab click can come after it changed.
void ExploreTreasurePage::ShowPanels(int sub_tab) {
  if (!view_) return;
  is_openserver_state_ = Data() && Data()->IsOpenServerState();
  const bool gift_day = IsGiftDay();
  Show(view_, "layout_dig_record", sub_tab == 3);
  Show(view_, "layout_explore_time_award", sub_tab == 1 || sub_tab == 2);
  Show(view_, "layout_explore_7day_show", sub_tab == 1 && !gift_day);
  Show(view_, "layout_open_giftbag", sub_tab == 1 && gift_day);
  Show(view_, "layout_dig_map", sub_tab == 2 && !is_openserver_state_);
  Show(view_, "layout_open_welfare", sub_tab == 2 && is_openserver_state_);
}

void ExploreTreasurePage::SetTabRemind(int sub_tab, bool on) {
  // Stored before the check, so a reminder that arrives while there is no tab bar is kept for
  // CreateSubTabbar.
  sub_reminds_[sub_tab] = on;
  if (!view_ || !sub_tabbar_) return;
  sub_tabbar_->SetRemindByIndex(sub_tab, on);
  if (sub_tab == 2 && fetch_dot_) fetch_dot_->SetVisible(on);
}

// ---- gift decision ----

void ExploreTreasurePage::OnGiftBagBack() {
  if (!view_ || !Data()) return;
  // 0 means that no gift is on offer. The loop takes the first index whose state is 0: with states
  // 1, 0, 0 for indexes 1, 2, 3 it settles on 2.
  gift_idx_ = 0;
  for (const auto& [index, state] : Data()->GetActSpecialGiftBagDataByType(kGiftType))
    if (state == 0) {
      gift_idx_ = index;
      break;
    }
  const bool seven = Data()->GetExploreSevenDayShowCfg().has_value();
  // On open day 8 without a seven-day configuration the tab goes away even if a gift was found; on
  // day 5 it stays as long as gift_idx_ is set. The player is moved only from sub-tab 1 or 0, so a
  // view of the maps or records is not interrupted.
  if (!seven && (!IsGiftDay() || gift_idx_ == 0)) {
    if (sub_tabbar_) sub_tabbar_->SetToggleVisible(1, false);
    if (GetSubTab() == 1 || GetSubTab() == 0) SelectSubTab(2);
    return;
  }
  SelectSubTab(1);
  // The seven-day configuration alone can bring the code here with gift_idx_ at 0, and then the
  // gift cell keeps its content.
  if (gift_cell_ && gift_idx_ > 0) {
    const auto cfg = ExploreData::GetGiftBagCfg(kGiftType, gift_idx_);
    if (cfg) gift_cell_->SetGift({*cfg, gift_idx_});
  }
}

// ---- draw and costs ----

void ExploreTreasurePage::InitCostLabel(int row) {
  for (int option = 1; option <= 3; ++option) {
    const json* opt = DrawOption(row, option);
    // The first option without an item or item configuration ends the whole pass, so the labels of
    // the options after it stay as they were.
    if (!opt || !opt->contains("item")) return;
    const int key = FieldInt<int>((*opt)["item"], "id").value_or(0);
    ItemConfigPtr cfg = ItemData::Config(key);
    if (!cfg) return;
    const std::string n = std::to_string(option);
    const std::int64_t need = FieldInt<int>((*opt)["item"], "count").value_or(0);
    const std::int64_t yb = FieldInt<int>(*opt, "yb").value_or(0);
    const int count = FieldInt<int>(*opt, "count").value_or(0);
    if (auto* icon = view_->GetNode<engine::ImageView>("now_item_icon_" + n)) {
      icon->LoadTexture(ResPath::GetItem(cfg->icon));
      // The key's item icon shrinks to the label's height.
      const engine::Size size = icon->GetContentSize();
      // Scaled by width: an icon 104 wide gets 0.25. The check avoids dividing by zero when the
      // size is 0.
      if (size.width > 0) icon->SetScale(kCostIconSize / size.width);
    }
    SetText(view_, "now_item_money_" + n, std::to_string(need));
    // yb is the price of one key, so 10 keys at 5 show 50. The factors are 64-bit, so the product
    // of two int values cannot overflow.
    SetText(view_, "now_item_money2_" + n, std::to_string(yb * need));
    if (auto* b = view_->GetNode<engine::Button>("btn_dig_" + n))
      b->SetTitleText(FormatText(Language::Text("Explore", "ExploreTickFormat"), count));
  }
}

void ExploreTreasurePage::OnClickDig(int option) {
  const json* opt = DrawOption(ParamRow(), option);
  if (!opt || !opt->contains("item") || !Ctrl()) return;
  const int key = FieldInt<int>((*opt)["item"], "id").value_or(0);
  const std::int64_t need = FieldInt<int>((*opt)["item"], "count").value_or(0);
  const int draws = FieldInt<int>(*opt, "count").value_or(0);
  const std::int64_t yb = FieldInt<int>(*opt, "yb").value_or(0);
  // Without a valid key id or item data the count is 0, so the player is asked before the request
  // goes out.
  const std::int64_t held = key > 0 && ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(key) : 0;
  // Enough keys, or the ticked box, sends the request at once. The box counts for all three
  // options and lasts until DeleteMe.
  if (held >= need || no_longer_tips_) {
    Ctrl()->SendXunbaoReq(1, option);
    return;
  }
  // Only the shortfall is priced: 3 keys held of 10 at 5 each leaves 7 missing, and the prompt
  // names 35.
  const std::int64_t missing = need - held;
  // The alert is built once and reused, so its check box is wired a single time while text and
  // option change with each click.
  if (!alert_) {
    alert_ = MakeView<Alert>();
    alert_->SetShowCheckBox(true);
    alert_->SetCheckBoxFunc([this](bool ticked) { no_longer_tips_ = ticked; });
  }
  pending_option_ = option;
  alert_->SetLableString(FormatText(Language::Text("Explore", "AlertTip"), yb * missing, missing, draws));
  alert_->SetOkFunc([this] {
    // Reads the option when the player confirms, so the request matches the click that last opened
    // the alert.
    if (Ctrl()) Ctrl()->SendXunbaoReq(1, pending_option_);
  });
  alert_->Open();
}

void ExploreTreasurePage::OnExploreAgain(int option) {
  if (Ctrl()) Ctrl()->SendXunbaoReq(1, option);
}

// ---- countdown, help ----

void ExploreTreasurePage::FlushTime() {
  // The end time is compared with the server clock on each tick rather than counted down, so late
  // or missed ticks do not make the countdown drift.
  const std::int64_t remaining = SaturatingSub(cd_end_, TimeCtrl::ServerNowSeconds());
  const std::string text = remaining > 0 ? TimeUtil::FormatSecond2Str(static_cast<double>(remaining)) : std::string();
  // Time that has run out and a formatter result that is empty end the same way: the timer stops
  // and the label is cleared.
  if (text.empty()) {
    cd_timer_.Cancel();
    SetText(view_, "txt_explore_cd", "");
    return;
  }
  SetText(view_, "txt_explore_cd", FormatText(Language::Text("Common", "CDStr2"), text));
}

void ExploreTreasurePage::OnHelp() {
  ExploreData* d = Data();
  if (!d || !DescTip::Instance) return;
  std::string content = d->GetNormalRateDesc();
  // The sections are independent, so a player can see the normal rates followed by both others.
  if (d->GetExploreSevenDayShowCfg()) content += "\n" + d->GetSevenDayRateDesc();
  if (d->IsOpenServerState()) content += "\n" + d->GetSpecialActRateDesc();
  DescTip::Instance->SetContent(content, Language::Text("Explore", "XunBaoHelpTipTitle"));
}

void ExploreTreasurePage::OnGailv() {
  if (DescTip::Instance)
    DescTip::Instance->SetContent(Language::Text("Explore", "GailvContent"), Language::Text("Explore", "GaiLvTitle"));
}

// ---- results and records ----

void ExploreTreasurePage::OnAwardItemCallBack(const std::vector<ExploreAwardItem>& awards) {
  if (!view_) return;
  // Sub-tab 3 holds the records, so the panels are switched before the result is shown.
  SelectSubTab(3);
  std::vector<ExploreAwardItem> special;
  for (const ExploreAwardItem& a : awards)
    if (a.is_special > 0) special.push_back(a);
  ExploreData* d = Data();
  if (d && d->IsOpenServerState()) {
    const bool merged = Merged();
    // Merged servers test against their own list of special prizes. There is a single cell, so
    // when several awards qualify the last one remains in it.
    for (const ExploreAwardItem& a : special) {
      if (!(merged ? d->IsCombindSpecialAwardState(a.item_id) : d->IsOpenSpecialAwardState(a.item_id))) continue;
      ItemDataWrapper item;
      // An award with item id 0 is identified by its type, which is turned into a virtual item id;
      // a type without one leaves 0.
      item.item_id = a.item_id == 0 ? ItemData::GetVirtualItemId(a.type).value_or(0) : a.item_id;
      item.num = a.num;
      item.is_bind = a.is_bind;
      if (special_cell_) special_cell_->SetData(item);
      Show(view_, "layout_special_reward", true);
    }
  }
  // The settle panel shows only awards marked special, so a draw without them also hides a panel
  // left from the previous draw.
  if (special.empty()) {
    OnCloseSettleLayout();
    return;
  }
  if (result_grid_) {
    std::vector<ItemDataWrapper> items;
    for (const ExploreAwardItem& a : special) {
      ItemDataWrapper item;
      item.item_id = a.item_id == 0 ? ItemData::GetVirtualItemId(a.type).value_or(0) : a.item_id;
      item.num = a.num;
      item.is_bind = a.is_bind;
      items.push_back(item);
    }
    result_grid_->SetDataList(items);
    // The previous result may have been left on a later page, which a shorter new one might not
    // fill.
    result_grid_->ChangeToPage(1);
    // Fewer than a row's worth sit centred over the placeholder.
    if (const auto ph = view_->GetPlaceholder("ph_award_back_grid")) {
      const double n = static_cast<double>(items.size());
      // Two items over a width of 400 take 200, and half of the remaining 200 moves the grid right
      // by 100. From four items on, the row is full and the grid returns to the placeholder's x,
      // undoing an earlier shift.
      const double left = n < kResultCols ? ph->x + (ph->w - n * ph->w / kResultCols) * 0.5 : ph->x;
      result_grid_->GetView()->SetPosition(left, ph->y);
    }
  }
  Show(view_, "layout_settle", true);
}

void ExploreTreasurePage::OnCloseSettleLayout() { Show(view_, "layout_settle", false); }

void ExploreTreasurePage::ClosePrettyAward() { Show(view_, "layout_special_reward", false); }

void ExploreTreasurePage::FlushRecords() {
  // A missing record set fills both lists with nothing, so old entries do not stay visible. The
  // deques are copied because the lists take vectors.
  const ExploreRecordSet* set = Data() ? Data()->GetXunBaoRecord(1) : nullptr;
  auto rows = [](const std::deque<ExploreRecordEntry>& l) {
    return std::vector<ExploreRecordEntry>(l.begin(), l.end());
  };
  if (my_records_) {
    my_records_->SetDataList(set ? rows(set->my_record_list) : std::vector<ExploreRecordEntry>{});
    my_records_->JumpToTop();
  }
  if (world_records_) {
    world_records_->SetDataList(set ? rows(set->world_record_list) : std::vector<ExploreRecordEntry>{});
    world_records_->JumpToTop();
  }
}

void ExploreTreasurePage::PlayGetAwardEffec() {
  if (!result_grid_) return;
  const std::vector<BaseRender*> cells = result_grid_->GetAllCell();
  const std::size_t n = result_grid_->GetDataList().size();
  using namespace engine;
  for (BaseRender* c : cells) {
    // Actions from an earlier run are stopped first, or they would go on changing the scale and
    // rotation reset here. Cells past the number of items remain at scale 0 and so out of sight.
    c->StopAllActions();
    c->SetScale(0);
    c->SetRotation(0);
  }
  for (std::size_t k = 0; k < n && k < cells.size(); ++k) {
    // Up to ten items appear one by one: the tenth, k = 9, starts after 1.62 seconds. Beyond ten
    // they come in groups of five, since k / 5 is an integer division: k = 5 to 9 all start after
    // 0.2 seconds.
    const double wait = n > 10 ? static_cast<double>(k / 5) * 0.2 : static_cast<double>(k) * 0.18;
    cells[k]->RunAction(Sequence::Create({DelayTime::Create(wait),
                                          Spawn::Create({ScaleTo::Create(0.3, 1.3), RotateTo::Create(0.3, 720)}),
                                          ScaleTo::Create(0.25, 1)}));
  }
  // The buttons wait for the last cell of the run; every run starts that wait again.
  SetAgainBtnEnabled(false);
  const double wait = n < 10 ? 0.8 : n == 10 ? 2.4 : 2.9;
  again_timer_ = GlobalTimerQuest::AddDelayTimer([this] { SetAgainBtnEnabled(true); }, wait);
  if (n > 10) {
    // A run started soon after another must not inherit the earlier scroll, so the pending one is
    // dropped first.
    reveal_scroll_timer_.Cancel();
    reveal_scroll_timer_ = GlobalTimerQuest::AddDelayTimer(
        [this] {
          if (result_grid_ && result_grid_->GetView()) result_grid_->GetView()->ScrollToPosition({0, 0}, 1.9);
        },
        0.3);
  }
}

void ExploreTreasurePage::SetAgainBtnEnabled(bool on) {
  if (!view_) return;
  for (int i = 1; i <= 3; ++i)
    if (auto* btn = view_->GetNode<engine::Button>("btn_explore_again_" + std::to_string(i))) {
      btn->SetEnabled(on);
      btn->SetBright(on);
    }
  // The grid refuses touches while the buttons are off, so the player cannot drag it during the
  // reveal.
  if (result_grid_ && result_grid_->GetView()) result_grid_->GetView()->SetTouchEnabled(on);
}

// ---- count and seven-day rewards ----

void ExploreTreasurePage::SetExploreTimeAwardInfo() {
  if (!view_ || !Data()) return;
  // The level shown is the one after the last fetched. The fetch button sends the same NextLevel
  // result, so the claim is for the reward on display.
  const std::optional<int> next = NextLevel(Data()->GetGetExploreTimeFetchedIdx());
  auto row = next ? ExploreData::GetExploreTimeAwardCfgByIdx(*next) : std::nullopt;
  auto* fetch = view_->GetNode<engine::Button>("btn_explore_time_fetch");
  if (!row) {
    const auto all = ExploreData::GetExploreTimeAwardCfgByIdx();
    // With no level left, the last row stays on show behind a disabled button instead of an empty
    // panel.
    if (all && all->is_array() && !all->empty()) row = all->back();
    if (fetch) {
      fetch->SetEnabled(false);
      fetch->SetBright(false);
      fetch->SetTitleText(Language::Text("Common", "YiLingQu"));
    }
  } else if (fetch) {
    // The threshold is inclusive: a row with count 50 can be claimed at 50 draws but not at 49.
    const bool can = FieldInt<int>(*row, "count").value_or(0) <= Data()->GetDigCount();
    fetch->SetEnabled(can);
    fetch->SetBright(can);
  }
  if (row) {
    SetText(view_, "txt_explore_time_tip",
            FormatText(Language::Text("Explore", "ExploreTimeAwardTip"), FieldInt<int>(*row, "count").value_or(0)));
    if (auto item = row->contains("award") ? ExploreFirstAward((*row)["award"]) : std::nullopt; item && time_cell_)
      time_cell_->SetData(*item);
  }
  // The rows do not change after creation, so only the stamps of the existing lines are refreshed.
  if (preview_list_)
    for (BaseRender* line : preview_list_->GetAllItems())
      if (auto* p = dynamic_cast<PreviewAwardItem*>(line)) p->FlushStamp();
}

void ExploreTreasurePage::OnFetchExploreTimeAward() {
  if (!Data()) return;
  // With no next level nothing is sent.
  if (const std::optional<int> next = NextLevel(Data()->GetGetExploreTimeFetchedIdx()))
    ExploreCtrl::FetchExploreTimeAwardReq(*next);
}

void ExploreTreasurePage::OpenPreViewAwards() { Show(view_, "layout_preview_awards", true); }

void ExploreTreasurePage::ClosePreViewAwards() { Show(view_, "layout_preview_awards", false); }

void ExploreTreasurePage::FlushSevenDay() {
  ExploreData* d = Data();
  // The conditional yields a temporary optional, and binding it to a const reference keeps it
  // alive to the end of the method. An absent ExploreData and an absent configuration then take
  // the same way out.
  const auto& cfg = d ? d->GetExploreSevenDayShowCfg() : std::nullopt;
  if (!cfg) return;
  SetText(view_, "txt_explore_time_7day",
          FormatText(Language::Text("Explore", "SevenDayTitle1"), d->GetExploreSevenDayCount()));
  const auto cond = cfg->contains("cond") ? ReadIntPair((*cfg)["cond"]) : std::nullopt;
  if (cond && TimeCtrl::Instance && OtherData::Instance) {
    // The creation day is day 1, so role day 3 moves the base back by 2 * 86400 = 172800 seconds.
    // The clamp keeps a zero or huge day from producing a base in the future or far in the past.
    const std::int64_t role_day = std::clamp(OtherData::Instance->GetCreateRoleDay(), 1, 100000);
    const std::int64_t base = TimeCtrl::Instance->GetNowZeroServerTime() - (role_day - 1) * kDaySeconds;
    // The second number of cond is a day counted from 1, so 7 is passed as an offset of 6 from the
    // base.
    const DateTable date = OpenServiceAcitivityData::GetDateTable(
        base, static_cast<int>(std::clamp<std::int64_t>(std::int64_t{cond->second} - 1, 0, 100000)));
    SetText(view_, "txt_explore_7day_1", FormatText(Language::Text("Explore", "SevenDayTitle2"), date.month, date.day));
  }
  if (seven_strip_) {
    std::vector<AwardRecord> awards;
    if (cfg->contains("showAwards") && (*cfg)["showAwards"].is_array())
      for (const json& a : (*cfg)["showAwards"])
        if (a.is_object()) awards.push_back(ExploreReadAward(a));
    seven_strip_->SetDataList(ItemData::AwardsToItems(awards));
  }
  if (seven_list_) {
    // Each step carries its number from 1 beside its award data, because the renderer receives one
    // step without its place in the list.
    std::vector<Explore7DayStep> steps;
    if (cfg->contains("Awards") && (*cfg)["Awards"].is_array())
      for (std::size_t i = 0; i < (*cfg)["Awards"].size(); ++i)
        steps.push_back({static_cast<int>(i) + 1, (*cfg)["Awards"][i]});
    seven_list_->SetDataList(steps);
  }
}

// ---- maps and recycling ----

void ExploreTreasurePage::UpdataRecycleItem() {
  if (!view_ || !Data()) return;
  is_openserver_state_ = Data()->IsOpenServerState();
  // Only the open-server panel contains this list, so bag changes in the normal state cost no
  // rebuild.
  if (is_openserver_state_ && recycle_list_) recycle_list_->SetDataList(Data()->GetOpenExchangeData());
}

void ExploreTreasurePage::StartCarouselTimer() {
  // A delay timer runs once, so the carousel goes on only because AutoScrollGird or the page
  // callback starts it again.
  carousel_timer_ = GlobalTimerQuest::AddDelayTimer([this] { AutoScrollGird(); }, kCarouselSeconds);
}

void ExploreTreasurePage::AutoScrollGird() {
  if (!carousel_) return;
  const int page = carousel_->GetCurPageIndex();
  // Wraps from the last page to the first: page 2 of 4 leads to 3, page 4 leads to 1.
  carousel_->ChangeToPage(page < carousel_->GetPageCount() ? page + 1 : 1);
  // Turning the page may already have restarted the timer through OnPageChangeCallBack; the check
  // covers a turn that did not, such as one with a single page.
  if (!carousel_timer_.Active()) StartCarouselTimer();
}

void ExploreTreasurePage::OnPageChangeCallBack() {
  // Any page change, including one by hand, gives the new page a full interval instead of what was
  // left of the old one.
  carousel_timer_.Cancel();
  StartCarouselTimer();
}

void ExploreTreasurePage::BagRadioHandler(int page) {
  if (carousel_) carousel_->ChangeToPage(page);
}

void ExploreTreasurePage::OnEnterMapClick() {
  if (Scene::Instance) Scene::Instance->CommonSwitchTransmitSceneReq(NormalExploreMapItem::kDefaultTele);
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::Explore);
}

// ---- release ----

void ExploreTreasurePage::RemoveEvent() {
  // All four timers call back into this page, so they have to stop before the widgets they use are
  // released.
  cd_timer_.Cancel();
  carousel_timer_.Cancel();
  again_timer_.Cancel();
  reveal_scroll_timer_.Cancel();
  award_event_ = ScopedBinding();
  gift_event_ = ScopedBinding();
  bag_change_.Reset();
}

void ExploreTreasurePage::DeleteMe() {
  // Comes first so that no timer or event can reach the page while its members are being cleared.
  RemoveEvent();
  show_cells_.clear();
  pool_cells_.clear();
  result_grid_.reset();
  special_cell_ = nullptr;
  my_records_.reset();
  world_records_.reset();
  time_cell_ = nullptr;
  preview_list_.reset();
  seven_strip_.reset();
  seven_list_.reset();
  map_list_.reset();
  recycle_list_.reset();
  carousel_.reset();
  radio_.clear();
  gift_cell_ = nullptr;
  fetch_dot_ = nullptr;
  if (sub_tabbar_) sub_tabbar_->DeleteMe();
  sub_tabbar_.reset();
  alert_.reset();
  // The next page built on this object asks again before spending on missing keys.
  no_longer_tips_ = false;
  // The view belongs to the caller and is only forgotten. A null view_ makes later calls such as
  // UpdateData, ShowPanels and OnGiftBagBack return early, and lets InitPage start afresh.
  view_ = nullptr;
}
