/*
 * Runs the gift page that hands out awards by day, for recharging or for spending, with one class
 * serving both through a table of ids and node names. Progress, States and DayAwards read the
 * back-stage model or, when Operated() is true, the operate-activity model, and return the same Bs
 * structs either way, so the painting code rarely needs to know the source. InitPage builds the
 * widgets and paints once; after that the data event repaints the day strip, the fetch button and
 * the money, a picked day box refills the awards, and the timer updates the first-day countdown.
 */
#include "game/back_stage_activity/back_stage_give_gift_pages.h"

#include <string>
#include <vector>

#include "engine/text.h"
#include "game/activity/activity_data.h"
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/back_stage_activity/back_stage_reward_cells.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/festival_sets/twin_source.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/give_gift_kind.h"
#include "game/common/colours.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/operate_activity/kinds/give_gift_kind.h"
#include "game/operate_activity/login_recharge_items.h"
#include "game/operate_activity/operate_give_gift_awar_render.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using namespace bs_row;

constexpr int kDaySeconds = 86400;
constexpr int kStripDays = 5;

}  // namespace

// The values are positional and must follow the field order of BsGiveGiftTraits; the second one is
// the charge flag that the getters branch on. The event is stored by address, so building the
// static traits does not read its value. The plain and spring pages differ only in root, so both
// layouts have to use the same node and placeholder names.
BsGiveGiftTraits BsGiveGiftPage::ChargeTraits(std::string_view root) {
  return {ID::CHARGE_GIVE_GIFT,       true,
          &E::CHARGE_GIVE_GIFT_DATA,  root,
          "ChargeGiveMyMoney",        "txt_charge_give_charge_money",
          "btn_charge_give_charge",   "btn_charge_give_fetch",
          "btn_charge_give_tip",      "rich_charge_give_tip",
          "text_charge_give_time",    "ph_charge_give_normal_awards_list",
          "ph_charge_give_nor_award", "ph_fetch_state_list",
          "ph_fetch_state_item",      "ph_charge_give_spec_cell",
          "ph_charge_give_num_bar",   "ph_charge_give_num_bar_2"};
}
// Same field order as ChargeTraits with the charge flag off; note that the day strip's
// placeholders carry the suffix _2 here.
BsGiveGiftTraits BsGiveGiftPage::ConsumeTraits(std::string_view root) {
  return {ID::CONSUME_GIVE_GIFT,       false,
          &E::CONSUME_GIVE_GIFT_DATA,  root,
          "ConsumeGiveMyMoney",        "txt_consume_give_my_money",
          "btn_consume_give_charge",   "btn_consume_give_fetch",
          "btn_consume_give_tip",      "rich_consume_give_tip",
          "text_consume_give_time",    "ph_consume_give_normal_awards_list",
          "ph_consume_give_nor_award", "ph_fetch_state_list_2",
          "ph_fetch_state_item_2",     "ph_consume_give_spec_cell",
          "ph_consume_give_num_bar",   "ph_consume_give_num_bar_2"};
}

const BsGiveGiftTraits BackStageChargeGiveGiftPage::kTraits = ChargeTraits("layout_charge_give_gift");
const BsGiveGiftTraits BackStageConsumeGiveGiftPage::kTraits = ConsumeTraits("layout_consume_give_gift");
const BsGiveGiftTraits SpringBackStageChargeGiveGiftPage::kTraits = ChargeTraits("layout_spring_charge_give_gift");
const BsGiveGiftTraits SpringBackStageConsumeGiveGiftPage::kTraits = ConsumeTraits("layout_spring_consume_give_gift");

BsGiveGiftPage::~BsGiveGiftPage() { DeleteMe(); }

// An empty result means there is no progress to show: OnGiveGiftEvent then assumes day 1 and money
// 0, and FirstDayLeft gives no countdown.
std::optional<BsGiveGiftProgress> BsGiveGiftPage::Progress() const {
  if (Operated()) {
    const OperateActivityData* d = ActivitySource::OperatedData();
    if (!d) return std::nullopt;
    const GiveGiftOpenInfo& o = (traits_.charge ? d->Kind<OpGiveGiftKind>().GetChargeGiveState()
                                                : d->Kind<OpGiveGiftKind>().GetConsumeGiveState())
                                    .open_info;
    return BsGiveGiftProgress{o.my_money, o.opened_day, o.standard_flag};
  }
  BackStageActivityData* d = Data();
  if (!d) return std::nullopt;
  return traits_.charge ? d->Kind<BsGiveGiftKind>().GetChargeGiveOpenInfo()
                        : d->Kind<BsGiveGiftKind>().GetConsumeGiveOpenInfo();
}

// One entry per day in day order, so day n sits at index n - 1. The operated model keeps bare
// integers, which are wrapped to match the back-stage type.
std::optional<std::vector<BsFetchState>> BsGiveGiftPage::States() const {
  if (Operated()) {
    const OperateActivityData* d = ActivitySource::OperatedData();
    if (!d) return std::nullopt;
    std::vector<BsFetchState> out;
    for (int st : (traits_.charge ? d->Kind<OpGiveGiftKind>().GetChargeGiveState()
                                  : d->Kind<OpGiveGiftKind>().GetConsumeGiveState())
                      .all_fetch_state_list)
      out.push_back({st});
    return out;
  }
  const BackStageActivityData* d = Data();
  if (!d) return std::nullopt;
  return traits_.charge ? d->Kind<BsGiveGiftKind>().GetChargeGiveAllFetchStateList()
                        : d->Kind<BsGiveGiftKind>().GetConsumeGiveAllFetchStateList();
}

std::optional<BsGiveGiftDay> BsGiveGiftPage::DayAwards(int day) const {
  if (Operated()) {
    const OperateActivityData* d = ActivitySource::OperatedData();
    if (!d) return std::nullopt;
    const std::vector<GiveGiftDay>& days = (traits_.charge ? d->Kind<OpGiveGiftKind>().GetChargeGiveState()
                                                           : d->Kind<OpGiveGiftKind>().GetConsumeGiveState())
                                               .show_awards_list;
    // Days count from 1: with three days, 0 and 4 return nothing and 3 reads index 2. Testing day
    // < 1 first keeps a negative number from turning into a huge size_t.
    if (day < 1 || static_cast<std::size_t>(day) > days.size()) return std::nullopt;
    const GiveGiftDay& g = days[static_cast<std::size_t>(day - 1)];
    // Copies id, number and bind flag, and looks up stdItem by id to complete the wrapper.
    auto wrap = [](const GiveGiftItem& i) {
      ItemDataWrapper w;
      w.item_id = i.item_id;
      w.num = i.num;
      w.is_bind = i.is_bind;
      w.stdItem = ItemData::Config(i.item_id);
      return w;
    };
    BsGiveGiftDay out;
    for (const GiveGiftItem& i : g.normal_awards) out.normal_awards.push_back(wrap(i));
    if (g.special_award) out.special_award = wrap(*g.special_award);
    return out;
  }
  const BackStageActivityData* d = Data();
  if (!d) return std::nullopt;
  const BsGiveGiftDay* g = traits_.charge ? d->Kind<BsGiveGiftKind>().GetChargeGiveOneDayAwards(day)
                                          : d->Kind<BsGiveGiftKind>().GetConsumeGiveOneDayAwards(day);
  // The model hands out a pointer, null for no awards; the record is copied so that callers hold
  // no pointer into the model.
  return g ? std::optional<BsGiveGiftDay>(*g) : std::nullopt;
}

// Each framework's day box reads its own record.
void BsGiveGiftPage::SetDays(const std::vector<BsFetchState>& states) {
  if (!Operated()) {
    days_->SetDataList(states);
    return;
  }
  // The operated day box gets GiveGiftDayState instead of BsFetchState, which is why the select
  // callback in InitPage accepts either type.
  std::vector<GiveGiftDayState> days;
  for (const BsFetchState& st : states) days.push_back({st.state});
  days_->SetDataList(days);
}

void BsGiveGiftPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  // FlushShowAwards falls back to this day when it is called with a day below 1.
  selected_ = 1;
  if (!view_) return;
  engine::Node* root = view_->GetNode(traits_.root);
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder(traits_.ph_normal_list); ph && root) {
    normal_ = std::make_unique<ListView>();
    normal_->Create(
        root, ph->x, ph->y, ph->w, ph->h,
        Operated() ? MakeRenderFactory<OperateGiveGiftAwarRender>() : MakeRenderFactory<BackStageGiveGiftAwarRender>(),
        ListView::Direction::Horizontal, kZ);
    normal_->SetItemsInterval(6);
    if (normal_->GetView()) normal_->GetView()->SetName(std::string(traits_.ph_normal_list) + "_list");
  }
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder(traits_.ph_days); ph && root) {
    const std::optional<XuiPlaceholder> item = view_->GetPlaceholder(traits_.ph_day_item);
    const double box_w = Operated() ? OperateGiveGiftFetchStateRender::kW : BackStageGiveGiftFetchStateRender::kW;
    // The layout's item width wins when it is positive; otherwise the box's own width is used.
    // OnGiveGiftEvent needs the same width and gap later, so both are members.
    day_w_ = item && item->w > 0 ? item->w : box_w;
    // Five days fill the strip.
    day_gap_ = (ph->w - kStripDays * day_w_) / (kStripDays - 1);
    // Copied to locals so that the factories capture plain values and do not depend on the page
    // object.
    const bool charge = traits_.charge;
    const int act = traits_.act_id;
    RenderFactory box = [charge] {
      return engine::RefPtr<BaseRender>(engine::MakeRef<BackStageGiveGiftFetchStateRender>(charge));
    };
    if (Operated())
      box = [act] { return engine::RefPtr<BaseRender>(engine::MakeRef<OperateGiveGiftFetchStateRender>(act)); };
    days_ = std::make_unique<ListView>();
    days_->Create(root, ph->x, ph->y, ph->w, ph->h, std::move(box), ListView::Direction::Horizontal, kZ);
    days_->SetItemsInterval(day_gap_);
    days_->SetSelectCallBack([this](BaseRender* cell, int index) {
      // A cell without a day record is ignored. The list index is used directly as the day, so it
      // has to count from 1, as SelectIndex(1) in UpdateData does.
      if (!cell || !(cell->GetDataAs<BsFetchState>() || cell->GetDataAs<GiveGiftDayState>())) return;
      FlushShowAwards(index);
    });
    if (days_->GetView()) days_->GetView()->SetName(std::string(traits_.ph_days) + "_list");
  }
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder(traits_.ph_special); ph && root) {
    special_ = engine::MakeRef<BaseCell>();
    special_->Build();
    special_->SetName(std::string(traits_.ph_special) + "_cell");
    if (special_->GetBg()) special_->GetBg()->SetVisible(false);
    special_->SetScale(1.1);
    special_->SetPosition(ph->x, ph->y);
    root->AddChild(special_.get(), kZ);
  }
  const ActivitySource src = Source();
  // Gives null when the placeholder or root is missing. The lambda captures locals by reference,
  // so it must not be kept beyond InitPage.
  auto bar_at = [&](std::string_view ph_name, std::int64_t n) -> engine::RefPtr<NumberBar> {
    const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder(ph_name);
    if (!ph || !root) return nullptr;
    auto bar = NumberBar::Create();
    bar->SetName(std::string(ph_name) + "_bar");
    bar->SetRootPathEx(DigitPrefix(ResPath::GetVipResPath("vip_")));
    bar->SetSpace(-5);
    bar->SetGravity(NumberBarGravity::Center);
    bar->SetPosition(ph->x + ph->w / 2, ph->y + ph->h / 2);
    root->AddChild(bar.get(), kBarZ);
    bar->SetNumber(n);
    return bar;
  };
  const nlohmann::json* cfg = twin_source::Config(src);
  // This number comes from the config and stays fixed until the next InitPage, while the second
  // bar holds the count of days and is set again on every data event.
  bar_ = bar_at(traits_.ph_bar, cfg ? bs_cfg::Int(cfg, "rechargeGoldNum") : 0);
  const std::optional<std::vector<BsFetchState>> states = States();
  bar_2_ = bar_at(traits_.ph_bar_2, states ? static_cast<std::int64_t>(states->size()) : 0);
  XUI::AddClickEventListener(view_->GetNode(traits_.btn_charge), [this](engine::Node*) { OnClickChongzhiHandler(); });
  XUI::AddClickEventListener(view_->GetNode(traits_.btn_fetch), [this](engine::Node*) { OnClickFetchAwardHandler(); });
  // With a null event nothing is bound, and the strip and money stay as the paint below leaves
  // them.
  if (traits_.event) binding_ = ScopedBinding(GlobalEventSystem::Bind(*traits_.event, [this] { OnGiveGiftEvent(); }));
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1));
  OnGiveGiftEvent();
  // The tip button is hidden and the rule text goes straight into the tip node; a missing language
  // key gives an empty text.
  if (engine::Node* tip = view_->GetNode(traits_.btn_tip)) tip->SetVisible(false);
  if (auto* r = view_->GetNode<engine::RichText>(traits_.tip_node))
    RichTextUtil::ParseRichText(
        r, Language::GetByKey(src.LangModule(), "Content", std::to_string(traits_.act_id)).value_or(""), 20,
        COLOR3B::YELLOW);
}

void BsGiveGiftPage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  // Puts the strip back on the first day, whichever day was picked before.
  if (days_) days_->SelectIndex(1);
  FlushTime();
}

void BsGiveGiftPage::DeleteMe() {
  // The binding and timer go first, since their callbacks use the widgets released below.
  binding_ = ScopedBinding();
  timer_.Cancel();
  normal_.reset();
  days_.reset();
  // The bars and the special cell are children of the view's layout, so they are detached before
  // their references are cleared.
  for (engine::RefPtr<NumberBar>* bar : {&bar_, &bar_2_}) {
    if (*bar) (*bar)->RemoveFromParent();
    *bar = nullptr;
  }
  if (special_) special_->RemoveFromParent();
  special_ = nullptr;
  view_ = nullptr;
}

void BsGiveGiftPage::OnGiveGiftEvent() {
  if (!view_) return;
  const std::vector<BsFetchState> states = States().value_or(std::vector<BsFetchState>{});
  if (days_) {
    SetDays(states);
    if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder(traits_.ph_days); ph && days_->GetView()) {
      const int n = static_cast<int>(states.size());
      double x = ph->x;
      // Centres a strip of fewer than five days. With w 500, boxes of 80 and a gap of 25, three
      // days take 3 * 80 + 2 * 25 = 290, so the strip moves right by 105. From five days on x
      // returns to the placeholder, which undoes a shift made by an earlier event.
      if (n < kStripDays) x = ph->x + (ph->w - (n * day_w_ + (n - 1) * day_gap_)) / 2;
      days_->GetView()->SetPosition(x, ph->y);
    }
  }
  if (bar_2_) bar_2_->SetNumber(static_cast<std::int64_t>(states.size()));
  const std::optional<BsGiveGiftProgress> p = Progress();
  const int today = p ? p->opened_day : 1;
  // Only the current day counts: opened_day 3 with states 2, 0, 1 reads index 2 and shows the
  // button. The range tests must stay in front of the index, as a day of 0 or one past the list
  // would otherwise read outside it.
  const bool fetchable = today >= 1 && static_cast<std::size_t>(today) <= states.size() &&
                         states[static_cast<std::size_t>(today - 1)].state == 1;
  if (engine::Node* b = view_->GetNode(traits_.btn_fetch)) b->SetVisible(fetchable);
  if (auto* t = view_->GetNode<engine::Text>(traits_.money_node))
    t->SetString(FormatText(Source().Lang(traits_.money_key), p ? p->my_money : 0));
}

void BsGiveGiftPage::FlushShowAwards(int day) {
  if (day < 1) day = selected_;
  const std::optional<BsGiveGiftDay> awards = DayAwards(day);
  // A day with no award record leaves both the special cell and the list unchanged.
  if (!awards) return;
  if (special_) {
    if (awards->special_award) special_->SetData(*awards->special_award);
    // Hidden after SetData, so the frame ends up invisible whatever SetData does with it.
    if (special_->GetQuality()) special_->GetQuality()->SetVisible(false);
  }
  if (normal_) normal_->SetDataList(awards->normal_awards);
}

// Seconds left until midnight, on the opening day only. GetNowShortTime is taken as seconds since
// midnight: 82800, or 23:00, leaves 3600. From day 2 on, or without progress, there is no value.
std::optional<int> BsGiveGiftPage::FirstDayLeft() const {
  const std::optional<BsGiveGiftProgress> p = Progress();
  if (!p || p->opened_day != 1) return std::nullopt;
  const int left = kDaySeconds - ActivityData::GetNowShortTime();
  return left > 0 ? std::optional<int>(left) : std::nullopt;
}

void BsGiveGiftPage::FlushTime() {
  if (!view_) return;
  const std::optional<int> left = FirstDayLeft();
  const std::string time = left ? TimeUtil::FormatSecond2Str(*left, 1) : std::string();
  // Without a countdown the timer stops and the label is cleared, prefix included. UpdateData can
  // still refresh the label, but only InitPage starts the timer again.
  if (time.empty()) timer_.Cancel();
  if (auto* t = view_->GetNode<engine::Text>(traits_.time_node))
    t->SetString(time.empty() ? time : RemainTimeTimer::PrefixText(RemainTimeTimer::Prefix::FullColon) + time);
}

// The request always carries award_index 1; the day picked in the strip is not part of it.
// OnGiveGiftEvent shows the button only while the current day's state is 1.
void BsGiveGiftPage::OnClickFetchAwardHandler() { Source().Operate({.award_index = 1}); }

void BsGiveGiftPage::OnClickChongzhiHandler() {
  // Kept in a local so that Close does not rely on view_ after the recharge window opens. With no
  // view the click does nothing, and the recharge window is not opened either.
  XuiBaseView* host = view_;
  if (!host) return;
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargePlatForm);
  host->Close();
}
