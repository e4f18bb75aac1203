/*
 * Sells today's gift bags, one list cell per slot, where each slot is a ladder of bags bought in
 * order. Slots joins the day's config with the player's position in each ladder, and FlushPageView
 * hands the result to the list, whose cells draw themselves in OnFlush. A buy click only sends a
 * request; the gift bag event then runs FlushPageView again to show the new position. Slot numbers
 * and ladder positions count from 1.
 */
#include "game/openserviceacitivity/xinqutehui/page/xin_qu_te_hui_page10.h"

#include <algorithm>

#include "config/table.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/openserviceacitivity/open_server_activity_event_type.h"
#include "game/openserviceacitivity/open_service_acitivity_ctrl.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/openserviceacitivity/xinqutehui/page/xin_qu_te_hui_ladder_pages.h"
#include "game/other/other_data.h"

namespace {
using json = nlohmann::json;
using Data = OpenServiceAcitivityData;
constexpr int kAwardCells = 4;
constexpr double kAwardStep = 14 + 80;

using node_util::SetText;
int Today() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }
}  // namespace

XQTHGiftBagItem::~XQTHGiftBagItem() = default;

// The place follows from the number of cells so far: the third cell has i = 2 and x = 188. Without
// the pane nothing is added, so OnFlush tests for the pane in its loop condition; otherwise that
// loop would never end.
void XQTHGiftBagItem::AddAwardCell() {
  engine::Node* pane = FindNode("giftbag_awards10");
  if (!pane) return;
  const std::size_t i = cells_.size();
  auto cell = engine::MakeRef<BaseCell>();
  cell->Build();
  cell->SetName("xqth_bag_award_" + std::to_string(i + 1));
  cell->SetPosition(kAwardStep * static_cast<double>(i), 0);
  cell->SetVisible(false);
  pane->AddChild(cell, 5);
  cells_.push_back(std::move(cell));
}

void XQTHGiftBagItem::CreateChild() {
  BuildFromLayout();
  for (int i = 1; i <= kAwardCells; ++i) AddAwardCell();
  if (engine::Node* stamp = FindNode("img_stamp")) stamp->SetVisible(false);
  XUI::AddClickEventListener(FindNode("buyBtn10"), [this](engine::Node*) {
    // The data is read at the moment of the click, so the request carries the slot and position
    // the cell holds now, not those from when it was built.
    const XQTHGiftBagShow* s = GetDataAs<XQTHGiftBagShow>();
    if (s && OpenServiceAcitivityCtrl::Instance) OpenServiceAcitivityCtrl::Instance->CSBuyXQTHGiftReq(s->slot, s->next);
  });
}

void XQTHGiftBagItem::OnFlush() {
  const XQTHGiftBagShow* s = GetDataAs<XQTHGiftBagShow>();
  if (!s) return;
  SetText(FindNode("txt_name"), LooseText(s->row, "sItemName"));
  // A row without an icon falls back to number 1, which gives the picture name "xfth_giftbag1".
  if (auto* bg = FindNode<engine::ImageView>("gift_bg"))
    bg->LoadTexture(ResPath::GetBigPainting("xfth_giftbag" + std::to_string(LooseInt<int>(s->row, "icon", 1)), true));
  if (engine::Node* stamp = FindNode("img_stamp")) stamp->SetVisible(s->SoldOut());
  const json* list = FindSetMember(s->row, "awards");
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(
      list && list->is_array() ? ReadAwardRecords(*list, "awards") : std::vector<AwardRecord>{});
  // The award row lists every award of the bag.
  while (cells_.size() < items.size() && FindNode("giftbag_awards10")) AddAwardCell();
  // Cells are added but not removed, so a cell that once showed six awards and now has four hides
  // the last two.
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    cells_[i]->SetVisible(i < items.size());
    if (i < items.size()) cells_[i]->SetData(items[i]);
  }
  if (!cells_.empty()) cells_[0]->SetShenEffect(true, 50);
  XUI::SetStrikethrough(FindNode("txt_page10_money1"), std::to_string(LooseInt<std::int64_t>(s->row, "yuanbao2", 0)),
                        {255, 0, 0});
  SetText(FindNode("txt_page10_money2"), std::to_string(LooseInt<std::int64_t>(s->row, "yuanbao", 0)));
  XUI::SetButtonEnabled(FindNode("buyBtn10"), !s->SoldOut());
}

// An empty optional means the table or the day's entry is missing, while an empty vector means the
// day exists but has no usable ladder. FlushPageView treats the two differently: the first changes
// nothing, the second empties the list.
std::optional<std::vector<XQTHGiftBagShow>> XinQuTeHuiPage10::Slots(int day, const OpenServiceAcitivityData& data) {
  TablePtr table = Data::GetServerCfg("OpenServerDailyItemBuyConfig");
  const json* slots = table ? At1(*table, day) : nullptr;
  if (!slots || !slots->is_array()) return std::nullopt;
  std::vector<XQTHGiftBagShow> out;
  for (std::size_t i = 0; i < slots->size(); ++i) {
    const json& ladder = (*slots)[i];
    if (!ladder.is_array() || ladder.empty()) continue;
    XQTHGiftBagShow s;
    // Numbered by place in the config and not by rows produced, since empty ladders are skipped:
    // if the second of three is empty, the rows carry slots 1 and 3, as the buy request needs.
    s.slot = static_cast<int>(i) + 1;
    s.next = data.GetXQTHOneGiftBagData(s.slot);
    s.length = data.GetXQTHGiftBagMaxCnt(day, s.slot);
    // Past the ladder's end the last bag stays on show: with three bags and next = 4, row 3 is
    // drawn and, with length 3, SoldOut is true. The check for an empty ladder above keeps the
    // upper bound at 1 or more.
    const int shown = std::clamp(s.next, 1, static_cast<int>(ladder.size()));
    s.row = ladder[static_cast<std::size_t>(shown - 1)];
    out.push_back(std::move(s));
  }
  return out;
}

// Only builds the list and binds the event; the first rows arrive with UpdateData.
void XinQuTeHuiPage10::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view) return;
  item_list = MakeLayoutList<XQTHGiftBagItem>(
      *view, view->GetNode("layout_page10"), "ph_page10_list", "ph_page10_gift_item",
      {.name = "xqth_bag_list", .interval = 7, .direction = ListView::Direction::Horizontal, .z = 5});
  if (item_list && item_list->GetView()) item_list->GetView()->JumpToLeft();
  events_.Add(GlobalEventSystem::Bind(OpenServerActivityEventType::OPENSERVER_XQTH_GIFT_BAG_DATA,
                                      [this](int) { FlushPageView(); }));
}

void XinQuTeHuiPage10::UpdateData(const json&) {
  if (view_) SetText(view_->GetNode("page10_timeText"), xqth::EventDatesText(false));
  FlushPageView();
}

void XinQuTeHuiPage10::FlushPageView() {
  if (!view_ || !Data::Instance) return;
  const std::optional<std::vector<XQTHGiftBagShow>> slots = Slots(Today(), *Data::Instance);
  // A day the table lacks keeps what the page shows.
  if (!slots) return;
  if (item_list) item_list->SetDataList(*slots);
  // The message comes from the first slot's shown bag, so it can change after a purchase. An empty
  // note falls back to the common "No" text.
  const std::string note = slots->empty() ? std::string() : LooseText(slots->front().row, "preNoteTip");
  SetText(view_->GetNode("page10_messageText"), note.empty() ? Language::Get("Common", "No").value_or("") : note);
}

// The event binding goes before the list, so no refresh runs against a list that is gone. InitPage
// also calls this to start clean.
void XinQuTeHuiPage10::DeleteMe() {
  events_.Reset();
  item_list.reset();
  view_ = nullptr;
}
