/*
 * Runs the boss treasure shop page: a grid of goods, the player's money and fragment counts, and a
 * countdown to the next stock. UpdateData asks for the data, and the BOSS_TREASURE_DATA event
 * leads to OnDataChange, which hands the entries to the grid, where each cell draws its own.
 * Purchases and refreshes go out through Operate on the same activity, with 1 as the last argument
 * for buying and 2 for refreshing. Money and fragment labels follow their own events, and a
 * repeating timer updates the time texts.
 */
#include "game/back_stage_activity/national_day_acts/nati_boss_treasure_page.h"

#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/boss_treasure_kind.h"
#include "game/back_stage_activity/national_day_acts/periphery_events.h"
#include "game/back_stage_activity/olduser_back_acts/olduser_shop_page.h"
#include "game/bag/item_data.h"
#include "game/common/label_text.h"
#include "game/common/alert.h"
#include "game/common/colours.h"
#include "game/common/layout_list.h"
#include "game/common/obj_attr.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/object_event_type.h"
#include "game/role/role_data.h"
#include "game/shop/shop_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/status.h"
#include "runtime/time_util.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using namespace bs_row;
using Entry = BsBossTreasureKind::BossTreasureEntry;

constexpr int kColumns = 3;
constexpr int kRows = 2;

// Only the first consume record counts as the price; any further ones are not shown. The cell and
// the purchase question both use this, so they quote the same number.
std::int64_t FirstPrice(const nlohmann::json& good) {
  const std::optional<nlohmann::json> consume = bs_cfg::List(&good, "consume");
  return bs_cfg::Int(consume ? bs_cfg::At(*consume, 1) : nullptr, "count");
}

// Leaves an unchanged text alone, which matters because the timer calls this on every tick. A null
// view or a missing node is ignored.
void SetLabel(XuiBaseView* view, std::string_view name, const std::string& text) {
  if (auto* t = view ? view->GetNode<engine::Text>(name) : nullptr; t && t->GetString() != text) t->SetString(text);
}

}  // namespace

// ---- Goods cell ----

std::optional<std::string> BackStageBossTreasureRender::PriceIcon(std::int64_t type) {
  // The boss fragment (-1) is this shop's own currency; the others are the shops' common ones.
  if (type == -1) return "boss_sp";
  return OldUserShopItemRender::MoneyIcon(type);
}

// The item cell takes the placeholder's position and parent, so it sits where the layout marks it.
// Without a placeholder `cell_` stays null, which OnFlush checks.
void BackStageBossTreasureRender::CreateChild() {
  BuildFromLayout();
  if (engine::Node* ph = FindNode("ph_item_cell")) {
    cell_ = engine::MakeRef<BaseCell>();
    cell_->SetPosition(ph->GetPosition());
    cell_->SetScale(0.8);
    if (engine::Node* parent = ph->GetParent()) parent->AddChild(cell_.get(), 10);
  }
  XUI::AddClickEventListener(FindNode("buyBtn"), [this](engine::Node*) { OnClickBuy(); });
}

void BackStageBossTreasureRender::OnFlush() {
  const auto* e = GetDataAs<Entry>();
  if (!e || !e->cfg_data.is_object()) return;
  const nlohmann::json* row = &e->cfg_data;
  if (cell_) {
    ItemDataWrapper w;
    w.item_id = static_cast<int>(bs_cfg::Int(row, "id"));
    w.num = static_cast<int>(bs_cfg::Int(row, "count"));
    w.is_bind = static_cast<int>(bs_cfg::Int(row, "bind"));
    cell_->SetData(w);
  }
  const ItemConfigPtr item = ItemData::Config(static_cast<int>(bs_cfg::Int(row, "id")));
  // The item cell is already filled at this point. An id without an item config therefore stops
  // here, leaving the name, price, icon and button as they were.
  if (!item) return;
  if (auto* name = FindNode<engine::Text>("lbl_item_name")) {
    name->SetString(item->name);
    const COLOR3B c = Str2C3b(std::string_view(Hex6(item->color)));
    name->SetTextColor({c.r, c.g, c.b});
  }
  if (auto* t = FindNode<engine::Text>("txt_cost")) t->SetString(RoleData::ToStringByNumber(FirstPrice(*row)));
  if (auto* img = FindNode<engine::ImageView>("img_cost")) {
    const std::optional<std::string> icon = PriceIcon(bs_cfg::Int(row, "discpriceType"));
    // A price type without an icon hides the image, so the previous good's icon does not remain in
    // a reused cell.
    img->SetVisible(icon.has_value());
    if (icon) img->LoadTexture(ResPath::GetCommon(*icon));
  }
  const std::int64_t limit = bs_cfg::Int(row, "buyNumLimit");
  // With a limit of 3, the button is enabled after 2 purchases and disabled after 3.
  if (limit > 0) XUI::SetButtonEnabled(FindNode("buyBtn"), e->buy_num < limit);
}

// Checks the limit again on its own rather than relying on the button's state, then asks for
// confirmation before sending the purchase.
void BackStageBossTreasureRender::OnClickBuy() {
  const auto* e = GetDataAs<Entry>();
  BackStageActivityData* d = Data();
  if (!e || !d) return;
  const nlohmann::json* row = &e->cfg_data;
  const std::int64_t limit = bs_cfg::Int(row, "buyNumLimit");
  // A good without a limit is sold without one.
  if (limit > 0 && e->buy_num >= limit) {
    if (SysMsgCtrl::Instance)
      SysMsgCtrl::Instance->FloatingTopRightText(Language::Text("CombineServerActivity", "Had_Buy"));
    return;
  }
  Alert* alert = d->GetAlertWnd();
  const int index = e->index;
  // Captures the index by value, because the answer may come after the cell has been given another
  // entry or released.
  auto buy = [index] { Operate(ID::BOSS_TREASURE, index, 1); };
  // Without a confirmation window the purchase is sent at once.
  if (!alert) {
    buy();
    return;
  }
  // The item config is used only for the wording. If it is missing, the question is still asked,
  // with an empty name in white.
  const ItemConfigPtr item = ItemData::Config(static_cast<int>(bs_cfg::Int(row, "id")));
  const std::string text = FormatText(Lang("BossTreasureTip"),
                                      ShopData::GetMoneyTypeName(static_cast<int>(bs_cfg::Int(row, "discpriceType"))),
                                      FirstPrice(*row), item ? Hex6(item->color) : std::string("ffffff"),
                                      item ? item->name : std::string(), bs_cfg::Int(row, "count"));
  alert->AskUnlessTicked(text, buy);
}

// ---- Page ----

NatiBackStageBossTreasurePage::~NatiBackStageBossTreasurePage() { DeleteMe(); }

// Starts with DeleteMe, so a second call replaces the earlier grid, subscriptions and timer
// instead of adding to them.
void NatiBackStageBossTreasurePage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  engine::Node* layout = view_->GetNode("layout_boss_treasure");
  const std::optional<XuiPlaceholder> area = view_->GetPlaceholder("ph_boss_treasure_grid");
  const std::optional<XuiPlaceholder> item = view_->GetPlaceholder("ph_item_info_panel_boss");
  const BackStageActivityData* d = Data();
  // All three layout parts are needed for the grid. If one is missing, `grid_` stays null and
  // OnDataChange returns early, while money, fragments and times still work.
  if (layout && area && item) {
    BaseGrid::Config cfg;
    cfg.col = kColumns;
    cfg.row = kRows;
    cfg.w = area->w;
    cfg.h = area->h;
    cfg.direction = BaseGrid::Direction::Vertical;
    cfg.itemRender = LayoutRowFactory<BackStageBossTreasureRender>(item->template_node);
    // The cell count of this moment: a later drawNum leaves the grid as built.
    cfg.cell_count = d ? d->Kind<BsBossTreasureKind>().GetBossTreasureShowItemNum() : 4;
    grid_ = std::make_unique<BaseGrid>();
    grid_->CreateCells(cfg);
    grid_->SetGridName("boss_treasure_grid");
    grid_->SetSelectEnabled(false);
    if (grid_->GetView()) {
      grid_->GetView()->SetPosition(area->x, area->y);
      layout->AddChild(grid_->GetView(), 20);
    }
  }
  XUI::AddClickEventListener(view_->GetNode("btn_refresh"), [this](engine::Node*) { OnClickRefresh(); });
  data_binding_ = ScopedBinding(GlobalEventSystem::Bind(E::BOSS_TREASURE_DATA, [this] { OnDataChange(); }));
  // Other role attributes change too, so the key is filtered before the labels are rewritten.
  attr_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) {
        if (key == OBJ_ATTR::ACTOR_COIN || key == OBJ_ATTR::ACTOR_BIND_GOLD || key == OBJ_ATTR::ACTOR_GOLD ||
            key == OBJ_ATTR::ACTOR_BIND_COIN)
          FlushMoney();
      }));
  // The fragment's item id is looked up on each event rather than captured, so the filter follows
  // the activity data.
  bag_binding_ = ScopedBinding(GlobalEventSystem::Bind(BagItemEventType::DATA_CHANGE, [this](const BagItemChange& c) {
    const BackStageActivityData* data = Data();
    if (data && c.item_id && *c.item_id == data->Kind<BsBossTreasureKind>().GetBossTreasureBosssuipianId())
      FlushFragment();
  }));
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1));
  // Shows the goods and times already held, without waiting for an event or the first tick.
  OnDataChange();
  FlushTime();
}

// Draws the description, money and fragments at once. The goods are not drawn here; they arrive
// through OnDataChange.
void NatiBackStageBossTreasurePage::UpdateData(const nlohmann::json& /*param_t*/) {
  const BackStageActivityData* d = Data();
  if (!view_ || !d) return;
  if (auto* r = view_->GetNode<engine::RichText>("rich_desc")) {
    const BsActCfg* cfg = d->GetActCfgByActID(ID::BOSS_TREASURE);
    RichTextUtil::ParseRichText(r, cfg ? cfg->act_desc : std::string(), 24, COLOR3B::YELLOW);
  }
  AskData(ID::BOSS_TREASURE);
  FlushMoney();
  FlushFragment();
}

// Subscriptions and timer are dropped before the grid and view because their callbacks use both.
// Serves the destructor and InitPage alike.
void NatiBackStageBossTreasurePage::DeleteMe() {
  data_binding_ = ScopedBinding();
  attr_binding_ = ScopedBinding();
  bag_binding_ = ScopedBinding();
  timer_.Cancel();
  grid_.reset();
  alert_.reset();
  view_ = nullptr;
}

void NatiBackStageBossTreasurePage::OnDataChange() {
  const BackStageActivityData* d = Data();
  if (!view_ || !d || !grid_) return;
  const auto& goods = d->Kind<BsBossTreasureKind>().GetBossTreasureItemsData();
  // When there is no goods list, an empty one is set, which clears what the grid showed before.
  grid_->SetDataList(goods ? *goods : std::vector<Entry>{});
}

void NatiBackStageBossTreasurePage::FlushMoney() {
  if (!view_ || !RoleData::Instance) return;
  SetLabel(view_, "label_yb_num", std::to_string(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD)));
  SetLabel(view_, "label_bind_yb_num", std::to_string(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_BIND_GOLD)));
  SetLabel(view_, "label_coin_num", std::to_string(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_BIND_COIN)));
}

void NatiBackStageBossTreasurePage::FlushFragment() {
  const BackStageActivityData* d = Data();
  if (!view_ || !d || !ItemData::Instance) return;
  SetLabel(view_, "label_boss_sp_num",
           std::to_string(
               ItemData::Instance->GetItemNumInBagById(d->Kind<BsBossTreasureKind>().GetBossTreasureBosssuipianId())));
}

// The activity's remaining time is written first, so it keeps running even while the stock is due.
void NatiBackStageBossTreasurePage::FlushTime() {
  BackStageActivityData* d = Data();
  if (!view_ || !d) return;
  SetLabel(view_, "txt_rest_time",
           LabelText("Common", "RemainTime") + d->GetActRemainTimeStrByActId(ID::BOSS_TREASURE).first);
  // GetBossTreasureRefrCD is a point in time, not a duration: with 1000 and a current time of 940,
  // 60 seconds are left. At exactly 0 the countdown is still shown, and at 1001 the branch below
  // asks for new stock.
  const double left = d->Kind<BsBossTreasureKind>().GetBossTreasureRefrCD() - Status::NowTime;
  if (left < 0) {
    // The stock is due for renewal: ask for it until a payload brings a new countdown.
    if (d->TakeSecond(ID::BOSS_TREASURE, BackStageActivityData::ThrottleKind::Refresh))
      Operate(ID::BOSS_TREASURE, 1, 2);
    // The countdown text is left as it was until a new time arrives.
    return;
  }
  SetLabel(view_, "txt_refresh_time",
           FormatText(Language::Text("CombineServerActivity", "Refreshtime"), TimeUtil::FormatSecond2Str(left)));
}

void NatiBackStageBossTreasurePage::OnClickRefresh() {
  const BackStageActivityData* d = Data();
  if (!view_ || !d) return;
  // The window is created on the first click and kept until DeleteMe, so its OK handler is set
  // once. That handler sends the same operation as the automatic renewal.
  if (!alert_) {
    alert_ = MakeView<Alert>();
    alert_->SetOkFunc([] { Operate(ID::BOSS_TREASURE, 1, 2); });
  }
  // Rewritten on each click, because the cost comes from the current activity data and may have
  // changed since the window was made.
  alert_->SetLableString(FormatText(Language::Text("CombineServerActivity", "Refresh_Tips"),
                                    d->Kind<BsBossTreasureKind>().GetBossTreasureRefrCost()));
  alert_->Open();
}
