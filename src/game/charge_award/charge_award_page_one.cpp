#include "game/charge_award/charge_award_page_one.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/charge/charge_every_day_ctrl.h"
#include "game/charge/charge_every_day_event.h"
#include "game/common/colours.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/server_numbers.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/other/other_data.h"

namespace {
using node_util::Show;

constexpr engine::Color3B kSelectedColour{0xff, 0xe6, 0x5a};
constexpr engine::Color3B kNormalColour{0xfe, 0xff, 0xe6};

int OpenDay() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }
}  // namespace

void EveryDayChargeBtnRender::CreateChild() {
  SetContentSize({kW, kH});
  bg_ = engine::MakeRef<engine::ImageView>();
  bg_->SetName("btn_bg");
  bg_->SetAnchorPoint({0.5, 0.5});
  bg_->SetPosition({kW / 2, kH / 2});
  AddChild(bg_.get(), 1);
  name_ = engine::Text::Create();
  name_->SetName("btn_name");
  name_->SetFontSize(22);
  name_->SetPosition({kW / 2, kH / 2});
  AddChild(name_.get(), 2);
  remind_ = engine::MakeRef<engine::ImageView>();
  remind_->SetName("btn_remind");
  remind_->LoadTexture(ResPath::GetCommon("remind_flag"));
  remind_->SetAnchorPoint({0.5, 0.5});
  remind_->SetPosition({kW - 10, kH - 10});
  remind_->SetVisible(false);
  AddChild(remind_.get(), 3);
  SetTouchEnabled(true);
}

void EveryDayChargeBtnRender::SetSelectedTarget(bool on) {
  selected_ = on;
  OnFlush();
}

void EveryDayChargeBtnRender::OnFlush() {
  const ChargeEveryDayBtn* b = GetDataAs<ChargeEveryDayBtn>();
  if (!b || !bg_ || !name_) return;
  bg_->LoadTexture(ResPath::GetCommon(selected_ ? "toggle_9_select" : "toggle_9_normal"));
  name_->SetString(b->name);
  name_->SetTextColor(selected_ ? kSelectedColour : kNormalColour);
  if (remind_) remind_->SetVisible(ChargeEveryDayData::Notice(b->num, OpenDay()).has_value());
}

std::int64_t ChargeAwardPageOne::NeedNum(std::int64_t gold, std::int64_t gold_num) { return Shortfall(gold, gold_num); }

int ChargeAwardPageOne::CurrentTarget() const {
  const ChargeEveryDayData* data = ChargeEveryDayData::Instance;
  return data && data->GetChargeData() ? data->GetChargeData()->index : 0;
}

EveryDayChargeBtnRender* ChargeAwardPageOne::GetButton(int target) const {
  for (const auto& b : buttons_)
    if (const ChargeEveryDayBtn* d = b->GetDataAs<ChargeEveryDayBtn>(); d && d->idx == target) return b.get();
  return nullptr;
}

void ChargeAwardPageOne::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  engine::Node* page = view_->GetNode("layout_every_day_charge");
  for (int i = 1; i <= kCells; ++i) {
    const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_everyday_cell" + std::to_string(i));
    if (!ph || !page) continue;
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("everyday_cell_" + std::to_string(i));
    cell->SetPosition(ph->x, ph->y);
    cell->SetVisible(false);
    page->AddChild(cell.get(), 10);
    cells_.push_back(cell);
  }
  if (engine::Node* pane = view_->GetNode("layout_need_num")) {
    need_bar_ = NumberBar::Create();
    need_bar_->SetName("need_num_bar");
    need_bar_->SetRootPath(ResPath::GetFightRoot("y_"));
    need_bar_->SetGravity(NumberBarGravity::Center);
    need_bar_->SetPosition({pane->GetContentSize().width / 2, pane->GetContentSize().height / 2});
    pane->AddChild(need_bar_.get());
  }
  XUI::AddClickEventListener(view_->GetNode("btn_charge_every_day"), [this](engine::Node*) { OnClickBtn(); });
  evt_ = GlobalEventSystem::Bind(ChargeEveryDayEvent::ChargeEveryDayChange, [this] { FillButtons(); });
  FillButtons();
}

void ChargeAwardPageOne::FillButtons() {
  if (!view_) return;
  for (auto& b : buttons_) b->RemoveFromParent();
  buttons_.clear();
  selected_ = 0;
  const int current = CurrentTarget();
  engine::Node* pane = view_->GetNode("layout_everyday_btns");
  if (current < 1 || !pane || !ChargeEveryDayData::Instance) {
    Refresh();
    return;
  }
  double x = 0;
  for (const ChargeEveryDayBtn& b :
       ChargeEveryDayData::Instance->GetEveryDayChargeBtnsData(ChargeEveryDayData::GroupOf(current))) {
    auto btn = engine::MakeRef<EveryDayChargeBtnRender>();
    btn->Build();
    btn->SetName("everyday_btn_" + std::to_string(b.idx));
    btn->SetData(b);
    btn->SetPosition({x, 0});
    const int target = b.idx;
    btn->SetClickHandler([this, target](BaseRender*) { Select(target); });
    pane->AddChild(btn.get());
    buttons_.push_back(btn);
    x += EveryDayChargeBtnRender::kW + kBtnSpace;
  }
  Select(GetButton(current) ? current : (buttons_.empty() ? 0 : buttons_.front()->GetDataAs<ChargeEveryDayBtn>()->idx));
}

void ChargeAwardPageOne::Select(int target) {
  selected_ = target;
  for (auto& b : buttons_) {
    const ChargeEveryDayBtn* d = b->GetDataAs<ChargeEveryDayBtn>();
    b->SetSelectedTarget(d && d->idx == target);
  }
  Refresh();
}

void ChargeAwardPageOne::UpdateData(const nlohmann::json& /*param_t*/) { Refresh(); }

void ChargeAwardPageOne::Refresh() {
  if (!view_ || selected_ < 1 || !ChargeEveryDayData::Instance) return;
  const std::optional<ChargeEveryDayRecord>& rec = ChargeEveryDayData::Instance->GetChargeData();
  if (!rec) return;
  const std::optional<std::int64_t> gold = ChargeEveryDayData::Gold(selected_);
  // Notice.
  const std::string desc = gold ? ChargeEveryDayData::Notice(*gold, OpenDay()).value_or("") : std::string();
  if (auto* rich = view_->GetNode<engine::RichText>("rich_everyday_desc"))
    RichTextUtil::ParseRichText(rich, desc, 24, COLOR3B::WHITE);
  Show(view_->GetNode("img_everyday_notice_bg"), !desc.empty());
  // Remaining amount, shown rounded up in yuan.
  needNum = NeedNum(gold.value_or(0), rec->goldNum);
  if (need_bar_) need_bar_->SetNumber(ItemData::DiamondToRmbYuanCeil(needNum));
  if (auto* label = view_->GetNode<engine::ImageView>("img_recharge"))
    label->LoadTexture(needNum > 0 ? ResPath::GetCharge("bg_11") : ResPath::GetCommon("word_btn_3"));
  // Awards of the day's tier.
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(ChargeEveryDayData::Awards(rec->day, selected_));
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    cells_[i]->SetVisible(i < items.size());
    if (i < items.size()) cells_[i]->SetData(items[i]);
  }
  // A lower target is done: its button greys and takes no touch.
  engine::Node* btn = view_->GetNode("btn_charge_every_day");
  XUI::SetLayoutImgsGrey(btn, selected_ < rec->index, true);
  const bool last = selected_ >= ChargeEveryDayData::Instance->TargetCount();
  const bool taken = last && rec->state == ChargeEveryDayData::kTaken;
  Show(btn, !taken);
  Show(view_->GetNode("getPicEveryDay"), taken);
}

void ChargeAwardPageOne::OnClickBtn() {
  const ChargeEveryDayData* data = ChargeEveryDayData::Instance;
  if (!data || !data->GetChargeData() || selected_ < data->GetChargeData()->index) return;  // greyed
  if (needNum > 0) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargePlatForm);
    if (view_) view_->Close();
    return;
  }
  if (ChargeEveryDayCtrl::Instance) ChargeEveryDayCtrl::Instance->SendGetDailyChargeGift(data->GetChargeData()->index);
}

void ChargeAwardPageOne::DeleteMe() {
  GlobalEventSystem::UnBind(std::exchange(evt_, 0));
  for (auto& b : buttons_) b->RemoveFromParent();
  buttons_.clear();
  for (auto& c : cells_) c->RemoveFromParent();
  cells_.clear();
  if (need_bar_) need_bar_->RemoveFromParent();
  need_bar_.reset();
  view_ = nullptr;
  selected_ = 0;
}
