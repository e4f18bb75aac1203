/*
 * Shows the act's goods in a three-column grid and keeps the grid, the gold amount and two
 * countdowns up to date. InitPage builds the grid, then binds the data event, the role attribute
 * event and a one-second timer; UpdateData writes the description and asks for data. Each data
 * event runs OnDataChange, which hands the model's goods to the grid, and each cell draws its own
 * good in OnFlush. Buying and refreshing only send a request through Operate, so the view changes
 * with the next data event. DeleteMe undoes InitPage and runs before every new set-up and on
 * destruction.
 */
#include "game/back_stage_activity/olduser_back_acts/olduser_shop_page.h"

#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/old_user_shop_kind.h"
#include "game/bag/item_data.h"
#include "game/common/price_icon.h"
#include "game/common/alert.h"
#include "game/common/colours.h"
#include "game/common/layout_list.h"
#include "game/common/obj_attr.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/events/object_event_type.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"
#include "runtime/status.h"
#include "runtime/time_util.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using namespace bs_row;
using Data_ = BackStageActivityData;
using Good = BsOldUserShopKind::OldUserShopGood;

constexpr int kColumns = 3;

// A type without an icon hides the image, so a cell that is flushed with another good does not
// keep the earlier good's icon.
void SetIcon(const engine::Node& row, std::string_view name, std::int64_t type) {
  auto* img = dynamic_cast<engine::ImageView*>(row.FindDescendantByName(name));
  if (!img) return;
  const std::optional<std::string> icon = OldUserShopItemRender::MoneyIcon(type);
  img->SetVisible(icon.has_value());
  if (icon) img->LoadTexture(ResPath::GetCommon(*icon));
}

// Passing nullopt takes the strike-through off, so one helper serves both the old price, with a
// red line, and the price to pay.
void SetPrice(const engine::Node& row, std::string_view name, std::int64_t price, bool struck) {
  auto* t = dynamic_cast<engine::Text*>(row.FindDescendantByName(name));
  if (!t) return;
  t->SetString(RoleData::ToStringByNumber(price));
  t->SetStrikeThrough(struck ? std::optional<engine::Color4F>(engine::Color4F{1, 0, 0, 1}) : std::nullopt);
}

}  // namespace

// ---- Goods cell ----

std::optional<std::string> OldUserShopItemRender::MoneyIcon(std::int64_t type) {
  if (const std::optional<std::string_view> icon = PriceMoneyIcon(type)) return std::string(*icon);
  return std::nullopt;
}

void OldUserShopItemRender::CreateChild() {
  BuildFromLayout();
  // Without the placeholder cell_ stays null and OnFlush skips the item picture. The cell goes in
  // at order 10, below the sold-out cover, which OnFlush puts at 20.
  if (engine::Node* ph = FindNode("ph_item_cell")) {
    cell_ = engine::MakeRef<BaseCell>();
    cell_->SetPosition(ph->GetPosition());
    if (engine::Node* parent = ph->GetParent()) parent->AddChild(cell_.get(), 10);
  }
  if (engine::Node* b = FindNode("buyBtn")) XUI::AddClickEventListener(b, [this](engine::Node*) { OnClickBuyBtn(); });
}

void OldUserShopItemRender::OnFlush() {
  const auto* g = GetDataAs<Good>();
  if (!g || !g->cfg_data.is_object()) return;
  if (std::string name = "shop_good_" + std::to_string(g->index); GetName() != name) SetName(std::move(name));
  // Points into the good held by the cell's data, so it is used within this call only.
  const nlohmann::json* row = &g->cfg_data;
  const std::int64_t item_id = bs_cfg::Int(row, "id");
  if (cell_) {
    ItemDataWrapper w;
    w.item_id = static_cast<int>(item_id);
    w.num = static_cast<int>(bs_cfg::Int(row, "count"));
    w.is_bind = static_cast<int>(bs_cfg::Int(row, "bind"));
    cell_->SetData(w);
  }
  const ItemConfigPtr item = ItemData::Config(static_cast<int>(item_id));
  if (!item) return;
  if (auto* name = FindNode<engine::Text>("lbl_item_name")) {
    name->SetString(item->name);
    // The first six hex digits of the configured colour.
    const COLOR3B c = Str2C3b(std::string_view(Hex6(item->color)).substr(0, 6));
    name->SetTextColor({c.r, c.g, c.b});
  }
  SetPrice(*this, "lbl_item_cost", bs_cfg::Int(row, "price"), true);
  SetPrice(*this, "lbl_item_cost_2", bs_cfg::Int(row, "discprice"), false);
  // The default of -1 matters: 0 is a money type with an icon, so a missing type must not read as
  // 0. With -1 the icon is hidden.
  SetIcon(*this, "img_cost", bs_cfg::Int(row, "priceType", -1));
  SetIcon(*this, "img_cost_2", bs_cfg::Int(row, "discpriceType", -1));
  // A discount grade without a badge picture shows none.
  const std::optional<std::int64_t> discount = bs_cfg::OptInt(row, "discount");
  // A discount of 8 loads "secret_discount_8"; 10, 0 or no discount at all hides the badge.
  const bool badge = discount && *discount >= 1 && *discount <= 9;
  if (auto* img = FindNode<engine::ImageView>("img_discount")) {
    img->SetVisible(badge);
    if (badge) img->LoadTexture(ResPath::GetSecretShop("secret_discount_" + std::to_string(*discount)));
  }
  // A good without a configured limit can be bought once. With a limit of 5 and 2 bought the text
  // shows 3; at 5 bought the good is sold out, the button goes dead and the cover appears.
  const std::int64_t limit = bs_cfg::OptInt(row, "buyNumLimit").value_or(1);
  if (auto* rest = FindNode<engine::Text>("lbl_rest_buy"))
    rest->SetString(FormatText(Language::Text("Common", "RestCount"), limit - g->buy_num));
  const bool sold_out = g->buy_num >= limit;
  XUI::SetButtonEnabled(FindNode("buyBtn"), !sold_out);
  if (engine::Node* cover = FindNode("layout_sell_out")) {
    cover->SetVisible(sold_out);
    cover->SetLocalZOrder(20);  // over the item cell
  }
}

void OldUserShopItemRender::OnClickBuyBtn() {
  // The last argument picks the operation: 1 buys the good at this index, 2, used by the page
  // below, refreshes the shop. The index is read at the click, so it belongs to the good shown at
  // that moment.
  if (const auto* g = GetDataAs<Good>()) Operate(ID::OLDUSERBACK_SHOP, g->index, 1);
}

// ---- Page ----

BackStageOldUserShopPage::~BackStageOldUserShopPage() { DeleteMe(); }

void BackStageOldUserShopPage::InitPage(XuiBaseView* view) {
  // Drops the bindings, timer and grid of an earlier call, so a second InitPage does not leave two
  // sets of callbacks running.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  engine::Node* layout = view_->GetNode("layout_olduser_shop");
  const std::optional<XuiPlaceholder> area = view_->GetPlaceholder("ph_olduser_shop_list");
  const std::optional<XuiPlaceholder> item = view_->GetPlaceholder("ph_olduser_shop_item");
  // The grid is built only when the layout and both placeholders exist; otherwise grid_ stays null
  // and OnDataChange skips it, while the clock and the gold still work.
  if (layout && area && item) {
    grid_ = std::make_unique<GridScroll>();
    grid_->Create(layout, area->x, area->y, area->w, area->h, kColumns, item->w, item->h + 3,
                  LayoutRowFactory<OldUserShopItemRender>(item->template_node), 20);
    if (grid_->GetView()) grid_->GetView()->SetName("olduser_shop_grid");
  }
  if (engine::Node* b = view_->GetNode("btn_olduser_shop_gocharge"))
    XUI::AddClickEventListener(b, [this](engine::Node*) {
      // Nothing after Close touches the page's members, so this works even if closing the window
      // tears the page down.
      if (view_) view_->Close();
      if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargePlatForm);
    });
  if (engine::Node* b = view_->GetNode("btn_olduser_shop_refr"))
    XUI::AddClickEventListener(b, [this](engine::Node*) { OnClickRefresh(); });
  data_binding_ = ScopedBinding(GlobalEventSystem::Bind(E::OLDUSERBACK_SHOP_DATA, [this] { OnDataChange(); }));
  attr_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) {
        if (key == OBJ_ATTR::ACTOR_GOLD) FlushMoney();
      }));
  // The timer must run before OnDataChange below, because FlushTime does nothing while it is
  // inactive and the first countdown would be a second late.
  timer_ = GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1);
  OnDataChange();
}

void BackStageOldUserShopPage::UpdateData(const nlohmann::json& /*param_t*/) {
  const Data_* d = Data();
  if (!view_ || !d) return;
  if (auto* r = view_->GetNode<engine::RichText>("rich_olduser_shop_des")) {
    // An act without configuration gives an empty description instead of stopping the update; the
    // request below is sent either way.
    const BsActCfg* cfg = d->GetActCfgByActID(ID::OLDUSERBACK_SHOP);
    RichTextUtil::ParseRichText(r, FormatText(Lang("LaberActInterp"), cfg ? cfg->act_desc : std::string()), 22,
                                COLOR3B::YELLOW);
  }
  AskData(ID::OLDUSERBACK_SHOP);
}

void BackStageOldUserShopPage::DeleteMe() {
  // The callbacks capture this page, so the bindings and the timer go first and nothing can call
  // in while the grid and the view pointer are cleared.
  data_binding_ = ScopedBinding();
  attr_binding_ = ScopedBinding();
  timer_.Cancel();
  grid_.reset();
  alert_.reset();
  view_ = nullptr;
}

void BackStageOldUserShopPage::OnDataChange() {
  const Data_* d = Data();
  if (!view_ || !d) return;
  FlushTime();
  const auto& goods = d->Kind<BsOldUserShopKind>().GetOldUserBackShopItemsData();
  // When the model has no goods the grid gets an empty list, which clears it.
  if (grid_) grid_->SetDataList(goods ? *goods : std::vector<Good>{});
  FlushMoney();
}

void BackStageOldUserShopPage::FlushMoney() {
  if (!view_ || !RoleData::Instance) return;
  if (auto* t = view_->GetNode<engine::Text>("txt_olduser_shop_money"))
    t->SetString(std::to_string(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD)));
}

void BackStageOldUserShopPage::FlushTime() {
  Data_* d = Data();
  // The inactive timer also marks the act as over: once it is cancelled below, calls from
  // OnDataChange end here too, until InitPage starts a new one.
  if (!view_ || !d || !timer_.Active()) return;
  std::string text = d->GetActRemainTimeStrByActId(ID::OLDUSERBACK_SHOP).first;
  if (text.empty()) {
    timer_.Cancel();
    return;
  }
  if (auto* t = view_->GetNode<engine::Text>("txt_olduser_shop_time"); t && t->GetString() != text)
    t->SetString(std::move(text));
  // Seconds until the free refresh. Due at 1000 and now 970 leaves 30, which is shown; at 1001 the
  // result is -1 and the refresh is requested. Exactly 0 still counts as waiting.
  const double left = d->Kind<BsOldUserShopKind>().GetOldUserBackShopRefrCD() - Status::NowTime;
  if (left < 0) {
    // The free refresh is due: ask for it on every tick until an answer brings a new due time.
    Operate(ID::OLDUSERBACK_SHOP, 1, 2);
    // The countdown text keeps its last value while the answer is awaited.
    return;
  }
  if (auto* t = view_->GetNode<engine::Text>("txt_olduser_shop_refr_cd"))
    t->SetString(FormatText(Language::Text("Shop", "NxtRefrCd"), TimeUtil::FormatSecond2Str(left)));
}

void BackStageOldUserShopPage::OnClickRefresh() {
  Data_* d = Data();
  if (!view_ || !d) return;
  // The dialog is made on the first click and used again until DeleteMe drops it, so its text,
  // with the cost in it, is written once.
  if (!alert_) {
    alert_ = MakeView<Alert>();
    alert_->SetShowCheckBox(true);
    alert_->SetLableString(FormatText(Language::Text("Shop", "Refresh_Tips"),
                                      d->Kind<BsOldUserShopKind>().GetOldUserBackShopRefrCost(), "钻石"));
    // Sends the same request as the free refresh in FlushTime. The callback captures nothing, so
    // it does not depend on the page.
    alert_->SetOkFunc([] { Operate(ID::OLDUSERBACK_SHOP, 1, 2); });
  }
  alert_->Open();
}
