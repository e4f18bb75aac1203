/*
 * Draws one shop's goods as a grid and sends a buy request when a good's button is clicked. A data
 * event or UpdateData leads to Refresh, which reads the shop number and the bought states from
 * BaFuRoadData and lets Cells join them with the FreeShopConfig table. The grid hands the
 * resulting records to BaFuFreeShopRender, which draws one good without looking at the others.
 * InitPage has to run first, since Refresh does nothing while view_ is null.
 */
#include "game/ba_fu_road/page/ba_fu_free_shop_page.h"

#include <string>

#include "config/server_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/ba_fu_road/ba_fu_road_ctrl.h"
#include "game/ba_fu_road/ba_fu_road_data.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/welfare_event_type.h"
#include "runtime/format_text.h"

namespace {
using node_util::Show;
}  // namespace

// Splits the rate into whole percents and two decimals: 1250 is written 12.5, and 1205 is written
// 12.05 because the tens digit is kept even when it is 0. 1200 has no remainder and becomes 12; a
// negative rate counts as 0.
std::string BaFuFreeShopRender::FreeRate(int show_rate) {
  const int r = std::max(0, show_rate);
  std::string out = std::to_string(r / 100);
  const int frac = r % 100;
  if (frac != 0) {
    out += '.';
    out += static_cast<char>('0' + frac / 10);
    if (frac % 10 != 0) out += static_cast<char>('0' + frac % 10);
  }
  return out;
}

void BaFuFreeShopRender::CreateChild() {
  BuildFromLayout();
  if (engine::Node* place = FindNode("show_item")) {
    item_ = engine::MakeRef<BaseCell>();
    item_->Build();
    item_->SetName("ba_fu_free_item");
    place->AddChild(item_, 1);
  }
  // The good is read at click time instead of being captured here, so the request carries the idx
  // of the data the cell holds at that moment.
  XUI::AddClickEventListener(FindNode("btn_buy"), [this](engine::Node*) {
    const BaFuFreeShopCellData* d = GetDataAs<BaFuFreeShopCellData>();
    if (d && BaFuRoadCtrl::Instance) BaFuRoadCtrl::Instance->SendBaFuFreeShopBuyReq(d->idx);
  });
}

void BaFuFreeShopRender::OnFlush() {
  const BaFuFreeShopCellData* d = GetDataAs<BaFuFreeShopCellData>();
  if (!d) return;
  SetName("ba_fu_free_goods_" + std::to_string(GetIndex()));
  if (item_) {
    item_->SetVisible(d->award.has_value());
    if (d->award) item_->SetData(ItemData::AwardToItem(*d->award));
  }
  // States 1 and 2 both show the bought mark, and 2 adds the free mark. For state 0, showLock
  // decides between the button and the tip.
  Show(FindNode("buy_state"), d->state > 0);
  Show(FindNode("img_free"), d->state == 2);
  Show(FindNode("can_buy_tip"), d->showLock == 1);
  Show(FindNode("btn_buy"), d->state == 0 && d->showLock == 0);
  Show(FindNode("img_lock"), false);
  if (auto* img = FindNode<engine::ImageView>("img_discount"))
    img->LoadTexture(ResPath::GetSecretShop("secret_discount_" + std::to_string(d->discount)));
  if (auto* t = FindNode<engine::Text>("consume_num")) t->SetString(std::to_string(d->nowCost));
  if (auto* t = FindNode<engine::Text>("free_rate"))
    t->SetString(FormatText(Language::Text("BaFuRoad", "FreeRate"), FreeRate(d->showRate)) + "%");
}

BaFuFreeShopPage::~BaFuFreeShopPage() { DeleteMe(); }

// States are matched to goods by position, not by idx, so the server's list must keep the table's
// order.
std::vector<BaFuFreeShopCellData> BaFuFreeShopPage::Cells(int shop, const std::vector<int>& states) {
  std::vector<BaFuFreeShopCellData> cells;
  const TablePtr cfg = GetServerTable("FreeShopConfig");
  const nlohmann::json* shops = cfg ? FindMember(*cfg, "shopCfg") : nullptr;
  const nlohmann::json* row = shops ? At1(*shops, shop) : nullptr;
  const nlohmann::json* goods = row ? FindMember(*row, "giftCfg") : nullptr;
  if (!goods || !goods->is_array()) {
    // Shop 0 before the server named one, or a number the table lacks: an empty grid.
    if (shop != 0 && engine::logging::FirstTime("BaFuFreeShop no shop " + std::to_string(shop)))
      Log("BaFuFreeShopPage: FreeShopConfig has no shop ", shop);
    return cells;
  }
  bool offered = false;
  for (std::size_t i = 0; i < goods->size(); ++i) {
    const nlohmann::json& g = (*goods)[i];
    BaFuFreeShopCellData d;
    d.idx = FieldInt<int>(g, "idx").value_or(static_cast<int>(i) + 1);
    d.showRate = FieldInt<int>(g, "showRate").value_or(0);
    d.nowCost = FieldInt<int>(g, "nowCost").value_or(0);
    d.discount = FieldInt<int>(g, "discount").value_or(0);
    if (const nlohmann::json* a = FindMember(g, "award")) {
      const std::vector<AwardRecord> list = ReadAwardRecords(*a, "FreeShopConfig");
      if (!list.empty()) d.award = list.front();
    }
    // A good without a state entry counts as not bought.
    d.state = i < states.size() ? states[i] : 0;
    // Just the first unbought good is open: states {1, 0, 0} give showLock 0, 0, 1. Once the open
    // one is bought, the next rebuild opens the one after it.
    if (d.state == 0) {
      d.showLock = offered ? 1 : 0;
      offered = true;
    }
    cells.push_back(d);
  }
  return cells;
}

void BaFuFreeShopPage::InitPage(XuiBaseView* view) {
  // Releasing first keeps a repeated call from leaving a second event binding behind. view_ is set
  // afterwards because DeleteMe clears it.
  DeleteMe();
  view_ = view;
  if (!view) return;
  engine::Node* parent = view->GetNode("layout_free_shop");
  const std::optional<XuiPlaceholder> area = view->GetPlaceholder("ph_items_list");
  const std::optional<XuiPlaceholder> cell = view->GetPlaceholder("ph_item_panel");
  if (parent && area && cell) {
    grid_ = std::make_unique<GridScroll>();
    grid_->Create(parent, area->x, area->y, area->w, area->h, 4, area->w / 4, cell->h + 1,
                  LayoutRowFactory<BaFuFreeShopRender>(cell->template_node), 5);
    grid_->SetSelectCallBack([](BaseRender*, int) {});
  }
  data_evt_ = GlobalEventSystem::Bind(WelfareEventType::BA_FU_FREE_SHOP_DATA_CHANGE, [this] { Refresh(); });
}

void BaFuFreeShopPage::Refresh() {
  const BaFuRoadData* data = BaFuRoadData::Instance;
  if (!view_ || !data) return;
  const int shop = data->GetBaFuFreeShopIdx();
  std::vector<int> states;
  for (const BaFuGiftBagEntry& e : data->GetBaFuFreeShopData()) states.push_back(e.giftbag_state);
  if (grid_) grid_->SetDataList(Cells(shop, states));
  if (auto* name = view_->GetNode<engine::ImageView>("shop_name")) {
    // Shop 0 means none is named yet, so there is no picture to load and the old one is hidden.
    name->SetVisible(shop > 0);
    if (shop > 0) name->LoadTexture(ResPath::GetBaFuRoadPath("shop_name_" + std::to_string(shop)));
  }
}

void BaFuFreeShopPage::DeleteMe() {
  // The handle is zeroed as it is released, so the destructor can run this again after an explicit
  // call.
  if (data_evt_) GlobalEventSystem::UnBind(std::exchange(data_evt_, 0));
  grid_.reset();
  view_ = nullptr;
}
