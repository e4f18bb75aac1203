#include "game/back_stage_activity/festival_sets/spring_login_page.h"

#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/common/alert.h"
#include "game/common/colours.h"
#include "game/common/layout_list.h"
#include "game/common/obj_attr.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace ST = SEVEN_DAYS_LOGIN_FETCH_STATE;
using namespace bs_row;
using Day = BackStageActivityData::LoginDay;

constexpr double kFirstSelectDelay = 0.03;
}  // namespace

// ---- Day cell ----

void BackStageSprinFestiLoginAwardRenderTwo::CreateChild() {
  BuildFromLayout();
  if (engine::Node* n = FindNode("img_reward_name")) {
    n->SetScale(0.7);
    n->SetVisible(false);
  }
  for (const char* stamp : {"img_stamp", "img_stamp_2"})
    if (engine::Node* n = FindNode(stamp)) {
      n->SetVisible(false);
      n->SetLocalZOrder(11);
    }
}

void BackStageSprinFestiLoginAwardRenderTwo::OnFlush() {
  const Day* d = GetDataAs<Day>();
  if (!d) return;
  if (std::string name = "login_day_" + std::to_string(d->day); GetName() != name) SetName(std::move(name));
  if (!icon_) {
    icon_ = engine::ImageView::Create(ResPath::GetItem(d->icon));
    if (icon_) {
      icon_->SetAnchorPoint({0.5, 0.5});
      if (engine::Node* bg = FindNode("award_bg")) icon_->SetPosition(bg->GetPosition());
      AddChild(icon_, 10);
    }
  }
  if (auto* day = FindNode<engine::ImageView>("img_day"))
    day->LoadTexture(ResPath::GetSpringActRes("day" + std::to_string(d->day)));
  if (engine::Node* stamp = FindNode("img_stamp")) stamp->SetVisible(d->state == ST::FETCHED);
}

void BackStageSprinFestiLoginAwardRenderTwo::CreateSelectEffect() {
  if (select_effect) return;
  auto frame = engine::ImageView::Create(ResPath::GetCommon("cell_select_bg_4"));
  if (!frame) return;
  frame->SetScale9Enabled(true);
  frame->SetCapInsets({50, 49, 25, 20});
  frame->SetContentSize(GetContentSize());
  frame->SetAnchorPoint({0, 0});
  AddChild(frame, 999);
  select_effect = frame;
}

// ---- Page ----

SpringBackStageAddupLoginPageTwo::~SpringBackStageAddupLoginPageTwo() { DeleteMe(); }

void SpringBackStageAddupLoginPageTwo::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  first_change_ = true;
  XUI::AddClickEventListener(view_->GetNode("btn_fetch_gift2"), [this](engine::Node*) { OnFetch(); });
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::ADDUP_LOGIN_GIFT_DATA_CHANGE2, [this] { OnInfoChange(); }));
  remain_.Start(view_, ID::ADDUP_LOGIN_GET_GIFT2, "spring_act_rest_time2_1", RemainTimeTimer::Mode::WriteEvery);
  days_ = MakeLayoutList<BackStageSprinFestiLoginAwardRenderTwo>(
      *view_, view_->GetNode("spring_addup_login2"), "ph_day_list2", "ph_day_item_start2",
      {.name = "spring_login_day_list", .direction = ListView::Direction::Horizontal, .z = 100});
  if (days_) days_->SetSelectCallBack([this](BaseRender* cell, int position) { SelectDay(cell, position); });
  if (auto* r = view_->GetNode<engine::RichText>("rich_springact_login_des")) r->SetVerticalSpace(1);
}

void SpringBackStageAddupLoginPageTwo::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  OnInfoChange();
  remain_.Flush();
  const BackStageActivityData* d = Data();
  const BsActCfg* cfg = d ? d->GetActCfgByActID(ID::ADDUP_LOGIN_GET_GIFT2) : nullptr;
  if (auto* r = view_->GetNode<engine::RichText>("rich_springact_login_des"))
    RichTextUtil::ParseRichText(r, cfg ? cfg->act_desc : std::string(), 20, COLOR3B::YELLOW);
}

void SpringBackStageAddupLoginPageTwo::DeleteMe() {
  binding_ = ScopedBinding();
  remain_.Cancel();
  delayed_select_.Cancel();
  days_.reset();
  for (auto& c : cells_) c->RemoveFromParent();
  cells_.clear();
  alert_.reset();
  current_.reset();
  selected_pos_ = 1;
  view_ = nullptr;
}

void SpringBackStageAddupLoginPageTwo::OnInfoChange() {
  const BackStageActivityData* d = Data();
  if (!view_ || !d || !days_) return;
  const std::optional<std::vector<Day>>& list = d->GetAddupLoginBaseInfoTwo();
  if (!list) return;
  days_->SetDataList(*list);
  // The first day still to claim; every day claimed: the last day.
  int target = list->empty() ? 1 : static_cast<int>(list->size());
  for (const Day& day : *list)
    if (day.state != ST::FETCHED) {
      target = day.day;
      break;
    }
  if (first_change_) {
    first_change_ = false;
    if (delayed_select_.Active()) return;
    delayed_select_ = TimerHandle(GlobalTimerQuest::AddDelayTimer(
        [this, target] {
          delayed_select_.Cancel();
          if (days_) days_->SelectIndex(target);
        },
        kFirstSelectDelay));
    return;
  }
  days_->SelectIndex(target);
}

void SpringBackStageAddupLoginPageTwo::SelectDay(BaseRender* cell, int position) {
  const Day* day = cell ? cell->GetDataAs<Day>() : nullptr;
  if (!day || !view_) return;
  current_ = *day;
  selected_pos_ = position;
  ShowRewards(day->day);
  if (days_) days_->SetSelectItemToLeft(position);
  const BackStageActivityData* d = Data();
  const std::int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
  const bool grey = level < day->get_lv || (!day->need_makeup && day->state != ST::CAN);
  if (engine::Node* btn = view_->GetNode("btn_fetch_gift2")) {
    XUI::SetLayoutImgsGrey(btn, grey);
    if (auto* caption = dynamic_cast<engine::ImageView*>(btn->GetChildByName("btn_txt")))
      caption->LoadTexture(ResPath::GetSpringActRes(day->need_makeup            ? "word8"
                                                    : day->state == ST::FETCHED ? "word10"
                                                                                : "word3"));
  }
  if (auto* price = view_->GetNode<engine::Text>("txt_sal_cost_money2")) {
    price->SetVisible(day->need_makeup);
    price->SetString(FormatText(Lang("MakupCost"), d ? d->GetMakeupCostTwo() : 0));
  }
}

void SpringBackStageAddupLoginPageTwo::ShowRewards(int day) {
  const BackStageActivityData* d = Data();
  if (!d || !view_) return;
  const std::vector<BackStageActivityData::LoginReward> rewards = d->GetLoginRewardDataTwo(day);
  // Without configuration or a tier for the day the cells of the last day stay.
  if (rewards.empty() && !d->GetActCfgByActID(ID::ADDUP_LOGIN_GET_GIFT2)) return;
  while (cells_.size() > rewards.size()) {
    cells_.back()->RemoveFromParent();
    cells_.pop_back();
  }
  engine::Node* layout = view_->GetNode("spring_addup_login2");
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    if (i >= cells_.size()) {
      const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_cell2_" + std::to_string(i + 1));
      if (!ph || !layout) break;  // more rewards than places: the rest are not shown
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetName("spring_login_reward_" + std::to_string(i + 1));
      cell->SetPosition(ph->x, ph->y);
      layout->AddChild(cell.get(), 20);
      cells_.push_back(cell);
    }
    cells_[i]->SetData(rewards[i].item);
  }
}

void SpringBackStageAddupLoginPageTwo::OnFetch() {
  BackStageActivityData* d = Data();
  if (!d || !current_ || !d->GetOneOpenActCmdID(ID::ADDUP_LOGIN_GET_GIFT2)) return;
  const int pos = selected_pos_;
  if (!current_->need_makeup) {
    Operate(ID::ADDUP_LOGIN_GET_GIFT2, pos, 1);
    return;
  }
  if (!alert_) alert_ = MakeView<Alert>();
  alert_->SetLableString(FormatText(Lang("MakupAlert"), d->GetMakeupCostTwo()));
  alert_->SetOkFunc([pos] { Operate(ID::ADDUP_LOGIN_GET_GIFT2, pos, 2); });
  alert_->Open();
}
