#include "game/charge_award/charge_award_page_five.h"

#include <algorithm>
#include <utility>

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/activity/activity_data.h"
#include "game/bag/item_data.h"
#include "game/charge/charge_pay.h"
#include "game/charge_award/charge_award_ctrl.h"
#include "game/charge_award/charge_award_tables.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/welfare_event_type.h"
#include "game/other/other_data.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace {
using nlohmann::json;
constexpr std::string_view kNoName = "策划配置";

int OpenDay() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }

void SetShown(engine::Node* n, bool on) {
  if (n) n->SetVisible(on);
}

template <class T>
engine::RefPtr<T> Add(engine::Node* parent, const char* name, double x, double y) {
  auto n = engine::MakeRef<T>();
  n->SetName(name);
  n->SetAnchorPoint({0.5, 0.5});
  n->SetPosition({x, y});
  parent->AddChild(n.get(), 2);
  return n;
}
}  // namespace

ChargeAwardPageFive::Show ChargeAwardPageFive::Rule(int n, int c, int s) {
  Show out;
  out.bought = n < c && s != 1;
  out.buy = n >= c;
  out.buy_grey = n > c;
  out.get = s == 1;
  out.cond = n > c && n > 1;
  return out;
}

std::optional<DiscountGift> ChargeAwardPageFive::Gift(int n, int open_day) {
  const TablePtr t = NamedTables::Get(kTable);
  if (!t || !t->is_object()) return std::nullopt;
  auto list = t->find("giftCfg");
  if (list == t->end() || !list->is_array() || n < 1 || static_cast<std::size_t>(n) > list->size()) return std::nullopt;
  const json& row = (*list)[static_cast<std::size_t>(n - 1)];
  if (!row.is_object()) return std::nullopt;
  DiscountGift g;
  auto name = row.find("giftName");
  g.giftName = name != row.end() && name->is_string() && !name->get<std::string>().empty() ? name->get<std::string>()
                                                                                           : std::string(kNoName);
  g.diamond = FieldInt<std::int64_t>(row, "diamond").value_or(0);
  g.rmb = FieldInt<int>(row, "rmb").value_or(0);
  if (auto a = row.find("awards"); a != row.end()) g.awards = charge_award::DayRangeAwards(*a, open_day, kTable);
  return g;
}

std::string ChargeAwardPageFive::CountDownText(int short_time) {
  const int left = kDaySeconds - short_time;
  return left > 0 ? TimeUtil::FormatSecond2Str(left, 1, 1) : std::string();
}

engine::Node* ChargeAwardPageFive::Panel(int n) const {
  engine::Node* root = view_ ? view_->GetNode("layout_discount_giftbag_panels") : nullptr;
  return root ? root->GetChildByName("layout_gift_" + std::to_string(n)) : nullptr;
}

void ChargeAwardPageFive::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  if (auto* title = view_->GetNode<engine::Text>("time_title"))
    title->SetString(Language::Text("Charge", "DiscountGiftTimeTitle"));
  for (int n = 1; n <= kGifts; ++n) BuildPanel(n);
  evt_ = GlobalEventSystem::Bind(WelfareEventType::DISCOUNT_GIFT_BAG_DATA_CHANGE, [this] { Refresh(); });
}

void ChargeAwardPageFive::BuildPanel(int n) {
  engine::Node* panel = Panel(n);
  if (!panel) return;
  const double w = panel->GetContentSize().width;
  made_.push_back(Add<engine::Text>(panel, "gift_title", w / 2, 300));
  made_.push_back(Add<engine::Text>(panel, "gold_num", w / 2, 260));
  made_.push_back(Add<engine::Text>(panel, "buy_cond", w / 2, 80));
  auto buy = Add<engine::Button>(panel, "buy_btn", w / 2, 40);
  buy->LoadTextures(ResPath::GetCommon("btn_102"));
  buy->SetContentSize({150, 54});
  made_.push_back(buy);
  auto get = Add<engine::Button>(panel, "get_btn", w / 2, 40);
  get->LoadTextures(ResPath::GetCommon("btn_102"));
  get->SetContentSize({150, 54});
  get->SetTitleText(Language::Text("Common", "LingQu"));
  made_.push_back(get);
  auto dot = Add<engine::ImageView>(panel, "remind", w / 2 + 70, 60);
  dot->LoadTexture(ResPath::GetCommon("remind_flag"));
  made_.push_back(dot);
  auto mark = Add<engine::ImageView>(panel, "buy_state", w / 2, 40);
  mark->LoadTexture(ResPath::GetCommon("stamp_36"));
  made_.push_back(mark);
  for (int i = 1; i <= kCellsPerGift; ++i) {
    const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("show_award_" + std::to_string(4 * n - 4 + i));
    engine::Node* root = view_->GetNode("layout_discount_giftbag_panels");
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("discount_cell_" + std::to_string(4 * n - 4 + i));
    cell->SetVisible(false);
    if (ph && root) {
      cell->SetPosition(ph->x, ph->y);
      root->AddChild(cell.get(), 3);
    }
    cells_.push_back(cell);
  }
  XUI::AddClickEventListener(buy.get(), [this, n](engine::Node*) { OnBuy(n); });
  XUI::AddClickEventListener(get.get(), [this, n](engine::Node*) { OnGet(n); });
}

void ChargeAwardPageFive::Refresh() {
  if (!view_) return;
  const ChargeAwardData* data = ChargeAwardData::Instance;
  const int c = data ? data->GetDiscountGiftCanBuyIdx() : 0;
  for (int n = 1; n <= kGifts; ++n) {
    engine::Node* panel = Panel(n);
    const std::optional<DiscountGift> gift = Gift(n, OpenDay());
    if (!panel) continue;
    // Before the first message c is 0: every gift shows a greyed button, which refuses touches.
    const Show show = Rule(n, c, data ? data->GetDiscountGiftState(n) : 0);
    if (auto* t = dynamic_cast<engine::Text*>(panel->GetChildByName("gift_title")))
      t->SetString(gift ? gift->giftName : std::string(kNoName));
    if (auto* t = dynamic_cast<engine::Text*>(panel->GetChildByName("gold_num")))
      t->SetString(gift ? std::to_string(gift->diamond) : std::string());
    auto* buy = dynamic_cast<engine::Button*>(panel->GetChildByName("buy_btn"));
    if (buy) {
      buy->SetTitleText(std::to_string(gift ? gift->rmb : 0) + "元");
      buy->SetVisible(show.buy);
      XUI::SetLayoutImgsGrey(buy, show.buy_grey, true);
    }
    SetShown(panel->GetChildByName("buy_state"), show.bought);
    SetShown(panel->GetChildByName("get_btn"), show.get);
    SetShown(panel->GetChildByName("remind"), show.get);
    if (auto* t = dynamic_cast<engine::Text*>(panel->GetChildByName("buy_cond"))) {
      const std::optional<DiscountGift> prev = Gift(n - 1, OpenDay());
      t->SetString(show.cond ? FormatText(Language::Text("Charge", "DiscountGiftCond"),
                                          prev ? prev->giftName : std::string(kNoName))
                             : std::string());
    }
    const std::vector<ItemDataWrapper> items =
        gift ? ItemData::AwardsToItems(gift->awards) : std::vector<ItemDataWrapper>{};
    for (int i = 0; i < kCellsPerGift; ++i) {
      const std::size_t at = static_cast<std::size_t>((n - 1) * kCellsPerGift + i);
      if (at >= cells_.size()) break;
      cells_[at]->SetVisible(static_cast<std::size_t>(i) < items.size());
      if (static_cast<std::size_t>(i) < items.size()) cells_[at]->SetData(items[static_cast<std::size_t>(i)]);
    }
  }
  timer_.Cancel();
  timer_ = GlobalTimerQuest::AddDelayTimer([this] { CountDown(); }, 0);
}

void ChargeAwardPageFive::CountDown() {
  if (!view_) return;
  const std::string text = CountDownText(ActivityData::GetNowShortTime());
  if (auto* t = view_->GetNode<engine::Text>("time_text")) t->SetString(text);
  if (!text.empty()) timer_ = GlobalTimerQuest::AddDelayTimer([this] { CountDown(); }, 1);
}

void ChargeAwardPageFive::OnBuy(int n) {
  const ChargeAwardData* data = ChargeAwardData::Instance;
  // Only the next gift is for sale: a greyed later gift pays nothing.
  if (!data || !data->HasDiscountGiftData() || n != data->GetDiscountGiftCanBuyIdx()) return;
  if (const std::optional<DiscountGift> gift = Gift(n, OpenDay())) ChargePayYuan(gift->rmb);
}

void ChargeAwardPageFive::OnGet(int n) {
  if (ChargeAwardCtrl::Instance) ChargeAwardCtrl::Instance->SendDiscountGiftBagDataReq(1, n);
}

void ChargeAwardPageFive::DeleteMe() {
  timer_.Cancel();
  GlobalEventSystem::UnBind(std::exchange(evt_, 0));
  for (auto& n : made_) n->RemoveFromParent();
  made_.clear();
  for (auto& c : cells_) c->RemoveFromParent();
  cells_.clear();
  view_ = nullptr;
}
