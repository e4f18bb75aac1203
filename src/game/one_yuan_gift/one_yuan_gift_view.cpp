/*
 * Shows one bag of the one-yuan gift at a time and sends the buy and claim actions. The first load
 * wires the buttons, binds the change event and builds a fixed set of hidden cells. Flushes and
 * change events both end in UpdateData, which picks the bag, sets the buttons and lays out the
 * awards. day_ is the shared state: it selects the advert, the bag state and the award row, and it
 * is the index sent with a claim.
 */
#include "game/one_yuan_gift/one_yuan_gift_view.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/charge/charge_pay.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/equip/equip_data.h"
#include "game/events/welfare_event_type.h"
#include "game/one_yuan_gift/one_yuan_gift_ctrl.h"
#include "game/one_yuan_gift/one_yuan_gift_data.h"

namespace {
using node_util::Show;
}  // namespace

OneYuanGiftView::OneYuanGiftView() : XuiBaseView(ViewName::OneYuanGiftView) {
  is_modal = true;
  texture_path_list = {"res/xui/one_yuan_gift.png"};
  config_tab = {XuiConfigEntry{"one_yuan_gift_ui_cfg", 1, {0}}};
}

OneYuanGiftView::~OneYuanGiftView() = default;

void OneYuanGiftView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Later calls must stop here, or the listeners, the event binding and the cells would be added
  // again.
  if (loaded_times > 1) return;
  XUI::AddClickEventListener(GetNode("btn_buy"), [this](engine::Node*) { ClickBtnBuy(); });
  XUI::AddClickEventListener(GetNode("btn_get"), [this](engine::Node*) { ClickBtnGet(); });
  data_evt_ = GlobalEventSystem::Bind(WelfareEventType::ONE_YUAN_GIFT_CHANGE, [this] { UpdateData(); });

  // Until the first answer moves it, the page shows the last bag: the one worth the most.
  day_ = static_cast<int>(GetOneYuanGiftConfig().buyAward.size());
  engine::Node* pane = GetNode("itemPane");
  // Centres a cell vertically by its lower edge: a pane 100 high and a cell of 80 would give 50 -
  // 40 = 10.
  const double mid = pane ? pane->GetContentSize().height / 2 - BaseCell::kSize / 2 : 0;
  for (int i = 0; i < kCells; ++i) {
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("one_yuan_gift_cell_" + std::to_string(i + 1));
    cell->SetPositionY(mid);
    cell->SetVisible(false);
    if (pane) pane->AddChild(cell, 5);
    // The array keeps its own reference, so the cells exist even without a pane and UpdateData can
    // use them without a null check.
    cells_[static_cast<std::size_t>(i)] = std::move(cell);
  }
  for (int i = 1; i <= 3; ++i) {
    const std::string key = "TeQuanText" + std::to_string(i);
    if (auto* rich = GetNode<engine::RichText>("text_" + std::to_string(i)))
      RichTextUtil::ParseRichText(rich, Language::Get("OneYuanGift", key).value_or(std::string()), 20,
                                  Str2C3b("e6d79b"));
  }
}

void OneYuanGiftView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void OneYuanGiftView::ShowIndexCallBack(int tab) { Flush(tab); }

void OneYuanGiftView::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) { UpdateData(); }

void OneYuanGiftView::UpdateData() {
  // The change event can arrive while the page is not loaded, when there are no nodes or cells to
  // fill.
  if (!IsLoaded() || !OneYuanGiftData::Instance) return;
  const OneYuanGiftData& d = *OneYuanGiftData::Instance;
  const std::vector<int>& bags = d.GetOneYuanGiftData();
  // Picks the first bag not yet claimed: states 2, 1, 0 stop at index 1 and give day_ 2. If the
  // list is empty or all bags are claimed, day_ keeps its value, so the last bag shown stays on
  // screen as claimed.
  for (std::size_t i = 0; i < bags.size(); ++i)
    if (bags[i] != OneYuanGiftData::kFetched) {
      day_ = static_cast<int>(i) + 1;
      break;
    }
  if (auto* advert = GetNode<engine::ImageView>("advert_word"))
    advert->LoadTexture(ResPath::GetOneYuanGiftPath("text_" + std::to_string(day_)));

  // A bag past the server's list reads as not yet claimable.
  const int state = day_ >= 1 && static_cast<std::size_t>(day_) <= bags.size() ? bags[day_ - 1] : 0;
  const int bought = d.GetOneYuanGiftBuyState();
  Show(GetNode("btn_buy"), bought == 0);
  // After buying, a bag that is not yet claimable still shows the claim button, but the next line
  // disables it.
  Show(GetNode("btn_get"), bought == 1 && state != OneYuanGiftData::kFetched);
  XUI::SetButtonEnabled(GetNode("btn_get"), state == OneYuanGiftData::kCanFetch);
  Show(GetNode("buy_state"), state == OneYuanGiftData::kFetched);

  const std::vector<std::vector<AwardRecord>>& rows = GetOneYuanGiftConfig().buyAward;
  const std::vector<ItemDataWrapper> items = day_ >= 1 && static_cast<std::size_t>(day_) <= rows.size()
                                                 ? ItemData::AwardsToItems(rows[static_cast<std::size_t>(day_) - 1])
                                                 : std::vector<ItemDataWrapper>{};
  engine::Node* pane = GetNode("itemPane");
  const double width = pane ? pane->GetContentSize().width : 0;
  // Capped at the number of cells; awards beyond the fifth are not shown.
  const double n = static_cast<double>(std::min<std::size_t>(items.size(), cells_.size()));
  // Centres the row as a block. With a width of 500 and three items, (500 - 285 + 5) / 2 gives
  // 110, so the cells start at 110, 205 and 300.
  const double x0 = std::floor((width - kCellStep * n + 5) / 2);
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    BaseCell* cell = cells_[k].get();
    const bool on = k < items.size();
    cell->SetVisible(on);
    // Unused cells are only hidden and keep their old item, so visibility decides what counts as
    // shown.
    if (!on) continue;
    cell->SetPositionX(x0 + static_cast<double>(k) * kCellStep);
    cell->SetData(items[k]);
    cell->SetUpFlagIconVisible(EquipData::BeatsWornPiece(items[k]));
  }
}

void OneYuanGiftView::ClickBtnBuy() { ChargePayYuan(GetOneYuanGiftConfig().rmb); }

void OneYuanGiftView::ClickBtnGet() {
  // day_ already counts from 1, so it is sent as the bag index without conversion.
  if (OneYuanGiftCtrl::Instance) OneYuanGiftCtrl::Instance->SendOneYuanGiftOpReq(1, day_);
}

void OneYuanGiftView::ReleaseCallBack() {
  // The exchange zeroes the handle before unbinding, so a second release does not unbind it again.
  if (data_evt_) GlobalEventSystem::UnBind(std::exchange(data_evt_, 0));
  for (auto& c : cells_) c.reset();
  // Back to 0, which GetDay reports as a page that is not built.
  day_ = 0;
}
