/*
 * Runs a timed shop window whose goods come from two sources: the server's shop record says which
 * goods are offered and how many were bought, and a library table gives item, price and limit.
 * Opening the window sends a shop request; the shop event then leads to FillShop, which joins both
 * sources through Goods and Library, fills the grid and starts the countdown. The event binding is
 * made in LoadCallBack, so loading has to come before a reply can be shown. A cell draws one
 * joined record and passes it on to the quick-buy window when its button is clicked. CountDown
 * closes the window as the remaining time reaches zero.
 */
#include "game/cross_service_activity/corss_gem_npc/cross_server_gem_npc_view.h"

#include <algorithm>

#include "audio/audio_manager.h"
#include "config/server_tables.h"
#include "config/table.h"
#include "core/game_math.h"
#include "core/render_unit.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/combine_server/combine_server_activi_type.h"
#include "game/combine_server/combine_server_ctrl.h"
#include "game/combine_server/combine_shop_ids.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace {

constexpr const char* kLibPath = "item/refreshLib/CrossDiamondPataFreshItemLib";
constexpr const char* kShopPath = "shop/classes/CrossDiamondPataShopConfig";

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

engine::Color3B White() { return {255, 255, 255}; }

// Pads to six hex digits, so 0xff00 becomes "00ff00" and not "ff00". A value of eight digits keeps
// its first six: 0xff0000ff gives "ff0000".
std::string HexColour(std::uint32_t color) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%06x", color);
  return std::string(buf).substr(0, 6);
}

}  // namespace

// Reads one sub-list of the library table. If the table, its "lib" member or the sub-list is
// absent or not an array, the result is empty, and Goods then drops every entry.
std::vector<GemShopGoodsRow> CrossServerGemNpcView::Library(int sub_index) {
  std::vector<GemShopGoodsRow> out;
  const TablePtr cfg = GetServerRecord(kLibPath);
  const nlohmann::json* lib = cfg ? FindMember(*cfg, "lib") : nullptr;
  const nlohmann::json* rows = lib ? At1(*lib, sub_index) : nullptr;
  if (!rows || !rows->is_array()) return out;
  for (const nlohmann::json& r : *rows) {
    const nlohmann::json* add = FindMember(r, "addItem");
    const nlohmann::json* del = FindMember(r, "delItem");
    // A row is added even when addItem or delItem is absent. Goods looks rows up by position, so
    // skipping an incomplete one would shift all later goods by one.
    GemShopGoodsRow g;
    if (add) {
      g.id = FieldInt<int>(*add, "id").value_or(0);
      g.count = FieldInt<int>(*add, "count").value_or(1);
      g.bind = FieldInt<int>(*add, "bind").value_or(0);
    }
    if (del) {
      g.money_type = FieldInt<int>(*del, "type").value_or(0);
      g.price = FieldInt<std::int64_t>(*del, "count").value_or(0);
      // The price must be read first, because it stands in for a missing showCount. Equal prices
      // then tell OnFlush to show a single price.
      g.show_price = FieldInt<std::int64_t>(*del, "showCount").value_or(g.price);
    }
    g.buyNumLimit = FieldInt<int>(r, "buyNumLimit").value_or(0);
    out.push_back(g);
  }
  return out;
}

std::vector<GemShopCellData> CrossServerGemNpcView::Goods(const CommonShopRecord& shop) {
  std::vector<GemShopCellData> out;
  const std::vector<GemShopGoodsRow> lib = Library(shop.shopSubIdx);
  for (const CommonShopGoods& g : shop.itemList) {
    // shopIdx counts from 1: with five rows, 1 to 5 are accepted and 5 reads lib[4]. Zero is
    // refused before the cast, as subtracting 1 from it would index outside the vector. The log
    // appears once per index, not on each refresh.
    if (g.shopIdx < 1 || static_cast<std::size_t>(g.shopIdx) > lib.size()) {
      if (engine::logging::FirstTime("GemNpc goods " + std::to_string(g.shopIdx)))
        Log("CrossServerGemNpcView: no goods row ", g.shopIdx, " in library ", shop.shopSubIdx);
      continue;
    }
    out.push_back({g, lib[static_cast<std::size_t>(g.shopIdx - 1)]});
  }
  return out;
}

CrossServerGemNpcShopCell::Rest CrossServerGemNpcShopCell::RestOf(const GemShopCellData& d) {
  if (d.cfg.buyNumLimit <= 0) return {};
  // Subtracts in 64 bits so that extreme counts can't overflow, then clamps back to int. A limit
  // of 5 with 2 bought leaves 3; with 7 bought it gives -2, which still disables the button
  // because OnFlush asks for more than 0.
  const std::int64_t rest = std::int64_t{d.cfg.buyNumLimit} - d.userdata.myBuyNum;
  return {static_cast<int>(std::clamp<std::int64_t>(rest, INT32_MIN, INT32_MAX)), true};
}

void CrossServerGemNpcShopCell::CreateChild() {
  // The layout has to be built first, since the FindNode calls below search the nodes it creates.
  BuildFromLayout();
  if (engine::Node* ph = FindNode("ph_item_cell")) {
    item_ = engine::MakeRef<BaseCell>();
    item_->Build();
    item_->SetAnchorPoint({0.5, 0.5});
    item_->SetPosition(ph->GetContentSize().width / 2, ph->GetContentSize().height / 2);
    ph->AddChild(item_, 1);
    const engine::Size s = ph->GetContentSize();
    effect_ = HandleRenderUnit::CreateEffect("109", ph, 5, std::nullopt, std::nullopt, s.width / 2, s.height / 2);
  }
  XUI::AddClickEventListener(FindNode("btn_buy"), [this](engine::Node*) {
    // The data is fetched at click time, not captured, so the button follows whatever goods the
    // cell holds after a SetData.
    const GemShopCellData* d = GetDataAs<GemShopCellData>();
    if (!d || !ViewManager::Instance) return;
    ViewManager::Instance->Open(ViewName::QuickBuyCombine);
    // The first array element merges the server's fields with the library's, and the second names
    // the shop. Open comes before the flush that hands these values over.
    ViewManager::Instance->FlushView(ViewName::QuickBuyCombine, 0, "param",
                                     nlohmann::json::array({nlohmann::json{{"shopIdx", d->userdata.shopIdx},
                                                                           {"index", d->userdata.index},
                                                                           {"myBuyNum", d->userdata.myBuyNum},
                                                                           {"id", d->cfg.id},
                                                                           {"count", d->cfg.count},
                                                                           {"bind", d->cfg.bind},
                                                                           {"type", d->cfg.money_type},
                                                                           {"price", d->cfg.price},
                                                                           {"buyNumLimit", d->cfg.buyNumLimit}},
                                                            enCommonShop::enCommonShop_CrossDiamondPataShop}));
  });
}

void CrossServerGemNpcShopCell::OnFlush() {
  const GemShopCellData* d = GetDataAs<GemShopCellData>();
  if (!d) return;
  const ItemConfigPtr cfg = ItemData::Config(d->cfg.id);
  if (!cfg) return;
  // The name carries the goods index, so a cell's node can be told apart from its neighbours.
  SetName("gem_goods_" + std::to_string(d->userdata.shopIdx));
  if (item_) {
    AwardRecord a;
    a.id = d->cfg.id;
    a.count = d->cfg.count;
    a.bind = d->cfg.bind;
    item_->SetData(ItemData::AwardToItem(a));
  }
  if (auto* name = FindNode<engine::Text>("text_name")) {
    name->SetString(std::string(cfg->name));
    name->SetTextColor(XuiParseColor(HexColour(cfg->color)).value_or(White()));
  }
  const std::string icon = RoleData::GetMoneyTypeIconByAwarType(d->cfg.money_type);
  // Price and icon are made visible on each flush because the single-price branch below hides
  // them; a cell refilled with discounted goods would otherwise stay without its price.
  if (auto* need = FindNode<engine::Text>("needMoney")) {
    need->SetString(std::to_string(d->cfg.price));
    need->SetTextColor(White());
    need->SetVisible(true);
  }
  for (const char* n : {"money_icon", "money_icon2"})
    if (auto* i = FindNode<engine::ImageView>(n)) i->LoadTexture(icon);
  if (engine::Node* i = FindNode("money_icon")) i->SetVisible(true);
  engine::Node* show = FindNode("showMoney");
  XUI::SetStrikethrough(show, std::to_string(d->cfg.show_price), {243, 0, 0});
  if (auto* t = dynamic_cast<engine::Text*>(show)) t->SetTextColor(White());
  // With both prices at 100, needMoney and its icon are hidden and the showMoney text stays, now
  // without its strike line. With 80 against 100, both texts stay and the 100 is struck through.
  if (d->cfg.show_price == d->cfg.price) {
    // One price: no list price struck beside it.
    if (engine::Node* line = show ? show->GetChildByName(kStrikeLine) : nullptr) line->RemoveFromParent();
    if (engine::Node* i = FindNode("money_icon")) i->SetVisible(false);
    if (engine::Node* n = FindNode("needMoney")) n->SetVisible(false);
  }
  const Rest r = RestOf(*d);
  if (r.limited)
    if (auto* left = FindNode<engine::Text>("leftTime"))
      left->SetString(FormatText(Language::Text("Common", "RestCount"), r.rest));
  // An unlimited row has a rest of 0, so its button is disabled too.
  XUI::SetButtonEnabled(FindNode("btn_buy"), r.rest > 0);
}

void CrossServerGemNpcShopCell::CreateSelectEffect() {
  engine::Node* bg = FindNode("img9_bg");
  if (!bg || !bg->GetParent()) return;
  auto frame = engine::ImageView::Create(ResPath::GetCommon("cell_select_bg_2"));
  if (!frame) {
    Log("BaseRender:CreateSelectEffect fail");
    return;
  }
  frame->SetName("gem_goods_select");
  frame->SetScale9Enabled(true);
  frame->SetContentSize(bg->GetContentSize());
  frame->SetAnchorPoint(bg->GetAnchorPoint());
  frame->SetPosition(bg->GetPosition());
  // The frame copies the background's size, anchor and position and sits one level above it under
  // the same parent, so it covers it exactly. select_effect is set only once the frame exists.
  bg->GetParent()->AddChild(frame, bg->GetLocalZOrder() + 1);
  select_effect = frame;
}

CrossServerGemNpcView::CrossServerGemNpcView() : XuiBaseView(ViewName::CrossServerGemNpcView) {
  is_modal = true;
  is_async_load = false;
  title_path = ResPath::GetCrossActivityPath("title6");
  texture_path_list = {"res/xui/cross_activity.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"cross_server_gem_npc_ui_cfg", 1, {0}}, E{"common_ui_cfg", 2, {0}}};
}

CrossServerGemNpcView::~CrossServerGemNpcView() = default;

void CrossServerGemNpcView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Grid and bindings are made on the first load only; repeating this would build a second grid.
  if (loaded_times != 1) return;
  engine::Node* parent = GetNode("layout_gem_items");
  if (const std::optional<XuiPlaceholder> ph = GetPlaceholder("layout_items_list"); ph && parent) {
    const double cell_h = ph->template_node.value("h", 230.0);
    grid_ = std::make_unique<GridScroll>();
    // The placeholder's width is split evenly over the columns, so 800 gives 200 each. The row
    // height is the template's, or 230 without one, plus 3.
    grid_->Create(parent, ph->x, ph->y, ph->w, ph->h, kColumns, ph->w / kColumns, cell_h + 3,
                  LayoutRowFactory<CrossServerGemNpcShopCell>(ph->template_node), 5);
    grid_->GetView()->SetName("gem_goods_grid");
    grid_->JumpToTop();
  }
  if (RoleData::Instance)
    money_notify_ = RoleData::Instance->NotifyAttrChange([this](int key, std::int64_t, std::int64_t) {
      if (key == OBJ_ATTR::ACTOR_GOLD) FlushMoney();
    });
  shop_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(CombineServerActiviType::COMBINE_SERVER_SHOP, [this] { FillShop(); }));
  // The notification reports changes only, so the starting amount has to be written here.
  FlushMoney();
}

void CrossServerGemNpcView::FlushMoney() {
  if (auto* t = GetNode<engine::Text>("text_myMoney"))
    t->SetString(GameMath::FormatNum(RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0));
}

void CrossServerGemNpcView::OpenCallBack() {
  PlaySound();
  if (CombineServerCtrl::Instance)
    CombineServerCtrl::Instance->Page4SendShopReq(enCommonShop::enCommonShop_CrossDiamondPataShop);
}

void CrossServerGemNpcView::FillShop() {
  const CombineServerData* data = CombineServerData::Instance;
  if (!data || !data->shopData) return;
  const CommonShopRecord& shop = *data->shopData;
  // The shop data is shared with other shops, so a record with another shopId is ignored. A
  // sub-index of 0 is ignored as well, leaving the grid and countdown as they were.
  if (shop.shopId != enCommonShop::enCommonShop_CrossDiamondPataShop || shop.shopSubIdx == 0) return;
  if (grid_) {
    grid_->SetDataList(Goods(shop));
    grid_->JumpToTop();
  }
  const TablePtr cfg = GetServerRecord(kShopPath);
  const std::int64_t cd = cfg ? FieldInt<std::int64_t>(*cfg, "shopBuyCd").value_or(0) : 0;
  // The sum is made in 128 bits and then clamped, so large server values can't overflow. With djs
  // 1000, shopBuyCd 600 and the server clock at 1500, 100 seconds are left.
  const __int128 left = static_cast<__int128>(shop.djs) + cd - TimeCtrl::ServerNowSeconds();
  cdTime = static_cast<std::int64_t>(std::clamp<__int128>(left, INT64_MIN, INT64_MAX));
  // Called once directly so that the text appears at once instead of after the timer's first
  // interval.
  CountDown();
  timer_ = GlobalTimerQuest::AddRunQuest([this] { CountDown(); }, 1);
}

void CrossServerGemNpcView::CountDown() {
  auto* t = GetNode<engine::Text>("text_djs");
  if (cdTime <= 0) {
    if (t) t->SetString("");
    return;
  }
  if (t)
    t->SetString(TimeUtil::FormatSecond(static_cast<double>(cdTime)) +
                 Language::Text("CrossActivity", "GemNpcShopDJS"));
  --cdTime;
  // Closes on the step from 1 to 0. Later calls stop at the check above and only clear the text,
  // so Close isn't repeated by the countdown.
  if (cdTime == 0) Close();
}

// Closing only plays the sound; the timer, bindings and grid are kept until ReleaseCallBack.
void CrossServerGemNpcView::CloseCallBack() { PlaySound(); }

// The timer and both callbacks capture this view, so they are dropped before the grid they may
// touch.
void CrossServerGemNpcView::ReleaseCallBack() {
  timer_.Cancel();
  shop_binding_ = ScopedBinding();
  money_notify_.Reset();
  grid_.reset();
}
