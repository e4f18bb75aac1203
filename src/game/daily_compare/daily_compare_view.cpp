/*
 * Fills the competition window from two sources: the config row of the current competition id and
 * the last answers held in DailyCompareData. InitPage builds the widgets once per load and
 * InitEvent connects clicks and events; after that UpdataPane redraws everything, on a flush or on
 * DAILY_COMPARE_DATA_CHANGE. FlushCd re-arms a timer for the countdown, and a change of gold
 * recolours only the discount price. Clicks send requests or open panels without altering counts
 * locally, so the new state appears when the answer fires the event.
 */
#include "game/daily_compare/daily_compare_view.h"

#include <string>

#include "audio/audio_manager.h"
#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_data.h"
#include "game/bag/item_data.h"
#include "game/charge/charge_pay.h"
#include "game/common/colours.h"
#include "game/common/common_action.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/server_numbers.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/daily_compare/cell/daily_compare_rank_render.h"
#include "game/daily_compare/daily_compare_cfg.h"
#include "game/daily_compare/daily_compare_ctrl.h"
#include "game/daily_compare/daily_compare_data.h"
#include "game/events/object_event_type.h"
#include "game/events/welfare_event_type.h"
#include "game/role/entity_state.h"
#include "game/role/role_data.h"
#include "game/role/wardrobe_show.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace {
constexpr double kDayOfSeconds = 86400;
constexpr double kItemStep = 90;

using node_util::Show;

using node_util::SetText;

// A missing node or one that is not a Text fails the cast and is left alone, so callers need not
// check their lookups.
void SetColour(engine::Node* n, const COLOR3B& c) {
  if (auto* t = dynamic_cast<engine::Text*>(n)) t->SetTextColor(engine::Color3B{c.r, c.g, c.b});
}

// Searches under one panel only, because names such as btn_buy and itemPane are used in both the
// discount panel and the gift panel.
engine::Node* Below(engine::Node* panel, std::string_view name) {
  return panel ? panel->FindDescendantByName(name) : nullptr;
}

std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

std::string DigitsPrefix() { return ResPath::GetCommonPath("num_102_"); }

// Builds n hidden cells named from 1, for example gift_item_1 to gift_item_5. Without a pane the
// list is empty, which LayOutItems accepts.
std::vector<engine::RefPtr<BaseCell>> MakeCells(engine::Node* pane, int n, const std::string& prefix) {
  std::vector<engine::RefPtr<BaseCell>> cells;
  if (!pane) return cells;
  for (int k = 0; k < n; ++k) {
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName(prefix + std::to_string(k + 1));
    cell->SetVisible(false);
    pane->AddChild(cell, 5);
    cells.push_back(std::move(cell));
  }
  return cells;
}

// The items side by side, centred as a group in their pane.
void LayOutItems(engine::Node* pane, const std::vector<engine::RefPtr<BaseCell>>& cells,
                 const std::vector<ItemDataWrapper>& items) {
  ShowCompareItems(cells, items);
  if (!pane || cells.empty()) return;
  const double cell_w = cells.front()->GetContentSize().width;
  // Items beyond the number of cells are not shown, and the group is centred on what is.
  const std::size_t n = std::min(items.size(), cells.size());
  // The last item needs no gap after it, so one gap is taken off. With cells 80 wide, three items
  // take 3 * 90 - 10 = 260; in a pane 300 wide they start at 20, 110 and 200, leaving 20 on both
  // sides.
  const double width = static_cast<double>(n) * kItemStep - (kItemStep - cell_w);
  const double x0 = (pane->GetContentSize().width - width) / 2;
  const double y = (pane->GetContentSize().height - cells.front()->GetContentSize().height) / 2;
  for (std::size_t k = 0; k < n; ++k) cells[k]->SetPosition(x0 + static_cast<double>(k) * kItemStep, y);
}
}  // namespace

DailyCompareView::DailyCompareView() : XuiBaseView(ViewName::DailyCompareView) {
  is_modal = true;
  SetTitlePath(ResPath::GetDailyComparePath("title"));
  texture_path_list = {"res/xui/daily_compare.png", "res/xui/secretshop.png"};
  config_tab = {XuiConfigEntry{"daily_compare_ui_cfg", 1, {0}}, XuiConfigEntry{"daily_compare_ui_cfg", 2, {0}},
                XuiConfigEntry{"daily_compare_ui_cfg", 3, {0}, false}};
}

// The timer's callback captures this, so it must not outlive the window.
DailyCompareView::~DailyCompareView() { cd_timer_.Cancel(); }

void DailyCompareView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Later loads return here; a second pass would add the cells and the click and event handlers
  // again.
  if (loaded_times > 1) return;
  InitPage();
  InitEvent();
}

void DailyCompareView::InitPage() {
  badge_count_ = kBadgeTicks;
  engine::Node* gift = GetNode("layout_gift");
  if (engine::Node* modal = Below(gift, "modal")) {
    modal->SetScale(1.5);
    // The panel's background swallows touches so the main panel under it cannot be pressed.
    XUI::AddClickEventListener(modal, [](engine::Node*) {});
  }
  if (auto* link = GetNode<engine::Text>("txt_go_way")) link->SetUnderline(true);
  if (engine::Node* holder = GetNode("role_modal")) {
    model_ = engine::AnimSprite::Create();
    model_->SetName("compare_show_model");
    holder->AddChild(model_, 1);
  }
  power_bar_ = MakeDigitsAt(*this, "ph_power_num", "layout_daily_compare", DigitsPrefix(), "compare_power",
                            NumberBarGravity::Left);
  engine::Node* main = GetNode("layout_daily_compare");
  band_list_ = MakeLayoutList<DailyCompareRankRender>(*this, main, "ph_rank_list", "ph_rank_item",
                                                      {.name = "compare_band_list", .interval = 4});
  if (band_list_) band_list_->SetJumpDirection(ListView::JumpEnd::Top);
  discount_cells_ = MakeCells(Below(GetNode("layout_discount_gift"), "itemPane"), kDiscountItems, "discount_item_");
  gift_cells_ = MakeCells(Below(gift, "itemPane"), kGiftItems, "gift_item_");
  // The effect is created once per load; ReleaseCallBack resets the pointer so that the next load
  // makes a new one on the new button.
  if (engine::Node* btn = GetNode("btn_gift"); btn && !btn_effect_) {
    // Behind the button's own pictures, centred on it.
    btn_effect_ = HandleRenderUnit::CreateEffect(std::to_string(kBtnEffect), btn, -1, std::nullopt, engine::kMaxLoops);
    if (btn_effect_) btn_effect_->SetName("gift_btn_effect");
  }
  price_bar_ = MakeDigitsAt(*this, "ph_num", "layout_gift", DigitsPrefix(), "gift_price", NumberBarGravity::Center);
  CommonAction::ShowScaleAction(GetNode("img_buy_it"), 0.5, 0.4);
}

void DailyCompareView::InitEvent() {
  XUI::AddClickEventListener(Below(GetNode("layout_discount_gift"), "btn_buy"),
                             [this](engine::Node*) { ClickBuyDiscount(); });
  XUI::AddClickEventListener(GetNode("btn_gift"), [this](engine::Node*) { ClickBtnGift(); });
  engine::Node* gift = GetNode("layout_gift");
  XUI::AddClickEventListener(Below(gift, "btn_buy"), [this](engine::Node*) { ClickBuyGift(); });
  XUI::AddClickEventListener(Below(gift, "btn_get"), [this](engine::Node*) { ClickGetGiftAward(); });
  XUI::AddClickEventListener(Below(gift, "btn_close"), [this](engine::Node*) { ClickBtnClose(); });
  XUI::AddClickEventListener(GetNode("txt_go_way"), [this](engine::Node*) { ClickGoWay(); });
  // Both callbacks capture this, so the bindings are kept as members and dropped in RemoveEvent.
  data_evt_ =
      ScopedBinding(GlobalEventSystem::Bind(WelfareEventType::DAILY_COMPARE_DATA_CHANGE, [this] { UpdataPane(); }));
  attr_evt_ = ScopedBinding(GlobalEventSystem::Bind(
      ObjectEventType::MAIN_ROLE_ATTR_CHANGE,
      [this](int key, std::int64_t value, std::int64_t) { RoleDataChangeCallback(key, value); }));
}

void DailyCompareView::OpenCallBack() {
  // Asks for fresh data on each opening. Until the answer arrives the window shows what the store
  // already holds.
  if (DailyCompareCtrl::Instance) DailyCompareCtrl::Instance->DailyCompareDataReq();
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void DailyCompareView::ShowIndexCallBack(int tab) { Flush(tab); }

void DailyCompareView::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) {
  // Re-arming the badge and closing the gift panel belong to a flush only. A data change calls
  // UpdataPane directly, so a gift panel the player has open stays open while its buttons update.
  badge_count_ = kBadgeTicks;
  Show(GetNode("layout_gift"), false);
  UpdataPane();
}

void DailyCompareView::UpdataPane() {
  // The data event can fire while the widgets are not loaded.
  if (!IsLoaded()) return;
  const DailyCompareData* data = DailyCompareData::Instance;
  const int id = data ? data->GetDailyCompareId() : 0;
  if (id == 0) return;
  if (auto* name = GetNode<engine::ImageView>("compare_name"))
    name->LoadTexture(ResPath::GetDailyComparePath("compare_name_" + std::to_string(id)));
  const DailyCompareRow* row = DailyCompareRowAt(id, "DailyCompareView");
  if (!row) return;
  if (power_bar_) power_bar_->SetNumber(row->fightValue);

  // The no-holder text stands until an entry with rank 1 replaces it, so an empty ranking still
  // gives a complete line.
  std::string top = Language::Text("DailyCompare", "NoPost");
  for (const DailyCompareRankEntry& e : data->GetDailyCompareRankList())
    if (e.rank == 1) top = e.role_name;
  SetText(GetNode("top_name"), FormatText(Language::Text("DailyCompare", "TopNameText"), top));
  ShowModel(row->showModelType, row->showModelId,
            {static_cast<double>(row->modelPosX), static_cast<double>(row->modelPosY)});

  // Also restarts the countdown, which costs the badge one tick on every redraw.
  FlushCd();
  const auto [my_rank, my_score] = data->GetMyRankData();
  SetText(GetNode("text_my_score"), std::to_string(my_score));
  SetText(GetNode("text_my_rank"), my_rank == 0 ? Language::Text("DailyCompare", "NoRank") : std::to_string(my_rank));

  std::vector<DailyCompareRankRow> bands;
  // The list has kBands rows whatever the table or ranking holds. A place without a config band
  // shows a need of 0 and no awards, and a place without a holder shows the no-holder text.
  for (int place = 1; place <= kBands; ++place) {
    DailyCompareRankRow band;
    band.place = place;
    band.name = Language::Text("DailyCompare", "NoPost");
    if (static_cast<std::size_t>(place) <= row->rankAwards.size()) {
      band.needValue = row->rankAwards[static_cast<std::size_t>(place - 1)].needMinValue;
      band.showAward = row->rankAwards[static_cast<std::size_t>(place - 1)].awards;
    }
    // Matches on the rank field and not on position, so the ranking may arrive in any order or
    // with gaps. If two entries share a rank, the later one is shown.
    for (const DailyCompareRankEntry& e : data->GetDailyCompareRankList())
      if (e.rank == place) band.name = e.role_name;
    bands.push_back(std::move(band));
  }
  if (band_list_) band_list_->SetDataList(bands);

  engine::Node* discount = GetNode("layout_discount_gift");
  LayOutItems(Below(discount, "itemPane"), discount_cells_, ItemData::AwardsToItems(row->discountGift.awards));
  if (auto* badge = dynamic_cast<engine::ImageView*>(Below(discount, "img_discount")))
    badge->LoadTexture(ResPath::GetSecretShop("secret_discount_" + std::to_string(row->discountGift.discount)));
  SetText(Below(discount, "old_price"), std::to_string(row->discountGift.oldCount));
  SetText(Below(discount, "new_price"), std::to_string(row->discountGift.nowCount));
  // Colours the price from the gold held now, as the attribute event reports only later changes.
  ColourPrice(RoleAttr(OBJ_ATTR::ACTOR_GOLD));
  const int left = CountLeft(row->discountGift.totalNum, data->GetDiscountGiftBuyNum());
  engine::Node* rest = Below(discount, "rest_times");
  SetText(rest, FormatText(Language::Text("DailyCompare", "RestCount"), left));
  // At 0 left the count turns red and the buy button is disabled below.
  SetColour(rest, left == 0 ? COLOR3B::RED : COLOR3B::GREEN);
  XUI::SetButtonEnabled(Below(discount, "btn_buy"), left != 0);

  const int state = data->GetGiftBagState();
  engine::Node* gift = GetNode("layout_gift");
  if (auto* title = GetNode<engine::ImageView>("gift_name"))
    title->LoadTexture(ResPath::GetDailyComparePath("gift_title_" + std::to_string(id)));
  Show(GetNode("gift_remind"), state == 1);
  Show(Below(gift, "get_remind"), state == 1);
  // The three widgets exclude each other: 0 offers the purchase, 1 the fetching of the award, 2
  // the finished state. Any other value hides them all.
  Show(Below(gift, "btn_buy"), state == 0);
  Show(Below(gift, "btn_get"), state == 1);
  Show(Below(gift, "buy_state"), state == 2);
  // The diamonds are a plain number in the config, so they are made into an award record and put
  // in front of the listed awards. With kGiftItems at 5 that leaves room for four listed awards.
  std::vector<AwardRecord> direct;
  direct.reserve(row->directBuy.awards.size() + 1);
  AwardRecord diamonds;
  diamonds.type = 10;
  diamonds.id = 0;
  diamonds.count = row->directBuy.diamond;
  diamonds.bind = 0;
  direct.push_back(std::move(diamonds));
  direct.insert(direct.end(), row->directBuy.awards.begin(), row->directBuy.awards.end());
  LayOutItems(Below(gift, "itemPane"), gift_cells_, ItemData::AwardsToItems(direct));
  // The flag lives in the store and not in the window, so the effect stays off when the window is
  // closed and opened again.
  if (btn_effect_) btn_effect_->SetVisible(data->isShowBtnEff == 1);
  if (price_bar_) price_bar_->SetNumber(row->directBuy.rmb);
}

// Clothes resolve to a model through the role's sex; other fashion types need only the id. When no
// model or no animation path is found, the model node is left as it is.
void DailyCompareView::ShowModel(int fashion_type, int id, engine::Vec2 offset) {
  if (!model_) return;
  const int sex = static_cast<int>(RoleAttr(OBJ_ATTR::ACTOR_SEX));
  const std::optional<int> model = fashion_type == FASHION_TYPE::Clothes
                                       ? WardrobeShowModelForRole(fashion_type, id, sex)
                                       : WardrobeShowModel(fashion_type, id);
  if (!model) return;
  const AnimPath path = RoleData::GetFasionEffectShow(fashion_type, *model);
  if (path.empty()) return;
  // Setting the same animation again would restart it on every data change, so it is set only when
  // the sheet or the name differs.
  if (model_->GetSheetPath() != path.path || model_->GetAnimationName() != path.name)
    model_->SetAnimation(path.path, path.name, engine::kMaxLoops, FrameTime::Effect);
  // The row's offset is added to a fixed base of (90, -80): an offset of (10, 20) places the model
  // at (100, -60).
  model_->SetPosition(90 + offset.x, offset.y - 80);
}

// Runs once per tick and re-arms itself. Cancelling first means that a call from UpdataPane
// replaces the pending tick instead of starting a second chain beside it.
void DailyCompareView::FlushCd() {
  cd_timer_.Cancel();
  // A flush sets 5 and the redraw lowers it to 4 at once, so the badge shows at 4, 3 and 2 and
  // hides at 1. The count goes on falling below that, which keeps the badge hidden until the next
  // flush.
  --badge_count_;
  const DailyCompareData* data = DailyCompareData::Instance;
  Show(GetNode("img_buy_it"), badge_count_ > 1 && data && data->GetGiftBagState() == 0);
  // With 36000 seconds of the day gone, 50400 are left, which is 14 hours.
  const double left = kDayOfSeconds - ActivityData::GetNowShortTime();
  SetText(GetNode("time_text"),
          FormatText(Language::Text("DailyCompare", "RestTimeText"), TimeUtil::FormatSecond2Str(left)));
  cd_timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushCd(); }, 1));
}

// Takes the gold as a parameter so that the attribute event can pass its new value directly.
// Having exactly the price counts as enough: 100 gold against a price of 100 is green.
void DailyCompareView::ColourPrice(std::int64_t gold) {
  const DailyCompareData* data = DailyCompareData::Instance;
  const DailyCompareRow* row = data ? DailyCompareRowAt(data->GetDailyCompareId(), "DailyCompareView price") : nullptr;
  if (!row) return;
  SetColour(Below(GetNode("layout_discount_gift"), "new_price"),
            row->discountGift.nowCount <= gold ? COLOR3B::GREEN : COLOR3B::RED);
}

void DailyCompareView::RoleDataChangeCallback(int key, std::int64_t value) {
  // The event reports other attributes too, and it can arrive while the window is not loaded.
  if (key != OBJ_ATTR::ACTOR_GOLD || !IsLoaded()) return;
  if (!DailyCompareData::Instance || DailyCompareData::Instance->GetDailyCompareId() == 0) return;
  ColourPrice(value);
}

void DailyCompareView::ClickBuyDiscount() {
  if (DailyCompareCtrl::Instance) DailyCompareCtrl::Instance->DailyCompareGetAwardReq(1);
}

void DailyCompareView::ClickBtnGift() {
  // Writing the flag fires no event, so the effect is also hidden by hand here.
  if (DailyCompareData::Instance) DailyCompareData::Instance->isShowBtnEff = 0;
  if (btn_effect_) btn_effect_->SetVisible(false);
  Show(GetNode("layout_gift"), true);
}

void DailyCompareView::ClickBuyGift() {
  const DailyCompareData* data = DailyCompareData::Instance;
  // The row is looked up at the click, so the price paid is that of the competition current at
  // that moment.
  const DailyCompareRow* row = data ? DailyCompareRowAt(data->GetDailyCompareId(), "DailyCompareView pay") : nullptr;
  // Without a price row the payment refuses with its failure text.
  ChargePayYuan(row ? row->directBuy.rmb : 0);
}

void DailyCompareView::ClickGetGiftAward() {
  if (DailyCompareCtrl::Instance) DailyCompareCtrl::Instance->DailyCompareGetAwardReq(2);
}

// Hides the gift panel only; the competition window under it stays open.
void DailyCompareView::ClickBtnClose() { Show(GetNode("layout_gift"), false); }

void DailyCompareView::ClickGoWay() {
  const DailyCompareData* data = DailyCompareData::Instance;
  if (!data || data->GetDailyCompareId() == 0) return;
  if (const DailyCompareRow* row = DailyCompareRowAt(data->GetDailyCompareId(), "DailyCompareView link"))
    ActivityCtrl::DoTelActionByTelId(row->teleId);
}

void DailyCompareView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void DailyCompareView::RemoveEvent() {
  // The bindings go first, so no event can reach UpdataPane or ColourPrice while the widgets are
  // being dropped.
  data_evt_.Reset();
  attr_evt_.Reset();
  discount_cells_.clear();
  gift_cells_.clear();
}

void DailyCompareView::ReleaseCallBack() {
  RemoveEvent();
  // A tick left pending would call FlushCd on a window whose widgets are gone.
  cd_timer_.Cancel();
  if (model_) model_->Stop();
  model_.reset();
  btn_effect_.reset();
  power_bar_.reset();
  price_bar_.reset();
  band_list_.reset();
}
