/*
 * Lists the configured gift grades as rows and lets the player buy one or claim the one bought.
 * Grades turns the config table into row data, Refresh lays the rows out in the list pane, and
 * OnFlush fills a row, asking Rule which control to show for the state held in ChargeAwardData.
 * InitPage only binds the data-change event to Refresh; UpdateData's Refresh draws the first rows.
 */
#include "game/charge_award/charge_award_page_six.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/text.h"
#include "engine/widgets.h"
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

namespace {
using nlohmann::json;

engine::RefPtr<engine::Button> MakeButton(const char* name, double x, double y) {
  auto b = engine::MakeRef<engine::Button>();
  b->SetName(name);
  b->LoadTextures(ResPath::GetCommon("btn_102"));
  b->SetContentSize({130, 50});
  b->SetAnchorPoint({0.5, 0.5});
  b->SetPosition({x, y});
  return b;
}
}  // namespace

// With p = 2, b = 2 and s = 1 the row can be claimed; s = 2 keeps the button but marks it claimed;
// p = 3 against b = 2 with s = 1 is expired. With b = 0 and s = 0 only buy is set, and with b = 2
// and s = 0 no flag is.
DailyDoubleGiftBagCell::Show DailyDoubleGiftBagCell::Rule(int p, int b, int s) {
  Show out;
  out.buy = b == 0;
  out.get = p == b && s > 0;
  out.get_claimed = out.get && s != 1;
  out.expired = p != b && s > 0;
  return out;
}

// Node names set here are the keys OnFlush looks nodes up by, so a rename must be made in both
// places.
void DailyDoubleGiftBagCell::CreateChild() {
  SetContentSize({kW, kH});
  auto bg = engine::MakeRef<engine::ImageView>();
  bg->SetName("row_bg");
  bg->LoadTexture(ResPath::GetCommon("bg_list_panel"));
  bg->SetContentSize({kW, kH});
  bg->SetAnchorPoint({0.5, 0.5});
  bg->SetPosition({kW / 2, kH / 2});
  AddChild(bg.get(), 0);
  auto pane = engine::MakeRef<engine::Layout>();
  pane->SetName("itemPane");
  pane->SetPosition({20, 20});
  AddChild(pane.get(), 1);
  for (int i = 0; i < kItems; ++i) {
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("item_" + std::to_string(i + 1));
    cell->SetPosition(kItemGap * i, 0);
    cell->SetVisible(false);
    pane->AddChild(cell.get());
    cells_.push_back(cell);
  }
  auto desc = engine::Text::Create({}, 20);
  desc->SetName("gift_desc");
  desc->SetPosition({300, kH - 14});
  AddChild(desc.get(), 2);
  // Both buttons and the expired text sit at the same position, (730, 60), so the flags from Rule
  // decide which is seen.
  AddChild(MakeButton("btn_buy", kW - 90, kH / 2).get(), 3);
  AddChild(MakeButton("btn_get", kW - 90, kH / 2).get(), 3);
  auto expired = engine::Text::Create("已过期", 22);
  expired->SetName("text_guoqi");
  expired->SetPosition({kW - 90, kH / 2});
  AddChild(expired.get(), 3);
  // The grade is read at click time, so the price charged belongs to the data the row holds then.
  XUI::AddClickEventListener(GetChildByName("btn_buy"), [this](engine::Node*) {
    if (const DailyDoubleGrade* g = GetDataAs<DailyDoubleGrade>()) ChargePayYuan(g->rmb);
  });
  XUI::AddClickEventListener(GetChildByName("btn_get"), [](engine::Node*) {
    const ChargeAwardData* data = ChargeAwardData::Instance;
    if (!data || data->GetDailyDoubleGiftBagState() != 1) return;  // claimed: greyed and blocked
    if (ChargeAwardCtrl::Instance) ChargeAwardCtrl::Instance->SendDailyDoubleGiftBagDataReq(1);
  });
}

void DailyDoubleGiftBagCell::OnFlush() {
  const DailyDoubleGrade* g = GetDataAs<DailyDoubleGrade>();
  if (!g) return;
  // Works on a copy because the diamonds are appended as one more award; the row's own data stays
  // unchanged from flush to flush.
  std::vector<AwardRecord> awards = g->awards;
  AwardRecord diamonds;
  diamonds.type = 10;
  diamonds.id = 0;
  // The table value is 64-bit and the record's count an int: 3000000000 becomes 2147483647 and a
  // negative amount becomes 0.
  diamonds.count = static_cast<int>(std::clamp<std::int64_t>(g->diamond, 0, INT32_MAX));
  diamonds.bind = 0;
  awards.push_back(diamonds);
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(awards);
  // Four items fill cells 0 to 3 and hide 4 and 5; items past the sixth are not drawn.
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    cells_[i]->SetVisible(i < items.size());
    if (i < items.size()) cells_[i]->SetData(items[i]);
  }
  const ChargeAwardData* data = ChargeAwardData::Instance;
  // Without the data object both values are 0, which makes the row offer its buy button.
  const Show show =
      Rule(g->position, data ? data->GetDailyDoubleGiftBagIdx() : 0, data ? data->GetDailyDoubleGiftBagState() : 0);
  if (auto* buy = dynamic_cast<engine::Button*>(GetChildByName("btn_buy"))) {
    buy->SetVisible(show.buy);
    buy->SetTitleText(std::to_string(g->rmb) + "元");
  }
  if (auto* get = dynamic_cast<engine::Button*>(GetChildByName("btn_get"))) {
    get->SetVisible(show.get);
    get->SetTitleText(Language::Text("Common", show.get_claimed ? "YiLingQu" : "LingQu"));
    XUI::SetLayoutImgsGrey(get, show.get_claimed, true);
  }
  if (engine::Node* expired = GetChildByName("text_guoqi")) expired->SetVisible(show.expired);
  if (auto* desc = dynamic_cast<engine::Text*>(GetChildByName("gift_desc")))
    desc->SetString(FormatText(Language::Text("Charge", "DailyDoubleGiftDesc"), g->rmb));
}

std::vector<DailyDoubleGrade> ChargeAwardPageSix::Grades(int open_day) {
  std::vector<DailyDoubleGrade> out;
  const TablePtr t = NamedTables::Get(kTable);
  if (!t || !t->is_object()) return out;
  auto it = t->find("gradeCfg");
  if (it == t->end() || !it->is_array()) return out;
  int p = 0;
  for (const json& row : *it) {
    // Counted before the type check, so a skipped entry still uses up its number: an object, a
    // bare number and an object give positions 1 and 3, still matching the table.
    ++p;
    if (!row.is_object()) continue;
    DailyDoubleGrade g;
    g.position = p;
    g.rmb = FieldInt<int>(row, "rmb").value_or(0);
    g.diamond = FieldInt<std::int64_t>(row, "diamond").value_or(0);
    if (auto a = row.find("awards"); a != row.end()) g.awards = charge_award::DayRangeAwards(*a, open_day, kTable);
    out.push_back(std::move(g));
  }
  return out;
}

// Clearing first keeps a repeated call from leaving a second event binding or a second set of rows
// behind.
void ChargeAwardPageSix::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  evt_ = GlobalEventSystem::Bind(WelfareEventType::DAILY_DOUBLE_DATA_CHANGE, [this] { Refresh(); });
}

void ChargeAwardPageSix::Refresh() {
  if (!view_) return;
  engine::Node* list = view_->GetNode("ph_giftbag_list_pane");
  if (!list) return;
  const std::vector<DailyDoubleGrade> grades =
      Grades(OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0);
  // Rows are only added, never removed, here; when the table yields fewer grades the surplus rows
  // are hidden below and reused later.
  while (rows_.size() < grades.size()) {
    auto row = engine::MakeRef<DailyDoubleGiftBagCell>();
    row->Build();
    row->SetName("giftbag_row_" + std::to_string(rows_.size() + 1));
    list->AddChild(row.get());
    rows_.push_back(row);
  }
  const double top = list->GetContentSize().height;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    rows_[i]->SetVisible(i < grades.size());
    if (i >= grades.size()) continue;
    // Rows are placed downwards from the top edge in steps of 120 + 3: in a pane 600 high the
    // first row sits at y = 477 and the second at 354.
    rows_[i]->SetPosition({0, top - (DailyDoubleGiftBagCell::kH + kSpace) * static_cast<double>(i + 1)});
    rows_[i]->SetData(grades[i]);
  }
}

// Swapping the handle for 0 lets this run again, or before the first bind, without unbinding an
// old handle twice.
void ChargeAwardPageSix::DeleteMe() {
  GlobalEventSystem::UnBind(std::exchange(evt_, 0));
  for (auto& r : rows_) r->RemoveFromParent();
  rows_.clear();
  view_ = nullptr;
}
