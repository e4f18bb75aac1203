/*
 * Builds and drives the page where numbers are drawn from a pool, along with the four row types it
 * shows. InitPage creates the widgets and hooks up the buttons, the model's event and a timer.
 * UpdateData then asks for fresh data, and the event leads to SetShowInfo, which reads the counts
 * and fills the grid and lists through the traits table. The page code names no model itself:
 * kTraits is where the back-stage data is tied in. The draw buttons send requests through src_ and
 * leave the displayed counts alone until the event fires.
 */
#include "game/back_stage_activity/back_stage_secret_key_page.h"

#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/kinds/secret_key_treasure_kind.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/format_text.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using namespace bs_row;

// Layer of the digits in a number cell. The fetched stamp goes in at kBarZ + 1, so it covers them.
constexpr int kBarZ = 300;
// Layer given to the two small windows; the keypad is added at kWindowZ + 10, which is 310.
constexpr int kWindowZ = 300;

// The language entries count from 1 while states count from 0, so state 0 reads entry 1 and state
// 1 reads entry 2. A missing entry comes out as the key itself, through LangAt.
std::string StateText(int state) { return LangAt("BackStageActivity", "SecretKeyTreasureState", state + 1); }

using node_util::SetText;

}  // namespace

// ---- Cells ----

void BackStageActSecretKeyNumRender::CreateChild() {
  SetContentSize({kW, kH});
  Image(this, "img_num_bg", ResPath::GetCommon("cell_100"), kW / 2, kH / 2, 0)->SetScale(0.7);
  bar_ = NumberBar::Create();
  bar_->SetName("ph_secret_key_num_bar");
  bar_->SetRootPathEx(ResPath::GetFightRoot("g_"));
  bar_->SetGravity(NumberBarGravity::Center);
  bar_->SetSpace(-4);
  bar_->SetPosition(kW / 2, kH / 2);
  AddChild(bar_.get(), kBarZ, kBarZ);
  // The number shown is the cell's index and not a field of its data, so the cell reads correctly
  // before any data arrives.
  bar_->SetNumber(GetIndex());
  Image(this, "img_fetched_stamp", ResPath::GetCommon("stamp_20"), kW / 2, kH / 2, kBarZ + 1)->SetVisible(false);
}

// State 0 greys the digits and state 1 shows the stamp; with another state the digits keep their
// colour and no stamp appears. Without data the cell stays as CreateChild left it.
void BackStageActSecretKeyNumRender::OnFlush() {
  const BsSecretKeyNum* n = GetDataAs<BsSecretKeyNum>();
  if (!n) return;
  if (bar_) {
    // The number is set first so that the grey lands on the digits now shown.
    bar_->SetNumber(GetIndex());
    // A number still in the pool is drawn grey.
    for (const auto& digit : bar_->GetDigits()) digit->SetGrey(n->state == 0);
  }
  ShowNode(*this, "img_fetched_stamp", n->state == 1);
}

void BackStageActSecretKeyLineAwardRender::CreateChild() {
  SetContentSize({kW, kH});
  cell_ = engine::MakeRef<BaseCell>();
  cell_->Build();
  cell_->SetName("line_award_cell");
  cell_->SetAnchorPoint({0.5, 0.5});
  cell_->SetScale(0.7);
  cell_->SetPosition(kW / 2, kH / 2);
  AddChild(cell_.get(), 0);
  // The stamp takes layer 1 over the cell's layer 0 and the same 0.7 scale, and stays hidden until
  // OnFlush finds the line in state 1.
  auto stamp = Image(this, "img_line_stamp", ResPath::GetCommon("stamp_20"), kW / 2, kH / 2, 1);
  stamp->SetScale(0.7);
  stamp->SetVisible(false);
}

void BackStageActSecretKeyLineAwardRender::OnFlush() {
  const BsSecretKeyLine* l = GetDataAs<BsSecretKeyLine>();
  if (!l) return;
  // The award is put in once, while the cell is still empty, and later flushes change only the
  // stamp. Only the first item of the award list is shown; an empty list leaves the cell bare, and
  // a later flush can still fill it.
  if (cell_ && !cell_->GetItem() && !l->award.empty()) cell_->SetData(l->award.front());
  ShowNode(*this, "img_line_stamp", l->state == 1);
}

void BackStageSecretKeyEvtRender::CreateChild() {
  SetContentSize({kW, kH});
  Label(this, "txt_desc", 18, 20, kH / 2, {0, 0.5});
  Label(this, "txt_state", 18, kW - 60, kH / 2);
}

void BackStageSecretKeyEvtRender::OnFlush() {
  const BsSecretKeyEvent* e = GetDataAs<BsSecretKeyEvent>();
  if (!e) return;
  SetText(*this, "txt_desc", e->text);
  SetText(*this, "txt_state", StateText(e->state));
}

// Takes the cells out of the container before the container leaves the row. The container is null
// if CreateChild never ran, hence the check.
BackStageSecretKeySecretAwardRender::~BackStageSecretKeySecretAwardRender() {
  for (auto& c : cells_) c->RemoveFromParent();
  cells_.clear();
  if (container_) container_->RemoveFromParent();
}

void BackStageSecretKeySecretAwardRender::CreateChild() {
  SetContentSize({kW, kH});
  RowBg(*this, kW, kH);
  Label(this, "txt_desc", 18, 20, kH - 14, {0, 0.5});
  Label(this, "txt_state", 18, kW - 50, kH / 2);
  CreateCellsContainer();
}

// The container starts with no width, as SetAwardCells sizes it to the awards. Its anchor is the
// middle of its bottom edge, so it stays centred on x = 440 / 2 - 30 = 190 whatever its width.
void BackStageSecretKeySecretAwardRender::CreateCellsContainer() {
  container_ = engine::MakeRef<engine::Layout>();
  container_->SetName("ph_secret_cell_container");
  container_->SetContentSize({0, kCellW});
  container_->SetAnchorPoint({0.5, 0});
  container_->SetPosition(kW / 2 - 30, 4);
  AddChild(container_.get(), 100);
}

// Fits the row to the awards while reusing cells: surplus ones are removed from the end, kept ones
// are moved into place, missing ones are created, and each then gets its item. The early return
// also keeps n - 1 below from wrapping around at n = 0.
void BackStageSecretKeySecretAwardRender::SetAwardCells(const std::vector<ItemDataWrapper>& awards) {
  if (awards.empty() || !container_) return;
  const std::size_t n = awards.size();
  // There is one gap fewer than there are cells: 3 awards give 3 * 80 + 2 * 2 = 244, with the
  // cells at x = 0, 82 and 164.
  container_->SetContentSize({kCellW * static_cast<double>(n) + kGap * static_cast<double>(n - 1), kCellW});
  while (cells_.size() > n) {
    // The cell must leave the container as well as the vector, because AddChild made it a child
    // there and it would otherwise still be drawn.
    cells_.back()->RemoveFromParent();
    cells_.pop_back();
  }
  for (std::size_t i = 0; i < n; ++i) {
    const double x = static_cast<double>(i) * (kCellW + kGap);
    if (i < cells_.size()) {
      cells_[i]->SetPosition(x, 0);
    } else {
      auto c = engine::MakeRef<BaseCell>();
      c->Build();
      c->SetName("secret_award_cell_" + std::to_string(i + 1));
      c->SetPosition(x, 0);
      container_->AddChild(c.get(), 100);
      cells_.push_back(c);
    }
    cells_[i]->SetData(awards[i]);
  }
}

void BackStageSecretKeySecretAwardRender::OnFlush() {
  const BsSecretKeyLine* l = GetDataAs<BsSecretKeyLine>();
  if (!l) return;
  SetAwardCells(l->award);
  SetText(*this, "txt_desc", l->str);
  SetText(*this, "txt_state", StateText(l->state));
}

// ---- Page ----

SecretKeyTreasurePage::~SecretKeyTreasurePage() { DeleteMe(); }

// Binds the page to the back-stage model. The entries are matched to SecretKeyTraits by position,
// so their order must follow the struct. The lambdas capture nothing, which is what lets them
// convert to plain function pointers, and they look the model up on each call instead of holding
// on to it.
const SecretKeyTraits BackStageActSecretKeyTreasure::kTraits{
    &E::SECRET_KEY_TREASURE_DATA,
    [] { return MakeRenderFactory<BackStageActSecretKeyNumRender>(); },
    [] { return MakeRenderFactory<BackStageActSecretKeyLineAwardRender>(); },
    [] { return MakeRenderFactory<BackStageSecretKeyEvtRender>(); },
    [] { return MakeRenderFactory<BackStageSecretKeySecretAwardRender>(); },
    []() -> std::optional<SecretKeyShown> {
      const BackStageActivityData* d = Data();
      if (!d) return std::nullopt;
      // Without a config record both prices read 0, while the counts still come from the model.
      const BsSecretKeyCfg cfg =
          d->Kind<BsSecretKeyTreasureKind>().GetSecretKeyTreasureCfg().value_or(BsSecretKeyCfg{});
      // Filled by position: the order here must match the fields of SecretKeyShown. Several
      // neighbours are plain integers, so a swap would compile and show the wrong figures.
      return SecretKeyShown{d->Kind<BsSecretKeyTreasureKind>().GetSecretKeyCurNum(),
                            d->Kind<BsSecretKeyTreasureKind>().GetSecretkeyScore(),
                            d->Kind<BsSecretKeyTreasureKind>().GetSecretKeyUsedCnt(),
                            d->Kind<BsSecretKeyTreasureKind>().GetSecretKeyGetCnt(),
                            d->Kind<BsSecretKeyTreasureKind>().GetSecretkeyCanBuy(),
                            d->Kind<BsSecretKeyTreasureKind>().GetSecretkeyBuyCnt(),
                            cfg.first_buy_cost,
                            cfg.per_buy_add_cost};
    },
    [](GridScroll* grid, const std::vector<engine::RefPtr<BaseRender>>& lines, ListView* events, ListView* secrets) {
      // Each target may be null when its placeholder was not found, so each is checked on its own
      // and one missing widget does not stop the others from filling.
      const BackStageActivityData* d = Data();
      if (!d) return;
      if (grid)
        grid->SetDataList(
            d->Kind<BsSecretKeyTreasureKind>().GetSecretKeyNumPool().value_or(std::vector<BsSecretKeyNum>{}));
      // The loop stops at the shorter of the two, so extra rows are ignored and extra cells keep
      // what they had.
      if (const auto& rows = d->Kind<BsSecretKeyTreasureKind>().GetSecretKeyLineAwardData())
        for (std::size_t i = 0; i < rows->size() && i < lines.size(); ++i) lines[i]->SetData((*rows)[i]);
      if (events) events->SetDataList(d->Kind<BsSecretKeyTreasureKind>().GetSecretKeyEventData());
      if (secrets)
        secrets->SetDataList(
            d->Kind<BsSecretKeyTreasureKind>().GetSecretKeyLineAchieveData().value_or(std::vector<BsSecretKeyLine>{}));
    },
};

// Starts from DeleteMe, so a second call neither doubles the widgets nor leaves the old event and
// timer running. CreateChildControls and InitEvent both use view_ unchecked, which is why a null
// view returns before them.
void SecretKeyTreasurePage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  chosen_ = 0;
  if (!view_) return;
  for (const char* name : {"layout_secret_key_big_award", "layout_secret_key_evt"})
    if (engine::Node* w = view_->GetNode(name)) {
      w->SetLocalZOrder(kWindowZ);
      w->SetTouchEnabled(true);
      w->SetVisible(false);
    }
  // The backdrop is black but fully transparent at first; SetSmallWndsVisible raises its opacity
  // while a window is open.
  if (auto* modal = view_->GetNode<engine::Layout>("layout_secret_modal")) {
    modal->SetBackGroundColor({0, 0, 0});
    modal->SetBackGroundColorOpacity(0);
  }
  CreateChildControls();
  InitEvent();
}

void SecretKeyTreasurePage::CreateChildControls() {
  engine::Node* page = view_->GetNode("layout_serect_key_treasure");
  if (!page) return;
  if (!grid_)
    if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_secret_key_grid")) {
      const std::optional<XuiPlaceholder> item = view_->GetPlaceholder("ph_secret_key_num_item");
      grid_ = std::make_unique<GridScroll>();
      // Without an item placeholder the grid's width is shared evenly among the columns: 420 wide
      // gives 420 / 7 = 60 a cell.
      grid_->Create(page, ph->x, ph->y, ph->w, ph->h, kColumns, item ? item->w : ph->w / kColumns, kRowH,
                    traits_.num_cells(), 10);
      if (grid_->GetView()) grid_->GetView()->SetName("ph_secret_key_grid_grid");
    }
  for (auto& c : lines_) c->RemoveFromParent();
  lines_.clear();
  // Counts from 1 because the placeholder names and cell indices do. A line whose placeholder or
  // cell cannot be had is left out of lines_.
  for (int i = 1; i <= kLines; ++i) {
    const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_line_awar_item_" + std::to_string(i));
    if (!ph) continue;
    // The first call fetches the factory from the traits, the second runs it to make one cell.
    engine::RefPtr<BaseRender> cell = traits_.line_cells()();
    if (!cell) continue;
    cell->SetIndex(i);
    cell->SetName("line_award_" + std::to_string(i));
    cell->SetPosition(ph->x, ph->y);
    page->AddChild(cell.get(), 10);
    cell->Build();
    lines_.push_back(cell);
  }
  if (keypad_) keypad_->RemoveFromParent();
  keypad_ = NumKeypad::Create();
  keypad_->SetName("secret_key_keypad");
  // Must agree with the range checked in OnKeyPadOkCallback.
  keypad_->SetMaxNum(49);
  keypad_->SetOkCallBack([this](int n) { OnKeyPadOkCallback(n); });
  keypad_->SetPosition(140, 40);
  keypad_->Hide();
  page->AddChild(keypad_.get(), kWindowZ + 10);
  // Makes one scrolling list inside a small window, or returns null when the window or the
  // placeholder is missing. The users of events_ and secrets_ therefore check for null.
  auto list = [&](const char* window, const char* list_ph, RenderFactory make, const char* name) {
    engine::Node* w = view_->GetNode(window);
    const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder(list_ph);
    if (!w || !ph) return std::unique_ptr<ListView>();
    auto l = std::make_unique<ListView>();
    l->Create(w, ph->x, ph->y, ph->w, ph->h, std::move(make), ListView::Direction::Vertical, 10);
    l->SetItemsInterval(5);
    l->SetMargin(2);
    if (l->GetView()) l->GetView()->SetName(name);
    return l;
  };
  if (!events_)
    events_ =
        list("layout_secret_key_evt", "ph_secret_key_evt_list", traits_.event_cells(), "ph_secret_key_evt_list_list");
  if (!secrets_)
    secrets_ = list("layout_secret_key_big_award", "ph_secret_key_big_award_list", traits_.secret_cells(),
                    "ph_secret_key_big_award_list_list");
}

// Runs after CreateChildControls, so the widgets exist before the event or the timer can call back
// into the page.
void SecretKeyTreasurePage::InitEvent() {
  // Wraps a handler without arguments as a node listener; fn is moved into the listener, which
  // outlives this call.
  auto click = [this](const char* name, std::function<void()> fn) {
    XUI::AddClickEventListener(view_->GetNode(name), [fn = std::move(fn)](engine::Node*) { fn(); });
  };
  click("btn_secret_key_chouqu", [this] { OnChouQuNum(); });
  click("btn_secret_key_dinchou", [this] { OnDinChouNum(); });
  click("btn_secret_key_input_num", [this] { OnInputNumDinChou(); });
  click("btn_secret_key_check_event", [this] { SetSmallWndsVisible(true, 1); });
  click("btn_secret_key_secret_awar", [this] { SetSmallWndsVisible(true, 2); });
  click("btn_big_award_close_window", [this] { SetSmallWndsVisible(false); });
  click("btn_secret_evt_close_window", [this] { SetSmallWndsVisible(false); });
  click("btn_secret_key_tip", [this] { OnHelp(); });
  click("layout_secret_modal", [this] { SetSmallWndsVisible(false); });
  binding_ = ScopedBinding(GlobalEventSystem::Bind(*traits_.event, [this] { SetShowInfo(); }));
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1));
}

// Assigning an empty binding releases the old one. Both steps do no harm when nothing was bound or
// started, so DeleteMe can run on a page never initialised.
void SecretKeyTreasurePage::RemoveEvent() {
  binding_ = ScopedBinding();
  timer_.Cancel();
}

void SecretKeyTreasurePage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  FlushTime();
  SetSmallWndsVisible(false);
  // The counts are not drawn here: they follow from SetShowInfo when the model's event fires.
  src_.AskData();
  // A flush starts the choice over: the prompt shows and no number is chosen, so a draw of the
  // chosen number never spends score on one the page does not show.
  chosen_ = 0;
  SetText(view_, "txt_secret_key_chose_num", src_.Lang("SecretKeyTreasureInput"));
}

// The event and timer stop first, since their callbacks use the widgets and view_ cleared below.
// The alert is closed before it is released because its OK handler holds this page. It is called
// by InitPage and the destructor too, so each step has to tolerate members that are already empty.
void SecretKeyTreasurePage::DeleteMe() {
  RemoveEvent();
  if (buy_alert_) buy_alert_->Close();
  buy_alert_.reset();
  grid_.reset();
  for (auto& c : lines_) c->RemoveFromParent();
  lines_.clear();
  events_.reset();
  secrets_.reset();
  if (keypad_) keypad_->RemoveFromParent();
  keypad_ = nullptr;
  chosen_ = 0;
  view_ = nullptr;
}

// Called by the model's event. It needs both a model and a view, and otherwise leaves the page as
// it is.
void SecretKeyTreasurePage::SetShowInfo() {
  const std::optional<SecretKeyShown> k = traits_.read();
  if (!view_ || !k) return;
  SetText(view_, "txt_secret_key_cur_num", std::to_string(k->cur_num));
  SetText(view_, "txt_secret_key_score", std::to_string(k->score));
  // Used over gained, so 3 draws used out of 5 reads "3/5".
  SetText(view_, "txt_secret_key_use_time", std::to_string(k->used_cnt) + "/" + std::to_string(k->get_cnt));
  traits_.fill(grid_.get(), lines_, events_.get(), secrets_.get());
}

// An empty text means there is no time left to show: the timer is cancelled and the last text
// stays. InitPage is what starts the timer again.
void SecretKeyTreasurePage::FlushTime() {
  const std::string left = src_.RemainTimeText();
  if (left.empty()) {
    timer_.Cancel();
    return;
  }
  SetText(view_, "txt_secret_key_rest_time", left);
}

// Draws at once while a gained draw is left, and asks to confirm the price when none is and buying
// is open.
void SecretKeyTreasurePage::OnChouQuNum() {
  const std::optional<SecretKeyShown> k = traits_.read();
  if (!k) return;
  // With 3 gained and 3 used the prompt opens; with 3 gained and 2 used the request goes straight
  // out. When can_buy is not 1 the request is also sent without a prompt.
  if (k->can_buy == 1 && k->get_cnt <= k->used_cnt) {
    // The price rises by a fixed step for each purchase made: a first cost of 100, a step of 50
    // and 2 purchases give 100 + 2 * 50 = 200.
    const std::int64_t price = k->first_buy_cost + k->buy_cnt * k->per_buy_add_cost;
    // The alert and its handler are set up once and reused, but the text is set on each opening
    // because the price moves with buy_cnt.
    if (!buy_alert_) {
      buy_alert_ = MakeView<Alert>();
      buy_alert_->SetOkFunc([this] { ReqChouQu(); });
    }
    buy_alert_->SetLableString(FormatText(src_.Lang("SecretKeyTreasureCostMoney"), price));
    buy_alert_->Open();
    return;
  }
  ReqChouQu();
}

// Operation 1 draws without naming a number, so award_index is a fixed 1 here. It is reached
// directly or from the alert's OK.
void SecretKeyTreasurePage::ReqChouQu() { src_.Operate({.award_index = 1, .oper_type = 1, .oper_time = 0}); }

// Operation 2 draws a named number, so award_index carries the chosen number itself.
void SecretKeyTreasurePage::OnDinChouNum() { src_.Operate({.award_index = chosen_, .oper_type = 2, .oper_time = 0}); }

void SecretKeyTreasurePage::OnInputNumDinChou() {
  if (keypad_) keypad_->Open(chosen_);
}

void SecretKeyTreasurePage::OnKeyPadOkCallback(int number) {
  // A number outside 1 to 49 is dropped and the earlier choice stands. This keeps 0 free to mean
  // that nothing is chosen.
  if (number < 1 || number > 49) return;
  chosen_ = number;
  SetText(view_, "txt_secret_key_chose_num", std::to_string(number));
}

// Type 1 is the event window and type 2 the secret awards. At most one of them is visible, as each
// test needs its own type, and show = false hides both whatever the type.
void SecretKeyTreasurePage::SetSmallWndsVisible(bool show, int type) {
  if (!view_) return;
  if (engine::Node* evt = view_->GetNode("layout_secret_key_evt")) evt->SetVisible(show && type == 1);
  if (engine::Node* big = view_->GetNode("layout_secret_key_big_award")) big->SetVisible(show && type == 2);
  if (auto* modal = view_->GetNode<engine::Layout>("layout_secret_modal")) {
    // The backdrop takes touches only while a window is open. A click on it then closes the
    // window, and at other times it does not catch clicks meant for the page.
    modal->SetTouchEnabled(show);
    modal->SetBackGroundColorOpacity(show ? 100 : 0);
  }
}

void SecretKeyTreasurePage::OnHelp() {
  if (!DescTip::Instance) return;
  // Entry 3 of the help text is preferred, with entry 1 as the fallback; if neither exists the tip
  // opens with empty content.
  const std::optional<std::string> text =
      src_.LangGet("Content", 3) ? src_.LangGet("Content", 3) : src_.LangGet("Content", 1);
  DescTip::Instance->SetContent(text.value_or(""), src_.LangGet("Title", 1).value_or(""));
}
