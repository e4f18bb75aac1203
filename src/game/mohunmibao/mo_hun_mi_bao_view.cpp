/*
 * Shows the shop window: tabbed goods, coin balances, daily coin earnings and a panel of bosses
 * for a chosen coin. LoadCallBack builds the widgets and subscribes to events on the first load.
 * After that OnFlush, a tab click and OnShopDataBack all go through OnTabChangeHandler, which
 * takes the page from the controller's list, refills the grid and settles the two hints. A goods
 * cell sends its purchase to the common shop by itself. Tabs have two numberings: window indexes 1
 * to 3, and 10, 20, 30 in cur_index. ReleaseCallBack undoes the build.
 */
#include "game/mohunmibao/mo_hun_mi_bao_view.h"

#include <cstdio>
#include <ctime>

#include "audio/audio_manager.h"
#include "config/server_tables.h"
#include "config/table.h"
#include "core/render_unit.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/activity/activity_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/bag/bag_event_type.h"
#include "game/bag/item_data.h"
#include "game/combine_server/combine_server_ctrl.h"
#include "game/equip/equip_data.h"
#include "game/common/colours.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/mohunmibao_event.h"
#include "game/events/object_event_type.h"
#include "game/mohunmibao/mo_hun_mi_bao_ctrl.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"

namespace {

using json = nlohmann::json;

// Indexed by the tab bar's position minus 1; cur_index holds one of these values.
constexpr int kTabs[] = {10, 20, 30};
// The looping glow on the buy button of a good better than the worn one.
constexpr int kBuyEffect = 11;
constexpr engine::Color3B kGreen{COLOR3B::GREEN.r, COLOR3B::GREEN.g, COLOR3B::GREEN.b};
constexpr engine::Color3B kRed{COLOR3B::RED.r, COLOR3B::RED.g, COLOR3B::RED.b};

// The mask drops the top byte so that exactly six digits come out: 0xff00ff00 becomes 00ff00.
std::string Hex6(std::uint32_t colour) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "%06x", colour & 0xffffffu);
  return hex;
}

// Without role data an attribute reads as 0, as does a balance in Money below.
std::int64_t Attr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

std::int64_t Money(int award_type) {
  return RoleData::Instance ? RoleData::Instance->GetMoneyNumByAwarType(award_type) : 0;
}

}  // namespace

// ---- goods cell ----

void MoHunMiBaoCell::CreateChild() {
  // The layout must be built first, since the lookups below search its nodes.
  BuildFromLayout();
  if (engine::Node* ph = FindNode("ph_item_cell")) {
    cell_ = engine::MakeRef<GridCell>();
    cell_->Build();
    cell_->SetName("MohunMiBao");
    cell_->SetAnchorPoint({0.5, 0.5});
    const engine::Size s = ph->GetContentSize();
    // The cell is anchored at its centre, so half the placeholder's size is added: a placeholder
    // at x 10 that is 80 wide puts the centre at x 50.
    cell_->SetPosition(ph->GetPosition().x + s.width / 2, ph->GetPosition().y + s.height / 2);
    // Beside the layout's own nodes, so the sold-out stamp can draw over it.
    engine::Node* holder = ph->GetParent() ? ph->GetParent() : this;
    holder->AddChild(cell_, 2);
  }
  // A selection that came before the layout existed was merely noted by CreateSelectEffect. It is
  // drawn now if the cell is still selected.
  if (select_effect_wanted_ && IsSelect()) CreateSelectEffect();
  if (engine::Node* buy = FindNode("btn_buy")) {
    XUI::AddClickEventListener(buy, [this](engine::Node*) { OnClickBuy(); });
    buy_effect_ = HandleRenderUnit::CreateEffect(std::to_string(kBuyEffect), buy);
    buy_effect_->SetName("buy_effect");
    buy_effect_->SetScaleX(0.89);
    buy_effect_->SetScaleY(0.92);
    // Hidden until OnFlush knows whether the good deserves the glow.
    buy_effect_->SetVisible(false);
  }
  attr_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) {
        // A balance affects just the price's colour in this cell, so the price is redrawn without
        // a full flush. The button depends on the places left instead.
        if (key >= OBJ_ATTR::BOSSCOIN1 && key <= OBJ_ATTR::BOSSCOIN4) FlushPrice();
      }));
}

void MoHunMiBaoCell::OnFlush() {
  const auto* g = GetDataAs<MoHunMiBaoGood>();
  if (!g) return;
  const ItemConfigPtr cfg = ItemData::Config(g->cfg.addItem.id);
  // A good whose item has no config leaves the cell showing what it showed before.
  if (!cfg) return;
  SetName("mohun_good_" + std::to_string(g->userdata.index));
  ItemDataWrapper item;
  item.item_id = g->cfg.addItem.id;
  item.num = g->cfg.addItem.count;
  item.is_bind = g->cfg.addItem.bind;
  item.stdItem = cfg;
  if (cell_) {
    cell_->SetData(item);
    // This must come before the glow is decided at the end of the method, which reads the arrow's
    // visibility back from the cell.
    cell_->SetUpFlagIconVisible(EquipData::BeatsWornPiece(item));
  }
  if (auto* name = FindNode<engine::Text>("lbl_item_name")) {
    name->SetString(cfg->name);
    const COLOR3B c = Str2C3b(Hex6(cfg->color));
    name->SetTextColor({c.r, c.g, c.b});
    name->EnableOutline({0, 0, 0});
  }
  FlushPrice();
  const bool left = g->PlacesLeft() > 0;
  if (auto* buy = FindNode<engine::Button>("btn_buy")) {
    buy->SetTitleText(left ? "可兑换" : "已兑换");
    XUI::SetButtonEnabled(buy, left);
  }
  if (cell_) cell_->SetGrey(!left);
  if (engine::Node* stamp = FindNode("img_hasBuy")) stamp->SetVisible(!left);
  // The glow needs both a place left and a visible up arrow, so a bought-out good loses it even if
  // it is better than the worn piece.
  if (buy_effect_) buy_effect_->SetVisible(left && cell_ && cell_->GetUpFlag() && cell_->GetUpFlag()->IsVisible());
}

void MoHunMiBaoCell::CreateSelectEffect() {
  engine::Node* bg = IsBuilt() ? FindNode("img9_bg") : nullptr;
  if (!bg) {
    // Without the background node there is nothing to attach to, so the wish is kept for
    // CreateChild.
    select_effect_wanted_ = true;
    return;
  }
  select_effect_wanted_ = false;
  auto frame = engine::ImageView::Create();
  if (!frame) {
    Log("BaseRender:CreateSelectEffect fail");
    return;
  }
  frame->LoadTexture(ResPath::GetCommon("cell_select_bg_2"));
  frame->SetScale9Enabled(true);
  frame->SetName("mohun_select");
  // The stretched frame takes the background's size and starts at its corner, so it covers it
  // exactly.
  frame->SetContentSize(bg->GetContentSize());
  frame->SetAnchorPoint({0, 0});
  frame->SetPosition(0, 0);
  // A child of the background: drawn right over it, under the rest of the cell.
  bg->AddChild(frame);
  select_effect = frame;
}

void MoHunMiBaoCell::FlushPrice() {
  const auto* g = GetDataAs<MoHunMiBaoGood>();
  if (!g) return;
  // If the award type has no icon of its own, a picture from this window's folder is used, named
  // by the type minus 45: type 46 loads picture 1.
  if (auto* icon = FindNode<engine::ImageView>("moneyIcon"))
    icon->LoadTexture(ItemData::GetAwardTypeIcon(g->cfg.delItem.type)
                          .value_or(ResPath::GetMoHunMiBaoPath(std::to_string(g->cfg.delItem.type - 45))));
  if (auto* t = FindNode<engine::Text>("needMoney")) {
    t->SetString(std::to_string(g->cfg.delItem.count));
    // A balance equal to the price counts as enough and shows green.
    t->SetTextColor(Money(g->cfg.delItem.type) >= g->cfg.delItem.count ? kGreen : kRed);
  }
}

void MoHunMiBaoCell::OnClickBuy() {
  const auto* g = GetDataAs<MoHunMiBaoGood>();
  if (!g || g->PlacesLeft() <= 0 || !CombineServerCtrl::Instance) return;
  // The purchase names the good by its server slot, since its place in the shown list shifts when
  // an earlier item is skipped.
  CombineServerCtrl::Instance->Page4BuyItemReq(MoHunMiBaoCtrl::kShopId, g->userdata.index, 1);
}

// ---- boss cell ----

void MoHunMiBaoBossCell::CreateChild() {
  BuildFromLayout();
  if (auto* link = FindNode<engine::Text>("go")) link->SetUnderline(true);
  // The row's data is read at the click and not captured here, because the boss list is refilled
  // for whichever coin is chosen.
  XUI::AddClickEventListener(FindNode("go"), [this](engine::Node*) {
    const auto* b = GetDataAs<MoHunMiBaoBoss>();
    if (!b) return;
    ActivityCtrl::DoTelActionByTelId(b->teleId);
    if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::MoHunMiBaoView);
  });
}

void MoHunMiBaoBossCell::OnFlush() {
  const auto* b = GetDataAs<MoHunMiBaoBoss>();
  if (!b) return;
  SetName("mohun_boss_" + std::to_string(GetIndex()));
  const COLOR3B colour = Str2C3b("d0bd93");
  if (auto* r = FindNode<engine::RichText>("name")) RichTextUtil::ParseRichText(r, b->name, 20, colour);
  if (auto* r = FindNode<engine::RichText>("add")) RichTextUtil::ParseRichText(r, b->add, 20, colour);
}

// ---- window ----

MoHunMiBaoView::MoHunMiBaoView() : XuiBaseView(ViewName::MoHunMiBaoView) {
  is_modal = true;
  is_async_load = false;
  title_path = ResPath::GetMoHunMiBaoPath("title");
  texture_path_list = {"res/xui/mohunmibao.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"mohunmibao_ui_cfg", 1, {0}}, E{"common_ui_cfg", 2, {0}},
                E{"mohunmibao_ui_cfg", 2, {0}}, E{"mohunmibao_ui_cfg", 3, {0}, false}};
}

MoHunMiBaoView::~MoHunMiBaoView() = default;

// Cuts one page out of the list: tab 10 starts at 0 and tab 20 at kPerTab. A page that runs past
// the end comes back shorter or empty, and a tab below 10 gives negative positions, which are
// skipped.
std::vector<MoHunMiBaoGood> MoHunMiBaoView::GoodsOfTab(const std::vector<MoHunMiBaoGood>& list, int tab) {
  std::vector<MoHunMiBaoGood> out;
  const int first = (tab / 10 - 1) * kPerTab;
  for (int i = first; i < first + kPerTab; ++i)
    if (i >= 0 && i < static_cast<int>(list.size())) out.push_back(list[static_cast<std::size_t>(i)]);
  return out;
}

// Finds the first good on the first page that has places left and costs no more than coin1, and
// returns the x for a hint at it. Position 0 gives kHintX0 and position 2 gives kHintX0 plus two
// steps. An empty result means that no good qualifies.
std::optional<double> MoHunMiBaoView::BuyHintX(const std::vector<MoHunMiBaoGood>& list, std::int64_t coin1) {
  for (std::size_t p = 0; p < list.size() && p < static_cast<std::size_t>(kPerTab); ++p)
    if (list[p].PlacesLeft() > 0 && list[p].cfg.delItem.count <= coin1)
      return kHintX0 + kHintStep * static_cast<double>(p);
  return std::nullopt;
}

// Names the hour after the current one in local time, at minute 01. At 14:20 the added 3600
// seconds give 15:20, so the text says 15:01; at 23:30 it says 0:01. The clamp keeps the value
// between the epoch and the end of year 9999 in UTC, so the cast to time_t is well defined.
std::string MoHunMiBaoView::RefreshText(double server_time) {
  const std::time_t t = static_cast<std::time_t>(std::clamp(server_time + 3600, 0.0, 253402300799.0));
  std::tm tm{};
  const int hour = localtime_r(&t, &tm) ? tm.tm_hour : 0;
  return "下次刷新时间：" + std::to_string(hour) + ":01";
}

// A cap of 0 or less gives 0 and avoids a division by zero. Otherwise 30 of 120 gives 25.
double MoHunMiBaoView::EarnPercent(std::int64_t num, std::int64_t max) {
  if (max <= 0) return 0;
  return static_cast<double>(num) / static_cast<double>(max) * 100;
}

// The table's teleId is a list of lists, one per coin and counted from 1, while the teleId inside
// an entry is that boss's own teleport number. An entry is included once open_day reaches its
// openday: a boss with openday 3 is missing on day 2 and present on day 3. A missing openday reads
// as 0.
std::vector<MoHunMiBaoBoss> MoHunMiBaoView::BossesOf(int coin, int open_day) {
  std::vector<MoHunMiBaoBoss> out;
  TablePtr cfg = GetServerRecord(MoHunMiBaoCtrl::kShopConfig);
  if (!cfg || !cfg->is_object()) return out;
  auto tele = cfg->find("teleId");
  if (tele == cfg->end() || !tele->is_array() || coin < 1 || coin > static_cast<int>(tele->size())) return out;
  const json& list = (*tele)[static_cast<std::size_t>(coin - 1)];
  if (!list.is_array()) return out;
  for (const json& e : list) {
    if (!e.is_object()) continue;
    MoHunMiBaoBoss b{FieldInt<int>(e, "openday").value_or(0), FieldText(e, "name").value_or(""),
                     FieldText(e, "add").value_or(""), FieldInt<int>(e, "teleId").value_or(0)};
    if (b.openday <= open_day) out.push_back(std::move(b));
  }
  return out;
}

void MoHunMiBaoView::LoadCallBack(int tab, int loaded_times) {
  // Every record serves every index, so a later index builds nothing and is shown from here.
  if (loaded_times > 1) {
    if (IsLoaded()) OnFlush(nlohmann::json::object(), tab);
    return;
  }
  if (engine::Node* root = GetRootNode(); root && !tabbar_) {
    std::vector<std::string> titles = ViewTabbar::Titles("MoHunMiBao", "TabGrop", std::size(kTabs));
    tabbar_ = std::make_unique<TabbarTwo>();
    // The bar reports positions from 1, so position 2 becomes kTabs[1], which is 20.
    tabbar_->Create(
        root, ViewTabbar::kX, root->GetContentSize().height - 110,
        [this](int position) { OnTabChangeHandler(kTabs[position - 1]); }, titles);
    if (tabbar_->GetView()) tabbar_->GetView()->SetName("mohun_tabbar");
    // The unlock check knows the window's indexes 1 to 3.
    tabbar_fun_ui_ = std::make_unique<TabbarFunUi>(*tabbar_, std::vector<int>{1, 2, 3});
    tabbar = tabbar_fun_ui_.get();
    if (ViewManager::Instance) ViewManager::Instance->RegsiterTabFunUi(ViewName::MoHunMiBaoView, tabbar_fun_ui_.get());
  }
  cur_index = 10;
  if (tabbar_) tabbar_->ChangeToIndex(1);
  if (engine::Node* m4 = GetNode("layout_money_4")) m4->SetVisible(false);
  if (auto* t = GetNode<engine::Text>("txt_tips")) t->SetString(Language::Text("MoHunMiBao", "NoMoneyTips"));
  if (auto* t = GetNode<engine::Text>("txt_btn_tips")) t->SetString(Language::Text("MoHunMiBao", "CanBuyItemTips"));
  for (const char* n : {"layout_tips", "layout_btn_tips"})
    if (engine::Node* node = GetNode(n)) node->SetVisible(false);
  // Fills the balances by the same path as later changes. Coin 1 may also bring up a hint, so this
  // must follow the hiding of both hints and the setting of cur_index to 10.
  for (int k = OBJ_ATTR::BOSSCOIN1; k <= OBJ_ATTR::BOSSCOIN4; ++k) RoleDataChangeCallback(k);
  auto grid = [this](const char* holder_name, const char* cell_name, int col, auto make) {
    std::unique_ptr<GridScroll> g;
    engine::Node* holder = GetNode(holder_name);
    // A layout without the holder gives a null grid, which is why later code tests the grids
    // before use.
    if (!holder) return g;
    const std::optional<XuiPlaceholder> ph = GetPlaceholder(cell_name);
    const json tpl = ph ? ph->template_node : json();
    const engine::Size s = holder->GetContentSize();
    g = std::make_unique<GridScroll>();
    // Without a placeholder the columns share the holder's width evenly and a row is 103 high, the
    // default 100 plus a gap of 3. The template is captured by value because the grid's factory
    // outlives this call.
    g->Create(holder, 0, 0, s.width, s.height, col, ph ? ph->w : s.width / col, (ph ? ph->h : 100) + 3,
              [tpl, make] { return engine::RefPtr<BaseRender>(make(tpl)); });
    g->JumpToTop();
    return g;
  };
  goods_grid_ =
      grid("layout_items_list", "ph_shop_cell", 4, [](json tpl) { return engine::MakeRef<MoHunMiBaoCell>(tpl); });
  if (goods_grid_ && goods_grid_->GetView()) goods_grid_->GetView()->SetName("mohun_goods_grid");
  boss_grid_ =
      grid("layout_boss_list", "ph_boss_cell", 1, [](json tpl) { return engine::MakeRef<MoHunMiBaoBossCell>(tpl); });
  attr_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE,
                              [this](int key, std::int64_t, std::int64_t) { RoleDataChangeCallback(key); }));
  daily_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(MoHunMiBaoEvent::MoHunMiBaoDailyAttrBack, [this] { FlushDailyAttr(); }));
  for (int n = 1; n <= 4; ++n)
    XUI::AddClickEventListener(GetNode("btn_add_" + std::to_string(n)), [this, n](engine::Node*) { ShowBossPath(n); });
  XUI::AddClickEventListener(GetNode("tipsBtn"), [](engine::Node*) {
    if (DescTip::Instance)
      DescTip::Instance->SetContent(Language::Get("MoHunMiBao", "HelpTips", 2).value_or(""),
                                    Language::Get("MoHunMiBao", "HelpTips", 1).value_or(""));
  });
  // Earnings that arrived before the binding above raised no event here, so whatever is already
  // stored is drawn now.
  FlushDailyAttr();
  if (engine::Node* panel = GetNode("layout_boss_tips")) panel->SetVisible(false);
  XUI::AddClickEventListener(GetNode("layout_touch_1"), [this](engine::Node*) {
    if (engine::Node* panel = GetNode("layout_boss_tips")) panel->SetVisible(false);
  });
  // Kept as the fixed base for ShowBossPath; adding steps to the current x instead would let the
  // panel drift with each opening.
  if (engine::Node* path = GetNode("layout_bossPath")) boss_path_x_ = path->GetPosition().x;
  GlobalEventSystem::Fire(MoHunMiBaoEvent::MoHunMiBaoWinOpen);
  // The answer reaches the controller first, which rebuilds its list and then calls OnShopDataBack
  // here to refill the grid.
  if (CombineServerCtrl::Instance) CombineServerCtrl::Instance->Page4SendShopReq(MoHunMiBaoCtrl::kShopId);
}

void MoHunMiBaoView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void MoHunMiBaoView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void MoHunMiBaoView::ShowIndexCallBack(int tab) { Flush(tab); }

void MoHunMiBaoView::OnFlush(const nlohmann::json& /*param_t*/, int tab) {
  // Window indexes 1 to 3 are tabs 10, 20 and 30; any other opens tab 10.
  cur_index = tab >= 1 && tab <= 3 ? tab * 10 : 10;
  if (tabbar_) tabbar_->ChangeToIndex(cur_index / 10);
  // Called directly, so the page is filled even when there is no tab bar.
  OnTabChangeHandler(cur_index);
  UpdatePanel();
}

// Takes a tab value of 10, 20 or 30, not a window index. cur_index must be set before
// CheckNeedShowTips, which reads it to tell whether the first page is showing. The boss panel
// closes and the grid returns to the top even when the tab stays the same, as after a shop answer.
void MoHunMiBaoView::OnTabChangeHandler(int t) {
  if (engine::Node* panel = GetNode("layout_boss_tips")) panel->SetVisible(false);
  cur_index = t;
  if (goods_grid_) {
    const std::vector<MoHunMiBaoGood> goods = MoHunMiBaoCtrl::Instance
                                                  ? GoodsOfTab(MoHunMiBaoCtrl::Instance->GetShowShopList(), t)
                                                  : std::vector<MoHunMiBaoGood>{};
    goods_grid_->SetDataList(goods);
    goods_grid_->JumpToTop();
  }
  if (HintLevel(Attr(OBJ_ATTR::CREATURE_LEVEL))) {
    CheckNeedShowTips();
  } else {
    // Outside the levels of the hints neither shows, whatever an earlier level showed.
    for (const char* n : {"layout_tips", "layout_btn_tips"})
      if (engine::Node* node = GetNode(n)) node->SetVisible(false);
  }
}

// Shows at most one hint, and only on tab 10. Both are hidden first, so a path that shows nothing
// leaves no old hint behind. A good that can be bought wins; failing that, the other hint appears
// while more of coin 1 can still be earned, so 50 of 100 shows it and 100 of 100 does not.
void MoHunMiBaoView::CheckNeedShowTips() {
  engine::Node* no_money = GetNode("layout_tips");
  engine::Node* buy = GetNode("layout_btn_tips");
  if (no_money) no_money->SetVisible(false);
  if (buy) buy->SetVisible(false);
  if (cur_index != 10 || !MoHunMiBaoCtrl::Instance) return;
  const std::optional<double> x = BuyHintX(MoHunMiBaoCtrl::Instance->GetShowShopList(), Attr(OBJ_ATTR::BOSSCOIN1));
  if (x) {
    if (buy) {
      buy->SetPosition(*x, buy->GetPosition().y);
      buy->SetVisible(true);
    }
    return;
  }
  if (!BagData::Instance) return;
  const auto& list = BagData::Instance->DailyAwardAttr_list;
  auto it = list.find(tagAwardType::qatBossCoin1);
  // Before the earnings arrive there is nothing to compare with the cap.
  if (it != list.end() && it->second.award_Max > 0 && it->second.award_Num < it->second.award_Max && no_money)
    no_money->SetVisible(true);
}

// The coin counts from 1 and picks both the description and the boss list. If the table has no tip
// for it, the text passed on is empty.
void MoHunMiBaoView::ShowBossPath(int coin) {
  TablePtr cfg = GetServerRecord(MoHunMiBaoCtrl::kShopConfig);
  if (auto* desc = GetNode<engine::RichText>("boss_desc")) {
    std::string text;
    if (cfg && cfg->is_object())
      if (auto tips = cfg->find("BossPathTips"); tips != cfg->end() && tips->is_array() && coin >= 1 &&
                                                 coin <= static_cast<int>(tips->size()) &&
                                                 (*tips)[static_cast<std::size_t>(coin - 1)].is_string())
        text = (*tips)[static_cast<std::size_t>(coin - 1)].get<std::string>();
    RichTextUtil::ParseRichText(desc, text, 24, Str2C3b("ffd649"));
  }
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  if (boss_grid_) {
    boss_grid_->SetDataList(BossesOf(coin, day));
    boss_grid_->JumpToTop();
  }
  if (engine::Node* panel = GetNode("layout_boss_tips")) panel->SetVisible(true);
  // Coin 1 keeps the layout's x, and coin 3 sits two steps from it.
  if (engine::Node* path = GetNode("layout_bossPath"))
    path->SetPosition(boss_path_x_ + (coin - 1) * kBossPathStep, path->GetPosition().y);
}

void MoHunMiBaoView::RoleDataChangeCallback(int key) {
  if (key < OBJ_ATTR::BOSSCOIN1 || key > OBJ_ATTR::BOSSCOIN4) return;
  // The distance from BOSSCOIN1 names the node, so BOSSCOIN2 fills txt_Coin_2. This relies on the
  // four keys being consecutive.
  if (auto* t = GetNode<engine::Text>("txt_Coin_" + std::to_string(key - OBJ_ATTR::BOSSCOIN1 + 1)))
    t->SetString(std::to_string(Attr(key)));
  // The hints compare prices with coin 1 alone, so changes in the other balances do not recheck
  // them.
  if (key == OBJ_ATTR::BOSSCOIN1 && HintLevel(Attr(OBJ_ATTR::CREATURE_LEVEL))) CheckNeedShowTips();
}

// Earnings are keyed by award type, and types outside the four boss coins are passed over.
// qatBossCoin3 fills progress_text3 and progressBar3. A coin with no entry keeps what its widgets
// already show.
void MoHunMiBaoView::FlushDailyAttr() {
  if (!BagData::Instance) return;
  for (const auto& [type, e] : BagData::Instance->DailyAwardAttr_list) {
    if (type < tagAwardType::qatBossCoin1 || type > tagAwardType::qatBossCoin4) continue;
    const std::string n = std::to_string(type - tagAwardType::qatBossCoin1 + 1);
    if (auto* t = GetNode<engine::Text>("progress_text" + n))
      t->SetString(std::to_string(e.award_Num) + "/" + std::to_string(e.award_Max));
    if (auto* bar = GetNode<engine::LoadingBar>("progressBar" + n))
      bar->SetPercent(EarnPercent(e.award_Num, e.award_Max));
  }
}

// Runs on a flush and on a shop answer; no timer here moves the text on between them.
void MoHunMiBaoView::UpdatePanel() {
  if (auto* t = GetNode<engine::Text>("text_djs")) t->SetString(RefreshText(TimeCtrl::ServerNow()));
}

void MoHunMiBaoView::OnShopDataBack() {
  // The controller calls this whether or not the window is showing. A closed window can skip the
  // redraw because the list stays in the controller and is read at the next flush.
  if (!IsOpen() || !IsLoaded()) return;
  OnTabChangeHandler(cur_index);
  UpdatePanel();
}

void MoHunMiBaoView::ReleaseCallBack() {
  // The registration goes first, then the adapter, then the tab bar it was built on, so nothing is
  // left pointing at a destroyed object. Emptying tabbar_ also lets the next LoadCallBack build a
  // new bar.
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::MoHunMiBaoView);
  tabbar = nullptr;
  tabbar_fun_ui_.reset();
  if (tabbar_) tabbar_->DeleteMe();
  tabbar_.reset();
  for (auto* g : {&goods_grid_, &boss_grid_}) {
    // The grid's view is taken out of its parent while the grid object still exists to hand it
    // over.
    if (*g && (*g)->GetView()) (*g)->GetView()->RemoveFromParent();
    g->reset();
  }
  // Empty bindings replace the live ones, so attribute and earnings events no longer reach a
  // window whose widgets are gone; the next first load binds them again.
  attr_binding_ = ScopedBinding();
  daily_binding_ = ScopedBinding();
}
