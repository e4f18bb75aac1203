/*
 * Shows a small grid of discounted offers with a countdown to the next refresh, for two activity
 * frameworks from one template. The Offer type decides at compile time which model the getters
 * read, and the rest of the page is shared. InitPage builds the cells, a timer and the data
 * binding; incoming data runs ShowOffers, which fills the cells and ends in Tick. Tick redraws the
 * countdown and sends the automatic refresh once the due time has passed. The back-stage offer
 * cell handles its own purchase through the model's shared alert.
 */
#include "game/back_stage_activity/back_stage_secret_shop_page.h"

#include <string>
#include <type_traits>

#include "engine/text.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/kinds/secret_shop_kind.h"
#include "game/bag/item_data.h"
#include "game/common/price_icon.h"
#include "game/common/alert.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/operate_activity/kinds/secret_shop_kind.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/operate_activity/shop_items.h"
#include "game/role/role_data.h"
#include "game/shop/shop_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/status.h"
#include "runtime/time_util.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace OE = OperateActivityEventType;
using namespace bs_row;

// Several texts of this shop live in another module's language table, so they are not reached
// through bs_row::Lang.
std::string Combine(std::string_view key) { return Language::Text("CombineServerActivity", key); }

}  // namespace

// Shorthand for the template header and class name of the member definitions below; both macros
// are undefined at the end.
#define SSP_TEMPLATE template <class Cell, class Offer>
#define SSP SecretShopGridPage<Cell, Offer>

// ---- Offer cell ----

std::string BackStageSecretRender::MoneyIcon(int money_type) {
  // A money type without an icon gives an empty string, which OnFlush takes as a sign to hide the
  // image.
  return std::string(PriceMoneyIcon(money_type).value_or(""));
}

// With a limit of 3, the offer is sold out from buy_num = 3 on. An offer without config data
// counts as not sold out, so callers check cfg_data themselves.
bool BackStageSecretRender::SoldOut(const BsSecretShopOffer& o) {
  return o.cfg_data && o.buy_num >= o.cfg_data->buyNumLimit;
}

void BackStageSecretRender::CreateChild() {
  RowBg(*this, kW, kH);
  cell_ = engine::MakeRef<BaseCell>();
  cell_->Build();
  cell_->SetName("ph_item_cell");
  cell_->SetPosition(20, kH - 100);
  AddChild(cell_.get(), 5);
  Label(this, "lbl_item_name", 20, 110, kH - 30, {0, 0.5});
  Label(this, "lbl_item_cost", 18, 140, kH - 70, {0, 0.5});
  Label(this, "lbl_now_item_cost", 18, 140, kH - 100, {0, 0.5});
  Image(this, "img_cost", ResPath::GetCommon("gold"), 125, kH - 70, 3);
  Image(this, "img_cost_now", ResPath::GetCommon("gold"), 125, kH - 100, 3);
  Label(this, "txt_rest_buy_time", 18, kW / 2, 70);
  Btn(this, "buyBtn", kW / 2, 30, Lang("Buy"));
  XUI::AddClickEventListener(GetChildByName("buyBtn"), [this](engine::Node*) { OnBuy(); });
  // The sold-out stamp lies above the rest.
  Image(this, "img_buy_bg", ResPath::GetCommon("stamp_36"), kW / 2, kH / 2, 50)->SetVisible(false);
}

void BackStageSecretRender::OnFlush() {
  const BsSecretShopOffer* o = GetDataAs<BsSecretShopOffer>();
  if (!o || !o->cfg_data) return;
  const BsSecretShopGood& g = *o->cfg_data;
  ItemDataWrapper item;
  item.item_id = g.id;
  item.num = g.count;
  item.is_bind = g.bind ? 1 : 0;
  const ItemConfigPtr cfg = ItemData::Config(g.id);
  item.stdItem = cfg;
  if (cell_) cell_->SetData(item);
  // The item cell is already set by now; the name, prices and button need a known item and stay as
  // they were without one.
  if (!cfg) return;
  if (auto* name = Child<engine::Text>(*this, "lbl_item_name")) {
    name->SetString(cfg->name);
    // Hex6 keeps the low 24 bits and pads to six digits, so a colour of 0xff00 becomes "00ff00"
    // before Str2C3b reads it.
    const COLOR3B c = Str2C3b(Hex6(cfg->color));
    name->SetTextColor({c.r, c.g, c.b});
  }
  // The old price is struck through in red, with the discounted price on the label below it.
  XUI::SetStrikethrough(GetChildByName("lbl_item_cost"), RoleData::ToStringByNumber(g.price), {255, 0, 0});
  SetText(*this, "lbl_now_item_cost", RoleData::ToStringByNumber(g.discprice));
  // Remaining purchases: a limit of 5 with 2 bought shows 3. Widening the limit first makes the
  // subtraction signed and 64 bits wide.
  SetText(*this, "txt_rest_buy_time",
          FormatText(Language::Text("Common", "RestCount"), static_cast<std::int64_t>(g.buyNumLimit) - o->buy_num));
  // The two prices may use different currencies, so each icon is picked from its own type.
  for (const auto& [node, type] : {std::pair{"img_cost_now", g.discpriceType}, std::pair{"img_cost", g.priceType}}) {
    auto* img = Child<engine::ImageView>(*this, node);
    const std::string icon = MoneyIcon(type);
    if (!img) continue;
    img->SetVisible(!icon.empty());
    if (!icon.empty()) img->LoadTexture(ResPath::GetCommon(icon));
  }
  const bool sold_out = SoldOut(*o);
  // Grey only: a click on a sold-out offer still says so.
  XUI::SetLayoutImgsGrey(GetChildByName("buyBtn"), sold_out);
  ShowNode(*this, "img_buy_bg", sold_out);
}

// Runs from a click, so it reads the offer afresh. A sold-out offer gets a message, a player who
// turned the prompt off buys at once, and otherwise the alert asks first.
void BackStageSecretRender::OnBuy() {
  const BsSecretShopOffer* o = GetDataAs<BsSecretShopOffer>();
  if (!o || !o->cfg_data) return;
  if (SoldOut(*o)) {
    if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->FloatingTopRightText(Combine("Had_Buy"));
    return;
  }
  // Copied out so that the OK handler holds a plain number and does not depend on this row or its
  // data when it runs.
  const int index = o->index;
  BackStageActivityData* d = Data();
  Alert* alert = d ? d->GetAlertWnd() : nullptr;
  if (!alert) return;
  // The player has ticked the box to skip the question, so the same operation is sent directly.
  if (alert->GetIsNolongerTips()) {
    Operate(ID::SECRET_SHOP, index, 1);
    return;
  }
  const BsSecretShopGood& g = *o->cfg_data;
  const ItemConfigPtr cfg = ItemData::Config(g.id);
  // The alert belongs to the model and is shared, so the handler and text are set on each opening;
  // otherwise it would still act on the offer asked about before.
  alert->SetOkFunc([index] { Operate(ID::SECRET_SHOP, index, 1); });
  // An unknown item falls back to white and an empty name. The name is escaped so that its
  // characters are not read as markup.
  alert->SetLableString(FormatText(Combine("ShenMi_Shop"), ShopData::GetMoneyTypeName(g.discpriceType), g.discprice,
                                   cfg ? Hex6(cfg->color) : std::string("ffffff"),
                                   cfg ? RichTextUtil::Escape(cfg->name) : std::string(), g.count));
  alert->Open();
}

// ---- Page ----

// ---- What each framework's model holds ----

SSP_TEMPLATE
const std::vector<Offer>* SSP::Offers() const {
  // The test is settled at compile time, and the branch not taken is not instantiated for that
  // Offer, so the two return types need not agree. The result points into the model: ShowOffers
  // uses it at once and does not keep it. Null means no model or no offers yet.
  if constexpr (std::is_same_v<Offer, SecretShopRow>) {
    const OperateActivityData* d = ActivitySource::OperatedData();
    return d && d->Kind<OpSecretShopKind>().GetSecretShopItemsData()
               ? &*d->Kind<OpSecretShopKind>().GetSecretShopItemsData()
               : nullptr;
  } else {
    const BackStageActivityData* d = Data();
    return d && d->Kind<BsSecretShopKind>().GetSecretShopItemsData()
               ? &*d->Kind<BsSecretShopKind>().GetSecretShopItemsData()
               : nullptr;
  }
}

SSP_TEMPLATE
std::optional<double> SSP::RefreshDue() const {
  // Gives the moment of the next refresh on the same clock as Status::NowTime, not the seconds
  // left. Without a model there is none, and Tick then does nothing.
  if constexpr (std::is_same_v<Offer, SecretShopRow>) {
    const OperateActivityData* d = ActivitySource::OperatedData();
    if (!d) return std::nullopt;
    return d->Kind<OpSecretShopKind>().GetSecretShopRefrCD();
  } else {
    const BackStageActivityData* d = Data();
    if (!d) return std::nullopt;
    return d->Kind<BsSecretShopKind>().GetSecretShopRefrCD();
  }
}

SSP_TEMPLATE
int SSP::LastCooldown() const {
  // Without a model this is 0, a value that never re-arms the automatic refresh in Tick.
  if constexpr (std::is_same_v<Offer, SecretShopRow>) {
    const OperateActivityData* d = ActivitySource::OperatedData();
    return d ? d->Kind<OpSecretShopKind>().GetSecretShopLastRefrCd() : 0;
  } else {
    const BackStageActivityData* d = Data();
    return d ? d->Kind<BsSecretShopKind>().GetSecretShopLastRefrCd() : 0;
  }
}

SSP_TEMPLATE
std::int64_t SSP::RefreshCost() const {
  if constexpr (std::is_same_v<Offer, SecretShopRow>) {
    const OperateActivityData* d = ActivitySource::OperatedData();
    return d ? d->Kind<OpSecretShopKind>().GetSecretShopRefrCost() : 0;
  } else {
    const BackStageActivityData* d = Data();
    return d ? d->Kind<BsSecretShopKind>().GetSecretShopRefrCost() : 0;
  }
}

// ---- Page ----

SSP_TEMPLATE
SSP::~SecretShopGridPage() { timer_.Cancel(); }

SSP_TEMPLATE
void SSP::InitPage(XuiBaseView* view) {
  // Clears the cells, binding and timer of an earlier call first; cells_ is appended to below and
  // would otherwise grow past kCells.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  engine::Node* layout = view_->GetNode("layout_mysterious_item");
  const std::optional<XuiPlaceholder> grid = view_->GetPlaceholder("ph_shop_grid");
  const std::optional<XuiPlaceholder> cell = view_->GetPlaceholder("ph_item_info_panel");
  if (layout && grid) {
    const double w = cell ? cell->w : Cell::kW;
    const double hgt = cell ? cell->h : Cell::kH;
    // Two columns by two rows, the first offer at the top left.
    for (int i = 0; i < kCells; ++i) {
      auto c = engine::MakeRef<Cell>();
      c->SetIndex(i + 1);
      c->Build();
      c->SetName("secret_offer_" + std::to_string(i + 1));
      // Even i goes left and odd i right, while the first two take the upper row, y growing
      // upwards. With a grid of 400 by 300 and cells of 190 by 140, the right column is offset by
      // 210 and the upper row by 140 less than 300, that is 160.
      c->SetPosition(grid->x + (i % 2) * (grid->w - w), grid->y + (i < 2 ? grid->h - hgt : 0));
      layout->AddChild(c.get(), 20);
      cells_.push_back(c);
    }
  }
  XUI::AddClickEventListener(view_->GetNode("btn_refresh"), [this](engine::Node*) { OnRefreshClick(); });
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { Tick(); }, 1));
  // Both frameworks' events are handed over, and src_ knows which framework the page belongs to.
  binding_ = src_.Bind(E::SECRET_SHOP_DATA, OE::SECRET_SHOP_DATA, [this] { ShowOffers(); });
  // Shows offers the model already holds, without waiting for the next event.
  ShowOffers();
}

SSP_TEMPLATE
void SSP::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  if (auto* r = view_->GetNode<engine::RichText>("rich_secret_shop_des"))
    RichTextUtil::ParseRichText(r, src_.ActDesc(), 24, COLOR3B::YELLOW);
  src_.AskData();
}

SSP_TEMPLATE
void SSP::DeleteMe() {
  // The binding and timer go before the cells, as both lead to code that uses them.
  // auto_refreshed_due_ is left alone, so initialising the page again does not repeat the refresh
  // for the same due time.
  binding_ = ScopedBinding();
  timer_.Cancel();
  for (auto& c : cells_) c->RemoveFromParent();
  cells_.clear();
  alert_.reset();
  view_ = nullptr;
}

SSP_TEMPLATE
void SSP::ShowOffers() {
  if (!view_) return;
  const std::vector<Offer>* offers = Offers();
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    // Cells past the last offer are hidden, and offers past the last cell are not shown. With 3
    // offers the fourth cell disappears; without data all of them do.
    if (offers && i < offers->size()) {
      cells_[i]->SetData((*offers)[i]);
      cells_[i]->SetVisible(true);
    } else {
      cells_[i]->SetVisible(false);
    }
  }
  // New data may bring a new due time, so the countdown is redrawn now and not at the next timer
  // run.
  Tick();
}

SSP_TEMPLATE
void SSP::Tick() {
  if (!view_) return;
  const std::optional<double> due_at = RefreshDue();
  if (!due_at) return;
  if (auto* t = view_->GetNode<engine::Text>("text_secrect_shop_rest_time")) t->SetString(src_.RemainTimeText());
  const double due = *due_at;
  const double left = due - Status::NowTime;
  // Below 0 only, so exactly 0 is still shown as a countdown. The return below leaves the last
  // countdown text standing until a later due time arrives.
  if (left < 0) {
    // One automatic refresh per due time. Only a later due time that lay ahead when it came (a
    // cooldown above 0) re-arms it: answers with a cooldown of 0 or less would otherwise keep
    // the paid refresh's operation going every second.
    if (!auto_refreshed_due_ || (due > *auto_refreshed_due_ && LastCooldown() > 0)) {
      // Recorded before sending, so a repeated tick sees this due time as handled. With due = 100,
      // the tick at 101 sends and the one at 102 does not; a new due time of 160 with a cooldown
      // of 60 allows one more send after 160.
      auto_refreshed_due_ = due;
      SendRefresh();
    }
    return;
  }
  if (auto* t = view_->GetNode<engine::Text>("txt_refresh_time"))
    t->SetString(FormatText(Combine("Refreshtime"), TimeUtil::FormatSecond2Str(left)));
}

SSP_TEMPLATE
void SSP::OnRefreshClick() {
  // The alert is built on the first click and kept until DeleteMe. It is the page's own, separate
  // from the one used for purchases.
  if (!alert_) {
    alert_ = MakeView<Alert>();
    alert_->SetShowCheckBox(true);
    alert_->SetLableString(FormatText(Combine("Refresh_Tips"), RefreshCost()));
    alert_->SetOkFunc([this] { SendRefresh(); });
  }
  // The paid refresh asks on every click, whatever the box says.
  alert_->Open();
}

// The member templates are defined in this source file, so each pair in use has to be instantiated
// here or its users would not link. This pair takes the back-stage branches of the getters, and
// the next one the operate-activity branches.
template class SecretShopGridPage<BackStageSecretRender, BsSecretShopOffer>;
template class SecretShopGridPage<OperSecretRender, SecretShopRow>;

#undef SSP
#undef SSP_TEMPLATE
