/*
 * Runs the bag page: a filtered item grid, a list of shop rows and a panel for experience balls,
 * the last two sharing the left side one at a time. InitPage builds the parts once the view is
 * known, UpdateData routes named refresh requests to them, and DeleteMe takes them apart in
 * dependency order. Items, shop rows and the clean-up cooldown come from BagPageData. The grid
 * receives copies of the item records, while grid_items_ keeps the pointers last shown so that
 * ShowItems can tell which cells changed.
 */
#include "game/bag/bag_page.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "config/named_tables.h"
#include "config/table.h"
#include "core/game_math.h"
#include "core/stage_consts.h"
#include "engine/anim_sprite.h"
#include "engine/log.h"
#include "game/bag/bag_page_data.h"
#include "game/bag/bag_tip_calls.h"
#include "game/common/colours.h"
#include "game/common/common_data_manager.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/service_place.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"
#include "runtime/status.h"

namespace {

using json = nlohmann::json;

// Reads as 0 while RoleData does not exist, so money labels show 0 and no cell counts as open.
std::int64_t Attr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

// Finds the bag cell holding an item, for the tutorial's steps by item.
class GridGuide : public GuideElement {
 public:
  explicit GridGuide(BaseGrid* grid) : grid_(grid) {}
  engine::Node* GetGuideNodeByData(const json& data) override {
    // A step names its item as an object with item_id or as a bare integer, so {"item_id": 1001}
    // and 1001 find the same cell; an array or a string ends as 0 and matches nothing.
    const int id = data.is_object() ? data.value("item_id", 0) : (data.is_number_integer() ? data.get<int>() : 0);
    if (!grid_ || id <= 0) return nullptr;
    for (BaseRender* cell : grid_->GetAllCell()) {
      const auto* item = cell->GetDataAs<ItemDataWrapper>();
      if (item && item->item_id == id) return cell;
    }
    return nullptr;
  }

 private:
  // Borrowed, not owned: DeleteMe drops this guide before it drops the grid.
  BaseGrid* grid_;
};

// The bag shop's rows for the tutorial's steps by row: each row answers with its buy button.
class ShopGuide : public GuideElement {
 public:
  explicit ShopGuide(ListView* list) : list_(list) {}
  engine::Node* GetGuideNodeByIndex(int i) override {
    auto* row = list_ ? dynamic_cast<BagShopItemRender*>(list_->GetItemAt(i)) : nullptr;
    return row ? row->GetGuideView(i) : nullptr;
  }

 private:
  ListView* list_;
};

// The config colour written as at least six hex digits; the first six are RGB.
engine::Color3B ItemColour(std::uint32_t color) {
  // Zero padding keeps low values six digits long: 0xff00 becomes 00ff00. A longer value such as
  // 0xff8000aa is cut to ff8000. Sixteen chars hold the eight digits a 32-bit value can need, and
  // text that fails to parse gives white.
  char hex[16];
  std::snprintf(hex, sizeof hex, "%06x", color);
  return XuiParseColor(std::string_view(hex, 6)).value_or(engine::Color3B{255, 255, 255});
}

struct ExpBallCfg {
  std::int64_t base_exp = 0;
  struct Row {
    std::int64_t rate = 0;
    int viplv = 0;
  };
  std::vector<Row> rows;
};

// Any missing part ends the read early with what was gathered so far, so callers must be ready for
// an empty row list, even beside a base_exp that was found.
ExpBallCfg ReadExpBallCfg() {
  ExpBallCfg out;
  TablePtr cfg = NamedTables::Get("ItemConvertExpCfg");
  if (!cfg || !cfg->is_object()) return out;
  auto bead = cfg->find("EpxBeadCfg");
  if (bead == cfg->end() || !bead->is_object()) return out;
  out.base_exp = FieldInt<std::int64_t>(*bead, "baseExp").value_or(0);
  auto awards = bead->find("awards");
  if (awards == bead->end() || !awards->is_array()) return out;
  for (const json& a : *awards) {
    if (!a.is_object()) continue;
    // A row without viplv reads as 0 and is then labelled free for everyone; one without expRate
    // yields 0 experience.
    out.rows.push_back({FieldInt<std::int64_t>(a, "expRate").value_or(0), FieldInt<int>(a, "viplv").value_or(0)});
  }
  return out;
}

}  // namespace

// ---- BagShopItemRender ----

void BagShopItemRender::CreateChild() {
  BuildFromLayout();
  if (engine::Node* holder = FindNode("item_cell")) {
    // cell_ref_ holds the reference while cell_ is the plain pointer that the other methods test;
    // a layout without item_cell leaves the row working without its picture.
    cell_ref_ = engine::MakeRef<BaseCell>();
    cell_ref_->Build();
    cell_ref_->SetTouchEnabled(true);
    holder->AddChild(cell_ref_);
    cell_ = cell_ref_.get();
    XUI::AddClickEventListener(cell_, [this](engine::Node*) { OnExpTips(); });
  }
  name_ = FindNode<engine::RichText>("rich_sale_item_name");
  cost_ = FindNode<engine::Text>("label_sale_item_cost");
  cost_icon_ = FindNode<engine::ImageView>("img_cost_type");
  buy_btn_ = FindNode<engine::Button>("btn_bag_buy");
  XUI::AddClickEventListener(buy_btn_, [this](engine::Node*) { OnClickBuy(); });
}

void BagShopItemRender::OnFlush() {
  const BagShopRow* row = GetDataAs<BagShopRow>();
  // Set before the data check, so the row can be found by name even while it has no data or its
  // item has no config.
  SetName("bag_shop_row_" + std::to_string(GetIndex()));
  if (!row) return;
  ItemConfigPtr cfg = ItemData::Config(row->itemId);
  if (!cfg) return;
  if (cell_) {
    // Made up from the config as one unbound piece. OnExpTips later reads this same item back from
    // the cell.
    ItemDataWrapper item;
    item.item_id = row->itemId;
    item.num = 1;
    item.is_bind = 0;
    item.stdItem = cfg;
    cell_->SetData(item);
  }
  if (name_) {
    name_->ClearElements();
    name_->PushBackElement(engine::RichSegment::MakeText(cfg->name, ItemColour(cfg->color), 20));
  }
  // Only the first cost entry is shown as the price; with none, a default Cost supplies the number
  // and type.
  const BagShopRow::Cost first = row->consumes.empty() ? BagShopRow::Cost{} : row->consumes.front();
  if (cost_) cost_->SetString(std::to_string(first.count));
  const std::string icon = RoleData::GetMoneyTypeIconByAwarType(first.type);
  if (cost_icon_ && !icon.empty()) cost_icon_->LoadTexture(icon);
  // Diamond rows draw the endless effect on their buy button.
  const bool diamonds = first.type == 10;
  // The effect is made at most once per row and afterwards only shown or hidden, since the same
  // row can be flushed again with a price of another type.
  if (diamonds && !play_btn_effect_ && buy_btn_) {
    const AnimPath anim = ResPath::GetEffectUiAnimPath(10);
    play_btn_effect_ = engine::AnimSprite::Create(anim.path, anim.name, engine::kMaxLoops, FrameTime::Effect);
    play_btn_effect_->SetName("play_btn_effect");
    play_btn_effect_->SetPosition(buy_btn_->GetContentSize().width / 2, buy_btn_->GetContentSize().height / 2);
    buy_btn_->AddChild(play_btn_effect_, 10);
  }
  if (play_btn_effect_) play_btn_effect_->SetVisible(diamonds);
}

// Opens the purchase view first and then hands it the row as JSON under "param". The preNum in it
// is worked out at the click, not when the list was filled.
void BagShopItemRender::OnClickBuy() {
  const BagShopRow* row = GetDataAs<BagShopRow>();
  if (!row || !ViewManager::Instance) return;
  BagShopRow copy = *row;
  copy.preNum = BagPageData::PreBuyNum(row->itemId);
  data = copy;
  ViewManager::Instance->Open(ViewName::NpcBuy);
  ViewManager::Instance->FlushView(ViewName::NpcBuy, 0, "param", BagPageData::ShopRowToJson(copy));
}

void BagShopItemRender::OnExpTips() {
  const BagShopRow* row = GetDataAs<BagShopRow>();
  if (!row || !cell_) return;
  const ItemDataWrapper* item = cell_->GetItem();
  if (!item) return;
  // A shop row's item is not in the bag yet: any other item gets the plain tip, with no action.
  BagOpenItemTip(*item, ItemData::GetIsExpButtle(row->itemId) ? EquipTip::FROM_BAG_ON_BUY : EquipTip::FROM_NORMAL);
}

// ---- BagPage ----

void BagPage::BindButton(std::string_view name, std::function<void()> fn) {
  // Nothing can be bound before InitPage has stored the view. The wrapper drops the node argument,
  // so the handlers take none.
  if (!view_) return;
  XUI::AddClickEventListener(view_->GetNode(name), [fn = std::move(fn)](engine::Node*) { fn(); });
}

// Order matters: the Create methods need view_, CreateGrid reads cur_filter_, and the grid and
// shop list must exist before the guides take their pointers.
void BagPage::InitPage(XuiBaseView* view) {
  view_ = view;
  // -1 means the use-all button is idle; OnUseAll refuses clicks while the value is 0 or above.
  onece_use_item_cd_end_time = -1;
  cur_filter_ = 1;
  if (engine::Node* holder = view_->GetNode("layout_bag_filter")) {
    tabbar = std::make_unique<Tabbar>();
    std::vector<std::string> titles;
    for (int i = 1; i <= kFilterCount; ++i)
      titles.push_back(Language::Get("Bag", "TabType", i).value_or(std::to_string(i)));
    TabbarStyle style;
    style.w = 108;
    style.h = 44;
    style.font_size = 20;
    tabbar->CreateWithNameList(
        holder, 0, 0, [this](int i) { RefreshGrid(i); }, titles, false, style);
    // The grid may not exist yet. If this calls back into RefreshGrid, ShowItems and
    // SetUnlockedCells pass over the missing parts, and CreateGrid fills the first tab itself.
    tabbar->ChangeToIndex(1);
  }
  CreateGrid();
  CreateShopList();
  CreateExpBall();
  ShowLeftLayout(std::nullopt);
  grid_guide_ = std::make_unique<GridGuide>(bag_grid.get());
  shop_guide_ = std::make_unique<ShopGuide>(shop_list_view.get());
  guide_tokens_.clear();
  // The tokens are kept for the life of the page, so that DeleteMe can let go of the registrations
  // before the guides they refer to are freed.
  guide_tokens_.push_back(ClientCommonButtonDic::Set(CommonButtonType::BAG_ITEM_GRID, grid_guide_.get()));
  guide_tokens_.push_back(ClientCommonButtonDic::Set(CommonButtonType::BAG_RECYCLE_BTN, view_->GetNode("btn_huishou")));
  guide_tokens_.push_back(ClientCommonButtonDic::Set(CommonButtonType::BAG_SHOP_BTN, view_->GetNode("btn_shop")));
  guide_tokens_.push_back(ClientCommonButtonDic::Set(CommonButtonType::BAG_SHOP_LIST_VIEW, shop_guide_.get()));
  if (auto* touch = view_->GetNode<engine::Layout>("layout_touch_1")) {
    touch->SetBackGroundColorType(engine::Layout::BackGroundColorType::Solid);
    touch->SetBackGroundColor({0, 0, 0});
    touch->SetBackGroundColorOpacity(30);
  }
  SetUnlockedCells();
  BindButton("btn_cleanup", [this] { OnCleanup(); });
  BindButton("btn_onekey_use", [this] { OnUseAll(); });
  BindButton("btn_huishou", [] { OpenRecycle(); });
  BindButton("btn_shop", [this] { ToggleShop(); });
  BindButton("btn_shop_return", [this] { ToggleShop(); });
  BindButton("layout_touch_1", [this] { ToggleShop(); });
  BindButton("layout_touch_2", [this] { ShowLeftLayout(std::nullopt); });
  BindButton("btn_get_jingyan", [this] { OnGetExp(); });
  if (engine::Node* tips = view_->GetNode("juXinTaiTips")) tips->SetVisible(false);
  // Asks for the current count at once, because the marker was just hidden and would otherwise
  // wait for the next change.
  RemindChange(std::string(RemindName::JuXinTai));
  // A set-up shows the plain titles; a cooldown still running keeps ignoring clicks.
  if (auto* btn = view_->GetNode<engine::Button>("btn_cleanup")) btn->SetTitleText(Language::Text("Bag", "Cleanup"));
  if (auto* btn = view_->GetNode<engine::Button>("btn_onekey_use"))
    btn->SetTitleText(Language::Text("Bag", "OnceUseAll"));
}

// Leaves bag_grid unset when the layout lacks the placeholder or the parent, which is why the
// later methods test it before use.
void BagPage::CreateGrid() {
  const std::optional<XuiPlaceholder> area = view_->GetPlaceholder("ph_bag_grid");
  engine::Node* parent = view_->GetNode("layout_bag");
  if (!area || !parent) return;
  BaseGrid::Config cfg;
  cfg.col = kGridCols;
  cfg.row = kGridRows;
  cfg.w = area->w;
  cfg.h = area->h;
  cfg.cell_count = BagPageData::BagMaxCells();
  // The tighter of width and height decides the scale, and the cap at 1 lets cells shrink but not
  // grow: a slot three quarters of kSize gives 0.75, one twice as large gives 1.
  cfg.itemRender = [scale = std::min(area->w / kGridCols, area->h / kGridRows) / BaseCell::kSize] {
    auto cell = engine::MakeRef<BagGridCell>();
    cell->SetScale(std::min(scale, 1.0));
    return engine::RefPtr<BaseRender>(cell);
  };
  bag_grid = std::make_unique<BaseGrid>();
  bag_grid->CreateCells(cfg);
  bag_grid->SetGridName("bag_grid");
  bag_grid->GetView()->SetPosition(area->x, area->y);
  parent->AddChild(bag_grid->GetView(), 5);
  bag_grid->SetSelectCallBack([this](BaseRender* cell) { OnSelectCell(cell); });
  bag_grid->SetDoubleTapCallBack([this](BaseRender* cell) { OnDoubleTapCell(cell); });
  // The new grid holds no data, so pointers remembered from an earlier one must go; otherwise
  // ShowItems could take unchanged pointers for cells already filled.
  grid_items_.clear();
  ShowItems(BagPageData::ShowItems(cur_filter_, cfg.cell_count));
  // The page radio is given a plain pointer to the grid, so it is made after the grid and released
  // before it.
  if (engine::Node* holder = view_->GetNode("layout_bag_grid_page")) {
    bag_radio = std::make_unique<GridPageRadio>();
    bag_radio->Create(holder, bag_grid.get());
  }
}

void BagPage::CreateShopList() {
  // Only the list itself is made here; FlushShopList puts the rows in on the "all" and "FlushItem"
  // updates.
  shop_list_view = MakeLayoutList<BagShopItemRender>(*view_, view_->GetNode("layout_bag_shop"), "ph_shop_list",
                                                     "ph_shop_item", {.interval = 4, .z = 5});
}

// Builds one selectable line per configured row. Rows count from 1 in node names and in the
// selected index but from 0 in the list: row 1 uses ph_toggle_1, the labels lbl_exp_1_1 to
// lbl_exp_1_3, and entry 0.
void BagPage::CreateExpBall() {
  engine::Node* panel = view_->GetNode("layout_jingyanzhu");
  if (!panel) return;
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_exp_cell")) {
    exp_cell = engine::MakeRef<BaseCell>();
    exp_cell->Build();
    exp_cell->SetCellBg(ResPath::GetCommon("cell_101"));
    exp_cell->SetName("exp_cell");
    exp_cell->SetPosition(ph->x, ph->y);
    panel->AddChild(exp_cell, 3);
  }
  const ExpBallCfg cfg = ReadExpBallCfg();
  exp_ball_show_list.clear();
  for (std::size_t k = 0; k < cfg.rows.size(); ++k) {
    const int i = static_cast<int>(k) + 1;
    const ExpBallCfg::Row& row = cfg.rows[k];
    ExpBallRow shown;
    // A row without this placeholder gets no toggle but is still pushed below, which keeps list
    // positions in step with the config rows.
    if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_toggle_" + std::to_string(i))) {
      shown.bg = engine::ImageView::Create(ResPath::GetCommon("check_1_bg"));
      shown.bg->SetContentSize({ph->w, ph->h});
      shown.bg->SetPosition(ph->x, ph->y);
      panel->AddChild(shown.bg, 2);
      shown.toggle = TabbarToggle::Create(ResPath::GetCommon("check_1_bg"), ResPath::GetCommon("check_1_cross"), "");
      shown.toggle->SetName("exp_ball_toggle_" + std::to_string(i));
      shown.toggle->SetContentSize({ph->w, ph->h});
      shown.toggle->SetPosition(ph->x, ph->y);
      panel->AddChild(shown.toggle, 3);
      XUI::AddClickEventListener(shown.toggle.get(), [this, i](engine::Node*) { SelectExpBallRow(i); });
    }
    shown.txt = view_->GetNode("layout_jingyanzhu_txt_" + std::to_string(i));
    const std::string p = "lbl_exp_" + std::to_string(i) + "_";
    if (auto* l1 = view_->GetNode<engine::Text>(p + "1"))
      l1->SetString(FormatText(Language::Text("Bag", "ExpBallTimes"), row.rate));
    // The total is the base times the rate: a base of 50000 and a rate of 3 give 150000, which
    // ConverMoney turns into the label's text.
    if (auto* l2 = view_->GetNode<engine::Text>(p + "2"))
      l2->SetString(CommonDataManager::ConverMoney(cfg.base_exp * row.rate));
    if (auto* l3 = view_->GetNode<engine::Text>(p + "3")) {
      const std::string free = row.viplv <= 0 ? Language::Text("Bag", "ExpBallFullFree")
                                              : FormatText(Language::Text("Bag", "ExpBallVipFree"), row.viplv);
      l3->SetString(FormatText(Language::Text("Bag", "ExpBallFree"), free));
    }
    // The text block selects the same row as the toggle; i is captured by value, as the loop
    // variable is gone when the click comes.
    if (shown.txt) XUI::AddClickEventListener(shown.txt, [this, i](engine::Node*) { SelectExpBallRow(i); });
    exp_ball_show_list.push_back(std::move(shown));
  }
  // Runs last, since it marks and colours the entries the loop has just pushed.
  SelectExpBallRow(1);
}

// Works as a radio group: the chosen row turns on and the others off. The 1-based number kept here
// is what OnGetExp sends.
void BagPage::SelectExpBallRow(int row) {
  exp_ball_radio_select_index = row;
  for (std::size_t k = 0; k < exp_ball_show_list.size(); ++k) {
    const bool on = static_cast<int>(k) + 1 == row;
    if (exp_ball_show_list[k].toggle) exp_ball_show_list[k].toggle->SetSelected(on);
    const std::string p = "lbl_exp_" + std::to_string(k + 1) + "_";
    for (const char* n : {"1", "2", "3"})
      if (auto* l = view_ ? view_->GetNode<engine::Text>(p + n) : nullptr)
        l->SetTextColor(on ? engine::Color3B{COLOR3B::GREEN.r, COLOR3B::GREEN.g, COLOR3B::GREEN.b}
                           : engine::Color3B{255, 255, 255});
  }
}

// Shows the rows up to and including the first one whose grade is above the player's. With grades
// 0, 3, 5 and 8, a VIP 4 player stops at the 5 and sees three rows; a VIP 8 player finds none
// above and sees four.
void BagPage::ShowExpBallRows() {
  const ExpBallCfg cfg = ReadExpBallCfg();
  // With fewer than four configured rows, or fewer entries built than rows, visibility stays as it
  // was.
  if (cfg.rows.size() < 4 || exp_ball_show_list.size() < cfg.rows.size()) return;
  const std::int64_t vip = Attr(OBJ_ATTR::ACTOR_VIP_GRADE);
  std::size_t shown = 4;
  for (std::size_t k = 0; k < cfg.rows.size(); ++k) {
    if (cfg.rows[k].viplv > vip) {
      shown = k + 1;
      break;
    }
  }
  for (std::size_t k = 0; k < exp_ball_show_list.size(); ++k) {
    const bool on = k < shown;
    ExpBallRow& r = exp_ball_show_list[k];
    if (r.toggle) r.toggle->SetVisible(on);
    if (r.bg) r.bg->SetVisible(on);
    if (r.txt) r.txt->SetVisible(on);
  }
}

// One call may carry several keys, each handled in turn, and unknown keys are passed over. Tab
// changes do not come this way: the tabbar calls RefreshGrid directly.
void BagPage::UpdateData(const nlohmann::json& param_t) {
  for (const auto& [key, value] : param_t.items()) {
    if (key == "all") {
      FlushMoney();
      FlushShopList();
      RefreshGrid(cur_filter_);
    } else if (key == "baglist_change") {
      // Refills the tab now chosen, so a bag change does not throw the player back to the first
      // filter.
      RefreshGrid(cur_filter_);
    } else if (key == "FlushItem") {
      FlushShopList();
    } else if (key == "change_shop") {
      ShowLeftLayout("shop");
    } else if (key == "left_layout" && value.is_object()) {
      // The bag controller's ball use: the panel for that ball.
      const int id = value.value("item_id", 0);
      // The next full ball is taken only if it has the id that was asked for; otherwise an item
      // with that id is looked up. If that fails too, the panel opens with its cell unchanged.
      ItemPtr ball = ItemData::Instance ? ItemData::Instance->GetNextFullExpBall() : nullptr;
      if (!ball || ball->item_id != id) ball = ItemData::Instance ? ItemData::Instance->GetOneItem(id) : nullptr;
      ShowLeftLayout(value.value("kind", std::string("exp_ball")), ball.get());
    } else if (key == "grid_one_item") {
      const json first = value.is_array() && !value.empty() ? value[0]
                         : value.is_object()                ? value.value("1", json())
                                                            : json();
      if (grid_guide_) grid_guide_->GetGuideNodeByData(first);
    }
  }
  RemindChange(std::string(RemindName::JuXinTai));
}

void BagPage::FlushMoney() {
  // Pairs a label node with the role attribute it shows; a label absent from the layout is
  // skipped.
  struct Label {
    const char* name;
    int attr;
  };
  for (const Label& l :
       {Label{"label_yb_num", OBJ_ATTR::ACTOR_COIN}, Label{"label_bind_yb_num", OBJ_ATTR::ACTOR_BIND_COIN},
        Label{"label_diamond_num", OBJ_ATTR::ACTOR_GOLD}, Label{"label_dragon_gold_num", OBJ_ATTR::ACTOR_BIND_GOLD}})
    if (auto* t = view_ ? view_->GetNode<engine::Text>(l.name) : nullptr)
      t->SetString(GameMath::FormatNum(Attr(l.attr)));
}

void BagPage::FlushShopList() {
  if (!shop_list_view) return;
  shop_list_view->SetDataList(BagPageData::ShopRows());
  shop_list_view->JumpToTop();
}

void BagPage::RefreshGrid(int filter) {
  // A filter outside the range is pulled to its nearest end, 0 to 1 for instance, and remembered
  // for the refreshes that name no filter.
  cur_filter_ = std::clamp(filter, 1, kFilterCount);
  ShowItems(BagPageData::ShowItems(cur_filter_, BagPageData::BagMaxCells()));
  SetUnlockedCells();
}

// Fills the grid by position, with null for an empty slot. The grid gets copies, so it does not
// follow a record by itself: a changed item shows only after another pass through here.
void BagPage::ShowItems(std::vector<ItemPtr> items) {
  if (!bag_grid) return;
  // A record is replaced whenever it changes, so an unchanged pointer is an unchanged cell.
  if (items.size() == grid_items_.size() && bag_grid->GetDataList().size() == items.size()) {
    // Swapping the items of slots 3 and 7 writes just those two cells. Two empty slots compare
    // equal, and a slot that lost its item is given an empty any.
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i] != grid_items_[i])
        bag_grid->SetDataAt(static_cast<int>(i), items[i] ? std::any(*items[i]) : std::any());
  } else {
    // Taken when the length differs, as on the first fill of a new grid. Empty positions stay in
    // the list as empty values, which keeps each item at its own cell index.
    std::vector<std::any> rows(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i]) rows[i] = *items[i];
    bag_grid->SetDataList(std::move(rows));
  }
  // Moved last, because the comparison needs the former list and the new one side by side.
  grid_items_ = std::move(items);
}

void BagPage::SetUnlockedCells() {
  const int open = static_cast<int>(std::max<std::int64_t>(0, Attr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT)));
  if (bag_grid) bag_grid->SetOpenCellCount(open);
  if (bag_radio) bag_radio->Refresh();
  // The total comes from ItemData and not from the filtered grid, so a text such as 37/60 does not
  // depend on the chosen tab.
  const int items = ItemData::Instance ? ItemData::Instance->GetItemTotalNum() : 0;
  if (auto* t = view_ ? view_->GetNode<engine::Text>("bagCellNumText") : nullptr)
    t->SetString(std::to_string(items) + "/" + std::to_string(open));
}

// True means the tap hit a closed cell and has been dealt with, so the caller stops; false lets it
// go on to the item.
bool BagPage::TryOpenCell(BaseRender* cell) {
  if (!cell || !bag_grid) return false;
  const auto* item = cell->GetDataAs<ItemDataWrapper>();
  // An item wins over the lock: a closed cell that holds one is treated as an item cell.
  if (item && item->item_id > 0) return false;
  if (bag_grid->GetGridName() != "bag_grid" || bag_grid->IsOpenCell(cell->GetIndex())) return false;
  if (ViewManager::Instance) {
    ViewManager::Instance->Open("ck_open_cell");
    // The grid counts cells from 0 and the message from 1, so index 60 goes out as 61. Type 2 is
    // the bag, the same number as BagData::kOpenCellBag.
    ViewManager::Instance->FlushView("ck_open_cell", 0, "cell_id",
                                     json{{"type", 2}, {"cell_id", cell->GetIndex() + 1}});
  }
  return true;
}

void BagPage::OnSelectCell(BaseRender* cell) {
  if (!cell || TryOpenCell(cell)) return;
  const auto* item = cell->GetDataAs<ItemDataWrapper>();
  if (item && item->item_id > 0) BagOpenCellItemTip(*item, EquipTip::FROM_BAG);
}

void BagPage::OnDoubleTapCell(BaseRender* cell) {
  if (!cell || TryOpenCell(cell)) return;
  const auto* item = cell->GetDataAs<ItemDataWrapper>();
  if (!item || item->item_id <= 0) return;
  // Role, hero and wing equipment goes out as HANDLE_EQUIP, and whatever is none of these as
  // HANDLE_USE.
  const bool equip = ItemData::GetIsEquip(item->item_id) || ItemData::GetIsHeroEquip(item->item_id) ||
                     ItemData::GetIsWingEquip(item->item_id);
  BagItemHandler(equip ? EquipTip::HANDLE_EQUIP : EquipTip::HANDLE_USE, *item, EquipTip::FROM_BAG);
}

void BagPage::OnCleanup() {
  // BagPageData decides whether the cooldown is over; the tick count in this class only drives the
  // button title.
  if (!BagPageData::CleanupCdIsEnd()) return;
  if (ItemData::Instance) ItemData::Instance->SortBagList();
  const double end = BagPageData::StartCleanupCd();
  // Whole seconds left; the timer takes one away each second.
  cleanup_ticks_left_ = static_cast<int>(std::ceil(end - Status::NowTime - 1e-6));
  RefreshCleanupTitle();
  const int ticks = cleanup_ticks_left_;
  // Ticks once a second for as many seconds as the title shows: from 5 it goes 4, 3, 2, 1 and is
  // plain again at the fifth tick. The callback uses this page, so the timer must not outlive it.
  cd_timer = TimerHandle(GlobalTimerQuest::AddTimesTimer(
      [this] {
        --cleanup_ticks_left_;
        RefreshCleanupTitle();
      },
      1, ticks));
}

void BagPage::RefreshCleanupTitle() {
  auto* btn = view_ ? view_->GetNode<engine::Button>("btn_cleanup") : nullptr;
  const std::string title = Language::Text("Bag", "Cleanup");
  if (cleanup_ticks_left_ > 0) {
    if (btn) btn->SetTitleText(title + "(" + std::to_string(cleanup_ticks_left_) + ")");
  } else {
    if (btn) btn->SetTitleText(title);
    cd_timer.Cancel();
  }
}

void BagPage::OnUseAll() {
  if (onece_use_item_cd_end_time >= 0) return;
  onece_use_item_cd_end_time = kUseAllTicks;
  once_use_cd_timer = TimerHandle(GlobalTimerQuest::AddTimesTimer([this] { RefreshUseAllTitle(); }, 1, kUseAllTicks));
  // This call already takes one off, so a count of N shows N-1 at once; the N timer ticks then
  // carry it through 0 to -1.
  RefreshUseAllTitle();
  BagPageData::SendUseAll();
}

// Counts down as well as redraws, so each extra call would shorten the wait by one.
void BagPage::RefreshUseAllTitle() {
  auto* btn = view_ ? view_->GetNode<engine::Button>("btn_onekey_use") : nullptr;
  --onece_use_item_cd_end_time;
  if (onece_use_item_cd_end_time < 0) {
    onece_use_item_cd_end_time = -1;
    if (btn) btn->SetTitleText(Language::Text("Bag", "OnceUseAll"));
    once_use_cd_timer.Cancel();
    return;
  }
  if (btn) btn->SetTitleText(Language::Text("Bag", "InCD") + "(" + std::to_string(onece_use_item_cd_end_time) + ")");
}

void BagPage::TeleportTo(std::string_view tele_key) { BagPageData::Teleport(tele_key); }

void BagPage::OpenRecycle() {
  if (Globals().IS_ON_CROSSSERVER) {
    if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->ErrorRemind(Language::Text("Common", "OnCrossServerTip"));
    return;
  }
  VipTipRecord tip;
  TablePtr limits = NamedTables::Get("ClientVipLimitCfg");
  // 14 applies when either the table or its Recycle field is missing.
  tip.vip = limits ? FieldInt<int>(*limits, "Recycle").value_or(14) : 14;
  tip.scene_name = service_place::SceneName();
  tip.npc_name = service_place::NpcName(service_place::kRecycleNpc);
  tip.power_name = Language::Text("Bag", "RecycleVipTips");
  tip.r_btn = Language::Text("Bag", "RecycleVipbtnRight");
  // Captures nothing of the page, so it stays valid even if the tip outlives it.
  tip.r_func = [] { TeleportTo("npcRecycleTeleId"); };
  tip.r_btn_guide_key = CommonButtonType::RECYCLE_GOTO_BTN;
  // The record is filled in completely before the check, which receives it along with the grade;
  // the recycle view opens only on a true answer.
  if (BagHasVipPower(tip.vip, tip) && ViewManager::Instance) ViewManager::Instance->Open(ViewName::Recycle);
}

void BagPage::ShowLeftLayout(std::optional<std::string> mode, const ItemDataWrapper* item) {
  engine::Node* shop = view_ ? view_->GetNode("layout_bag_shop") : nullptr;
  engine::Node* ball = view_ ? view_->GetNode("layout_jingyanzhu") : nullptr;
  // Hiding both first leaves at most one panel visible, and an empty or unknown mode simply closes
  // the left side. shop_is_open follows the shop alone and steers ToggleShop.
  if (shop) shop->SetVisible(false);
  if (ball) ball->SetVisible(false);
  shop_is_open = false;
  if (mode == "shop") {
    if (shop) shop->SetVisible(true);
    shop_is_open = true;
  } else if (mode == "exp_ball") {
    if (ball) ball->SetVisible(true);
    // Without an item the cell keeps the ball it had, and the panel still opens.
    if (item && item->item_id > 0 && exp_cell) exp_cell->SetData(*item);
    ShowExpBallRows();
  }
}

void BagPage::ToggleShop() {
  if (shop_is_open) {
    ShowLeftLayout(std::nullopt);
  } else {
    ShowLeftLayout("shop");
  }
}

void BagPage::OnGetExp() {
  is_flush_left_show = true;
  const ItemDataWrapper* ball = exp_cell ? exp_cell->GetItem() : nullptr;
  // The request names the ball by its series, so an empty cell or an item without one sends
  // nothing.
  if (!ball || ball->item_id <= 0 || !ball->series) return;
  BagPageData::SendUseExpBall(exp_ball_radio_select_index, *ball->series);
}

// Acts once per press of the get-experience button: the flag is cleared, then the next full ball
// is shown or, with none left, the left side closes. Without the flag nothing moves, so a shop the
// player has open stays open.
void BagPage::CheckHasNextFullExpBall() {
  if (!is_flush_left_show) return;
  is_flush_left_show = false;
  ItemPtr next = ItemData::Instance ? ItemData::Instance->GetNextFullExpBall() : nullptr;
  if (next) {
    ShowLeftLayout("exp_ball", next.get());
  } else {
    ShowLeftLayout(std::nullopt);
  }
}

// Ignores other reminders. The count is read fresh from RemindManager, so InitPage and UpdateData
// can call this with the name alone to bring the marker up to date.
void BagPage::RemindChange(const std::string& name) {
  if (name != RemindName::JuXinTai) return;
  const int n = RemindManager::Instance ? RemindManager::Instance->GetRemind(RemindName::JuXinTai) : 0;
  if (engine::Node* tips = view_ ? view_->GetNode("juXinTaiTips") : nullptr) tips->SetVisible(n > 0);
}

// Takes the page apart from users to used: timers whose callbacks hold this page, then
// registrations, then guides, then the tabbar and page radio, and only then the grid and the list
// they point to.
void BagPage::DeleteMe() {
  cd_timer.Cancel();
  once_use_cd_timer.Cancel();
  guide_tokens_.clear();
  grid_guide_.reset();
  shop_guide_.reset();
  if (tabbar) tabbar->DeleteMe();
  tabbar.reset();
  bag_radio.reset();
  bag_grid.reset();
  shop_list_view.reset();
  exp_cell.reset();
  exp_ball_show_list.clear();
  // Cleared last; the title, money and panel methods test it, so a late call finds no nodes to
  // touch.
  view_ = nullptr;
}
