/*
 * Draws the strip and the bag window from the shared entries of PromptGiftBagData. A show or the
 * data event leads to a flush; after that the strip filters its list again every second, while the
 * cells and the bag window count down on timers of their own. A tap on a cell stores the bag's
 * index and opens the window, which finds its entry by that index. Timers and the event binding
 * capture this, so they must be dropped on release or destruction.
 */
#include "game/prompt_giftbag/prompt_gift_bag_view.h"

#include <algorithm>
#include <string>

#include "audio/audio_manager.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/charge/charge_pay.h"
#include "game/common/digit_set.h"
#include "game/common/common_action.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/equip/equip_data.h"
#include "game/events/welfare_event_type.h"
#include "game/prompt_giftbag/prompt_gift_bag_ctrl.h"
#include "runtime/time_util.h"

namespace {
using node_util::Show;

using node_util::SetText;

// A missing language entry gives an empty text.
std::string CanFetchText() { return Language::Get("Common", "CanFetch").value_or(std::string()); }

// The strip's place: its centre this far from the screen's, clear of the HUD's buttons.
constexpr double kStripX = -420;
constexpr double kStripY = 40;
}  // namespace

// ---- the strip's cell ----

PromptGiftBagCell::~PromptGiftBagCell() { cd_.Cancel(); }

void PromptGiftBagCell::CreateChild() {
  BuildFromLayout();
  // The cell ticks by itself, so its time moves on between two flushes of the list.
  cd_ = GlobalTimerQuest::AddRunQuest([this] { FlushCd(); }, 1);
  XUI::AddClickEventListener(FindNode("customImage"), [this](engine::Node*) { OnClickCell(); });
}

void PromptGiftBagCell::OnFlush() {
  const PromptGiftBagEntryPtr* e = GetDataAs<PromptGiftBagEntryPtr>();
  // Both the row and the shared pointer inside it can be null, so both are tested.
  if (!e || !*e) return;
  SetName("prompt_giftbag_item_" + std::to_string((*e)->giftbag_idx));
  const PromptGiftRow* row = PromptGiftRowAt((*e)->giftbag_idx, "PromptGiftBagCell");
  // A missing row and a blank name both fall back to the fixed text, so the cell is not left
  // without a label.
  SetText(FindNode("name"), row && !row->giftName.empty() ? row->giftName : std::string("策划配置"));
  FlushCd();
}

void PromptGiftBagCell::FlushCd() {
  const PromptGiftBagEntryPtr* e = GetDataAs<PromptGiftBagEntryPtr>();
  if (!e || !*e) return;
  const PromptGiftBagEntry& entry = **e;
  // A bought bag shows the fetch text whatever its time. An offer that has just ended shows zero,
  // not a negative time, until the strip's next pass drops it.
  SetText(FindNode("time_text"),
          entry.state == 1 ? CanFetchText()
                           : TimeUtil::FormatSecond2Str(
                                 static_cast<double>(std::max<std::int64_t>(0, PromptGiftLeft(entry))), 1, 1));
}

void PromptGiftBagCell::OnClickCell() {
  const PromptGiftBagEntryPtr* e = GetDataAs<PromptGiftBagEntryPtr>();
  if (!e || !*e) return;
  if (PromptGiftBagData::Instance) PromptGiftBagData::Instance->now_giftbag_idx = (*e)->giftbag_idx;
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::PromptGiftBagView);
}

// ---- the strip ----

PromptGiftBagMainUiView::PromptGiftBagMainUiView() {
  can_penetrate = true;
  zorder = -1;
  texture_path_list = {"res/xui/fuben.png"};
  config_tab = {XuiConfigEntry{"fuben_view_ui_cfg", kLayoutEntry, {0}}};
}

PromptGiftBagMainUiView::~PromptGiftBagMainUiView() = default;

void PromptGiftBagMainUiView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Must run once: the offsets are added to the current position, so a second run would move the
  // strip by another -420 and 40, and would overwrite the handle of the first event binding.
  if (loaded_times > 1) return;
  if (engine::Layout* root = GetRootNode())
    root->SetPosition(root->GetPosition().x + kStripX, root->GetPosition().y + kStripY);
  engine::Node* panel = GetNode("layout_giftbag");
  // The list starts folded; ClickBtn unfolds it.
  Show(panel, false);
  list_ = MakeLayoutList<PromptGiftBagCell>(*this, panel, "ph_giftbag_list", "ph_giftbag_item",
                                            {.name = "prompt_giftbag_list", .interval = 3});
  if (list_) list_->SetJumpDirection(ListView::JumpEnd::Top);
  XUI::AddClickEventListener(GetNode("layout_btn"), [this](engine::Node*) { ClickBtn(); });
  XUI::AddClickEventListener(GetNode("close_btn"), [this](engine::Node*) { OnClickCloseBtn(); });
  data_evt_ = GlobalEventSystem::Bind(WelfareEventType::PROMPT_GIFT_BAG_DATA_CHANGE, [this] { Flush(); });
}

void PromptGiftBagMainUiView::ShowIndexCallBack(int /*tab*/) { Flush(); }

void PromptGiftBagMainUiView::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) {
  // Copies the pointers, not the entries: a single-bag patch shows up here by itself, but a new
  // list from the server needs another flush.
  kept_ = PromptGiftBagData::Instance ? PromptGiftBagData::Instance->GetPromptGiftData()
                                      : std::vector<PromptGiftBagEntryPtr>{};
  // The redraw is left to a zero-delay timer; that pass then keeps itself going once a second.
  refresh_ = GlobalTimerQuest::AddDelayTimer([this] { UpdatePaneShow(); }, 0);
}

std::vector<PromptGiftBagEntryPtr> PromptGiftBagMainUiView::ShownBags(const std::vector<PromptGiftBagEntryPtr>& list) {
  std::vector<PromptGiftBagEntryPtr> shown;
  // State 1 stays without regard to time, state 0 only with at least one second left, and any
  // other state is left out.
  for (const PromptGiftBagEntryPtr& e : list)
    if (e && (e->state == 1 || (e->state == 0 && PromptGiftLeft(*e) > 0))) shown.push_back(e);
  // Stable, so bags with the same end keep the server's order and do not swap places from one pass
  // to the next.
  std::stable_sort(shown.begin(), shown.end(), [](const PromptGiftBagEntryPtr& a, const PromptGiftBagEntryPtr& b) {
    return a->rest_time < b->rest_time;
  });
  return shown;
}

void PromptGiftBagMainUiView::UpdatePaneShow() {
  refresh_.Cancel();
  // Returning here arms no timer, so the loop rests until the next flush.
  if (!IsLoaded()) return;
  const std::vector<PromptGiftBagEntryPtr> shown = ShownBags(kept_);
  engine::Node* dot = GetNode("img_remind");
  Show(dot, false);
  bool any_offer = false;
  for (const PromptGiftBagEntryPtr& e : shown) {
    if (e->state == 0) {
      any_offer = true;
      SetText(GetNode("time_text"), TimeUtil::FormatSecond(static_cast<double>(PromptGiftLeft(*e))));
    } else {
      Show(dot, true);
    }
  }
  // With nothing but fetchable bags there is no time to count, so the button shows the fetch text
  // instead.
  if (!shown.empty() && !any_offer) SetText(GetNode("time_text"), CanFetchText());
  if (list_) list_->SetDataList(shown);
  Show(GetNode("layout_btn"), !shown.empty());
  // The button that toggles the list is hidden when no bag is left, so the list is folded with it.
  if (shown.empty()) Show(GetNode("layout_giftbag"), false);
  // Armed again even with nothing shown. This is how an offer that runs out leaves the strip
  // without a message from the server.
  refresh_ = GlobalTimerQuest::AddDelayTimer([this] { UpdatePaneShow(); }, 1);
}

void PromptGiftBagMainUiView::ClickBtn() {
  if (engine::Node* panel = GetNode("layout_giftbag")) panel->SetVisible(!panel->IsVisible());
}

void PromptGiftBagMainUiView::OnClickCloseBtn() { Show(GetNode("layout_giftbag"), false); }

void PromptGiftBagMainUiView::ReleaseCallBack() {
  if (data_evt_) GlobalEventSystem::UnBind(std::exchange(data_evt_, 0));
  refresh_.Cancel();
  list_.reset();
  kept_.clear();
}

// ---- the bag window ----

PromptGiftBagView::PromptGiftBagView() : XuiBaseView(ViewName::PromptGiftBagView) {
  is_modal = true;
  texture_path_list = {"res/xui/prompt_giftbag.png", "res/xui/unlimit_privcard.png", "res/xui/pet_gift.png"};
  config_tab = {XuiConfigEntry{"prompt_giftbag_ui_cfg", 1, {0}}};
}

PromptGiftBagView::~PromptGiftBagView() = default;

void PromptGiftBagView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  engine::Node* pane = GetNode("itemPane");
  if (pane) pane_home_ = pane->GetPosition();
  for (int i = 0; i < kCells; ++i) {
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("prompt_giftbag_cell_" + std::to_string(i + 1));
    // Placeholders are numbered from 1 and cells from 0, so cell 0 takes show_award_1. Half the
    // cell's size is taken off each way to centre it on the placeholder.
    if (std::optional<XuiPlaceholder> ph = GetPlaceholder("show_award_" + std::to_string(i + 1)))
      cell->SetPosition(ph->x - BaseCell::kSize / 2, ph->y - BaseCell::kSize / 2);
    cell->SetVisible(false);
    // Has to come before the move below, which leaves cell empty.
    if (pane) pane->AddChild(cell, 5);
    cells_[static_cast<std::size_t>(i)] = std::move(cell);
  }
  const std::string digits = DigitSetPrefix(ResPath::GetPetGift("gift_num_"));
  price_bar_ = MakeDigitsAt(*this, "ph_num", "btn_buy", digits, "prompt_giftbag_price", NumberBarGravity::Right);
  CommonAction::ShowJumpAction(GetNode("img_box"), kJumpHeight);
  XUI::AddClickEventListener(GetNode("btn_buy"), [this](engine::Node*) { ClickBuyBtn(); });
  XUI::AddClickEventListener(GetNode("btn_get"), [this](engine::Node*) { ClickGetBtn(); });
  data_evt_ = GlobalEventSystem::Bind(WelfareEventType::PROMPT_GIFT_BAG_DATA_CHANGE, [this] { Flush(); });
}

void PromptGiftBagView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void PromptGiftBagView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void PromptGiftBagView::ShowIndexCallBack(int tab) { Flush(tab); }

void PromptGiftBagView::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) { Refresh(); }

void PromptGiftBagView::Refresh() {
  if (!IsLoaded() || !PromptGiftBagData::Instance) return;
  bag_idx_ = PromptGiftBagData::Instance->now_giftbag_idx;
  // Looked up anew on each refresh, because a new list replaces the entry objects and the old one
  // would no longer be patched.
  entry_ = PromptGiftBagData::Instance->GetPromptGiftDataByIdx(bag_idx_);
  // Stopped before the early return below, so no countdown goes on for a bag that is not listed.
  cd_.Cancel();
  if (!entry_) {
    // A pushed bag the list does not hold: nothing to buy or fetch, so the window goes.
    if (engine::logging::FirstTime("PromptGiftBagView bag not listed"))
      Log("PromptGiftBagView: bag ", bag_idx_, " is not in the list; the window closes");
    if (IsOpen()) Close();
    return;
  }
  const PromptGiftBagEntry& e = *entry_;
  Show(GetNode("time_text"), e.state == 0 && PromptGiftLeft(e) > 0);
  Show(GetNode("btn_buy"), e.state == 0);
  // Any state other than 0 gets the fetch button, not just 1.
  Show(GetNode("btn_get"), e.state != 0);
  if (auto* title = GetNode<engine::ImageView>("title"))
    title->LoadTexture(ResPath::GetPromptGiftBagPath("title_" + std::to_string(bag_idx_)));
  Show(GetNode("layout_taizi"), bag_idx_ == kPedestalBag);

  // Without a config row the window still opens, with 0 diamonds, no rewards and a price of 0;
  // ClickBuyBtn then refuses to charge.
  const PromptGiftRow* row = PromptGiftRowAt(bag_idx_, "PromptGiftBagView");
  SetText(GetNode("gold_num"), std::to_string(row ? row->diamond : 0));
  const std::vector<ItemDataWrapper> items = row ? ItemData::AwardsToItems(row->award) : std::vector<ItemDataWrapper>{};
  // Walks all the cells, not just the rewards, so those filled by a bag with more rewards are
  // hidden again: 3 items show cells 0 to 2 and hide 3 to 7. Rewards past the eighth are not
  // shown.
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    BaseCell* cell = cells_[i].get();
    const bool on = i < items.size();
    cell->SetVisible(on);
    if (!on) continue;
    cell->SetData(items[i]);
    cell->SetUpFlagIconVisible(EquipData::BeatsWornPiece(items[i]));
  }

  // Bag 3 stands its rewards over the pedestal from the left; the others centre what shows.
  if (engine::Node* pane = GetNode("itemPane")) {
    // The number of cells in use; the test for 0 below also keeps n - 1 from wrapping round.
    const std::size_t n = std::min(items.size(), cells_.size());
    if (bag_idx_ == kPedestalBag || n == 0) {
      pane->SetPosition(pane_home_.x, pane_home_.y + (bag_idx_ == kPedestalBag ? kPedestalLift : 0));
    } else {
      const double left = cells_.front()->GetPosition().x;
      const double right = cells_[n - 1]->GetPosition().x + BaseCell::kSize;
      const double width = pane->GetContentSize().width;
      // Example: a pane 600 wide with cells from 20 to 320 moves by (600 - 300) / 2 - 20 = 130, so
      // the cells span 150 to 450. The shift is counted from pane_home_, so repeated refreshes do
      // not add up.
      pane->SetPosition(pane_home_.x + (width - (right - left)) / 2 - left, pane_home_.y);
    }
  }
  if (price_bar_) price_bar_->SetNumber(row ? row->rmb : 0);
  cd_ = GlobalTimerQuest::AddRunQuest([this] { FlushCd(); }, 1);
}

void PromptGiftBagView::FlushCd() {
  if (!entry_) return;
  const PromptGiftBagEntry& e = *entry_;
  const std::int64_t left = PromptGiftLeft(e);
  Show(GetNode("time_text"), left > 0 && e.state == 0);
  SetText(GetNode("time_text"),
          "剩余时间:" + TimeUtil::FormatSecond2Str(static_cast<double>(std::max<std::int64_t>(0, left)), 1, 1));
  if (left <= 0 && e.state == 0) {
    // Stopped first, so the end of the offer is handled once: the list is asked for again and the
    // window closes. Bought bags never come here, as only state 0 runs out.
    cd_.Cancel();
    if (PromptGiftBagCtrl::Instance) PromptGiftBagCtrl::Instance->SendPromptGiftBagDataReq(0);
    if (IsOpen()) Close();
  }
}

void PromptGiftBagView::ClickBuyBtn() {
  // The price is read from the table again, not from the digits on screen; without a row or an
  // entry nothing is charged.
  const PromptGiftRow* row = PromptGiftRowAt(bag_idx_, "PromptGiftBagView buy");
  if (!row || !entry_) return;
  ChargePayYuan(row->rmb);
}

void PromptGiftBagView::ClickGetBtn() {
  // The window closes without waiting for the answer; a single-bag reply opens it again through
  // OnPromptGiftOneDataBack.
  if (PromptGiftBagCtrl::Instance) PromptGiftBagCtrl::Instance->SendPromptGiftBagDataReq(1, bag_idx_);
  if (IsOpen()) Close();
}

void PromptGiftBagView::ReleaseCallBack() {
  for (auto& c : cells_) c.reset();
  price_bar_.reset();
  if (data_evt_) GlobalEventSystem::UnBind(std::exchange(data_evt_, 0));
  cd_.Cancel();
  // Gives up only this window's share of the entry; the list keeps its own.
  entry_.reset();
  bag_idx_ = 0;
}
