/*
 * Runs the free-give window: loading builds the track buttons, day slots and gift cells, then
 * selects the first track. Selecting a track stores it in act_type_ and redraws the pane from two
 * sources, the table's record and the server's stored state, either of which may be absent. A
 * change event redraws the same pane, and a timer separately refreshes the time left. Fetch clicks
 * go out through the controller and buying goes to the payment call; none of them edits the stored
 * state here. Releasing stops the callbacks before dropping the nodes.
 */
#include "game/open_server_free_give/open_server_free_give_view.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "config/named_tables.h"
#include "config/table.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/activity/activity_data.h"
#include "game/bag/item_data.h"
#include "game/common/base_cell.h"
#include "game/common/colours.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/server_numbers.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/equip/equip_data.h"
#include "game/login/agent_pay.h"
#include "game/open_server_free_give/open_server_free_give_ctrl.h"
#include "game/open_server_free_give/open_server_free_give_data.h"
#include "game/open_server_free_give/open_server_free_give_render.h"
#include "game/openserviceacitivity/open_server_activity_event_type.h"
#include "game/other/other_data.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace {
constexpr std::string_view kGreen = "00ff00";
constexpr std::string_view kRed = "ff0000";

using node_util::Show;

using node_util::SetText;

// Returns 0 when the rate is missing, not a number or not positive. ProgressText tests for that
// before it divides.
std::int64_t DiamondsPerYuan() {
  TablePtr rate = NamedTables::Get("GameMoneyExchangeRate");
  std::optional<std::int64_t> n;
  if (rate && rate->is_number()) n = NumberAs<std::int64_t>(*rate, "GameMoneyExchangeRate");
  return n && *n > 0 ? *n : 0;
}

// A yuan amount: whole numbers without decimals, others to two places without trailing zeros.
std::string Amount(double v) {
  // The 1e15 limit keeps the cast well inside the range of a 64-bit integer.
  if (std::isfinite(v) && v == std::floor(v) && std::abs(v) < 1e15) return std::to_string(static_cast<std::int64_t>(v));
  std::string s = FormatText("%.2f", v);
  while (!s.empty() && s.back() == '0') s.pop_back();
  // Trimming zeros can leave a bare point: 0.004 prints as 0.00, is cut to "0." and ends as "0",
  // while 6.5 goes from 6.50 to 6.5.
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// The whole yuan a price names, or 0 (which the payment refuses) for any other amount.
int WholeYuan(double v) {
  // The range tests come before the cast because converting a double that does not fit an int is
  // undefined. A price of 30 passes as 30, and 6.5 gives 0.
  if (!std::isfinite(v) || v != std::floor(v) || v < 1 || v > kMaxPayYuan) return 0;
  return static_cast<int>(v);
}

const FreeGiveTrackState* State(int act_type) {
  return OpenServerFreeGiveData::Instance ? OpenServerFreeGiveData::Instance->GetOpenServerFreeGiveDataByType(act_type)
                                          : nullptr;
}

void SetBetterArrow(BaseCell& cell, const ItemDataWrapper& item) {
  const bool better = EquipData::BeatsWornPiece(item);
  // Set in both directions, since the same cell is refilled for other tracks and would otherwise
  // keep an old arrow.
  cell.SetUpFlagIconVisible(better);
}
}  // namespace

OpenServerFreeGiveView::OpenServerFreeGiveView() : XuiBaseView(ViewName::OpenServerFreeGiveView) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/open_server_free_give.png"};
  SetTitlePath(ResPath::GetOpenServerFreeGivePath("title"));
  config_tab = {XuiConfigEntry{"common_ui_cfg", 1, {0}}, XuiConfigEntry{"open_server_free_give_ui_cfg", 1, {0}},
                XuiConfigEntry{"common_ui_cfg", 2, {0}}};
}

// Defined here because the header only forward-declares BaseCell and OpenServerFreeGiveRender,
// whose full types are known in this place.
OpenServerFreeGiveView::~OpenServerFreeGiveView() = default;

// State 0 becomes expired only once the day has passed. On activity day 3, slot 2 in state 0 is
// expired, covered and grey, while in state 1 it is grey but keeps its dot and no cover. Slot 3 in
// state 0 shows no mark at all.
OpenServerFreeGiveView::DaySlotShow OpenServerFreeGiveView::DaySlot(int k, int s, int activity_day) {
  const bool past = k < activity_day;
  DaySlotShow d;
  d.fetched = s == 2;
  d.expired = past && s == 0;
  d.modal = d.fetched || d.expired;
  d.remind = s == 1;
  d.grey_day = past;
  return d;
}

// Each track measures target_count against its own goal. Track 1 shows it over the number of
// listed days and stays green; the others turn green once the goal is reached. Track 2 first
// converts diamonds to yuan, so a count of 250 at 10 per yuan reads 25, and a rate of 0 reads as 0
// yuan. An unknown track gives an empty text.
std::string OpenServerFreeGiveView::ProgressText(int act_type, const FreeGiveTrackCfg& cfg,
                                                 const FreeGiveTrackState& state, int activity_day,
                                                 std::int64_t diamonds_per_yuan) {
  const std::string fmt = Language::Get("OpenServerFreeGive", "CondTitle", act_type).value_or(std::string());
  const std::int64_t count = state.target_count;
  switch (act_type) {
    case 1:
      return FormatText(fmt, kGreen, std::to_string(count) + "/" + std::to_string(cfg.dailyAwards.size()));
    case 2: {
      const double yuan =
          diamonds_per_yuan > 0 ? static_cast<double>(count) / static_cast<double>(diamonds_per_yuan) : 0;
      return FormatText(fmt, yuan >= cfg.needRmb ? kGreen : kRed, Amount(yuan) + "/" + Amount(cfg.needRmb));
    }
    case 3:
      return FormatText(fmt, count >= cfg.needActiveVal ? kGreen : kRed,
                        std::to_string(count) + "/" + std::to_string(cfg.needActiveVal));
    case 4: {
      std::int64_t need = 0;
      std::string title;
      for (const FreeGiveKillStep& step : cfg.killMonCfg) {
        // The last listed step that has begun wins, so the table's order matters. With steps for
        // days 1, 3 and 5, day 4 ends on the step for day 3. If none has begun, the need stays 0
        // and the title empty.
        if (step.day > activity_day) continue;
        need = step.killNum;
        title = step.condTitle;
      }
      return FormatText(fmt, title, need <= count ? kGreen : kRed, std::to_string(count) + "/" + std::to_string(need));
    }
    default:
      return std::string();
  }
}

// On day 5 of an event ending on day 7, three days count, today included. One hour after midnight
// that leaves 3 * 86400 - 3600 = 255600 seconds.
std::int64_t OpenServerFreeGiveView::GiftBagSecondsLeft(int last_day, int open_server_day, int seconds_since_midnight) {
  // The days left, today included, are worked out wide: both days are the server's.
  return SecondsUntil(SaturatingMul(DayIndex(last_day, open_server_day), TimeUtil::CONST_ONE_DAY_SEC),
                      seconds_since_midnight);
}

void OpenServerFreeGiveView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Building again on a later load would add a second set of nodes and listeners.
  if (loaded_times > 1) return;
  CreateTracks();
  CreateDaySlots();
  if (engine::Node* pane = GetNode("itemPane")) {
    for (auto& cell : gift_cells_) {
      cell = engine::MakeRef<BaseCell>();
      cell->Build();
      pane->AddChild(cell);
    }
  }
  XUI::RichTextSetCenter(GetNode("prog_text"));
  // Track 0 has no button, so the call below has no old selection to clear. It also redraws the
  // pane, which is why the buttons, slots and gift cells are created first.
  act_type_ = 0;
  OnFreeGiveSclectCallBack(1);
  XUI::AddClickEventListener(GetNode("btn_get_award"), [this](engine::Node*) { ClickGetDayAwardBtn(); });
  XUI::AddClickEventListener(GetNode("btn_buy"), [this](engine::Node*) { ClickBuyBtn(); });
  XUI::AddClickEventListener(GetNode("btn_get"), [this](engine::Node*) { ClickGetBtn(); });
  cd_timer_ = GlobalTimerQuest::AddRunQuest([this] { FlushGiftBagCd(); }, 1);
  // Fills the text without waiting for the first tick. It has to follow the assignment of
  // cd_timer_, because for an ended event it cancels that timer.
  FlushGiftBagCd();
  change_evt_ =
      GlobalEventSystem::Bind(OpenServerActivityEventType::OPENSERVER_FREE_GIVE_CHANGE, [this] { UpdateRightPane(); });
}

void OpenServerFreeGiveView::CreateTracks() {
  const nlohmann::json row = GetPlaceholder("ph_tab_cell").value_or(XuiPlaceholder{}).template_node;
  engine::Node* root = GetNode("layout_free_give");
  for (int i = 1; i <= 4; ++i) {
    const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_tab_" + std::to_string(i));
    // A missing placeholder leaves this entry of tracks_ null, so every user of the array tests
    // the pointer.
    if (!ph || !root) continue;
    auto cell = engine::MakeRef<OpenServerFreeGiveRender>(row, i);
    cell->SetIndex(i);
    cell->Build();
    cell->SetPosition({ph->x, ph->y});
    cell->SetTouchEnabled(true);
    XUI::AddClickEventListener(cell.get(), [this, i](engine::Node*) { OnFreeGiveSclectCallBack(i); });
    root->AddChild(cell);
    tracks_[static_cast<std::size_t>(i - 1)] = cell;
  }
}

void OpenServerFreeGiveView::CreateDaySlots() {
  const nlohmann::json row = GetPlaceholder("ph_day_cell").value_or(XuiPlaceholder{}).template_node;
  for (int k = 1; k <= kDays; ++k) {
    engine::Node* slot = GetNode("layout_day_" + std::to_string(k));
    if (!slot) continue;
    auto part = engine::MakeRef<FreeGiveDaySlot>(row);
    part->Build();
    slot->AddChild(part);
    if (auto* day = dynamic_cast<engine::ImageView*>(part->Part("img_day")))
      day->LoadTexture(ResPath::GetOpenServerFreeGivePath("img_day_" + std::to_string(k)));
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    const engine::Size size = part->GetContentSize();
    // Centres the cell across the slot: a slot 100 wide with a cell of 80 would put it at x = 10.
    cell->SetPosition({(size.width - BaseCell::kSize) / 2, 10});
    part->AddChild(cell, -1);  // under the stamps
    day_slots_[static_cast<std::size_t>(k - 1)] = part;
    day_cells_[static_cast<std::size_t>(k - 1)] = cell;
  }
}

void OpenServerFreeGiveView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void OpenServerFreeGiveView::ShowIndexCallBack(int tab) { Flush(tab); }

void OpenServerFreeGiveView::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) { UpdateRightPane(); }

void OpenServerFreeGiveView::OnFreeGiveSclectCallBack(int act_type) {
  if (act_type < 1 || act_type > 4) return;
  if (OpenServerFreeGiveRender* old = TrackButton(act_type_)) old->SetSelect(false);
  if (OpenServerFreeGiveRender* now = TrackButton(act_type)) now->SetSelect(true);
  // Must be stored before the redraw, which reads the track from act_type_. The old button was
  // cleared first, so clicking the selected track again leaves it selected.
  act_type_ = act_type;
  UpdateRightPane();
}

// Redraws everything that depends on the selected track, and may be called at any time because it
// returns until the window is loaded. The dots of all track buttons are refreshed too, not just
// the selected one. Without a table record or a stored state the progress text is blank.
void OpenServerFreeGiveView::UpdateRightPane() {
  if (!IsLoaded()) return;
  const FreeGiveTrackCfg* cfg = GetOpenServerFreeGiveConfig().Track(act_type_);
  const FreeGiveTrackState* state = State(act_type_);
  FlushDays(cfg, state);
  for (auto& t : tracks_)
    if (t) t->UpdateRemindShow();
  const bool fetchable =
      OpenServerFreeGiveData::Instance && OpenServerFreeGiveData::Instance->HasFetchableDay(act_type_);
  XUI::SetButtonEnabled(GetNode("btn_get_award"), fetchable);
  Show(GetNode("btn_get_award_remind"), fetchable);
  if (auto* prog = GetNode<engine::RichText>("prog_text")) {
    const std::string text =
        cfg && state ? ProgressText(act_type_, *cfg, *state, OpenServerFreeGiveData::ActivityDay(), DiamondsPerYuan())
                     : std::string();
    RichTextUtil::ParseRichText(prog, text, 20, Str2C3b("c9bd81"));
  }
  FlushGift(cfg, state);
}

void OpenServerFreeGiveView::FlushDays(const FreeGiveTrackCfg* cfg, const FreeGiveTrackState* state) {
  const int a = OpenServerFreeGiveData::ActivityDay();
  for (int k = 1; k <= kDays; ++k) {
    FreeGiveDaySlot* slot = DaySlotNode(k);
    if (!slot) continue;
    const bool listed = state && static_cast<std::size_t>(k) <= state->day_award_state_list.size();
    // A day the server's list does not cover, or a track with no state yet, gets the default slot
    // with no stamps or dot.
    const DaySlotShow d =
        listed ? DaySlot(k, state->day_award_state_list[static_cast<std::size_t>(k) - 1], a) : DaySlotShow{};
    Show(slot->Part("img_modal"), d.modal);
    Show(slot->Part("img_get"), d.fetched);
    Show(slot->Part("img_guoqi"), d.expired);
    Show(slot->Part("img_remind"), d.remind);
    // Greys by the date alone rather than by d.grey_day, so past days turn grey even when the
    // track's state has not arrived.
    if (auto* day = dynamic_cast<engine::ImageView*>(slot->Part("img_day"))) day->SetGrey(k < a);
  }
  std::vector<AwardRecord> firsts;
  if (cfg)
    for (const std::optional<AwardRecord>& award : cfg->dailyAwards)
      if (award) firsts.push_back(*award);
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(firsts);
  for (std::size_t i = 0; i < day_cells_.size(); ++i) {
    BaseCell* cell = day_cells_[i].get();
    if (!cell) continue;
    if (i >= items.size()) {
      // Cells outlive a change of track, so one without an item must be emptied and hidden, or it
      // would keep the previous track's award.
      cell->ClearData();
      cell->SetVisible(false);
      continue;
    }
    cell->SetVisible(true);
    cell->SetData(items[i]);
    SetBetterArrow(*cell, items[i]);
  }
}

void OpenServerFreeGiveView::FlushGift(const FreeGiveTrackCfg* cfg, const FreeGiveTrackState* state) {
  SetText(GetNode("gift_name"), Language::Get("OpenServerFreeGive", "GiftBagName", act_type_).value_or(std::string()));
  if (auto* advert = GetNode<engine::ImageView>("img_advert"))
    advert->LoadTexture(ResPath::GetOpenServerFreeGivePath("img_advert_" + std::to_string(act_type_)));
  const std::string yuan = "元";
  SetText(GetNode("money_text_1"), cfg ? Amount(cfg->giftCfg.oldRmb) + yuan : std::string());
  SetText(GetNode("money_text_2"), cfg ? Amount(cfg->giftCfg.newRmb) + yuan : std::string());
  // -1 stands for a state that has not arrived. It matches none of the tests below, so no button
  // shows; a default of 0 would offer the bag for sale too early.
  const int bag = state ? state->giftbag_state : -1;
  Show(GetNode("buy_state"), bag == 2);
  Show(GetNode("btn_buy"), bag == 0);
  Show(GetNode("btn_get"), bag == 1);
  Show(GetNode("btn_get_remind"), bag == 1);

  std::vector<AwardRecord> list;
  if (cfg) {
    AwardRecord diamonds;
    diamonds.type = 10;
    diamonds.id = 0;
    // Clamped before narrowing to int: a negative amount becomes 0 and one past INT32_MAX stops at
    // that limit. The diamonds lead the list, ahead of the table's awards.
    diamonds.count = static_cast<int>(std::clamp<std::int64_t>(cfg->giftCfg.diamond, 0, INT32_MAX));
    diamonds.bind = 0;
    list.push_back(diamonds);
    list.insert(list.end(), cfg->giftCfg.award.begin(), cfg->giftCfg.award.end());
  }
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(list);
  engine::Node* pane = GetNode("itemPane");
  const double width = pane ? pane->GetContentSize().width : 0;
  // Centres the row in the pane. With a width of 200 and two items, (200 - 170 + 5) / 2 is 17.5,
  // floored to 17, so the cells stand at 17 and 102.
  const double x0 = std::floor((width - static_cast<double>(items.size()) * kGiftStep + 5) / 2);
  for (std::size_t i = 0; i < gift_cells_.size(); ++i) {
    BaseCell* cell = gift_cells_[i].get();
    if (!cell) continue;
    cell->SetPosition({x0 + static_cast<double>(i) * kGiftStep, 0});
    if (i >= items.size()) {
      cell->ClearData();
      cell->SetVisible(false);
      continue;
    }
    cell->SetVisible(true);
    cell->SetData(items[i]);
  }
}

void OpenServerFreeGiveView::FlushGiftBagCd() {
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  const std::int64_t left =
      GiftBagSecondsLeft(GetOpenServerFreeGiveConfig().last_day, day, ActivityData::GetNowShortTime());
  SetText(GetNode("time_text"), TimeUtil::FormatSecond2Str(static_cast<double>(left)));
  // An ended event counts no further.
  if (left <= 0) cd_timer_.Cancel();
}

OpenServerFreeGiveRender* OpenServerFreeGiveView::TrackButton(int act_type) const {
  // Tracks count from 1 and the array from 0. Out-of-range numbers, including the 0 used while
  // loading, give null, and so does a button that was not built.
  return act_type >= 1 && act_type <= 4 ? tracks_[static_cast<std::size_t>(act_type - 1)].get() : nullptr;
}

FreeGiveDaySlot* OpenServerFreeGiveView::DaySlotNode(int k) const {
  return k >= 1 && k <= kDays ? day_slots_[static_cast<std::size_t>(k - 1)].get() : nullptr;
}

BaseCell* OpenServerFreeGiveView::DayCell(int k) const {
  return k >= 1 && k <= kDays ? day_cells_[static_cast<std::size_t>(k - 1)].get() : nullptr;
}

BaseCell* OpenServerFreeGiveView::GiftCell(int i) const {
  return i >= 1 && i <= kGiftCells ? gift_cells_[static_cast<std::size_t>(i - 1)].get() : nullptr;
}

// Asks for the earliest fetchable day only, one per click. With states 2, 1, 1 the loop stops at
// index 1 and requests award 2; day 3 needs another click once day 2 is marked as fetched.
void OpenServerFreeGiveView::ClickGetDayAwardBtn() {
  const FreeGiveTrackState* state = State(act_type_);
  if (!state || !OpenServerFreeGiveCtrl::Instance) return;
  for (std::size_t i = 0; i < state->day_award_state_list.size(); ++i) {
    if (state->day_award_state_list[i] != 1) continue;
    OpenServerFreeGiveCtrl::Instance->SendOpenServerFreeGiveGetAwardReq(act_type_, static_cast<int>(i) + 1);
    return;
  }
}

// Collects the role, its name, the server and the price for the payment. Missing role data is
// passed as 0 or an empty name, and a track without a table record as a price of 0.
void OpenServerFreeGiveView::ClickBuyBtn() {
  GameVoManager* vo = GameVoManager::Instance;
  const std::int64_t role_id = vo ? vo->GetUserVo().GetNowRole() : 0;
  const std::string name = vo && vo->HasMainRoleVo() ? vo->GetMainRoleVo().name : std::string();
  const int server_id = vo ? vo->GetUserVo().real_server_id : 0;
  const FreeGiveTrackCfg* cfg = GetOpenServerFreeGiveConfig().Track(act_type_);
  // A price that is not whole yuan reaches the payment as 0, which it refuses.
  AgentPay(role_id, name, cfg ? WholeYuan(cfg->giftCfg.newRmb) : 0, server_id);
}

void OpenServerFreeGiveView::ClickGetBtn() {
  // Index 0 names the gift bag. Days start at 1, so the two kinds of request cannot collide.
  if (OpenServerFreeGiveCtrl::Instance)
    OpenServerFreeGiveCtrl::Instance->SendOpenServerFreeGiveGetAwardReq(act_type_, 0);
}

void OpenServerFreeGiveView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void OpenServerFreeGiveView::ReleaseCallBack() {
  // The timer and the event callback both capture this and touch the window's nodes, so they are
  // stopped before any node is dropped. Zeroing the event handle as it is released makes a
  // repeated call harmless.
  cd_timer_.Cancel();
  if (change_evt_) GlobalEventSystem::UnBind(std::exchange(change_evt_, 0));
  for (auto& t : tracks_)
    if (t) {
      // The reference held here is not the only one, as the layout node was given the button as a
      // child, so it is detached before the reference is dropped.
      t->RemoveFromParent();
      t.reset();
    }
  for (auto& c : day_cells_) c.reset();
  for (auto& s : day_slots_) s.reset();
  for (auto& c : gift_cells_) c.reset();
  // Back to the initial value, so SelectedTrack() names a real track while the window is unloaded.
  act_type_ = 1;
}
