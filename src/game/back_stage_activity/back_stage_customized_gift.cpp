/*
 * Shows the customized gifts and carries the player's option choices to the server. On the page,
 * Rows turns configuration and state into gift rows, a pick in a gift's cell is sent at once, and
 * the CUSTOMIZED_GIFT_DATA event rebuilds the list. The choice window works on one gift given by
 * SetCurData: its row cells report picks by event, selection_ gathers them per slot, and OnConfirm
 * sends them together. Gifts, slots and options are all counted from 1, and the same numbers go
 * into the requests, so no step may renumber them.
 */
#include "game/back_stage_activity/back_stage_customized_gift.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log.h"
#include "engine/text.h"
#include "game/back_stage_activity/back_stage_reward_cells.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/customized_gift_kind.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/colours.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/format_text.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using namespace bs_row;

std::string Texts(int n) { return LangAt("BackStageActivity", "CutomizedGiftTxts", n); }

const nlohmann::json* Slots(const nlohmann::json& gift) { return bs_cfg::Field(&gift, "otherItemList"); }
// The options of one slot. The check for 1 comes before the cast, since a negative slot would turn
// into a huge std::size_t.
const nlohmann::json* SlotOptions(const nlohmann::json& gift, int slot) {
  const nlohmann::json* slots = Slots(gift);
  return slots && slot >= 1 ? bs_cfg::At(*slots, static_cast<std::size_t>(slot)) : nullptr;
}
// An option of 0 means none chosen and gives null here, so callers can pass a stored choice
// without testing it first.
const nlohmann::json* OptionOf(const nlohmann::json* options, int option) {
  return options && option >= 1 ? bs_cfg::At(*options, static_cast<std::size_t>(option)) : nullptr;
}

// Sends slot and option pairs for one gift: the page passes a single pair for slot 1, the window
// one pair per chosen slot. Without an open activity of this kind there is no command id, and
// nothing is sent.
void SendChoice(int gift_idx, const std::vector<std::pair<int, int>>& params) {
  BackStageActivityData* d = Data();
  const std::optional<int> cmd = d ? d->GetOneOpenActCmdID(ID::CUSTOMIZED_GIFT) : std::nullopt;
  if (!cmd) return;
  Ctrl()->ReqBackStageActOpr(*cmd, ID::CUSTOMIZED_GIFT, gift_idx, 1, 1, 0, 0, 0, params);
}
}  // namespace

// ---- Prices ----

std::int64_t BsCustomGiftPrice::Yuan(std::int64_t need_gold) {
  if (need_gold <= 0) {
    // Logged once only, because the price is worked out again on every flush of a gift cell.
    if (engine::logging::FirstTime("BackStageCustomizedGift.price"))
      Log("[BackStageCustomizedGift] a gift's needRechargeGoldNum is not above 0: no price");
    return 0;
  }
  return ItemData::DiamondToRmbYuanCeil(need_gold);
}

// The gift's value as a percentage of its price. With a main item worth 300, an option worth 200
// and a price of 250, r is 2.0 and the result 200.
std::int64_t BsCustomGiftPrice::Ratio(std::int64_t main_money, std::int64_t option_money, std::int64_t need_gold) {
  if (need_gold <= 0) return 0;
  const double r =
      (static_cast<double>(main_money) + static_cast<double>(option_money)) / static_cast<double>(need_gold);
  const double pct = std::floor(r * 100);
  // The clamp keeps the cast inside the range of std::int64_t, as converting a larger double is
  // undefined; a result that is not finite becomes 0.
  return std::isfinite(pct) ? static_cast<std::int64_t>(std::clamp(pct, -9.0e15, 9.0e15)) : 0;
}

std::optional<ItemDataWrapper> BsCustomGiftPrice::OptionItem(const nlohmann::json* option) {
  if (!option) return std::nullopt;
  // The reader takes a list of records, so the single option is wrapped in an array of one.
  const std::vector<AwardRecord> recs = ReadAwardRecords(nlohmann::json::array({*option}), "customized gift option");
  if (recs.empty()) return std::nullopt;
  return ItemData::AwardToItem(recs.front());
}

// Gives the page a valid option to stamp and to price before the player has chosen. The window
// does not use this default and shows such a slot as unchosen.
int BsCustomGiftPrice::FirstChoice(const BsCustomGiftState& s) {
  const auto it = s.extra_info.find(1);
  return it == s.extra_info.end() || it->second <= 0 ? 1 : it->second;
}

// ---- Gift cell ----

void CutomExtraCell::CreateSelectEffect() {
  auto stamp = engine::ImageView::Create(ResPath::GetCommon("stamp_6"));
  stamp->SetName("img_select_stamp");
  stamp->SetAnchorPoint({0.5, 0.5});
  stamp->SetPosition({kSize / 2, kSize / 2});
  // Above the item's own marks and effects.
  AddChild(stamp, kSelectZ);
  stamp->SetTag(kSelectZ);
  select_effect = stamp;
}

void BackStageCustomizedGiftRender::CreateChild() {
  RowBg(*this, kW, kH);
  main_ = engine::MakeRef<BaseCell>();
  main_->Build();
  main_->SetName("ph_vip_cell");
  main_->SetPosition(20, 60);
  AddChild(main_.get(), 10);
  // The three slot cells stay hidden: the gift's options are picked from the list below.
  for (int i = 1; i <= 3; ++i) {
    auto c = engine::MakeRef<BaseCell>();
    c->Build();
    c->SetName("ph_cell" + std::to_string(i));
    c->SetVisible(false);
    AddChild(c.get(), 10);
  }
  Rich(this, "txt_name", 20, kH - 22, {0, 0.5});
  Rich(this, "txt_need_name", kW - 90, kH - 60);
  // The title stays blank until OnFlush writes the price into it.
  auto pay = Btn(this, "btn_get_reward", kW - 90, 70, "");
  pay->SetContentSize({128, 49});
  XUI::AddClickEventListener(pay.get(), [this](engine::Node*) { GoCharge(); });
  auto fetch = Btn(this, "btn_get_reward2", kW - 90, 20, LangAt("BackStageActivity", "FetchStateTexts", 1));
  XUI::AddClickEventListener(fetch.get(), [this](engine::Node*) { GetReward(); });
  options_ = std::make_unique<ListView>();
  options_->Create(this, 120, 30, 300, 90, MakeRenderFactory<CutomExtraCell>(), ListView::Direction::Horizontal, 20);
  options_->SetItemsInterval(8);
  if (options_->GetView()) {
    options_->GetView()->SetName("ph_extra_list");
    // Clipping is off so that whatever a cell draws past the list's edge, such as effects, is not
    // cut.
    options_->GetView()->SetClippingEnabled(false);
  }
  options_->SetSelectCallBack([this](BaseRender* cell, int i) { SelectItemCallback(cell, i); });
}

// Redraws the cell from its row. The options are refilled only when the gift changes, but the
// selected option, the ratio, the count left, the price and the fetch button follow the state on
// every flush.
void BackStageCustomizedGiftRender::OnFlush() {
  const BsCustomGiftRow* g = GetDataAs<BsCustomGiftRow>();
  if (!g) return;
  const nlohmann::json* main = bs_cfg::Field(&g->cfg, "awardItem");
  if (const std::optional<ItemDataWrapper> item = BsCustomGiftPrice::OptionItem(main)) main_->SetData(*item);
  const int choice = BsCustomGiftPrice::FirstChoice(g->info);
  const nlohmann::json* first = SlotOptions(g->cfg, 1);
  // A cell handed another gift refills its options: a reused cell must not offer the old ones.
  if (options_ && shown_idx_ != g->idx) {
    std::vector<ItemDataWrapper> items;
    // An option that gives no item still takes its place as an empty wrapper. If option 1 were
    // left out, option 2 would move to list index 1 and a click on it would send the wrong number.
    for (std::size_t k = 1; first && k <= first->size(); ++k)
      items.push_back(BsCustomGiftPrice::OptionItem(bs_cfg::At(*first, k)).value_or(ItemDataWrapper{}));
    options_->SetDataList(items);
    shown_idx_ = g->idx;
  }
  if (options_) options_->ChangeToIndex(choice);
  const std::int64_t need = bs_cfg::Int(&g->cfg, "needRechargeGoldNum");
  const std::int64_t ratio =
      BsCustomGiftPrice::Ratio(bs_cfg::Int(main, "money"), bs_cfg::Int(OptionOf(first, choice), "money"), need);
  if (auto* r = Child<engine::RichText>(*this, "txt_name"))
    RichTextUtil::ParseRichText(
        r, RichTextUtil::Escape(bs_cfg::Str(&g->cfg, "desc_name")) + "   " + FormatText(Texts(2), ratio), 24,
        COLOR3B::YELLOW);
  // The fetches left: a limitNum of 3 with 1 fetched shows 2. Rows drops a gift whose limit is
  // reached, so a listed gift with a stored state has at least 1.
  if (auto* r = Child<engine::RichText>(*this, "txt_need_name"))
    RichTextUtil::ParseRichText(r, FormatText(Texts(1), bs_cfg::Int(&g->cfg, "limitNum") - g->info.fetched_cnt), 20,
                                COLOR3B::YELLOW);
  if (auto* b = Child<engine::Button>(*this, "btn_get_reward"))
    b->SetTitleText(FormatText(Texts(3), BsCustomGiftPrice::Yuan(need)));
  EnableNode(*this, "btn_get_reward2", g->info.can_fetch_cnt > 0);
}

void BackStageCustomizedGiftRender::GoCharge() {
  const BsCustomGiftRow* g = GetDataAs<BsCustomGiftRow>();
  if (!g) return;
  const std::int64_t yuan = BsCustomGiftPrice::Yuan(bs_cfg::Int(&g->cfg, "needRechargeGoldNum"));
  // The purchase takes an int, so the amount is passed only when it is above 0 and fits; otherwise
  // an empty optional goes out in place of a truncated number.
  BsPurchase(yuan > 0 && yuan <= INT32_MAX ? std::optional<int>(static_cast<int>(yuan)) : std::nullopt);
}

void BackStageCustomizedGiftRender::GetReward() {
  const BsCustomGiftRow* g = GetDataAs<BsCustomGiftRow>();
  // Tests the same count that enables the button, so a call that does not come through the button
  // sends nothing either.
  if (!g || g->info.can_fetch_cnt <= 0) return;
  Operate(ID::CUSTOMIZED_GIFT, g->idx, 2);
}

// The list index is the option number because OnFlush fills the list without gaps. The key 1 is
// the first slot, the only one the page can change.
void BackStageCustomizedGiftRender::SelectItemCallback(BaseRender* cell, int index) {
  const BsCustomGiftRow* g = GetDataAs<BsCustomGiftRow>();
  if (!g || !cell || !cell->data.has_value()) return;
  SendChoice(g->idx, {{1, index}});
}

// ---- Page ----

BackStageCustomizedGiftPage::~BackStageCustomizedGiftPage() { DeleteMe(); }

// Builds the page's rows in configuration order. With three gifts and the first used up, the rows
// carry idx 2 and 3, not 1 and 2, since idx is the gift's number in requests and in the state map.
std::vector<BsCustomGiftRow> BackStageCustomizedGiftPage::Rows(const BackStageActivityData& d) {
  std::vector<BsCustomGiftRow> rows;
  const std::optional<nlohmann::json> gifts = d.Kind<BsCustomizedGiftKind>().GetCustomizedGiftAwardsCfg();
  const auto& states = d.Kind<BsCustomizedGiftKind>().GetCustomizedGiftData();
  if (!gifts || !states) return rows;
  for (std::size_t i = 1; i <= gifts->size(); ++i) {
    const nlohmann::json* g = bs_cfg::At(*gifts, i);
    if (!g) continue;
    const auto it = states->find(static_cast<int>(i));
    // Only a gift with a stored state can be used up; one without a state is listed with the
    // default state.
    if (it != states->end() && it->second.fetched_cnt >= bs_cfg::Int(g, "limitNum")) continue;
    BsCustomGiftRow row;
    row.idx = static_cast<int>(i);
    row.cfg = *g;
    if (it != states->end()) row.info = it->second;
    const nlohmann::json* slots = Slots(*g);
    row.extra_cnt = slots && slots->is_array() ? static_cast<int>(slots->size()) : 0;
    rows.push_back(std::move(row));
  }
  return rows;
}

void BackStageCustomizedGiftPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  engine::Node* layout = view_->GetNode("layout_customized_gift");
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_list_customized_gift"); ph && layout) {
    list_ = std::make_unique<ListView>();
    list_->Create(layout, ph->x, ph->y, ph->w, ph->h, MakeRenderFactory<BackStageCustomizedGiftRender>(),
                  ListView::Direction::Vertical, 20);
    list_->SetItemsInterval(5);
    if (list_->GetView()) list_->GetView()->SetName("ph_list_customized_gift_list");
  }
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::CUSTOMIZED_GIFT_DATA, [this] { Refresh(); }));
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1));
  // Runs after the timer is stored, because FlushTime may cancel it when no time is left; called
  // earlier, it would have nothing to cancel. It also fills the text without waiting for the first
  // tick.
  FlushTime();
  Refresh();
}

void BackStageCustomizedGiftPage::FlushTime() {
  if (!view_) return;
  const BackStageActivityData* d = Data();
  const std::string left = d ? d->GetActRemainTimeStrByActId(ID::CUSTOMIZED_GIFT).first : std::string();
  // An empty string, which also stands for absent data, ends the countdown. The last text stays,
  // and only another InitPage starts a new timer.
  if (left.empty()) {
    timer_.Cancel();
    return;
  }
  if (auto* t = view_->GetNode<engine::Text>("txt_customized_gift_time")) t->SetString(left);
}

void BackStageCustomizedGiftPage::Refresh() {
  const BackStageActivityData* d = Data();
  if (!list_ || !d) return;
  list_->SetDataList(Rows(*d));
  list_->JumpToTop();
}

void BackStageCustomizedGiftPage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  const BackStageActivityData* d = Data();
  const BsActCfg* cfg = d ? d->GetActCfgByActID(ID::CUSTOMIZED_GIFT) : nullptr;
  if (auto* r = view_->GetNode<engine::RichText>("rich_customized_gift_des"))
    RichTextUtil::ParseRichText(r, cfg ? cfg->act_desc : std::string(), 20, COLOR3B::YELLOW);
}

void BackStageCustomizedGiftPage::DeleteMe() {
  // The binding and the timer both call back with this, so they are dropped before the list and
  // view they use. The destructor relies on this too.
  binding_ = ScopedBinding();
  timer_.Cancel();
  list_.reset();
  view_ = nullptr;
}

// ---- Choice window row ----

void BackStageCustomizedGiftOperRender::CreateChild() {
  RowBg(*this, kW, kH);
  big_ = engine::MakeRef<BaseCell>();
  big_->Build();
  big_->SetName("ph_vip_cell");
  big_->SetPosition(20, 15);
  AddChild(big_.get(), 10);
  Image(this, "img_add1", ResPath::GetCommon("btn_add"), 60, 55, 11);
  for (int i = 1; i <= 3; ++i) {
    auto c = engine::MakeRef<BaseCell>();
    c->Build();
    c->SetName("ph_cell" + std::to_string(i));
    c->SetPosition(150 + 110 * (i - 1), 15);
    c->SetTouchEnabled(true);
    // i is captured by value, so each cell keeps its own option number after the loop ends.
    XUI::AddClickEventListener(c.get(), [this, i](engine::Node*) { OnOptionClick(i); });
    AddChild(c.get(), 10);
    Image(this, "img_select_stamp" + std::to_string(i), ResPath::GetCommon("stamp_6"), 190 + 110 * (i - 1), 55, 12)
        ->SetVisible(false);
    options_.push_back(c);
  }
}

BaseCell* BackStageCustomizedGiftOperRender::GetOptionCell(int option) const {
  return option >= 1 && option <= static_cast<int>(options_.size()) ? options_[option - 1].get() : nullptr;
}

void BackStageCustomizedGiftOperRender::OnFlush() {
  const BsCustomChoiceRow* r = GetDataAs<BsCustomChoiceRow>();
  if (!r) return;
  // A choice of 0 gives no option and so no item: the large cell is cleared and the add mark shown
  // in its place.
  const std::optional<ItemDataWrapper> cur = BsCustomGiftPrice::OptionItem(OptionOf(&r->cfg, r->cur_selec_i));
  if (cur) big_->SetData(*cur);
  else big_->ClearData();
  ShowNode(*this, "img_add1", !cur);
  for (int i = 1; i <= 3; ++i) {
    BaseCell* c = options_[static_cast<std::size_t>(i - 1)].get();
    const std::optional<ItemDataWrapper> item =
        i <= r->item_cnt ? BsCustomGiftPrice::OptionItem(OptionOf(&r->cfg, i)) : std::nullopt;
    c->SetVisible(i <= r->item_cnt);
    if (item) c->SetData(*item);
    ShowNode(*this, "img_select_stamp" + std::to_string(i), i <= r->item_cnt && i == r->cur_selec_i);
  }
}

void BackStageCustomizedGiftOperRender::OnOptionClick(int option) {
  const BsCustomChoiceRow* r = GetDataAs<BsCustomChoiceRow>();
  // A click on the option already chosen, or on a number beyond the slot's options, fires no
  // event.
  if (!r || option == r->cur_selec_i || option < 1 || option > r->item_cnt) return;
  ShowNode(*this, "img_select_stamp" + std::to_string(r->cur_selec_i), false);
  // Copied out before the event, since r points into this cell's data and OnSelect replaces that
  // data with SetData while the event is still running.
  const int slot = r->slot;
  GlobalEventSystem::Fire(E::CUSTOMIZED_GIFT_SELECT_EVT, slot, option);
}

// ---- Choice window ----

CustomizedGiftOperateView::CustomizedGiftOperateView() : XuiBaseView(ViewName::CustomizedGiftOperView) {
  is_any_click_close = true;
  zorder = kZOrder;
  texture_path_list = {"res/xui/limit_activity.png",   "res/xui/boss.png",
                       "res/xui/charge.png",           "res/xui/combineserveractivity.png",
                       "res/xui/operate_activity.png", "res/xui/vip.png",
                       "res/xui/shangcheng.png",       "res/xui/skill.png",
                       "res/xui/welfare.png",          "res/xui/openserviceacitivity.png"};
  config_tab = {XuiConfigEntry{"backstage_activity_ui_cfg2", kEntry, {0}}};
}

CustomizedGiftOperateView::~CustomizedGiftOperateView() = default;

void CustomizedGiftOperateView::LoadCallBack(int /*tab*/, int loaded_times) {
  // The list, tip, binding and click listeners are made on the first load only; a later one would
  // add them a second time.
  if (loaded_times > 1) return;
  engine::Node* layout = GetNode("layout_customizedgift_oper");
  if (const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_customizedgift_oper_list"); ph && layout) {
    list_ = std::make_unique<ListView>();
    list_->Create(layout, ph->x, ph->y, ph->w, ph->h, MakeRenderFactory<BackStageCustomizedGiftOperRender>(),
                  ListView::Direction::Vertical, 20);
    list_->SetItemsInterval(20);
    if (list_->GetView()) list_->GetView()->SetName("ph_customizedgift_oper_list_list");
  }
  if (layout) {
    // Embedded, not modal and never closed by a click: it stands left of the window.
    tip_ = ItemTipPanel::Create();
    tip_->SetPosition(-kTipShift - ItemTipPanel::kW + layout->GetContentSize().width / 2, 40);
    tip_->SetVisible(false);
    layout->AddChild(tip_.get(), 200);
  }
  select_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(E::CUSTOMIZED_GIFT_SELECT_EVT, [this](int slot, int option) { OnSelect(slot, option); }));
  XUI::AddClickEventListener(GetNode("btn_confirm"), [this](engine::Node*) { OnConfirm(); });
  XUI::AddClickEventListener(GetNode("btn_cancel"), [this](engine::Node*) { Close(); });
}

void CustomizedGiftOperateView::OpenCallBack() {
  const BackStageActivityData* d = Data();
  const BsActCfg* cfg = d ? d->GetActCfgByActID(ID::CUSTOMIZED_GIFT) : nullptr;
  if (auto* r = GetNode<engine::RichText>("rich_customizedgift_oper_des"))
    RichTextUtil::ParseRichText(r, cfg ? cfg->act_desc : std::string(), 20, COLOR3B::YELLOW);
  Flush();
}

// The result points into row_->cfg, so it must not be kept past a SetCurData or the reset on
// close.
const nlohmann::json* CustomizedGiftOperateView::Option(int slot, int option) const {
  return row_ ? OptionOf(SlotOptions(row_->cfg, slot), option) : nullptr;
}

// Makes one row per extra slot from the stored state. It needs SetCurData beforehand, as without a
// row it returns and leaves the window as it was.
void CustomizedGiftOperateView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  if (!row_) return;
  std::vector<BsCustomChoiceRow> rows;
  for (int slot = 1; slot <= row_->extra_cnt; ++slot) {
    BsCustomChoiceRow r;
    r.slot = slot;
    const auto it = row_->info.extra_info.find(slot);
    r.cur_selec_i = it == row_->info.extra_info.end() ? 0 : it->second;
    if (const nlohmann::json* opts = SlotOptions(row_->cfg, slot)) {
      r.cfg = *opts;
      // Capped at 3, the number of option cells a row builds.
      r.item_cnt = opts->is_array() ? static_cast<int>(std::min<std::size_t>(opts->size(), 3)) : 0;
    }
    // Stored choices seed selection_, so the total counts them and a confirm sends them again
    // together with the newly changed slots.
    if (r.cur_selec_i > 0) selection_[slot] = r.cur_selec_i;
    rows.push_back(std::move(r));
  }
  if (list_) {
    list_->SetDataList(rows);
    list_->JumpToTop();
  }
  ShowTip(std::nullopt);
  if (auto* t = GetNode<engine::Text>("txt_money")) t->SetString(std::to_string(Total()));
}

// Adds up the chosen options only, without the gift's main item: options worth 100 in slot 1 and
// 50 in slot 2 give 150.
std::int64_t CustomizedGiftOperateView::Total() const {
  std::int64_t sum = 0;
  for (const auto& [slot, option] : selection_) sum += bs_cfg::Int(Option(slot, option), "money");
  return sum;
}

void CustomizedGiftOperateView::ShowTip(std::optional<std::pair<int, int>> at) {
  if (!tip_ || !row_) return;
  if (!at) {
    at = std::pair{1, 1};
    // The map runs in slot order, so the lowest slot with a choice is shown. With only slot 2 set
    // to option 3 the tip shows that one; with no choice at all it shows slot 1, option 1.
    for (const auto& [slot, option] : selection_)
      if (option > 0) {
        at = std::pair{slot, option};
        break;
      }
  }
  const std::optional<ItemDataWrapper> item = BsCustomGiftPrice::OptionItem(Option(at->first, at->second));
  if (item) tip_->SetItem(*item);
  else tip_->SetVisible(false);
}

// Takes a pick from a row's event and refreshes the tip, the total and that slot's row. Nothing
// goes to the server before OnConfirm.
void CustomizedGiftOperateView::OnSelect(int slot, int option) {
  if (!row_ || !Option(slot, option)) return;
  selection_[slot] = option;
  ShowTip(std::pair{slot, option});
  if (auto* t = GetNode<engine::Text>("txt_money")) t->SetString(std::to_string(Total()));
  if (!list_) return;
  for (int i = 1; i <= list_->GetCount(); ++i) {
    BaseRender* cell = list_->GetItemAt(i);
    const BsCustomChoiceRow* r = cell ? cell->GetDataAs<BsCustomChoiceRow>() : nullptr;
    if (!r || r->slot != slot) continue;
    // Changed on a copy and handed back through SetData, so the cell redraws its stamp and large
    // item while the rest of the list keeps its place.
    BsCustomChoiceRow next = *r;
    next.cur_selec_i = option;
    cell->SetData(next);
  }
}

// Sends every choice in one request, ordered by slot: option 2 in slot 1 and option 1 in slot 2 go
// out as (1, 2), (2, 1). The window closes even when there was nothing to send.
void CustomizedGiftOperateView::OnConfirm() {
  if (row_) {
    std::vector<std::pair<int, int>> params;
    for (const auto& [slot, option] : selection_)
      if (option > 0) params.emplace_back(slot, option);
    if (!params.empty()) SendChoice(row_->idx, params);
  }
  Close();
}

void CustomizedGiftOperateView::CloseCallBack() {
  // The window is used for one gift after another, so the row and choices are dropped here;
  // otherwise slots chosen for one gift would be counted and sent for the next.
  row_.reset();
  selection_.clear();
  if (tip_) tip_->SetVisible(false);
}

void CustomizedGiftOperateView::ReleaseCallBack() {
  // The binding goes first, so a late select event cannot reach a window whose list and tip are
  // being released.
  select_binding_ = ScopedBinding();
  list_.reset();
  // The layout holds the tip as its child besides tip_, so it is detached there before the own
  // reference is dropped.
  if (tip_) tip_->RemoveFromParent();
  tip_ = nullptr;
}
