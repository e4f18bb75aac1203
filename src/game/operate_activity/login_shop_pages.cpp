/*
 * Runs the activity pages for login rewards, shops, treasure and ranks, plus the cart pop-up.
 * InitPage stores the view, builds lists over its placeholders and binds model events and timers
 * to the redraw methods; UpdateData writes the texts and, on several pages, asks the server for
 * fresh data. Claims go out as requests, and the redraw follows when the model raises its event.
 * Callbacks capture the page itself, so DeleteMe drops bindings and timers before it frees the
 * lists and clears view_. The other methods check those pointers, which makes a call outside that
 * span do nothing.
 */
#include "game/operate_activity/login_shop_pages.h"

#include <algorithm>

#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/common/activity_fetch_states.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/operate_activity/continuous_login_awar_cell.h"
#include "game/operate_activity/kinds/addup_login_kind.h"
#include "game/operate_activity/kinds/boss_treasure_kind.h"
#include "game/operate_activity/kinds/continuous_login_kind.h"
#include "game/operate_activity/kinds/convert_award_kind.h"
#include "game/operate_activity/kinds/discount_limit_buy_kind.h"
#include "game/operate_activity/kinds/discount_treasure_kind.h"
#include "game/operate_activity/kinds/happy_shop_cart_kind.h"
#include "game/operate_activity/kinds/legendry_reputation_kind.h"
#include "game/operate_activity/kinds/login_send_gift_kind.h"
#include "game/operate_activity/kinds/new_rank_kind.h"
#include "game/operate_activity/login_recharge_items.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/operate_activity/operate_give_gift_awar_render.h"
#include "game/operate_activity/operate_row_widgets.h"
#include "game/operate_activity/shop_items.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"
#include "runtime/status.h"
#include "runtime/time_util.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;
namespace S = SEVEN_DAYS_LOGIN_FETCH_STATE;
using namespace operact_ui;

std::string Txt(std::string_view module, std::string_view key, int n) {
  return Language::Get(module, key, n).value_or(std::string(key));
}

// Without role data the grade is 0, so rewards with a positive VIP condition count as out of
// reach.
std::int64_t Vip() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_VIP_GRADE) : 0; }

// A missing view or node is skipped silently, so callers may pass a null view_ and need no check
// of their own.
void Text(XuiBaseView* view, std::string_view name, const std::string& text) {
  if (!view) return;
  if (auto* t = view->GetNode<engine::Text>(name)) t->SetString(text);
}

// Wraps rows of any type for the list. A record that has not arrived and an empty one both give an
// empty list; a caller that must tell them apart has to look at the optional itself.
template <class Row>
std::vector<std::any> AsAny(const std::optional<std::vector<Row>>& rows) {
  std::vector<std::any> out;
  if (rows) out.assign(rows->begin(), rows->end());
  return out;
}

}  // namespace

// ---- Add-up login ----

std::vector<AddupLoginTier> OperateActAddupLoginPage::Sorted(std::vector<AddupLoginTier> tiers) {
  // Claimable tiers (1) come first, then those not yet reached (0), then the rest. Tiers 1, 2 and
  // 3 with states 2, 0 and 1 are shown as 3, 2, 1. Inside a group the lower idx leads.
  auto rank = [](int state) { return state == 1 ? 0 : state == 0 ? 1 : 2; };
  std::stable_sort(tiers.begin(), tiers.end(), [&](const AddupLoginTier& a, const AddupLoginTier& b) {
    if (rank(a.state) != rank(b.state)) return rank(a.state) < rank(b.state);
    return a.idx < b.idx;
  });
  return tiers;
}

void OperateActAddupLoginPage::InitPage(XuiBaseView* view) {
  if (!view) return;
  view_ = view;
  list_ = ListOver(*view_, kPane, "ph_addup_login_list", MakeRenderFactory<OperateActAddupLoginRender>(),
                   ListView::Direction::Vertical, 15);
  evt_ = ScopedBinding(GlobalEventSystem::Bind(E::ADDUP_LOGIN_DATA_CHANGE, [this] { Refresh(); }));
  // The event reports later changes only, so data already in the model has to be drawn here.
  Refresh();
}

// A missing record clears the list and does not leave old tiers standing. Sorting works on a copy,
// so the model keeps its own order.
void OperateActAddupLoginPage::Refresh() {
  const OperateActivityData* d = Data();
  if (!list_) return;
  std::vector<AddupLoginTier> tiers;
  if (d && d->Kind<OpAddupLoginKind>().GetAddupLoginData()) tiers = *d->Kind<OpAddupLoginKind>().GetAddupLoginData();
  list_->SetDataList(Sorted(std::move(tiers)));
}

void OperateActAddupLoginPage::UpdateData(const nlohmann::json& /*param_t*/) {
  Rich(view_, "rich_addup_login_desc", ActDesc(ID::ADDUP_LOGIN));
}

void OperateActAddupLoginPage::DeleteMe() {
  evt_ = ScopedBinding();
  list_.reset();
  view_ = nullptr;
}

// ---- Continuous login ----

int ContinuousLoginPage::DefaultDay(const std::vector<ContinuousLoginDay>& days, std::int64_t vip) {
  int chosen = 1;
  for (std::size_t i = 0; i < days.size(); ++i) {
    const ContinuousLoginDay& d = days[i];
    if (d.state_1 == S::CAN || (d.state_2 == S::CAN && d.vip_cond <= vip)) return static_cast<int>(i) + 1;
    if (d.state_1 == S::FETCHED) chosen = static_cast<int>(i) + 1;
  }
  return chosen;
}

void ContinuousLoginPage::InitPage(XuiBaseView* view) {
  if (!view) return;
  view_ = view;
  XUI::AddClickEventListener(view_->GetNode("btn_cl_normal"), [this](engine::Node*) { OnClaim(1); });
  XUI::AddClickEventListener(view_->GetNode("btn_cl_extra"), [this](engine::Node*) { OnClaim(2); });
  evt_ = ScopedBinding(GlobalEventSystem::Bind(E::CONTINUOUS_LOGIN_DATA, [this] { Refresh(); }));
  // The timer writes the remaining time again at every tick. It doesn't fill the text at once, so
  // UpdateData writes the first value.
  time_timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest(
      [this] {
        OperateActivityData* d = Data();
        Text(view_, "txt_cl_time", d ? d->GetActRemainTimeStrByActId(ID::CONTINUOUS_LOGIN) : "");
      },
      1));
  days_ = ListOver(*view_, kPane, "ph_cl_days", MakeRenderFactory<SpringFestivalLoginAwardRender>(),
                   ListView::Direction::Horizontal, 4);
  if (days_) days_->SetSelectCallBack([this](BaseRender* /*cell*/, int i) { SelectDay(i); });
  auto strip = [this](std::string_view ph) {
    const std::optional<XuiPlaceholder> p = view_->GetPlaceholder(ph);
    // The gap spreads five cells over the placeholder with four spaces between them. A strip too
    // narrow for five gets gap 0 and not a negative one; 400 stands in when the placeholder is
    // missing.
    const double w = p ? p->w : 400;
    auto list = ListOver(*view_, kPane, ph, MakeRenderFactory<ContinuousLoginAwarCell>(),
                         ListView::Direction::Horizontal, std::max(0.0, (w - 5 * BaseCell::kSize) / 4));
    return list;
  };
  normal_ = strip("ph_cl_normal");
  extra_ = strip("ph_cl_extra");
}

void ContinuousLoginPage::UpdateData(const nlohmann::json& /*param_t*/) {
  Refresh();
  OperateActivityData* d = Data();
  Text(view_, "txt_cl_time", d ? d->GetActRemainTimeStrByActId(ID::CONTINUOUS_LOGIN) : "");
}

void ContinuousLoginPage::Refresh() {
  const OperateActivityData* d = Data();
  if (!view_ || !d || !days_) return;
  const std::vector<ContinuousLoginDay> days = d->Kind<OpContinuousLoginKind>().GetContinuousLoginBaseInfo()
                                                   ? *d->Kind<OpContinuousLoginKind>().GetContinuousLoginBaseInfo()
                                                   : std::vector<ContinuousLoginDay>{};
  // The list is filled first and the selection follows after kSelectDelay. The day is worked out
  // now, but SelectDay checks it again against the data present when the timer fires. A new
  // refresh replaces the handle of the earlier selection.
  days_->SetDataList(days);
  const int day = DefaultDay(days, Vip());
  select_timer_ = TimerHandle(GlobalTimerQuest::AddTimesTimer([this, day] { SelectDay(day); }, kSelectDelay, 1));
}

void ContinuousLoginPage::SelectDay(int index) {
  // A click may arrive while the delayed default selection is still waiting. Cancelling it here
  // keeps that timer from moving the player off the chosen day.
  select_timer_.Cancel();
  const OperateActivityData* d = Data();
  if (!view_ || !d || !d->Kind<OpContinuousLoginKind>().GetContinuousLoginBaseInfo()) return;
  const auto& days = *d->Kind<OpContinuousLoginKind>().GetContinuousLoginBaseInfo();
  // Days are numbered from 1, while the vector starts at 0. The range check must come before
  // selected_ is set, because OnClaim sends that value.
  if (index < 1 || index > static_cast<int>(days.size())) return;
  selected_ = index;
  const ContinuousLoginDay& rec = days[static_cast<std::size_t>(index - 1)];
  if (days_) {
    days_->ChangeToIndex(index);
    days_->SetSelectItemToLeft(index);
  }
  const auto normal = d->Kind<OpContinuousLoginKind>().GetContinuousLoginRewardData(index, 1);
  // The normal reward decides for both strips. If it exists, a missing extra reward empties its
  // strip; if it does not, both strips keep their contents.
  if (normal) {
    const auto extra = d->Kind<OpContinuousLoginKind>().GetContinuousLoginRewardData(index, 2);
    // Fewer than five awards stand at the right of their strip.
    auto fill = [this](ListView* list, std::string_view ph, const std::vector<LoginAwardItem>& items) {
      if (!list) return;
      list->SetDataList(items);
      const std::optional<XuiPlaceholder> p = view_->GetPlaceholder(ph);
      if (!p || !list->GetView()) return;
      // Used is the width the cells really take. When five cells and their gaps fill the strip
      // exactly, three awards leave two cells and two gaps free, and the view moves right by that
      // much. The inner max keeps an empty list from subtracting a gap. Five or more go back to
      // p->x, which matters after a shorter day.
      const double n = static_cast<double>(items.size());
      const double gap = std::max(0.0, (p->w - 5 * BaseCell::kSize) / 4);
      const double used = n * BaseCell::kSize + std::max(0.0, n - 1) * gap;
      list->GetView()->SetPosition(items.size() < 5 ? p->x + (p->w - used) : p->x, p->y);
    };
    fill(normal_.get(), "ph_cl_normal", *normal);
    fill(extra_.get(), "ph_cl_extra", extra ? *extra : std::vector<LoginAwardItem>{});
  }
  // The number bar is made at the first selection and reused afterwards. It hangs under the view's
  // holder node, so DeleteMe has to take it out again.
  if (!day_num_) {
    if (engine::Node* holder = view_->GetNode("layout_cl_day")) {
      day_num_ = NumberBar::Create();
      day_num_->SetName("num_cl_day");
      day_num_->SetRootPath(DigitPrefix(ResPath::GetWelfare("dayNum_")));
      day_num_->SetGravity(NumberBarGravity::Center);
      day_num_->SetSpace(-5);
      day_num_->SetPosition({holder->GetContentSize().width / 2, holder->GetContentSize().height / 2});
      holder->AddChild(day_num_, 2);
    }
  }
  if (day_num_) day_num_->SetNumber(index);
  XUI::SetLayoutImgsGrey(view_->GetNode("btn_cl_normal"), rec.state_1 != S::CAN);
  // The extra button is grey if either the VIP grade or the state falls short. Grey is just a look
  // here; a press still reaches OnClaim.
  XUI::SetLayoutImgsGrey(view_->GetNode("btn_cl_extra"), Vip() < rec.vip_cond || rec.state_2 != S::CAN);
  Text(view_, "txt_cl_cost", "");
  Text(view_, "txt_cl_cond", FormatText(Language::Text("OperateActivity", "VipCond"), rec.vip_cond));
}

// The kind is 1 for the normal and 2 for the extra reward, as bound in InitPage. SelectDay accepts
// days from 1 up, so a lower value names no day and nothing is sent.
void ContinuousLoginPage::OnClaim(int kind) {
  if (selected_ < 1) return;
  // Sent whatever the button's look: the server decides.
  Claim(ID::CONTINUOUS_LOGIN, selected_, kind);
}

void ContinuousLoginPage::DeleteMe() {
  evt_ = ScopedBinding();
  time_timer_.Cancel();
  select_timer_.Cancel();
  days_.reset();
  normal_.reset();
  extra_.reset();
  if (day_num_) day_num_->RemoveFromParent();
  // Nulled after removal so that SelectDay builds a new bar when the page is opened again.
  day_num_ = nullptr;
  view_ = nullptr;
}

// ---- Discount limit-buy ----

void DiscountLimitBuyPage::InitPage(XuiBaseView* view) {
  if (!view) return;
  view_ = view;
  // Hidden until Fill has looked at the goods.
  if (auto* n = view_->GetNode(kSoldOut)) n->SetVisible(false);
  list_ = ListOver(*view_, kPane, "ph_discount_list", MakeRenderFactory<DiscountLimitItemRender>(),
                   ListView::Direction::Vertical, 0);
  if (list_) list_->SetTailMaskImg(engine::ImageView::Create(ResPath::GetCommon("part_116")));
  Fill();
  update_ =
      ScopedBinding(GlobalEventSystem::Bind(E::DISCOUNT_LIMIT_UPDATE_ITEM, [this](int idx) { OnShopItemUpdate(idx); }));
  delete_ = ScopedBinding(GlobalEventSystem::Bind(E::DISCOUNT_LIMIT_DEL_ITEM, [this] { OnShopItemDelete(); }));
  // A full record alone does not redraw the goods.
  data_ = ScopedBinding(GlobalEventSystem::Bind(E::DISCOUNT_LIMIT_BUY_DATA_CHANGE, [] {}));
}

// Redraws all goods and returns the list to the top. The sold-out node needs a record that is
// present and empty; while no record has arrived it stays hidden. view_ needs no check because the
// list exists only while the view is set.
void DiscountLimitBuyPage::Fill() {
  const OperateActivityData* d = Data();
  if (!list_ || !d) return;
  const auto& rows = d->Kind<OpDiscountLimitBuyKind>().GetDiscountLimitShopData();
  list_->SetDataList(AsAny(rows));
  list_->JumpToTop();
  if (auto* n = view_->GetNode(kSoldOut)) n->SetVisible(rows && rows->empty());
}

void DiscountLimitBuyPage::OnShopItemUpdate(int idx) {
  const OperateActivityData* d = Data();
  if (!list_ || !d || !d->Kind<OpDiscountLimitBuyKind>().GetDiscountLimitShopData()) return;
  const auto& rows = *d->Kind<OpDiscountLimitBuyKind>().GetDiscountLimitShopData();
  auto row = std::find_if(rows.begin(), rows.end(), [idx](const DiscountLimitRow& r) { return r.idx == idx; });
  if (row == rows.end()) return;
  // Finds the cell by the idx of the row it shows, not by position, and replaces the data of that
  // one cell. This keeps the scroll position, which Fill would reset. An idx unknown to the model
  // or not on show changes nothing.
  for (BaseRender* cell : list_->GetAllItems()) {
    const auto* shown = cell->GetDataAs<DiscountLimitRow>();
    if (shown && shown->idx == idx) {
      cell->SetData(*row);
      return;
    }
  }
}

// A removal shifts the rows and may take the last one, so the whole list is filled again and the
// sold-out node is decided anew.
void DiscountLimitBuyPage::OnShopItemDelete() { Fill(); }

void DiscountLimitBuyPage::UpdateData(const nlohmann::json& /*param_t*/) {
  Rich(view_, "rich_discount_desc", ActDesc(ID::DISCOUNT_LIMIT_BUY));
}

void DiscountLimitBuyPage::DeleteMe() {
  update_ = ScopedBinding();
  delete_ = ScopedBinding();
  data_ = ScopedBinding();
  list_.reset();
  view_ = nullptr;
}

// ---- Timed list pages ----

void OperateTimedListPage::InitPage(XuiBaseView* view) {
  if (!view) return;
  view_ = view;
  list_ = ListOver(*view_, Pane(), ListPh(), Rows(), ListView::Direction::Vertical, 15);
  evt_ = ScopedBinding(GlobalEventSystem::Bind(Event(), [this] { Refresh(); }));
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1));
  Refresh();
}

// Data here is the page's own virtual method that returns rows. It hides the helper of the same
// name, which is why the model is fetched as operact_ui::Data elsewhere.
void OperateTimedListPage::Refresh() {
  if (list_) list_->SetDataList(Data());
}

void OperateTimedListPage::FlushTime() {
  OperateActivityData* d = operact_ui::Data();
  const std::string left = d ? d->GetActRemainTimeStrByActId(ActId()) : std::string();
  // An empty string means there is no time to show. The timer stops for good and the last text
  // remains; only another InitPage starts it again.
  if (left.empty()) {
    timer_.Cancel();
    return;
  }
  Text(view_, TimeNode(), left);
}

void OperateTimedListPage::DeleteMe() {
  evt_ = ScopedBinding();
  timer_.Cancel();
  list_.reset();
  view_ = nullptr;
}

int ConvertAwardPage::ActId() const { return ID::CONVERT_AWARD; }
EventId<> ConvertAwardPage::Event() const { return E::CONVERT_AWARD_DATA; }
RenderFactory ConvertAwardPage::Rows() const { return MakeRenderFactory<OperateActConvertAwarItem>(); }
std::vector<std::any> ConvertAwardPage::Data() const {
  const OperateActivityData* d = operact_ui::Data();
  return d ? AsAny(d->Kind<OpConvertAwardKind>().GetConvertAwardData()) : std::vector<std::any>{};
}
// Sends a request and draws nothing itself. The list changes when the bound event calls Refresh.
void ConvertAwardPage::UpdateData(const nlohmann::json& /*param_t*/) { ReqData(ID::CONVERT_AWARD); }

int DiscountTreasurePage::ActId() const { return ID::DISCOUNT_TREASURE; }
EventId<> DiscountTreasurePage::Event() const { return E::DISCOUNT_TREASURE_DATA_CHANGE; }
RenderFactory DiscountTreasurePage::Rows() const { return MakeRenderFactory<OperActDiscountTreasureRender>(); }
std::vector<std::any> DiscountTreasurePage::Data() const {
  const OperateActivityData* d = operact_ui::Data();
  return d ? AsAny(d->Kind<OpDiscountTreasureKind>().GetDiscountTreasureData()) : std::vector<std::any>{};
}
void DiscountTreasurePage::UpdateData(const nlohmann::json& /*param_t*/) {
  const OperateActivityData* d = operact_ui::Data();
  const OperateActCfg* cfg = d ? d->GetActCfgByActID(ID::DISCOUNT_TREASURE) : nullptr;
  if (!view_) return;
  // The description is wrapped in colour markup that makes it yellow. Without a config the markup
  // surrounds an empty text, which clears what was shown before.
  if (auto* rich = view_->GetNode<engine::RichText>("rich_treasure_desc"))
    RichTextUtil::ParseRichText(rich, "{color;ffff00;" + (cfg ? cfg->act_desc : std::string()) + "}", 24);
}

// ---- Cart pop-up ----

MyShoppingCartView::MyShoppingCartView() : XuiBaseView(ViewName::HappyShopCart) {
  is_any_click_close = true;
  is_async_load = false;
  // Each name is expanded to a path, so "boss" becomes res/xui/boss.png.
  for (const char* sheet : {"limit_activity", "boss", "charge", "combineserveractivity", "operate_activity", "vip",
                            "shangcheng", "skill", "welfare", "openserviceacitivity"})
    texture_path_list.push_back(std::string("res/xui/") + sheet + ".png");
  config_tab = {XuiConfigEntry{"operate_activity_ui_cfg", kEntry, {0}}};
}

MyShoppingCartView::~MyShoppingCartView() = default;

// ---- Login send gift ----

namespace {
// Rounds up to a page number starting at 1. If a page held 5 days, day 5 would give (5 + 4) / 5 =
// 1 and day 6 would give 2. Days below 1 count as day 1.
int PageOfDay(int day) {
  return (std::max(day, 1) + NatiLoginSendGiftPage::kPerPage - 1) / NatiLoginSendGiftPage::kPerPage;
}
}  // namespace

void NatiLoginSendGiftPage::InitPage(XuiBaseView* view) {
  if (!view) return;
  view_ = view;
  const OperateActivityData* d = operact_ui::Data();
  engine::Node* pane = view_->GetNode("layout_operact_page_74");
  // The grid needs both the pane and the placeholder. If either is missing, days_ stays null and
  // the methods that use it return early, while the stage list below is built on its own.
  if (const std::optional<XuiPlaceholder> area = view_->GetPlaceholder(Node("ph_login_send_days")); pane && area) {
    BaseGrid::Config cfg;
    cfg.col = kPerPage;
    cfg.row = 1;
    cfg.w = area->w;
    cfg.h = area->h;
    cfg.direction = BaseGrid::Direction::Horizontal;
    cfg.itemRender = [] { return engine::RefPtr<BaseRender>(engine::MakeRef<NationalDayLoginAwardRender>()); };
    // The number of cells is fixed when the grid is made: the model's day total, or 10 without a
    // model. Later updates replace the data, not the cell count.
    cfg.cell_count = d ? d->Kind<OpLoginSendGiftKind>().GetLoginSendGiftTotalDay() : 10;
    days_ = std::make_unique<BaseGrid>();
    days_->CreateCells(cfg);
    days_->SetGridName(Node("login_send_days"));
    if (engine::ScrollView* v = days_->GetView()) {
      v->SetPosition(area->x, area->y);
      pane->AddChild(v, 20);
    }
    days_->SetSelectCallBack([this](BaseRender* cell) { SelectDay(cell); });
    days_->SetPageChangeCallBack([this](BaseGrid*, int page) { OnPageChange(page); });
    if (d) days_->SetDataList(d->Kind<OpLoginSendGiftKind>().GetLoginSendGiftData().info_list);
  }
  stages_ = ListOver(*view_, "layout_operact_page_74", Node("ph_login_send_stages"),
                     MakeRenderFactory<NatiDayOnlineAwardRender>(), ListView::Direction::Vertical, 4);
  if (stages_) stages_->SetMargin(2);
  for (const char* flag : {"img_login_send_flag_left", "img_login_send_flag_right"})
    if (engine::Node* n = view_->GetNode(Node(flag))) n->SetVisible(false);
  XUI::AddClickEventListener(view_->GetNode(Node("btn_login_send_left")), [this](engine::Node*) { OnLeft(); });
  XUI::AddClickEventListener(view_->GetNode(Node("btn_login_send_right")), [this](engine::Node*) { OnRight(); });
  tick_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { OnlineTick(); }, 1));
  evt_ = ScopedBinding(GlobalEventSystem::Bind(E::LOGIN_SEND_GIFT_DATA, [this] { OnData(); }));
}

void NatiLoginSendGiftPage::UpdateData(const nlohmann::json& /*param_t*/) {
  const OperateActivityData* d = operact_ui::Data();
  if (!view_ || !d || !days_) return;
  days_->SetDataList(d->Kind<OpLoginSendGiftKind>().GetLoginSendGiftData().info_list);
  const int cur = d->Kind<OpLoginSendGiftKind>().GetLoginSendGiftCurDay();
  // Cells count from 0, days and pages from 1, so day 3 is cell 2. The page is then read back from
  // the grid, so that cur_page_ holds what is really shown before FlushBtn uses it.
  days_->SelectCellByIndex(cur - 1);
  days_->ChangeToPage(PageOfDay(cur));
  cur_page_ = days_->GetCurPageIndex();
  FlushBtn();
}

// A cell without day data is ignored and the earlier selection stays. For the current day a tick
// is run at once, so the rest times are right without waiting for the timer.
void NatiLoginSendGiftPage::SelectDay(BaseRender* cell) {
  const auto* day = cell ? cell->GetDataAs<LoginSendGiftDay>() : nullptr;
  const OperateActivityData* d = operact_ui::Data();
  if (!day || !d) return;
  selected_day_ = day->day;
  ShowStages();
  if (selected_day_ == d->Kind<OpLoginSendGiftKind>().GetLoginSendGiftCurDay()) OnlineTick();
}

// An unknown day, or no model, empties the stage list, so the stages of the day chosen before
// don't stay on screen.
void NatiLoginSendGiftPage::ShowStages() {
  const OperateActivityData* d = operact_ui::Data();
  const LoginSendGiftDay* day = d ? d->Kind<OpLoginSendGiftKind>().GetLoginSendGiftDataByDay(selected_day_) : nullptr;
  if (stages_) stages_->SetDataList(day ? day->awar_info : std::vector<LoginSendGiftStage>{});
}

void NatiLoginSendGiftPage::OnlineTick() {
  OperateActivityData* d = operact_ui::Data();
  // The timer keeps running while another day is selected, but the tick then leaves before it
  // changes anything, including before the check that could stop the timer.
  if (!view_ || !d || selected_day_ != d->Kind<OpLoginSendGiftKind>().GetLoginSendGiftCurDay()) return;
  const LoginSendGiftDay* today =
      d->Kind<OpLoginSendGiftKind>().GetLoginSendGiftDataByDay(d->Kind<OpLoginSendGiftKind>().GetLoginSendGiftCurDay());
  // This last run still redraws the stages.
  if (!today || today->state == DAILY_CHARGE_FETCH_ST::FETCHED || today->check_num <= 0) tick_.Cancel();
  // The rest times are written into the model first, because ShowStages reads the stages back from
  // there. In the other order the countdown would be one tick behind.
  d->Kind<OpLoginSendGiftKind>().ClientSetOnlinAwarRestTime(d->Kind<OpLoginSendGiftKind>().GetOnlineTime());
  ShowStages();
}

// Called by the grid when its page changes, so a swipe updates the arrows just as the buttons do.
void NatiLoginSendGiftPage::OnPageChange(int page) {
  cur_page_ = page;
  FlushBtn();
}

void NatiLoginSendGiftPage::OnLeft() {
  if (!days_ || cur_page_ <= 1) return;
  days_->ChangeToPage(cur_page_ - 1);
  cur_page_ = days_->GetCurPageIndex();
  FlushBtn();
}

void NatiLoginSendGiftPage::OnRight() {
  // Pages run from 1 to GetPageCount, so the last page ends the move to the right, as page 1 does
  // to the left in OnLeft.
  if (!days_ || cur_page_ >= days_->GetPageCount()) return;
  days_->ChangeToPage(cur_page_ + 1);
  cur_page_ = days_->GetCurPageIndex();
  FlushBtn();
}

void NatiLoginSendGiftPage::FlushBtn() {
  const OperateActivityData* d = operact_ui::Data();
  if (!view_ || !d || !days_) return;
  // The pair gives the first and last page with a reminder; values of 0 or less show no flag. With
  // pages 2 and 4, page 3 lights both flags, page 2 just the right one and page 4 just the left
  // one.
  const auto [first, last] = d->Kind<OpLoginSendGiftKind>().GetLoginSendGiftMinMaxRemindPage();
  if (engine::Node* n = view_->GetNode(Node("img_login_send_flag_left"))) n->SetVisible(first > 0 && first < cur_page_);
  if (engine::Node* n = view_->GetNode(Node("img_login_send_flag_right"))) n->SetVisible(last > 0 && cur_page_ < last);
  if (engine::Node* n = view_->GetNode(Node("btn_login_send_left"))) n->SetVisible(cur_page_ != 1);
  if (engine::Node* n = view_->GetNode(Node("btn_login_send_right"))) n->SetVisible(cur_page_ != days_->GetPageCount());
}

void NatiLoginSendGiftPage::OnData() {
  const OperateActivityData* d = operact_ui::Data();
  if (!view_ || !d || !days_) return;
  days_->SetDataList(d->Kind<OpLoginSendGiftKind>().GetLoginSendGiftData().info_list);
  // Keeps the player's chosen day when a record arrives, where UpdateData goes to the current day
  // instead.
  days_->SelectCellByIndex(selected_day_ - 1);
  const LoginSendGiftDay* today =
      d->Kind<OpLoginSendGiftKind>().GetLoginSendGiftDataByDay(d->Kind<OpLoginSendGiftKind>().GetLoginSendGiftCurDay());
  // OnlineTick may have stopped the timer earlier. It is started again when the new record leaves
  // checks for today, and the Active test prevents a second timer.
  if (!tick_.Active() && today && today->check_num > 0)
    tick_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { OnlineTick(); }, 1));
  FlushBtn();
}

void NatiLoginSendGiftPage::DeleteMe() {
  evt_ = ScopedBinding();
  tick_.Cancel();
  // The page itself added the grid's view to the pane, so it takes it out before the grid object
  // is dropped.
  if (days_ && days_->GetView()) days_->GetView()->RemoveFromParent();
  days_.reset();
  stages_.reset();
  // Puts the choice back to the first day, since a page opened again must not start from the old
  // one.
  selected_day_ = 1;
  view_ = nullptr;
}

// ---- Boss treasure ----

NatiBossTreasurePage::NatiBossTreasurePage() = default;
NatiBossTreasurePage::~NatiBossTreasurePage() = default;

void NatiBossTreasurePage::InitPage(XuiBaseView* view) {
  if (!view) return;
  view_ = view;
  engine::Node* pane = view_->GetNode("layout_operact_page_72");
  if (const std::optional<XuiPlaceholder> area = view_->GetPlaceholder(Node("ph_boss_treasure_list")); pane && area) {
    grid_ = std::make_unique<GridScroll>();
    // Two rows a screen.
    grid_->Create(pane, area->x, area->y, area->w, area->h, kCols, area->w / kCols, area->h / 2,
                  MakeRenderFactory<OperBossTreasureRender>(), 10);
    if (grid_->GetView()) grid_->GetView()->SetName(Node("ph_boss_treasure_list"));
  }
  evt_ = ScopedBinding(GlobalEventSystem::Bind(E::BOSS_TREASURE_DATA, [this] { Refresh(); }));
  if (RoleData::Instance)
    attr_evt_ = RoleData::Instance->NotifyAttrChange([this](int key, std::int64_t, std::int64_t) {
      if (key == OBJ_ATTR::ACTOR_COIN || key == OBJ_ATTR::ACTOR_BIND_COIN || key == OBJ_ATTR::ACTOR_GOLD ||
          key == OBJ_ATTR::ACTOR_BIND_GOLD)
        FlushMoney();
    });
  if (ItemData::Instance)
    bag_evt_ = ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange& c) {
      // The piece item's id is read from the model at every bag change, so a new id takes effect
      // without subscribing again. A change that carries no item id is passed over.
      const OperateActivityData* d = operact_ui::Data();
      if (d && c.item_id && *c.item_id == d->Kind<OpBossTreasureKind>().GetBossTreasureBosssuipianId()) FlushMoney();
    });
  XUI::AddClickEventListener(view_->GetNode(Node("btn_boss_treasure_refresh")),
                             [this](engine::Node*) { OnRefreshClick(); });
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1));
  Refresh();
}

void NatiBossTreasurePage::UpdateData(const nlohmann::json& /*param_t*/) {
  const OperateActivityData* d = operact_ui::Data();
  const OperateActCfg* cfg = d ? d->GetActCfgByActID(ID::BOSS_TREASURE) : nullptr;
  if (auto* rich = view_ ? view_->GetNode<engine::RichText>(Node("rich_boss_treasure_desc")) : nullptr)
    RichTextUtil::ParseRichText(rich, cfg ? cfg->act_desc : std::string(), 24, COLOR3B::YELLOW);
  // The goods arrive later through the bound event, while the money is local and can be drawn at
  // once.
  ReqData(ID::BOSS_TREASURE);
  FlushMoney();
}

void NatiBossTreasurePage::Refresh() {
  const OperateActivityData* d = operact_ui::Data();
  if (!grid_ || !d) return;
  // The grid has as many cells as the draw shows, empty ones while fewer goods are known.
  const int asked = d->Kind<OpBossTreasureKind>().GetBossTreasureShowItemNum();
  // The count comes from data, so it is limited before it sizes the vector. A negative number
  // would otherwise turn into a huge size. The log line appears once for each distinct wrong
  // number.
  const int cells = std::clamp(asked, 0, kMaxCells);
  if (cells != asked && engine::logging::FirstTime("boss treasure drawNum " + std::to_string(asked)))
    Log("NatiBossTreasurePage: drawNum ", asked, " outside 0..", kMaxCells, "; ", cells, " cells");
  const std::vector<BossTreasureRow>& goods = d->Kind<OpBossTreasureKind>().GetBossTreasureItemsData();
  // Rows start as empty values and are filled as far as goods exist: 8 cells with 5 goods leave 3
  // blank, and goods beyond the cell count are left out.
  std::vector<std::any> rows(static_cast<std::size_t>(cells));
  for (std::size_t i = 0; i < rows.size() && i < goods.size(); ++i) rows[i] = goods[i];
  grid_->SetDataList(std::move(rows));
}

void NatiBossTreasurePage::FlushMoney() {
  const std::int64_t gold = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0;
  const std::int64_t bind_gold = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_BIND_GOLD) : 0;
  const std::int64_t bind_coin = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_BIND_COIN) : 0;
  Text(view_, Node("txt_boss_treasure_gold"), std::to_string(gold));
  Text(view_, Node("txt_boss_treasure_bind_gold"), std::to_string(bind_gold));
  Text(view_, Node("txt_boss_treasure_bind_coin"), std::to_string(bind_coin));
  const OperateActivityData* d = operact_ui::Data();
  // The count needs both the model, for the item id, and the bag. If either is missing it shows 0.
  const std::int64_t pieces =
      d && ItemData::Instance
          ? ItemData::Instance->GetItemNumInBagById(d->Kind<OpBossTreasureKind>().GetBossTreasureBosssuipianId())
          : 0;
  Text(view_, Node("txt_boss_treasure_suipian"), std::to_string(pieces));
}

void NatiBossTreasurePage::FlushTime() {
  OperateActivityData* d = operact_ui::Data();
  if (!d) return;
  const std::string left = d->GetActRemainTimeStrByActId(ID::BOSS_TREASURE);
  Text(view_, Node("txt_boss_treasure_time"), Language::Text("Common", "RemainTime") + left);
  // The stored value is a point in time, so the difference is the wait: 1000 against a current
  // time of 940 leaves 60. At exactly 0 the countdown is still drawn, and the request starts once
  // the value is negative.
  const double free_in = d->Kind<OpBossTreasureKind>().GetBossTreasureRefrCD() - Status::NowTime;
  if (free_in >= 0) {
    Text(view_, Node("txt_boss_treasure_refresh"),
         FormatText(Language::Text("CombineServerActivity", "Refreshtime"), TimeUtil::FormatSecond2Str(free_in, 1)));
    return;
  }
  // The free refresh is due: ask at every tick until a record moves it on.
  Claim(ID::BOSS_TREASURE, 1, 2);
}

void NatiBossTreasurePage::OnRefreshClick() {
  const OperateActivityData* d = operact_ui::Data();
  if (!d) return;
  // The window is created at the first press and reused until DeleteMe frees it. The cost is read
  // at every press, so the text follows the model.
  if (!alert_) alert_ = MakeView<Alert>();
  alert_->SetLableString(FormatText(Language::Text("CombineServerActivity", "Refresh_Tips"),
                                    d->Kind<OpBossTreasureKind>().GetBossTreasureRefrCost()));
  // This sends the same request as the automatic refresh in FlushTime. The callback captures
  // nothing, so it does not depend on the page still being open.
  alert_->SetOkFunc([] { Claim(ID::BOSS_TREASURE, 1, 2); });
  alert_->Open();
}

void NatiBossTreasurePage::DeleteMe() {
  evt_ = ScopedBinding();
  // The role and bag subscriptions call back into this page, so they are released before the grid
  // and the view pointer go.
  attr_evt_.Reset();
  bag_evt_.Reset();
  timer_.Cancel();
  grid_.reset();
  alert_.reset();
  view_ = nullptr;
}

void MyShoppingCartView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Builds on the first load alone. Running it again would replace the list and add a second click
  // listener, and one press would then send two settle requests.
  if (loaded_times != 1) return;
  list_ = MakeLayoutList(*this, GetNode("layout_cart"), "ph_cart_list", MakeRenderFactory<OperateActMyShopCartRender>(),
                         {.name = "cart_list", .interval = 3, .direction = ListView::Direction::Vertical, .z = 10});
  SetCartListData();
  evt_ = ScopedBinding(GlobalEventSystem::Bind(E::HAPPY_SHOP_CART_DATA, [this] { SetCartListData(); }));
  XUI::AddClickEventListener(GetNode("btn_cart_settle"), [this](engine::Node*) { OnSettleCart(); });
}

void MyShoppingCartView::ShowIndexCallBack(int tab) { Flush(tab); }

void MyShoppingCartView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) { SetCartListData(); }

// Redraws the whole cart from the model: the empty hint, the three money and count texts and the
// rows. It serves loading, flushing and the data event, so there is one place to change.
void MyShoppingCartView::SetCartListData() {
  const OperateActivityData* d = operact_ui::Data();
  if (!d) return;
  const std::vector<int>& cart = d->Kind<OpHappyShopCartKind>().GetHappyShopCartListData();
  if (auto* empty = GetNode("txt_cart_empty")) empty->SetVisible(cart.empty());
  const OpHappyShopCartKind::CartMoney money = d->Kind<OpHappyShopCartKind>().GetHappyShopCartCostMoneyInfo();
  auto set = [this](std::string_view node, const std::string& s) {
    if (auto* t = GetNode<engine::Text>(node)) t->SetString(s);
  };
  set("txt_cart_total", FormatText(Txt("OperateActivity", "HappyShoppingCart", 1), money.total));
  char discount[32];
  // The %g format drops trailing zeros, so 8.50 is shown as 8.5 and 9.0 as 9. Its six significant
  // digits fit easily in the buffer.
  std::snprintf(discount, sizeof discount, "%g", money.shown_discount);
  set("txt_cart_discount",
      FormatText(Txt("OperateActivity", "HappyShoppingCart", 2), money.discounted, std::string(discount)));
  set("txt_cart_settle", FormatText(Txt("OperateActivity", "HappyShoppingCart", 3),
                                    d->Kind<OpHappyShopCartKind>().GetHappyShopCartRestCnt()));
  if (list_) list_->SetDataList(cart);
}

// The request carries no goods, just fixed arguments, so the cart's contents are not sent from
// here.
void MyShoppingCartView::OnSettleCart() { Claim(ID::HAPPY_SHOPPING_CART, 1, 3); }

void MyShoppingCartView::ReleaseCallBack() {
  evt_ = ScopedBinding();
  list_.reset();
}

// ---- New charge and spend ranks ----

int OperateActNewChargeRankPage::ActId() const { return spend_ ? ID::NEW_SPEND_RANK : ID::NEW_CHARGE_RANK; }

void OperateActNewChargeRankPage::InitPage(XuiBaseView* view) {
  if (!view) return;
  view_ = view;
  const std::string pane = "layout_operact_page_" + std::to_string(Entry());
  special_ = ListOver(*view_, pane, Node("ph_rank_special"), MakeRenderFactory<OperateGiveGiftAwarRender>(),
                      ListView::Direction::Horizontal, 6, 90);
  if (special_) special_->SetMargin(1);
  tiers_ = ListOver(*view_, pane, Node("ph_rank_list"), MakeRenderFactory<OperateSportsRankItem>(),
                    ListView::Direction::Vertical, 4, 50);
  evt_ = ScopedBinding(
      GlobalEventSystem::Bind(spend_ ? E::NEW_SPEND_RANK_DATA : E::NEW_CHARGE_RANK_DATA, [this] { RefreshRank(); }));
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1));
  XUI::AddClickEventListener(view_->GetNode(Node("btn_rank_fetch")), [this](engine::Node*) { OnFetchAwards(); });
  RefreshRank();
  if (auto* help = view_->GetNode(Node("btn_rank_help"))) help->SetVisible(false);
  if (auto* my = view_->GetNode(Node("txt_my_rank"))) my->SetAnchorPoint({0.5, 0.5});
}

void OperateActNewChargeRankPage::UpdateData(const nlohmann::json& /*param_t*/) {
  const OperateActivityData* d = operact_ui::Data();
  const OperateActCfg* cfg = d ? d->GetActCfgByActID(ActId()) : nullptr;
  Rich(view_, Node("rich_rank_desc"), cfg ? cfg->act_desc : std::string());
  // The award lists are filled only when the activity has a config. Rank and fetch state are
  // separate: they come with the answer to the request below and are drawn by RefreshRank.
  if (d && cfg) {
    const NewRankAwards& a =
        spend_ ? d->Kind<OpNewRankKind>().GetNewSpendRankAwards() : d->Kind<OpNewRankKind>().GetNewChargeRankAwards();
    if (special_) special_->SetDataList(a.special_awards);
    if (tiers_) tiers_->SetDataList(a.rank_awards);
    Rich(view_, Node("rich_rank_spec"), a.spec_des);
  }
  ReqData(ActId());
}

void OperateActNewChargeRankPage::RefreshRank() {
  const OperateActivityData* d = operact_ui::Data();
  if (!view_ || !d) return;
  const std::optional<NewRankData>& r =
      spend_ ? d->Kind<OpNewRankKind>().GetNewSpendRankData() : d->Kind<OpNewRankKind>().GetNewChargeRankData();
  // Until a record arrives the rank text and the button stay as they are.
  if (!r) return;
  // The amount is formatted first and then placed inside the rank sentence, so that sentence
  // serves both ranks while the inner text differs: 6 for spending, 7 for charging.
  const std::string amount = FormatText(Txt("OperateActivity", "SportsRankTexts", spend_ ? 6 : 7), r->cur_money);
  Text(view_, Node("txt_my_rank"), FormatText(Txt("OperateActivity", "SportsRankTexts", 1), r->my_rank, amount));
  engine::Node* btn = view_->GetNode(Node("btn_rank_fetch"));
  XUI::SetButtonEnabled(btn, r->my_fetch_state == 1);
  // The node is looked up as a plain node, so the cast may give null and the title is then
  // skipped. State 2 takes the second title; every other state takes the first.
  if (auto* b = dynamic_cast<engine::Button*>(btn))
    b->SetTitleText(Txt("OperateActivity", "FetchStateTexts", r->my_fetch_state == 2 ? 2 : 1));
}

void OperateActNewChargeRankPage::FlushTime() {
  OperateActivityData* d = operact_ui::Data();
  const std::string left = d ? d->GetActRemainTimeStrByActId(ActId()) : std::string();
  // When no time is left, this page also blanks the text, whereas the timed list pages leave the
  // last value in place.
  if (left.empty()) {
    timer_.Cancel();
    Text(view_, Node("txt_rank_time"), "");
    return;
  }
  Text(view_, Node("txt_rank_time"), left);
}

void OperateActNewChargeRankPage::OnFetchAwards() { Claim(ActId(), 1, 1); }

// ---- Legendry reputation ----

void NatiLegendryReputationPage::InitPage(XuiBaseView* view) {
  if (!view) return;
  view_ = view;
  const std::string pane = "layout_operact_page_" + std::to_string(kEntry);
  ranks_ = ListOver(*view_, pane, Node("ph_legendry_rank"), MakeRenderFactory<OperateActLegendryRepuRender>(),
                    ListView::Direction::Vertical, 5, 20);
  personal_ = ListOver(*view_, pane, Node("ph_legendry_personal"), MakeRenderFactory<OperateActLegendryRepuRender>(),
                       ListView::Direction::Vertical, 5, 20);
  // The first event redraws everything, the personal list included. The second redraws just the
  // personal list, so a personal update leaves the server ranking alone.
  all_evt_ = ScopedBinding(GlobalEventSystem::Bind(E::LEGENDRY_REPUTATION_ALLDATA, [this] { RefreshAll(); }));
  personal_evt_ =
      ScopedBinding(GlobalEventSystem::Bind(E::LEGENDRY_REPUTATION_PERSONAL_DATA, [this] { RefreshPersonal(); }));
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1));
  RefreshAll();
}

void NatiLegendryReputationPage::UpdateData(const nlohmann::json& /*param_t*/) {
  const OperateActivityData* d = operact_ui::Data();
  const OperateActCfg* cfg = d ? d->GetActCfgByActID(ID::LEGENDRY_REPUTATION) : nullptr;
  Rich(view_, Node("rich_legendry_desc"), cfg ? cfg->act_desc : std::string());
  ReqData(ID::LEGENDRY_REPUTATION);
  if (d)
    Rich(view_, Node("rich_legendry_cond"), d->Kind<OpLegendryReputationKind>().GetLegendryReputationNeddMinCond());
  // Shows the time at once without waiting for the first tick. If there is no time yet, this call
  // also stops the timer, and only InitPage starts it again.
  FlushTime();
}

// Draws the server ranking, the personal list and the player's own money and rank from one model
// state. The two lists are optional because a placeholder may be missing; the texts are still
// written.
void NatiLegendryReputationPage::RefreshAll() {
  const OperateActivityData* d = operact_ui::Data();
  if (!view_ || !d) return;
  if (ranks_) ranks_->SetDataList(d->Kind<OpLegendryReputationKind>().GetLegendryReputationAllSerInfo());
  RefreshPersonal();
  Rich(view_, Node("rich_legendry_money"), d->Kind<OpLegendryReputationKind>().GetLegendryReputationMyMoney(), true);
  Rich(view_, Node("rich_legendry_rank"), d->Kind<OpLegendryReputationKind>().GetLegendryReputationMyRank(), true);
}

void NatiLegendryReputationPage::RefreshPersonal() {
  const OperateActivityData* d = operact_ui::Data();
  if (personal_ && d) personal_->SetDataList(d->Kind<OpLegendryReputationKind>().GetLegendryReputationPersonalInfo());
}

void NatiLegendryReputationPage::FlushTime() {
  OperateActivityData* d = operact_ui::Data();
  const std::string left = d ? d->GetActRemainTimeStrByActId(ID::LEGENDRY_REPUTATION) : std::string();
  if (left.empty()) {
    timer_.Cancel();
    return;
  }
  // The shipped words bring their own colon.
  Text(view_, Node("txt_legendry_time"), Language::Text("Common", "RemainTime") + left);
}

void NatiLegendryReputationPage::DeleteMe() {
  all_evt_ = ScopedBinding();
  personal_evt_ = ScopedBinding();
  timer_.Cancel();
  ranks_.reset();
  personal_.reset();
  view_ = nullptr;
}

void OperateActNewChargeRankPage::DeleteMe() {
  evt_ = ScopedBinding();
  timer_.Cancel();
  special_.reset();
  tiers_.reset();
  view_ = nullptr;
}
