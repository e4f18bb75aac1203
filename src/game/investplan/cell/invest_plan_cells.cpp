/*
 * Turns the invest plan's table into numbered rows and draws them as cells with fetch buttons.
 * DayRows and FightRows number the entries from 1 in table order; the cells use that index to look
 * up the fetch state and send it back in the request, with type 1 for the day gift, 2 for the VIP
 * gift and 3 for the power gift. CreateChild names the nodes and OnFlush finds them again by those
 * names, so a name has to change in both. What can be fetched depends on InvestPlanData and the
 * role's attributes at the time of the flush.
 */
#include "game/investplan/cell/invest_plan_cells.h"

#include <string>

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/xui.h"
#include "game/investplan/invest_plan_ctrl.h"
#include "game/investplan/invest_plan_data.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"

namespace {
using nlohmann::json;
constexpr int kAwardsShown = 2;

// Without role data the value is 0, so a threshold above 0 is not met.
std::int64_t Attr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

template <class T>
T* Add(engine::Node* parent, engine::RefPtr<T> n, const char* name, double x, double y) {
  // The name is what GetChildByName finds later, and the middle anchor makes x and y the node's
  // centre. The parent keeps the node; the returned pointer is only borrowed.
  n->SetName(name);
  n->SetAnchorPoint({0.5, 0.5});
  n->SetPosition({x, y});
  parent->AddChild(n.get(), 2);
  return n.get();
}

engine::Button* MakeButton(engine::Node* parent, const char* name, double x, double y) {
  auto b = engine::MakeRef<engine::Button>();
  b->LoadTextures(ResPath::GetCommon("btn_102"));
  b->SetContentSize({120, 50});
  b->SetTitleText(Language::Text("Common", "LingQu"));
  return Add(parent, b, name, x, y);
}

engine::ImageView* MakeFetched(engine::Node* parent, const char* name, double x, double y) {
  auto img = engine::MakeRef<engine::ImageView>();
  img->LoadTexture(ResPath::GetCommon("stamp_36"));
  img->SetVisible(false);
  return Add(parent, img, name, x, y);
}

// A fetch button: usable when `open`, replaced by its picture once fetched.
void FetchState(engine::Node* row, const char* btn, const char* pic, bool open, bool fetched) {
  // Not open and not fetched gives a grey, disabled button; open gives a usable one; fetched hides
  // the button and shows the picture, whatever open says.
  auto* b = dynamic_cast<engine::Button*>(row->GetChildByName(btn));
  if (b) {
    // A fetched award's hidden button goes back to enabled, so a later state starts clean.
    const bool enabled = open || fetched;
    b->SetVisible(!fetched);
    b->SetEnabled(enabled);
    XUI::SetLayoutImgsGrey(b, !enabled, true);
  }
  if (engine::Node* p = row->GetChildByName(pic)) p->SetVisible(fetched);
}

void ShowAwards(std::vector<engine::RefPtr<BaseCell>>& cells, std::size_t from, const std::vector<AwardRecord>& list) {
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(list);
  // The cells of both halves share one vector, and from selects the pair: 0 for the first, 2 for
  // the second. With one award the second cell is hidden; with three, the third is not shown.
  for (std::size_t i = 0; i < kAwardsShown && from + i < cells.size(); ++i) {
    cells[from + i]->SetVisible(i < items.size());
    if (i < items.size()) cells[from + i]->SetData(items[i]);
  }
}

// The pane of two item cells side by side, its lower left corner at (x, y).
void MakeCells(engine::Node* parent, const char* pane_name, std::vector<engine::RefPtr<BaseCell>>& cells, double x,
               double y) {
  auto pane = engine::MakeRef<engine::Layout>();
  pane->SetName(pane_name);
  pane->SetPosition({x, y});
  // Two steps of 90 less the last gap of 10 make 170, which is why callers that centre the pane
  // subtract 85.
  pane->SetContentSize({90 * kAwardsShown - 10, BaseCell::kSize});
  parent->AddChild(pane.get(), 1);
  for (int i = 0; i < kAwardsShown; ++i) {
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    // Numbering goes on from the cells already there, so a second pane gets award_3 and award_4.
    cell->SetName("award_" + std::to_string(cells.size() + 1));
    cell->SetPosition(90 * i, 0);
    cell->SetVisible(false);
    pane->AddChild(cell.get(), 1);
    cells.push_back(cell);
  }
}

}  // namespace

void InvestPlanDayCell::CreateChild() {
  SetContentSize({kW, kH});
  // Two halves: the day's return on the left, the VIP extra on the right.
  constexpr double half = kW / 2;
  Add(this, engine::Text::Create({}, 20), "dayText", half / 2, kH - 20);
  // This pair must be made before the VIP pair, because OnFlush addresses the day's cells from 0
  // and the VIP cells from 2.
  MakeCells(this, "itemPane1", cells_, half / 2 - 85, 90);
  MakeButton(this, "btn1", half / 2, 30);
  MakeFetched(this, "getPic1", half / 2, 30);
  auto pane = engine::MakeRef<engine::Layout>();
  pane->SetName("vipPane");
  pane->SetPosition({half, 0});
  pane->SetContentSize({half, kH});
  AddChild(pane.get(), 1);
  Add(pane.get(), engine::Text::Create({}, 20), "vipText", half / 2, kH - 20);
  MakeCells(pane.get(), "itemPane2", cells_, half / 2 - 85, 90);
  MakeButton(pane.get(), "btn2", half / 2, 30);
  MakeFetched(pane.get(), "getPic2", half / 2, 30);
  // The row is read when the button is clicked, so the request carries the index the cell shows at
  // that moment.
  const auto send = [this](int type) {
    const InvestPlanDayRow* row = GetDataAs<InvestPlanDayRow>();
    if (row && InvestPlanCtrl::Instance) InvestPlanCtrl::Instance->SendGetInvestPlanGift(type, row->index);
  };
  XUI::AddClickEventListener(GetChildByName("btn1"), [send](engine::Node*) { send(1); });
  // The second button is a child of the VIP pane, so it is looked up there and not on the cell.
  XUI::AddClickEventListener(pane->GetChildByName("btn2"), [send](engine::Node*) { send(2); });
}

void InvestPlanDayCell::OnFlush() {
  const InvestPlanDayRow* row = GetDataAs<InvestPlanDayRow>();
  const InvestPlanData* data = InvestPlanData::Instance;
  if (!row || !data) return;
  // Neither half can be fetched before the plan is bought.
  const bool bought = data->GetBuyState() == 1;
  if (auto* t = dynamic_cast<engine::Text*>(GetChildByName("dayText")))
    t->SetString(FormatText(Language::Text("InvestPlan", "FanHuanText"), row->index));
  ShowAwards(cells_, 0, row->dayAwards);
  // Row 3 opens once DaysSinceBuy reaches 3 and stays open on later days until it is fetched.
  FetchState(this, "btn1", "getPic1", bought && data->DaysSinceBuy() >= row->index,
             InvestPlanData::StateAt(data->GetData().dayGift, row->index) == InvestPlanData::kFetched);
  engine::Node* pane = GetChildByName("vipPane");
  if (!pane) return;
  // A day without a VIP entry hides the whole right half. The return below also matters, since
  // row->vip is dereferenced from there on.
  pane->SetVisible(row->vip.has_value());
  if (!row->vip) return;
  if (auto* t = dynamic_cast<engine::Text*>(pane->GetChildByName("vipText")))
    t->SetString(FormatText(Language::Text("InvestPlan", "VipText"), row->vip->first));
  ShowAwards(cells_, kAwardsShown, row->vip->second);
  // This half asks for the purchase and the VIP grade; the number of days plays no part.
  FetchState(pane, "btn2", "getPic2", bought && Attr(OBJ_ATTR::ACTOR_VIP_GRADE) >= row->vip->first,
             InvestPlanData::StateAt(data->GetData().vipGift, row->index) == InvestPlanData::kFetched);
}

void InvestPlanFightCell::CreateChild() {
  SetContentSize({kW, kH});
  // The power over its button on the left, the rewards on the right.
  Add(this, engine::Text::Create({}, 22), "fightNum", 85, kH - 25);
  // This cell has a single pair, so ShowAwards starts at 0 for it.
  MakeCells(this, "itemPane", cells_, 170, 15);
  MakeButton(this, "btn", 85, 35);
  MakeFetched(this, "getPic", 85, 35);
  XUI::AddClickEventListener(GetChildByName("btn"), [this](engine::Node*) {
    const InvestPlanFightRow* row = GetDataAs<InvestPlanFightRow>();
    if (row && InvestPlanCtrl::Instance) InvestPlanCtrl::Instance->SendGetInvestPlanGift(3, row->index);
  });
}

void InvestPlanFightCell::OnFlush() {
  const InvestPlanFightRow* row = GetDataAs<InvestPlanFightRow>();
  const InvestPlanData* data = InvestPlanData::Instance;
  if (!row || !data) return;
  if (auto* t = dynamic_cast<engine::Text*>(GetChildByName("fightNum"))) t->SetString(std::to_string(row->power));
  ShowAwards(cells_, 0, row->award);
  // Reaching the power exactly is enough: a row of 5000 opens at 5000 and stays closed at 4999.
  FetchState(this, "btn", "getPic", data->GetBuyState() == 1 && Attr(OBJ_ATTR::ACTOR_BATTLE_POWER) >= row->power,
             InvestPlanData::StateAt(data->GetData().fightGift, row->index) == InvestPlanData::kFetched);
}

namespace invest_plan {

std::vector<InvestPlanDayRow> DayRows() {
  std::vector<InvestPlanDayRow> out;
  // Holding the table pointer for the whole function keeps days and vips valid, since both point
  // into it.
  const TablePtr t = NamedTables::Get(InvestPlanData::kTable);
  const json* days = FindMember(t.get(), "DayAwards");
  const json* vips = FindMember(t.get(), "VipAwards");
  if (!days || !days->is_array()) return out;
  int d = 0;
  for (const json& list : *days) {
    InvestPlanDayRow row;
    // The number rises even for an entry that is not a list. Such a day still gives a row, with no
    // awards, so later days keep the indexes used for state and requests.
    row.index = ++d;
    if (list.is_array()) row.dayAwards = ReadAwardRecords(list, InvestPlanData::kTable);
    if (vips && vips->is_object())
      if (auto v = vips->find(std::to_string(d)); v != vips->end() && v->is_object()) {
        std::vector<AwardRecord> awards;
        if (auto a = v->find("award"); a != v->end() && a->is_array())
          awards = ReadAwardRecords(*a, InvestPlanData::kTable);
        // A missing grade reads as 0, and a missing award list leaves the awards empty.
        row.vip = std::pair{FieldInt<int>(*v, "vip").value_or(0), std::move(awards)};
      }
    out.push_back(std::move(row));
  }
  return out;
}

std::vector<InvestPlanFightRow> FightRows() {
  std::vector<InvestPlanFightRow> out;
  const TablePtr t = NamedTables::Get(InvestPlanData::kTable);
  const json* rows = FindMember(t.get(), "PowerAwards");
  if (!rows || !rows->is_array()) return out;
  int n = 0;
  for (const json& r : *rows) {
    InvestPlanFightRow row;
    // A malformed entry still takes its number, with power 0 and no awards, so the rows after it
    // keep their indexes.
    row.index = ++n;
    if (r.is_object()) {
      row.power = FieldInt<std::int64_t>(r, "power").value_or(0);
      if (auto a = r.find("award"); a != r.end() && a->is_array())
        row.award = ReadAwardRecords(*a, InvestPlanData::kTable);
    }
    out.push_back(std::move(row));
  }
  return out;
}

}  // namespace invest_plan
