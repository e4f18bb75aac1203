/*
 * Fills a grid with the items the table lists for the current open-server day, counts down to the
 * end of the event and sends purchases. UpdateData requests the bought counts but fills the grid
 * without waiting for them; when the buy event fires, the handler bound in InitPage flushes the
 * existing cells, and each rereads its count. The row index, counted from 1, ties the table entry,
 * the purchase request and the bought count together, so it must stay the position in today's
 * list.
 */
#include "game/openserviceacitivity/xinqutehui/page/xin_qu_te_hui_page4.h"

#include <string>
#include <vector>

#include "config/table.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/server_numbers.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/openserviceacitivity/open_server_activity_event_type.h"
#include "game/openserviceacitivity/open_service_acitivity_ctrl.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/openserviceacitivity/xinqutehui/page/xin_qu_te_hui_link_pages.h"
#include "game/other/other_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace {
using json = nlohmann::json;
using Data = OpenServiceAcitivityData;
// These match the 300 by 130 size the cell's constructor passes to LayoutCell, so change both
// together.
constexpr double kCellW = 300;
constexpr double kCellH = 130;

using node_util::SetText;

using node_util::Show;

// Gives nothing when the row is not an object, has no award array or has an empty one. Later
// awards are ignored, since a cell shows a single item.
std::optional<AwardRecord> FirstAward(const json& row) {
  const json* list = row.is_object() ? FindSetMember(row, "award") : nullptr;
  std::vector<AwardRecord> awards =
      list && list->is_array() ? ReadAwardRecords(*list, "OpenServerItemBuyConfig award") : std::vector<AwardRecord>{};
  if (awards.empty()) return std::nullopt;
  return awards.front();
}
}  // namespace

XinQuTeHuiGiftCell::~XinQuTeHuiGiftCell() = default;

void XinQuTeHuiGiftCell::CreateChild() {
  BuildFromLayout();
  item_ = engine::MakeRef<BaseCell>();
  item_->Build();
  item_->SetCellBg("");
  // The cell keeps its own reference, so item_ exists even when the layout has no itemPane and
  // OnFlush can use it without a test.
  if (engine::Node* pane = FindNode("itemPane")) pane->AddChild(item_);
  XUI::AddClickEventListener(FindNode("buyBtn"), [this](engine::Node*) {
    // The row is looked up at the moment of the click, because the cell can be given other data
    // after the listener is set. The request asks for an amount of 1.
    const XinQuTeHuiGiftRow* r = GetDataAs<XinQuTeHuiGiftRow>();
    if (r && OpenServiceAcitivityCtrl::Instance)
      OpenServiceAcitivityCtrl::Instance->ReqGetOpenServerBuyItem(r->index, 1);
  });
}

void XinQuTeHuiGiftCell::OnFlush() {
  const XinQuTeHuiGiftRow* r = GetDataAs<XinQuTeHuiGiftRow>();
  if (!r) return;
  const json& c = r->config;
  if (std::optional<AwardRecord> award = FirstAward(c)) {
    const ItemDataWrapper item = ItemData::AwardToItem(*award);
    item_->SetVisible(true);
    item_->SetData(item);
    if (auto* name = FindNode<engine::Text>("itemName"); name && ItemData::Instance) {
      name->SetString(ItemData::Instance->GetItemName(item.item_id));
      const COLOR3B q = ItemData::Instance->GetItemColor(item.item_id);
      name->SetTextColor({q.r, q.g, q.b});
    }
  } else {
    // A reused cell would otherwise keep the item and name of its earlier row.
    item_->ClearData();
    item_->SetVisible(false);
    SetText(FindNode("itemName"), "");
  }
  // The former price struck through in red.
  XUI::SetStrikethrough(FindNode("oldMoneyText"), std::to_string(LooseInt<std::int64_t>(c, "preNeedGoldNum", 0)),
                        {255, 0, 0});
  SetText(FindNode("nowMoneyText"), std::to_string(LooseInt<std::int64_t>(c, "needGoldNum", 0)));
  const json* discount = c.is_object() ? FindSetMember(c, "discount") : nullptr;
  if (auto* pic = FindNode<engine::ImageView>("zhekouPic")) {
    // The badge appears for a numeric discount alone, and the number picks the texture: 5 loads
    // "secret_discount_5".
    pic->SetVisible(discount && discount->is_number());
    if (discount && discount->is_number())
      pic->LoadTexture(ResPath::GetSecretShop("secret_discount_" + std::to_string(LooseInt<int>(c, "discount", 0))));
  }
  const json* hot = c.is_object() ? FindSetMember(c, "hot") : nullptr;
  // JSON treats 0 and false as different values, so both are tested. A missing member, null, false
  // and 0 hide the mark; anything else shows it.
  Show(FindNode("hotPic"), hot && !hot->is_null() && *hot != false && *hot != 0);
  const json* vip = c.is_object() ? FindSetMember(c, "vip") : nullptr;
  Show(FindNode("vipText"), vip && vip->is_number());
  if (vip && vip->is_number())
    SetText(FindNode("vipText"),
            FormatText(Language::Get("XinQuTeHui", "VIPText").value_or("VIP%d"), LooseInt<int>(c, "vip", 0)));
  const std::int64_t bought = Data::Instance ? Data::Instance->GetBuyItem(r->index) : 0;
  SetText(FindNode("numText"), FormatText(Language::Get("XinQuTeHui", "XianGouText").value_or("%d/%d"), bought,
                                          LooseInt<std::int64_t>(c, "limitNum", 0)));
}

std::int64_t XinQuTeHuiPage4::SecondsLeft(std::int64_t now) {
  const std::int64_t open = OtherData::Instance ? OtherData::Instance->GetOpenServerTime() : 0;
  if (open <= 0) return 0;
  // The end is the midnight of the opening day plus the event's days. Opened on a Monday at 10:00
  // with 7 days, it ends as the next Monday begins, so at noon on the first day 6.5 days or 561600
  // seconds remain. The saturating steps keep an oversized day count from wrapping round.
  const std::int64_t end =
      SaturatingAdd(TimeUtil::LocalMidnight(open), SaturatingMul(Data::OpenServerDay(), TimeUtil::CONST_ONE_DAY_SEC));
  return SecondsUntil(end, now);
}

void XinQuTeHuiPage4::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view) return;
  engine::Node* pane = view->GetNode("giftItemPane");
  const std::optional<XuiPlaceholder> row = view->GetPlaceholder("ph_page4_gift_cell");
  // Without the pane or the cell template there is no grid and no event binding, yet the
  // count-down still works because view_ is already set.
  if (!pane || !row) return;
  grid_ = std::make_unique<GridScroll>();
  const engine::Size size = pane->GetContentSize();
  grid_->Create(pane, 0, 0, size.width, size.height, 2, kCellW, kCellH,
                LayoutRowFactory<XinQuTeHuiGiftCell>(row->template_node));
  // A purchase changes the counts and not the rows, so flushing the cells is enough and the data
  // list stays as it is. The binding captures this page and lasts until DeleteMe resets events_.
  events_.Add(GlobalEventSystem::Bind(OpenServerActivityEventType::OPENSERVER_BUYITEM_CHARGE, [this] {
    if (!grid_) return;
    for (BaseRender* cell : grid_->GetAllItems()) cell->Flush();
  }));
}

void XinQuTeHuiPage4::UpdateData(const json&) {
  if (OpenServiceAcitivityCtrl::Instance) OpenServiceAcitivityCtrl::Instance->ReqGetOpenServerBuyItemInfo();
  // An earlier timer left running would go on subtracting from the new remaining_.
  timer_.Cancel();
  remaining_ = SecondsLeft(TimeCtrl::ServerNowSeconds());
  FlushTime();
  if (remaining_ > 0) timer_ = GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1);
  std::vector<XinQuTeHuiGiftRow> rows;
  TablePtr table = Data::GetServerCfg("OpenServerItemBuyConfig");
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  const json* today = table ? At1(*table, day) : nullptr;
  // A day without a list leaves rows empty, and the grid is then emptied too instead of keeping
  // the items of an earlier day.
  if (today && today->is_array())
    for (std::size_t i = 0; i < today->size(); ++i) rows.push_back({static_cast<int>(i) + 1, (*today)[i]});
  if (grid_) grid_->SetDataList(std::vector<std::any>(rows.begin(), rows.end()));
}

// Shows the value first and subtracts afterwards, so the starting value is seen; the call that
// finds 0 blanks the text and ends the timer.
void XinQuTeHuiPage4::FlushTime() {
  if (!view_) return;
  if (remaining_ <= 0) {
    SetText(view_->GetNode("page4_timeText"), "");
    timer_.Cancel();
    return;
  }
  SetText(view_->GetNode("page4_timeText"), XinQuTeHuiPage8::RemainText(remaining_));
  --remaining_;
}

// The timer and the event binding go first, as both call back into this page and use the grid or
// the view.
void XinQuTeHuiPage4::DeleteMe() {
  timer_.Cancel();
  events_.Reset();
  grid_.reset();
  view_ = nullptr;
}
