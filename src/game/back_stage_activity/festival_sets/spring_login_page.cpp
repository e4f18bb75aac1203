/*
 * Runs the two spring add-up login pages from one shared page class, with a static row choosing
 * act, nodes, event, day cell and the hub_rules behaviour. InitPage wires the view, event,
 * countdown and day list; UpdateData and the event both lead to OnInfoChange, which refills the
 * list and picks a day to select. The list's select callback, SelectDay, copies that day into
 * current_ and draws its rewards, button and price; OnFetch later builds its request from current_
 * and selected_pos_. Days, Rewards and MakeupCost hide which activity model supplies the data.
 */
#include "game/back_stage_activity/festival_sets/spring_login_page.h"

#include <string>

#include "core/stage_consts.h"
#include "engine/anim_sprite.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/festival_sets/twin_source.h"
#include "game/common/alert.h"
#include "game/common/colours.h"
#include "game/common/layout_list.h"
#include "game/common/obj_attr.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/operate_activity/kinds/addup_login_get_gift_kind.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace ST = SEVEN_DAYS_LOGIN_FETCH_STATE;
using namespace bs_row;
using Day = BsSpringAddupLoginKind::LoginDay;

// Seconds before the first selection after InitPage on a page without hub_rules; later changes
// there select at once.
constexpr double kFirstSelectDelay = 0.03;
constexpr double kHubSelectDelay = 0.025;
}  // namespace

// The values follow SpringAddupLoginRow's declaration order, so a field added in the middle of the
// struct shifts this row and the next. The page keeps a reference to its row, which therefore has
// to outlive it; static storage ensures that.
const SpringAddupLoginRow SpringBackStageAddupLoginPageTwo::kRow{
    ID::ADDUP_LOGIN_GET_GIFT2,
    1,
    &E::ADDUP_LOGIN_GIFT_DATA_CHANGE2,
    "spring_addup_login2",
    "ph_day_list2",
    "ph_day_item_start2",
    "ph_cell2_",
    "btn_fetch_gift2",
    "txt_sal_cost_money2",
    "spring_act_rest_time2_1",
    "rich_springact_login_des",
    "MakupCost",
    false,
    &LayoutRowFactory<BackStageSprinFestiLoginAwardRenderTwo>};

// The empty entry is desc_node: InitPage and UpdateData then skip the description. The framework
// is left out in both rows and so stays BackStage.
const SpringAddupLoginRow SpringBackStageAddupLoginPage::kRow{ID::ADDUP_LOGIN_GET_GIFT,
                                                              0,
                                                              &E::ADDUP_LOGIN_GIFT_DATA_CHANGE,
                                                              "spring_addup_login",
                                                              "ph_day_list",
                                                              "ph_day_item_start",
                                                              "ph_cell_",
                                                              "btn_fetch_gift",
                                                              "txt_sal_cost_money",
                                                              "spring_act_rest_time_1",
                                                              {},
                                                              "JvBaoYBNum",
                                                              true,
                                                              &LayoutRowFactory<SpringHubLoginDayRender>};

// ---- Day cell ----

void BackStageSprinFestiLoginAwardRenderTwo::CreateChild() {
  BuildFromLayout();
  if (engine::Node* n = FindNode("img_reward_name")) {
    n->SetScale(0.7);
    n->SetVisible(false);
  }
  // Both stamps start hidden; OnFlush shows img_stamp once the day is fetched.
  for (const char* stamp : {"img_stamp", "img_stamp_2"})
    if (engine::Node* n = FindNode(stamp)) {
      n->SetVisible(false);
      // One above the icon, which OnFlush adds at 10, so the stamp is drawn over it.
      n->SetLocalZOrder(11);
    }
}

void BackStageSprinFestiLoginAwardRenderTwo::OnFlush() {
  const Day* d = GetDataAs<Day>();
  // A flush before the cell has data leaves the children as CreateChild set them.
  if (!d) return;
  if (std::string name = "login_day_" + std::to_string(d->day); GetName() != name) SetName(std::move(name));
  // The icon is created on the first flush that has data and then kept; if creation fails, the
  // next flush tries again.
  if (!icon_) {
    icon_ = engine::ImageView::Create(ResPath::GetItem(d->icon));
    if (icon_) {
      icon_->SetAnchorPoint({0.5, 0.5});
      if (engine::Node* bg = FindNode("award_bg")) icon_->SetPosition(bg->GetPosition());
      AddChild(icon_, 10);
    }
  }
  // DayPicture is virtual, so this one flush serves both cell classes, each with its own picture
  // names.
  if (auto* day = FindNode<engine::ImageView>("img_day")) day->LoadTexture(DayPicture(d->day));
  if (engine::Node* stamp = FindNode("img_stamp")) stamp->SetVisible(d->state == ST::FETCHED);
}

void BackStageSprinFestiLoginAwardRenderTwo::CreateSelectEffect() {
  // The frame is built once. If the image can't be created, select_effect stays empty and a later
  // call tries again.
  if (select_effect) return;
  auto frame = engine::ImageView::Create(ResPath::GetCommon("cell_select_bg_4"));
  if (!frame) return;
  // Nine-slice scaling lets the frame stretch to the cell's size while the parts outside the cap
  // insets keep their proportions.
  frame->SetScale9Enabled(true);
  frame->SetCapInsets({50, 49, 25, 20});
  frame->SetContentSize(GetContentSize());
  frame->SetAnchorPoint({0, 0});
  // 999 puts the frame above the icon at 10 and the stamps at 11.
  AddChild(frame, 999);
  select_effect = frame;
}

std::string BackStageSprinFestiLoginAwardRenderTwo::DayPicture(int day) const {
  return ResPath::GetSpringActRes("day" + std::to_string(day));
}

void SpringHubLoginDayRender::CreateChild() {
  BackStageSprinFestiLoginAwardRenderTwo::CreateChild();
  // The mark belongs to the layout, so it is switched on and off by OnSelectChange rather than
  // created on demand; it has to start hidden or unselected days would show it.
  if (engine::Node* mark = FindNode("img_select")) mark->SetVisible(false);
}

void SpringHubLoginDayRender::OnSelectChange(bool selected) {
  if (engine::Node* mark = FindNode("img_select")) mark->SetVisible(selected);
}

std::string SpringHubLoginDayRender::DayPicture(int day) const {
  return ResPath::GetWelfare("day_" + std::to_string(day));
}

// ---- Page ----

SpringLoginDaysPage::~SpringLoginDaysPage() { DeleteMe(); }

void SpringLoginDaysPage::InitPage(XuiBaseView* view) {
  // Clearing first makes a repeated InitPage start from nothing instead of adding a second set of
  // cells and a second binding. A null view thus leaves the page empty, and OnInfoChange,
  // UpdateData and SelectDay return early on it.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  // DeleteMe doesn't touch this flag, so it is set again here to delay the first selection for the
  // new view as well.
  first_change_ = true;
  XUI::AddClickEventListener(view_->GetNode(row_.fetch_btn), [this](engine::Node*) { OnFetch(); });
  if (row_.event) binding_ = ScopedBinding(GlobalEventSystem::Bind(*row_.event, [this] { OnInfoChange(); }));
  remain_.Start(view_, Source(), std::string(row_.time_text), ActRemainTimer::Mode::WriteEvery);
  days_ = MakeLayoutList(*view_, view_->GetNode(row_.layout), row_.day_list_ph, row_.day_item_ph, row_.make_day_cell,
                         {.name = "spring_login_day_list", .direction = ListView::Direction::Horizontal, .z = 100});
  // Every later use of days_ checks it for null, because the list may not have been made.
  if (days_) days_->SetSelectCallBack([this](BaseRender* cell, int position) { SelectDay(cell, position); });
  if (!row_.desc_node.empty())
    if (auto* r = view_->GetNode<engine::RichText>(row_.desc_node)) r->SetVerticalSpace(1);
}

void SpringLoginDaysPage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  // The list is refreshed before the description, so a row without desc_node can return below with
  // its days and countdown already up to date.
  OnInfoChange();
  remain_.Flush();
  if (row_.desc_node.empty()) return;
  if (auto* r = view_->GetNode<engine::RichText>(row_.desc_node))
    RichTextUtil::ParseRichText(r, Source().ActDesc(), 20, COLOR3B::YELLOW);
}

// No value means the model has no data yet, and OnInfoChange then leaves the list as it is. An
// empty vector is a real answer and empties the list.
std::optional<std::vector<Day>> SpringLoginDaysPage::Days() const {
  if (row_.framework == ActFramework::Operated) {
    const OperateActivityData* d = ActivitySource::OperatedData();
    if (!d || !d->Kind<OpAddupLoginGetGiftKind>().GetAddupLoginBaseInfo()) return std::nullopt;
    std::vector<Day> out;
    for (const AddupLoginDay& a : *d->Kind<OpAddupLoginGetGiftKind>().GetAddupLoginBaseInfo()) {
      // The operated model has its own day type, so the fields are copied one by one; the fields
      // not named here, such as get_lv, keep LoginDay's defaults.
      Day day;
      day.day = a.day;
      day.icon = a.icon;
      day.state = a.state;
      day.need_makeup = a.need_makeup;
      out.push_back(std::move(day));
    }
    return out;
  }
  const BackStageActivityData* d = Data();
  if (!d) return std::nullopt;
  return d->Kind<BsSpringAddupLoginKind>().GetAddupLoginState(row_.which).days;
}

// Returns an empty vector both without data and for a day without rewards, so ShowRewards tests
// for the data itself before it calls this.
std::vector<BsSpringAddupLoginKind::LoginReward> SpringLoginDaysPage::Rewards(int day) const {
  if (row_.framework == ActFramework::Operated) {
    const OperateActivityData* d = ActivitySource::OperatedData();
    const std::optional<std::vector<LoginAwardItem>> items =
        d ? d->Kind<OpAddupLoginGetGiftKind>().GetLoginRewardData(day) : std::nullopt;
    std::vector<BsSpringAddupLoginKind::LoginReward> out;
    // A reward without an effect id gets 0, which ShowRewards reads as no effect.
    for (const LoginAwardItem& i : items.value_or(std::vector<LoginAwardItem>{}))
      out.push_back({i.AsItem(), i.sp_effect_id.value_or(0)});
    return out;
  }
  const BackStageActivityData* d = Data();
  if (!d) return {};
  return row_.which == 1 ? d->Kind<BsSpringAddupLoginKind>().GetLoginRewardDataTwo(day)
                         : d->Kind<BsSpringAddupLoginKind>().GetLoginRewardData(day);
}

std::int64_t SpringLoginDaysPage::MakeupCost() const {
  if (row_.framework == ActFramework::Operated) {
    const OperateActivityData* d = ActivitySource::OperatedData();
    return d ? d->Kind<OpAddupLoginGetGiftKind>().GetMakeupCost() : 0;
  }
  const BackStageActivityData* d = Data();
  return !d                ? 0
         : row_.which == 1 ? d->Kind<BsSpringAddupLoginKind>().GetMakeupCostTwo()
                           : d->Kind<BsSpringAddupLoginKind>().GetMakeupCost();
}

// Runs from InitPage, from the destructor and on request, and may run repeatedly. The event and
// the timers stop first, since their callbacks use the list and the view released further down.
void SpringLoginDaysPage::DeleteMe() {
  binding_ = ScopedBinding();
  remain_.Cancel();
  delayed_select_.Cancel();
  days_.reset();
  // Reward cells, effects and the day number are children of the view's layout node, so they are
  // detached from it before the page drops its references.
  for (auto& c : cells_) c->RemoveFromParent();
  cells_.clear();
  for (auto& e : effects_) e->RemoveFromParent();
  effects_.clear();
  if (day_num_) day_num_->RemoveFromParent();
  day_num_.reset();
  alert_.reset();
  current_.reset();
  selected_pos_ = 1;
  view_ = nullptr;
}

void SpringLoginDaysPage::OnInfoChange() {
  // The event can arrive while no view is set or the list could not be made.
  if (!view_ || !days_) return;
  const std::optional<std::vector<Day>> list = Days();
  if (!list) return;
  days_->SetDataList(*list);
  int target = 1;
  if (row_.hub_rules) {
    // The first day to claim or make up; else the last claimed day; else day 1.
    int last_fetched = 0;
    // 0 stands for "none found" here and in last_fetched, which works because day numbers start at
    // 1.
    int first_open = 0;
    for (const Day& day : *list) {
      if (!first_open && (day.state == ST::CAN || day.need_makeup)) first_open = day.day;
      if (day.state == ST::FETCHED) last_fetched = day.day;
    }
    // With days 1 and 2 fetched and day 4 claimable, the target is 4. If nothing is open it is 2,
    // and with nothing fetched either it is 1. The number is passed to SelectIndex as a list
    // position, so day n has to stand at position n.
    target = first_open ? first_open : last_fetched ? last_fetched : 1;
  } else {
    // The first day still to claim; every day claimed: the last day.
    target = list->empty() ? 1 : static_cast<int>(list->size());
    // Unlike the hub's rule, any state other than FETCHED stops the search, even a day that can't
    // be claimed yet. With days 1 and 2 of 7 fetched the target is 3; with all 7 fetched the
    // preset 7 stays.
    for (const Day& day : *list)
      if (day.state != ST::FETCHED) {
        target = day.day;
        break;
      }
  }
  // The target is captured by value, so the timer selects the day worked out from this list.
  auto select_later = [this, target](double delay) {
    delayed_select_ = TimerHandle(GlobalTimerQuest::AddDelayTimer(
        [this, target] {
          delayed_select_.Cancel();
          if (days_) days_->SelectIndex(target);
        },
        delay));
  };
  if (row_.hub_rules) {
    // Drops a selection still waiting from an earlier change, so the newest target is the one that
    // gets selected.
    delayed_select_.Cancel();
    select_later(kHubSelectDelay);
    return;
  }
  if (first_change_) {
    first_change_ = false;
    if (delayed_select_.Active()) return;
    select_later(kFirstSelectDelay);
    return;
  }
  days_->SelectIndex(target);
}

void SpringLoginDaysPage::SelectDay(BaseRender* cell, int position) {
  const Day* day = cell ? cell->GetDataAs<Day>() : nullptr;
  // A cell without data changes nothing: current_, the rewards and the button keep the previous
  // day.
  if (!day || !view_) return;
  // A choice of the player's own wins over a selection still waiting.
  if (row_.hub_rules) delayed_select_.Cancel();
  // A copy, because the request may be sent long after this call and should not depend on the cell
  // still holding this day.
  current_ = *day;
  selected_pos_ = position;
  ShowRewards(day->day);
  if (days_) days_->SetSelectItemToLeft(position);
  if (row_.hub_rules) ShowDayNumber(day->day);
  // Without role data the level counts as 0, which greys the button for a day with a get_lv above
  // 0.
  const std::int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
  // The level is checked first and outweighs the state: at level 50 a claimable day with get_lv 60
  // is grey. At a sufficient level, a make-up day or one in state CAN stays coloured.
  const bool grey = level < day->get_lv || (!day->need_makeup && day->state != ST::CAN);
  if (engine::Node* btn = view_->GetNode(row_.fetch_btn)) {
    XUI::SetLayoutImgsGrey(btn, grey);
    // need_makeup is tested before the state, so a make-up day gets its own caption whatever its
    // state. The last picture covers claimable days and those not yet open.
    if (!row_.hub_rules)
      if (auto* caption = dynamic_cast<engine::ImageView*>(btn->GetChildByName("btn_txt")))
        caption->LoadTexture(ResPath::GetSpringActRes(day->need_makeup            ? "word8"
                                                      : day->state == ST::FETCHED ? "word10"
                                                                                  : "word3"));
  }
  if (auto* price = view_->GetNode<engine::Text>(row_.price_text)) {
    // The price shows for make-up days only, though its text is set either way.
    price->SetVisible(day->need_makeup);
    price->SetString(FormatText(Source().Lang(row_.price_key), MakeupCost()));
  }
}

void SpringLoginDaysPage::ShowDayNumber(int day) {
  // Needs a set view_, which SelectDay has checked. The number is built at the first selection and
  // reused; if the placeholder or layout is missing, the next selection tries again.
  if (!day_num_) {
    const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_day_num");
    engine::Node* layout = view_->GetNode(row_.layout);
    if (!ph || !layout) return;
    day_num_ = NumberBar::Create();
    day_num_->SetName("login_day_num");
    day_num_->SetRootPath(DigitPrefix(ResPath::GetWelfare("dayNum_")));
    day_num_->SetGravity(NumberBarGravity::Center);
    day_num_->SetSpace(-5);
    // The middle of the placeholder, to go with the centre gravity: x 10 and width 40 give 30.
    day_num_->SetPosition({ph->x + ph->w / 2, ph->y + ph->h / 2});
    layout->AddChild(day_num_.get(), 100);
  }
  day_num_->SetNumber(day);
}

void SpringLoginDaysPage::ShowRewards(int day) {
  if (!view_) return;
  const ActivitySource src = Source();
  // Without the model's data the present cells stay, instead of being removed as if the day had no
  // rewards.
  if (src.IsOperated() ? !ActivitySource::OperatedData() : !Data()) return;
  const std::vector<BsSpringAddupLoginKind::LoginReward> rewards = Rewards(day);
  // Without configuration or a tier for the day the cells of the last day stay.
  if (rewards.empty() && !twin_source::HasRecord(src)) return;
  // cells_ and effects_ are parallel, entry i of one belonging to entry i of the other, so they
  // shrink together. Going from 5 rewards to 3 removes the last two pairs and reuses the first
  // three.
  while (cells_.size() > rewards.size()) {
    cells_.back()->RemoveFromParent();
    cells_.pop_back();
    effects_.back()->RemoveFromParent();
    effects_.pop_back();
  }
  engine::Node* layout = view_->GetNode(row_.layout);
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    if (i >= cells_.size()) {
      const std::optional<XuiPlaceholder> ph =
          view_->GetPlaceholder(std::string(row_.cell_place_prefix) + std::to_string(i + 1));
      // Leaving before either vector grows keeps both the same length. With 5 rewards and 4 places
      // the loop ends at i = 4.
      if (!ph || !layout) break;  // more rewards than places: the rest are not shown
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetName("spring_login_reward_" + std::to_string(i + 1));
      cell->SetPosition(ph->x, ph->y);
      layout->AddChild(cell.get(), 20);
      cells_.push_back(cell);
      // The reward's own effect plays over its cell.
      auto effect = engine::AnimSprite::Create();
      effect->SetName("spring_login_effect_" + std::to_string(i + 1));
      effect->SetPosition(ph->x + ph->w / 2, ph->y + ph->h / 2);
      effect->SetVisible(false);
      // 300 against the cells' 20 draws the effects above all reward cells, including neighbouring
      // ones.
      layout->AddChild(effect.get(), 300);
      effects_.push_back(effect);
    }
    cells_[i]->SetData(rewards[i].item);
    const AnimPath path =
        rewards[i].sp_effect_id > 0 ? ResPath::GetEffectUiAnimPath(rewards[i].sp_effect_id) : AnimPath{};
    engine::AnimSprite& effect = *effects_[i];
    // The animation is set only when its sheet differs from the loaded one, so selecting a day
    // with the same effect doesn't restart it.
    if (!path.empty() && effect.GetSheetPath() != path.path)
      effect.SetAnimation(path.path, path.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
    // Cells are reused between days, so an effect left from the previous day has to be hidden when
    // the new reward has none.
    effect.SetVisible(!path.empty());
  }
}

void SpringLoginDaysPage::OnFetch() {
  const ActivitySource src = Source();
  // Nothing is sent before a day has been selected or while the source can't send.
  if (!current_ || !src.CanSend()) return;
  const int pos = selected_pos_;
  // The hub's page makes up at once; the spring window's asks first, with the price.
  if (!current_->need_makeup || row_.hub_rules) {
    // The request carries the list position and the kind of operation: 1 claims, 2 makes up.
    src.Operate({.award_index = pos, .oper_type = current_->need_makeup ? 2 : 1});
    return;
  }
  // The dialog is created at the first make-up and reused, so its text and confirm action are set
  // anew each time before it opens.
  if (!alert_) alert_ = MakeView<Alert>();
  alert_->SetLableString(FormatText(src.Lang("MakupAlert"), MakeupCost()));
  // Source and position are captured by value: selecting another day while the dialog is open
  // doesn't change which day is made up.
  alert_->SetOkFunc([src, pos] { src.Operate({.award_index = pos, .oper_type = 2}); });
  alert_->Open();
}
