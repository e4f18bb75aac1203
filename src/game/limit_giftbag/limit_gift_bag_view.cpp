/*
 * Shows the gift bag's price, rewards, countdown and button from LimitGiftBagData. LoadCallBack
 * builds the digit bars and a fixed set of reward cells once, and UpdateData refills them on a
 * flush or on LIMIT_GIFTBAG_CHANGE. A separate one-second timer updates the time text and closes
 * the window when the bag ends. The button claims through LimitGiftBagCtrl or opens the recharge
 * window, depending on the state. ReleaseCallBack stops the timer and the event before dropping
 * the cells they use.
 */
#include "game/limit_giftbag/limit_gift_bag_view.h"

#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/digit_set.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/offer_lifecycle.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/other_event_type.h"
#include "game/limit_giftbag/limit_gift_bag_ctrl.h"
#include "game/limit_giftbag/limit_gift_bag_data.h"
#include "runtime/time_util.h"
#include "runtime/saturating.h"

namespace {
using node_util::Show;

using node_util::SetText;

// The award type given to the record that shows the recharge amount as an item.
constexpr int kDiamondsType = 10;
}  // namespace

// ---- the reward cell ----

void LimitGiftBagCell::CreateChild() {
  BaseRender::CreateChild();
  SetContentSize({BaseCell::kSize, BaseCell::kSize});
  cell_ = engine::MakeRef<BaseCell>();
  cell_->Build();
  AddChild(cell_, 1);
  corner_ = engine::ImageView::Create(ResPath::GetCommon("pic2_1"));
  corner_->SetName("img_corner");
  // Anchored by its top right corner at the cell's top right, and added at order 5 so that it
  // draws over the item at order 1. It stays hidden until a row asks for a picture.
  corner_->SetAnchorPoint({1, 1});
  corner_->SetPosition(BaseCell::kSize, BaseCell::kSize);
  corner_->SetVisible(false);
  AddChild(corner_, 5);
}

void LimitGiftBagCell::OnFlush() {
  const LimitGiftBagCellRow* row = GetDataAs<LimitGiftBagCellRow>();
  if (!row) return;
  if (row->pic > 0) corner_->LoadTexture(ResPath::GetCommon("pic2_" + std::to_string(row->pic)));
  // Cells are refilled with other rewards, so a row without a picture must hide the one left from
  // before.
  corner_->SetVisible(row->pic > 0);
  cell_->SetData(row->item);
}

// ---- the window ----

LimitGiftBagView::LimitGiftBagView() : XuiBaseView(ViewName::LimitGiftBagView) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/limit_giftbag.png", "res/xui/vip.png"};
  config_tab = {XuiConfigEntry{"limit_giftbag_ui_cfg", 1, {0}}};
}

LimitGiftBagView::~LimitGiftBagView() = default;

void LimitGiftBagView::LoadCallBack(int /*tab*/, int loaded_times) {
  // A later load call must not build the cells or bind the timer and event again.
  if (loaded_times > 1) return;
  if (engine::Node* pane = GetNode("moneyPane")) {
    vip_bar_ = NumberBar::Create();
    vip_bar_->SetName("limit_giftbag_vip_price");
    vip_bar_->SetRootPath(DigitSetPrefix(ResPath::GetVipResPath("vip_")));
    vip_bar_->SetSpace(0);
    vip_bar_->SetGravity(NumberBarGravity::Center);
    const engine::Size size = pane->GetContentSize();
    vip_bar_->SetPosition(size.width / 2, size.height / 2);
    pane->AddChild(vip_bar_, 20);
  }
  price_bar_ = MakeDigitsAt(*this, "moneyPh", "how_money_text", DigitSetPrefix(ResPath::GetCommon("num_104_")),
                            "limit_giftbag_price", NumberBarGravity::Right);
  if (price_bar_) price_bar_->SetSpace(-5);
  engine::Node* pane = GetNode("layout_award");
  // The cells start hidden and without a position; UpdateData places those it needs.
  for (int i = 0; i < kRewardCells; ++i) {
    auto cell = engine::MakeRef<LimitGiftBagCell>();
    cell->Build();
    cell->SetName("limit_giftbag_cell_" + std::to_string(i + 1));
    cell->SetVisible(false);
    if (pane) pane->AddChild(cell, 5);
    cells_[static_cast<std::size_t>(i)] = std::move(cell);
  }
  diamonds_cell_ = engine::MakeRef<LimitGiftBagCell>();
  diamonds_cell_->Build();
  diamonds_cell_->SetName("limit_giftbag_diamonds");
  if (std::optional<XuiPlaceholder> ph = GetPlaceholder("recharge_ph_cell"))
    diamonds_cell_->SetPosition(ph->x - BaseCell::kSize / 2, ph->y - BaseCell::kSize / 2);
  if (engine::Node* root = GetNode("layout_limit_giftbag")) root->AddChild(diamonds_cell_, 5);
  // Comes after the cells are built, because UpdateData uses them without a null check.
  InitEvent();
  if (auto* tip = GetNode<engine::RichText>("rich_common_tip")) RichTextUtil::ParseRichText(tip, "");
}

void LimitGiftBagView::InitEvent() {
  data_evt_ = GlobalEventSystem::Bind(OtherEventType::LIMIT_GIFTBAG_CHANGE, [this] { UpdateData(); });
  // The timer runs from load to release, so it also ticks while the window is loaded but closed.
  cd_timer_ = GlobalTimerQuest::AddRunQuest([this] { FlushGiftBagCd(); }, 1);
  FlushGiftBagCd();  // the time shows from the first frame, not a second later
  XUI::AddClickEventListener(GetNode("btn_buy"), [this](engine::Node*) { OnBtnClick(); });
}

void LimitGiftBagView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void LimitGiftBagView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void LimitGiftBagView::ShowIndexCallBack(int tab) { Flush(tab); }

void LimitGiftBagView::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) { UpdateData(); }

void LimitGiftBagView::UpdateData() {
  if (!IsLoaded() || !LimitGiftBagData::Instance) return;
  const LimitGiftBagData& d = *LimitGiftBagData::Instance;
  // With no bag granted the index is 0, and the first bag of the table is drawn instead.
  const LimitGiftBagRow* row = LimitGiftBagRowAt(d.index > 0 ? d.index : 1, "LimitGiftBagView");
  const LimitGiftBagTier* tier = row ? PickLimitGiftBagTier(*row, d.already_recharge_gold_num) : nullptr;
  if (auto* title = GetNode<engine::ImageView>("title"); title && row)
    title->LoadTexture(ResPath::GetLimitGiftBagPath("title_" + std::to_string(row->condType)));
  SetText(GetNode("explain_text"), "");

  // The tier's price is kept in diamonds and shown in yuan, the same number in both digit bars.
  // Without a tier it is 0.
  const std::int64_t yuan = tier ? ItemData::DiamondToRmbYuan(tier->needRecharge) : 0;
  if (vip_bar_) vip_bar_->SetNumber(yuan);
  if (price_bar_) price_bar_->SetNumber(yuan);

  // The rewards that fit the role, each with its corner picture.
  std::vector<LimitGiftBagCellRow> rows;
  if (tier)
    for (const LimitGiftBagAward& a : tier->award)
      if (ItemData::IsItemProfSexMatch(a.award)) rows.push_back({ItemData::AwardToItem(a.award), a.pic});
  const std::size_t shown = tier ? tier->award.size() : 0;
  const double pane_w = GetNode("layout_award") ? GetNode("layout_award")->GetContentSize().width : 0;
  // Centres the strip in the pane. For n awards in the tier it is n - 1 steps plus one cell wide,
  // so three awards take two steps and a cell; half of the width left over is the left margin.
  const double x0 = (pane_w - (static_cast<double>(shown) - 1) * kCellStep - BaseCell::kSize) / 2;
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    LimitGiftBagCell* cell = cells_[i].get();
    // Cells past the last reward are hidden, and rewards beyond the number of cells are not drawn.
    const bool on = i < rows.size();
    cell->SetVisible(on);
    if (!on) continue;
    cell->SetPosition(x0 + static_cast<double>(i) * kCellStep, 0);
    cell->SetData(rows[i]);
  }

  if (tier) {
    AwardRecord diamonds;
    diamonds.type = kDiamondsType;
    diamonds.id = 0;
    diamonds.bind = 0;
    // The narrowing loses nothing, since ReadTier fills needRecharge from an int.
    diamonds.count = static_cast<int>(tier->needRecharge);
    const std::vector<ItemDataWrapper> d_items = ItemData::AwardsToItems({diamonds});
    // The conversion may give no item; the cell then keeps its earlier data.
    if (!d_items.empty()) diamonds_cell_->SetData(LimitGiftBagCellRow{d_items.front(), 0});
  }
  diamonds_cell_->SetVisible(tier != nullptr);

  if (auto* stamp = GetNode<engine::ImageView>("btn_buy_text")) {
    // State 1 shows stamp_48 and state 2 stamp_20. In state 0 the stamp is hidden and the price
    // text takes its place. Only a claimed bag, state 2, disables the button.
    const char* name = d.state == 1 ? "stamp_48" : d.state == 2 ? "stamp_20" : "stamp_49";
    stamp->LoadTexture(ResPath::GetCommon(name));
    stamp->SetVisible(d.state != 0);
  }
  Show(GetNode("how_money_text"), d.state == 0);
  XUI::SetButtonEnabled(GetNode("btn_buy"), d.state != 2);
}

void LimitGiftBagView::FlushGiftBagCd() {
  const std::int64_t end = LimitGiftBagData::Instance ? LimitGiftBagData::Instance->rest_time : 0;
  // With an end of 1000 and a clock at 940, 60 seconds are left. The subtraction saturates, so an
  // extreme end from the server cannot overflow. Without data the end is 0 and the bag counts as
  // over.
  const std::int64_t left = SaturatingSub(end, OfferNow());
  if (left <= 0) {
    SetText(GetNode("time_text"), Language::Get("LimitGiftBag", "BuyTimeText").value_or(std::string()));
    // The timer also ticks while the window is closed, so Close is called only when it is open.
    if (IsOpen()) Close();
    return;
  }
  SetText(GetNode("time_text"), Language::Get("LimitGiftBag", "BuyTimeText2").value_or(std::string()) +
                                    TimeUtil::FormatSecond2Str(static_cast<double>(left)));
}

// A claimed bag ignores the click and leaves the window open. State 1 sends the claim, another
// state opens the recharge window, and both then close this one. The state itself is not changed
// here; it changes when the server's next message is stored.
void LimitGiftBagView::OnBtnClick() {
  const int state = LimitGiftBagData::Instance ? LimitGiftBagData::Instance->state : 0;
  if (state == 2) return;
  if (state == 1) {
    if (LimitGiftBagCtrl::Instance) LimitGiftBagCtrl::Instance->GetLimitGiftBagRewardReq();
  } else if (ViewManager::Instance) {
    ViewManager::Instance->Open(ViewName::ChargePlatForm);
  }
  Close();
}

void LimitGiftBagView::ReleaseCallBack() {
  cd_timer_.Cancel();
  // The handle is set to 0 as it is unbound, so a second release does not unbind it again.
  if (data_evt_) GlobalEventSystem::UnBind(std::exchange(data_evt_, 0));
  for (auto& c : cells_) c.reset();
  diamonds_cell_.reset();
  vip_bar_.reset();
  price_bar_.reset();
}
