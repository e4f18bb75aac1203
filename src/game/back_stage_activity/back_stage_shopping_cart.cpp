/*
 * Draws the shopping cart feature as a goods page and a cart window, and sends its clicks as
 * requests. Adding, removing and settling change nothing on screen by themselves: Operate sends
 * the request, and the HAPPY_SHOP_CART_DATA event then makes the page run Refresh and the window
 * run Fill, which read the cart afresh from the activity data. The page is a template over two
 * frameworks, and its Good type picks at compile time which data it reads. The event callbacks
 * hold a bare this, so the page's DeleteMe and the window's ReleaseCallBack drop the binding
 * before the widgets.
 */
#include "game/back_stage_activity/back_stage_shopping_cart.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <type_traits>

#include "engine/text.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/kinds/happy_shop_cart_kind.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/operate_activity/kinds/happy_shop_cart_kind.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/operate_activity/shop_items.h"
#include "runtime/format_text.h"
#include "runtime/timer_quest.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace OE = OperateActivityEventType;
using namespace bs_row;

std::string CartText(int n) { return LangAt("BackStageActivity", "HappyShoppingCart", n); }

// A shown discount (8, 5.5) without trailing zeros.
std::string ShownDiscount(double v) {
  char buf[32];
  // NaN and infinity print as 0. Fourteen significant digits hide binary rounding, so 0.1 + 0.2
  // gives "0.3", and with sign and exponent they still fit the 32 bytes.
  std::snprintf(buf, sizeof buf, "%.14g", std::isfinite(v) ? v : 0.0);
  return buf;
}

}  // namespace

// ---- Cells ----

void BsHapShopCellBase::CreateChild() {
  // IsLine is virtual, so one builder serves both shapes; a base constructor could not do this, as
  // it would not reach the override. A goods cell puts the item at (180 / 2 - 40, 190 - 90) = (50,
  // 100), a cart line at (20, 10).
  const bool line = IsLine();
  const double w = line ? kLineW : kW;
  const double h = line ? kLineH : kH;
  RowBg(*this, w, h);
  cell_ = engine::MakeRef<BaseCell>();
  cell_->Build();
  cell_->SetName("ph_item_cell");
  cell_->SetPosition(line ? 20 : w / 2 - 40, line ? 10 : h - 90);
  AddChild(cell_.get(), 100);
  Label(this, "lbl_item_name", 18, line ? 120 : w / 2, line ? 66 : h - 104,
        line ? engine::Vec2{0, 0.5} : engine::Vec2{0.5, 0.5});
  Image(this, "img_cost_gold", ResPath::GetCommon("gold"), line ? 132 : w / 2 - 30, line ? 34 : 62, 3);
  Label(this, "txt_cost_price", 18, line ? 150 : w / 2 - 12, line ? 34 : 62, {0, 0.5});
}

// Looks the item up before writing any widget: an id of 0 or less, or one without configuration,
// returns early, and whatever the cell showed before stays.
bool BsHapShopCellBase::ShowGood(const BsHapShopGood& g) {
  // The good's award fills the displayable item in place.
  ItemDataWrapper item = ItemData::AwardToItem(g.award);
  const ItemConfigPtr cfg = item.item_id > 0 ? ItemData::Config(item.item_id) : nullptr;
  if (!cfg) return false;
  if (cell_) cell_->SetData(item);
  // Found by the name CreateChild gave it; renaming it in one place alone would leave the label
  // blank without an error.
  if (auto* name = Child<engine::Text>(*this, "lbl_item_name")) {
    name->SetString(cfg->name);
    const COLOR3B c = Str2C3b(Hex6(cfg->color));
    name->SetTextColor({c.r, c.g, c.b});
  }
  SetText(*this, "txt_cost_price", std::to_string(g.costNum));
  return true;
}

void BackStageHapShopItem::CreateChild() {
  BsHapShopCellBase::CreateChild();
  auto btn = Btn(this, "buyBtn", kW / 2, 26, CartText(5));
  btn->SetScale9Enabled(true);
  btn->SetContentSize({126, 49});
  XUI::AddClickEventListener(btn.get(), [this](engine::Node*) { OnAdd(); });
  FlushRemind();
}

void BackStageHapShopItem::OnFlush() {
  if (const BsHapShopGood* g = GetDataAs<BsHapShopGood>()) ShowGood(*g);
  FlushRemind();
}

// Called from the cell's own flush and from the page's Refresh, because the room in the cart
// changes while the good in the cell does not. The mark is created on the first call that finds
// data and afterwards just shown or hidden; without activity data it is hidden.
void BackStageHapShopItem::FlushRemind() {
  if (!GetDataAs<BsHapShopGood>()) return;
  if (!mark_) mark_ = Image(this, "img_remind_flag", ResPath::GetMainui("remind_flag"), kW - 14, kH - 14, 20);
  const BackStageActivityData* d = Data();
  mark_->SetVisible(d && d->Kind<BsHappyShopCartKind>().GetHappyShopCanInputCnt() > 0);
}

// The last argument of Operate names the action: 1 adds the good with this itemIdx, 2 in OnRemove
// takes one out, 3 in the cart window settles.
void BackStageHapShopItem::OnAdd() {
  if (const BsHapShopGood* g = GetDataAs<BsHapShopGood>()) Operate(ID::HAPPY_SHOPPING_CART, g->itemIdx, 1);
}

void BackStageActMyShopCartRender::CreateChild() {
  BsHapShopCellBase::CreateChild();
  auto btn = Btn(this, "buyBtn", kLineW - 80, kLineH / 2, CartText(6));
  XUI::AddClickEventListener(btn.get(), [this](engine::Node*) { OnRemove(); });
}

// The row's data is a position, not a good, so the good is looked up on each flush; a position
// without a good leaves the row as it was.
void BackStageActMyShopCartRender::OnFlush() {
  const int* pos = GetDataAs<int>();
  const BackStageActivityData* d = Data();
  if (!pos || !d) return;
  if (const BsHapShopGood* g = d->Kind<BsHappyShopCartKind>().GetHappyShopOneItemCfgByIdx(*pos)) ShowGood(*g);
}

// Sends the item's position in the goods list, not the row number: if the cart held {3, 3, 5}, the
// first and second rows would send the same request.
void BackStageActMyShopCartRender::OnRemove() {
  if (const int* pos = GetDataAs<int>()) Operate(ID::HAPPY_SHOPPING_CART, *pos, 2);
}

// ---- Page ----

#define HSP_TEMPLATE template <class Cell, class Good>
#define HSP HappyShoppingGridPage<Cell, Good>

const HappyShoppingTraits BackStageActHappyShoppingPage::kTraits{
    {ActFramework::BackStage, ID::HAPPY_SHOPPING_CART}, ViewName::HappyShopCart2, false};

// A discounted total of 0 stands for no discount: totals of 300 and 0 fill the text with 300 and
// 300, totals of 300 and 240 with 300 and 240. The source is built just for its language text,
// hence the activity id 0.
HSP_TEMPLATE
std::string HSP::CostLine(ActFramework framework, const BsHapShopCost& c) {
  if (c.total == 0) return {};
  return FormatText(ActivitySource{framework, 0}.LangAt("HappyShoppingCart", 4), c.total,
                    c.discounted != 0 ? c.discounted : c.total);
}

// The branch of the other framework is discarded at compile time, as it must be, since its list
// does not convert to this Good. Missing activity data or a null list gives an empty grid.
HSP_TEMPLATE
std::vector<Good> HSP::Goods() const {
  if constexpr (std::is_same_v<Good, HappyShopGood>) {
    const OperateActivityData* d = ActivitySource::OperatedData();
    return d ? d->Kind<OpHappyShopCartKind>().GetHappyShopCartShopItemList() : std::vector<Good>{};
  } else {
    const BackStageActivityData* d = Data();
    const std::vector<BsHapShopGood>* goods =
        d ? d->Kind<BsHappyShopCartKind>().GetHappyShopCartShopItemList() : nullptr;
    return goods ? *goods : std::vector<Good>{};
  }
}

HSP_TEMPLATE
int HSP::CartCount() const {
  if constexpr (std::is_same_v<Good, HappyShopGood>) {
    const OperateActivityData* d = ActivitySource::OperatedData();
    return d ? d->Kind<OpHappyShopCartKind>().GetHappyShopCartHasCnt() : 0;
  } else {
    const BackStageActivityData* d = Data();
    return d ? d->Kind<BsHappyShopCartKind>().GetHappyShopCartHasCnt() : 0;
  }
}

HSP_TEMPLATE
BsHapShopCost HSP::Cost() const {
  if constexpr (std::is_same_v<Good, HappyShopGood>) {
    const OperateActivityData* d = ActivitySource::OperatedData();
    // The operated framework has its own money record; copying it field by field into
    // BsHapShopCost lets CostLine serve both.
    if (!d) return {};
    const OpHappyShopCartKind::CartMoney m = d->Kind<OpHappyShopCartKind>().GetHappyShopCartCostMoneyInfo();
    return {m.total, m.discounted, m.shown_discount};
  } else {
    const BackStageActivityData* d = Data();
    return d ? d->Kind<BsHappyShopCartKind>().GetHappyShopCartCostMoneyInfo() : BsHapShopCost{};
  }
}

HSP_TEMPLATE
void HSP::InitPage(XuiBaseView* view) {
  // A second call while a view is held does nothing, so the listener, binding and timer are not
  // set up twice. DeleteMe clears view_, after which the page can be set up again.
  if (view_ || !view) return;
  view_ = view;
  // Both stay hidden until a Refresh finds something in the cart.
  for (const char* n : {"txt_cart_item_num", "img_cart_remind"})
    if (engine::Node* node = view_->GetNode(n)) node->SetVisible(false);
  engine::Node* layout = view_->GetNode("layout_happy_shopping");
  const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_happy_shop_cart_list");
  const std::optional<XuiPlaceholder> item = view_->GetPlaceholder("ph_happy_shop_item");
  // Without the layout or either placeholder the page runs on with a null grid_, which Refresh
  // checks for.
  if (!grid_ && layout && ph && item) {
    grid_ = std::make_unique<GridScroll>();
    grid_->Create(layout, ph->x, ph->y, ph->w, ph->h, 3, item->w, item->h + 10, MakeRenderFactory<Cell>(), 50);
    if (grid_->GetView()) grid_->GetView()->SetName("ph_happy_shop_cart_list_grid");
    // The goods are loaded here and not again by Refresh, which just updates the marks of the
    // existing cells.
    grid_->SetDataList(Goods());
    grid_->JumpToTop();
    // Cells by ItemList position, for walks to find.
    for (int i = 1; i <= grid_->GetCount(); ++i)
      if (BaseRender* c = grid_->GetItemAt(i)) c->SetName("goods_" + std::to_string(i));
  }
  // The layout has no description: the page puts one above the goods.
  if (t_.refresh_shows_desc && layout && ph && !desc_) {
    desc_ = engine::RichText::Create();
    desc_->SetName(std::string(kDescNode));
    desc_->SetAnchorPoint({0, 0});
    desc_->SetPosition(ph->x, ph->y + ph->h + 4);
    layout->AddChild(desc_.get(), 60);
  }
  // The click handler keeps the window's name and not this, so it does not depend on the page
  // still existing.
  const std::string_view cart = t_.cart_view;
  XUI::AddClickEventListener(view_->GetNode("btn_my_shop_cart"), [cart](engine::Node*) {
    if (!ViewManager::Instance) return;
    ViewManager::Instance->Open(cart);
    ViewManager::Instance->FlushView(cart, 0);
  });
  binding_ = src_.Bind(E::HAPPY_SHOP_CART_DATA, OE::HAPPY_SHOP_CART_DATA, [this] { Refresh(); });
  // Created before Refresh, whose Tick cancels the timer at once if no time is left; created
  // afterwards, it would still be running then.
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { Tick(); }, 1));
  Refresh();
}

HSP_TEMPLATE
void HSP::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_ || !t_.refresh_shows_desc) return;
  ShowDesc();
  Refresh();
}

HSP_TEMPLATE
void HSP::ShowDesc() {
  if (desc_) RichTextUtil::ParseRichText(desc_.get(), src_.ActDesc(), 24, COLOR3B::YELLOW);
}

// Runs from the timer and from each Refresh. After the timer has stopped, a Refresh that gets a
// non-empty text still writes the label but does not start the timer again.
HSP_TEMPLATE
void HSP::Tick() {
  if (!view_) return;
  const std::string left = src_.RemainTimeText();
  // The first empty text stops the timer for good and leaves the label as it was.
  if (left.empty()) {
    timer_.Cancel();
    return;
  }
  if (auto* t = view_->GetNode<engine::Text>("txt_happy_shopping_rest_time"))
    t->SetString(Language::Text("Common", "RemainTime") + left);
}

HSP_TEMPLATE
void HSP::Refresh() {
  if (!view_) return;
  Tick();
  const int n = CartCount();
  if (auto* t = view_->GetNode<engine::Text>("txt_cart_item_num")) {
    t->SetString(std::to_string(n));
    t->SetVisible(n > 0);
  }
  if (engine::Node* m = view_->GetNode("img_cart_remind")) m->SetVisible(n > 0);
  // CostLine is empty at total 0, so emptying the cart also clears the old cost text.
  if (auto* r = view_->GetNode<engine::RichText>("rich_cart_cost_info"))
    RichTextUtil::ParseRichText(r, CostLine(src_.framework, Cost()), 20, COLOR3B::GREEN);
  if (grid_)
    for (BaseRender* c : grid_->GetAllItems()) {
      // The cast skips a null entry or another render type. The two cell classes name their mark
      // update differently, hence the compile-time choice below.
      auto* cell = dynamic_cast<Cell*>(c);
      if (!cell) continue;
      if constexpr (std::is_same_v<Good, HappyShopGood>) cell->SetRemindVis();
      else cell->FlushRemind();
    }
}

// The binding and timer go first because their callbacks use the grid and view. The layout also
// holds the description, so it is taken off there before the reference is dropped. A null view_
// comes last and turns Refresh and Tick into no-ops.
HSP_TEMPLATE
void HSP::DeleteMe() {
  binding_ = ScopedBinding();
  timer_.Cancel();
  grid_.reset();
  if (desc_) desc_->RemoveFromParent();
  desc_ = nullptr;
  view_ = nullptr;
}

// The template's members are defined in this source file, so other sources can link just the pairs
// instantiated here; a new framework needs its own line.
template class HappyShoppingGridPage<BackStageHapShopItem, BsHapShopGood>;
template class HappyShoppingGridPage<HappyShoppingItemRender, HappyShopGood>;

#undef HSP
#undef HSP_TEMPLATE

// ---- Cart window ----

BackStageShoppingCartView::BackStageShoppingCartView() : XuiBaseView(ViewName::HappyShopCart2) {
  is_any_click_close = true;
  is_async_load = false;
  is_modal = true;
  config_tab = {XuiConfigEntry{"backstage_activity_ui_cfg", kLayoutEntry, {0}}};
  texture_path_list = {"res/xui/limit_activity.png",   "res/xui/boss.png",
                       "res/xui/charge.png",           "res/xui/combineserveractivity.png",
                       "res/xui/operate_activity.png", "res/xui/vip.png",
                       "res/xui/shangcheng.png",       "res/xui/skill.png",
                       "res/xui/welfare.png",          "res/xui/openserviceacitivity.png"};
}

void BackStageShoppingCartView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Later loads skip the setup, so the list, binding and click listener are made once per load
  // cycle.
  if (loaded_times > 1) return;
  engine::Node* layout = GetNode("layout_my_shop_cart");
  const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_my_shop_cart_list");
  if (!list_ && layout && ph) {
    list_ = std::make_unique<ListView>();
    list_->Create(layout, ph->x, ph->y, ph->w, ph->h, MakeRenderFactory<BackStageActMyShopCartRender>(),
                  ListView::Direction::Vertical, 50);
    list_->SetItemsInterval(3);
    list_->SetJumpDirection(ListView::JumpEnd::Top);
    if (list_->GetView()) list_->GetView()->SetName("ph_my_shop_cart_list_list");
  }
  // Keeps the horizontal anchor and centres vertically, so the texts stay on their line whatever
  // height they are parsed to.
  for (const char* n : {"rich_cart_total_cost", "rich_cart_discount_cost"})
    if (engine::Node* r = GetNode(n)) r->SetAnchorPoint({r->GetAnchorPoint().x, 0.5});
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::HAPPY_SHOP_CART_DATA, [this] { Fill(); }));
  // Settling sends the fixed index 1 and no cart contents.
  XUI::AddClickEventListener(GetNode("btn_my_shop_cart_settle"),
                             [](engine::Node*) { Operate(ID::HAPPY_SHOPPING_CART, 1, 3); });
  Fill();
}

void BackStageShoppingCartView::ShowIndexCallBack(int tab) { Flush(tab); }

// The parameters are ignored: Fill reads everything from the activity data, so any flush, such as
// the one after the page's cart button, brings the whole window up to date.
void BackStageShoppingCartView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) { Fill(); }

void BackStageShoppingCartView::Fill() {
  const BackStageActivityData* d = Data();
  // Static so that the reference below has a lasting empty list to name when there is no activity
  // data.
  static const std::vector<int> kEmpty;
  const std::vector<int>& cart = d ? d->Kind<BsHappyShopCartKind>().GetHappyShopCartListData() : kEmpty;
  if (engine::Node* e = GetNode("txt_cart_empty")) e->SetVisible(cart.empty());
  const BsHapShopCost c = d ? d->Kind<BsHappyShopCartKind>().GetHappyShopCartCostMoneyInfo() : BsHapShopCost{};
  if (auto* r = GetNode<engine::RichText>("rich_cart_total_cost"))
    RichTextUtil::ParseRichText(r, FormatText(CartText(1), c.total), 20);
  if (auto* r = GetNode<engine::RichText>("rich_cart_discount_cost"))
    RichTextUtil::ParseRichText(r, FormatText(CartText(2), c.discounted, ShownDiscount(c.shown)), 20);
  if (auto* r = GetNode<engine::RichText>("rich_cart_rest_cnt"))
    RichTextUtil::ParseRichText(
        r,
        RichTextUtil::Escape(FormatText(CartText(3), d ? d->Kind<BsHappyShopCartKind>().GetHappyShopCartRestCnt() : 0)),
        20);
  // The texts above are written even when the list could not be created.
  if (!list_) return;
  list_->SetDataList(cart);
  // Naming follows SetDataList because the rows must exist first; positions count from 1.
  for (int i = 1; i <= list_->GetCount(); ++i)
    if (BaseRender* row = list_->GetItemAt(i)) row->SetName("cart_line_" + std::to_string(i));
}

// Fill uses list_, so the binding that calls it goes first. Resetting list_ also lets the next
// LoadCallBack create a new one, as it does so just when list_ is null.
void BackStageShoppingCartView::ReleaseCallBack() {
  binding_ = ScopedBinding();
  list_.reset();
}

XuiUiNode BackStageShoppingCartView::OnGetUiNode(std::string_view name) {
  if (XuiUiNode n = XuiBaseView::OnGetUiNode(name)) return n;
  return {};
}
