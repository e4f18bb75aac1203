/*
 * Draws two lists of reward tiers, one for the player's accumulated charge and one for all-server
 * consumption, and sends the fetch requests of their rows. Each page builds its list in InitPage,
 * binds its Flush to a global event and flushes once at once; Flush pulls tiers and amounts from
 * the data model, and each row then draws its own tier in OnFlush. The shared base row lays out
 * award cells, state images and the fetch button, whose click reaches the concrete row through the
 * virtual OnFetch and goes on to the controller. Rows do not change their state on a click; they
 * wait for new data.
 */
#include "game/openserviceacitivity/open_server_tier_pages.h"

#include <algorithm>
#include <cstdio>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/bag_grid_cell.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/openserviceacitivity/open_server_activity_event_type.h"
#include "game/openserviceacitivity/open_service_acitivity_ctrl.h"
#include "runtime/format_text.h"

namespace {
using json = nlohmann::json;
namespace E = OpenServerActivityEventType;
namespace S = OPEN_ATHLETICS_FETCH_STATE;
constexpr double kCellGap = 2;

// Both singletons are read afresh at each use and may be null, so callers test them before going
// through the pointer.
OpenServiceAcitivityData* Model() { return OpenServiceAcitivityData::Instance; }
OpenServiceAcitivityCtrl* Ctrl() { return OpenServiceAcitivityCtrl::Instance; }

using node_util::SetText;

using node_util::Show;

std::string Lang(std::string_view key) { return Language::Text("OpenServiceAcitivity", key); }

void OpenChargeShop() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargePlatForm);
}
}  // namespace

// ======== rows ========

void OpenServerTierRow::CreateChild() {
  BuildFromLayout();
  if (engine::Node* ph = FindNode("ph_cells_list")) {
    // The placeholder's rectangle is kept because ShowAwards moves and resizes the strip on every
    // flush and must start from the original place, not from the last one.
    ph_x_ = ph->GetPosition().x;
    ph_y_ = ph->GetPosition().y;
    ph_w_ = ph->GetContentSize().width;
    ph_h_ = ph->GetContentSize().height;
    cells_ = std::make_unique<ListView>();
    cells_->Create(this, ph_x_, ph_y_, ph_w_, ph_h_, MakeRenderFactory<GridCell>(), ListView::Direction::Horizontal,
                   99);
    cells_->SetItemsInterval(kCellGap);
    if (cells_->GetView()) cells_->GetView()->SetName("tier_cells");
  }
  XUI::AddClickEventListener(FindNode("btn_fetch"), [this](engine::Node*) { OnFetch(); });
}

// Without a ph_cells_list node there is no strip, and the call does nothing.
void OpenServerTierRow::ShowAwards(const std::vector<ItemDataWrapper>& items) {
  if (!cells_ || !cells_->GetView()) return;
  const std::size_t n = items.size();
  // Fewer than four sit in the middle of the strip; a fuller strip starts at its left edge. The
  // strip is only as wide as its cells, so it takes no touch meant for the fetch button beside it.
  double x = ph_x_;
  // Rows are redrawn with other tiers, so the full width is the starting value again each time;
  // otherwise a strip narrowed for two awards would stay narrow for five.
  double width = ph_w_;
  if (n < 4) {
    // Two cells of width 80 would need 2 * 80 + 2 = 162; in a placeholder 400 wide at x 100 the
    // strip would then start at 100 + (400 - 162) / 2 = 219. The zero case is split off because n
    // is unsigned and n - 1 would wrap to a huge number.
    width = static_cast<double>(n) * BaseCell::kSize + static_cast<double>(n == 0 ? 0 : n - 1) * kCellGap;
    x = ph_x_ + (ph_w_ - width) / 2;
  }
  cells_->GetView()->SetPosition(x, ph_y_);
  cells_->GetView()->SetContentSize({width, ph_h_});
  cells_->SetDataList(items);
}

// At most one of the three nodes shows, and a state outside these values hides them all.
void OpenServerTierRow::ShowState(int state) {
  Show(FindNode("btn_fetch"), state == S::CAN_FETCH);
  Show(FindNode("img_state"), state == S::NOT_COMPLETE);
  Show(FindNode("img_had_get"), state == S::HAVE_FETCHED);
}

std::string OpenChargeRewardAwardItem::BadgeName(int pos) {
  // Positions below 1 get "gold_bg" as well, so each int yields a name.
  return pos >= 1 && pos <= 8 ? "gold_" + std::to_string(pos) : std::string("gold_bg");
}

void OpenChargeRewardAwardItem::CreateChild() {
  // The base must run first: it builds the layout nodes that FindNode searches below.
  OpenServerTierRow::CreateChild();
  if (engine::Node* ph = FindNode("ph_open_cell")) {
    // The picture is only a start value; OnFlush loads the one that fits the tier's position.
    badge_ = engine::ImageView::Create(ResPath::GetOpenServerActivities("gold_1"));
    badge_->SetName("img_tier_badge");
    badge_->SetPosition(ph->GetPosition().x + ph->GetContentSize().width / 2,
                        ph->GetPosition().y + ph->GetContentSize().height / 2);
    AddChild(badge_.get(), 50);
  }
}

void OpenChargeRewardAwardItem::OnFlush() {
  const RewardTier* t = GetDataAs<RewardTier>();
  // A tier without rewards leaves the row as it stood, its name and state images included.
  if (!t || t->reward.empty()) return;
  SetName("charge_tier_" + std::to_string(t->pos));
  ShowAwards(ItemData::AwardsToItems(t->reward));
  SetText(FindNode("txt_level_name"), std::to_string(OpenServiceAcitivityData::GetMoney(t->pos)) + Lang("YuanBao"));
  ShowState(t->state);
  if (badge_) badge_->LoadTexture(ResPath::GetOpenServerActivities(BadgeName(t->pos)));
}

void OpenChargeRewardAwardItem::OnFetch() {
  const RewardTier* t = GetDataAs<RewardTier>();
  // The tier is identified to the controller by its position, the same number that picks its badge
  // and amount.
  if (t && Ctrl()) Ctrl()->GetChargeReward(t->pos);
}

void OpenAllSerConsumeAwardItem::OnFlush() {
  const AllSrvConsumeTier* t = GetDataAs<AllSrvConsumeTier>();
  if (!t) return;
  SetName("allsrv_tier_" + std::to_string(t->idx));
  ShowAwards(ItemData::AwardsToItems(t->awards));
  SetText(FindNode("txt_level_name"), t->cond_str_1);
  // The second condition text goes through the rich-text parser, while the first is set as plain
  // text.
  if (auto* rich = FindNode<engine::RichText>("txt_rest_cnt")) {
    RichTextUtil::ParseRichText(rich, t->cond_str_2);
    XUI::SetRichTextVerticalSpace(rich, 20);
  }
  ShowState(t->state);
}

void OpenAllSerConsumeAwardItem::OnFetch() {
  const AllSrvConsumeTier* t = GetDataAs<AllSrvConsumeTier>();
  // These tiers are requested by idx, not by a position as in the charge rows.
  if (t && Ctrl()) Ctrl()->GetOpenServerAllSerConsumeAward(t->idx);
}

// ======== accumulated charge ========

void OpenServiceChargeAddPage::InitPage(XuiBaseView* view) {
  // Clearing first keeps a repeated InitPage from leaving a second event binding or an old list
  // behind. It also nulls view_, so the new view has to be stored after it.
  DeleteMe();
  view_ = view;
  if (!view) return;
  list_ =
      MakeLayoutList<OpenChargeRewardAwardItem>(*view, view->GetNode("layout_charge_add"), "ph_item_list_5",
                                                "ph_list_item_5", {.name = "charge_add_list", .interval = 3, .z = 5});
  if (list_) list_->SetJumpDirection(ListView::JumpEnd::Top);
  XUI::AddClickEventListener(view->GetNode("btn_charge"), [](engine::Node*) { OpenChargeShop(); });
  events_.Add(GlobalEventSystem::Bind(E::OPENSERVER_ADDUP_CHARGE, [this] { Flush(); }));
  // Draws what the model already holds, since the event may not fire again after the page opens.
  Flush();
}

void OpenServiceChargeAddPage::Flush() {
  if (!view_ || !Model()) return;
  if (list_) list_->SetDataList(Model()->GetChargeRewardData());
  SetText(view_->GetNode("txt_my_charge"), FormatText(Lang("ChargeMoney"), Model()->GetChargeMoney()));
}

void OpenServiceChargeAddPage::DeleteMe() {
  // The bound function captures this page, so the bindings go before the list and the view pointer
  // it uses. The view is not owned here and is only let go.
  events_.Reset();
  list_.reset();
  view_ = nullptr;
}

// ======== all-server consumption ========

std::optional<std::string> OpenServerAllServerConsume::DateLine(
    const std::optional<std::pair<DateTable, DateTable>>& dates) {
  if (!dates) return std::nullopt;
  const DateTable& a = dates->first;
  const DateTable& b = dates->second;
  // The numbers are not padded: 1 May to 12 May 2024 gives "2024/5/1-2024/5/12".
  return FormatText("%d/%d/%d", a.year, a.month, a.day) + "-" + FormatText("%d/%d/%d", b.year, b.month, b.day);
}

void OpenServerAllServerConsume::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view) return;
  list_ = MakeLayoutList<OpenAllSerConsumeAwardItem>(*view, view->GetNode("layout_allsrv_consume"),
                                                     "ph_allsrv_item_list", "ph_allsrv_list_item",
                                                     {.name = "allsrv_consume_list", .interval = 2, .z = 5});
  if (list_) list_->SetJumpDirection(ListView::JumpEnd::Top);
  events_.Add(GlobalEventSystem::Bind(E::ALL_SER_CONSUME_GIFT_DATA, [this] { Flush(); }));
  Flush();
  // The tab has no day window of its own, so the layout's text usually stays.
  if (Model())
    if (const std::optional<std::string> line =
            DateLine(Model()->GetActivityTime(TabIndex::openserviceacitivity_allsrv_consume)))
      SetText(view->GetNode("txt_allsrv_consume_time"), *line);
}

void OpenServerAllServerConsume::UpdateData(const json&) {
  // Only asks for the data; the drawing is left to the event bound in InitPage.
  if (Ctrl()) Ctrl()->GetOpenServerAllSerConsumeData();
}

void OpenServerAllServerConsume::Flush() {
  if (!view_ || !Model()) return;
  if (list_) list_->SetDataList(Model()->GetOpenSerAllSerConsumeAwardsData());
  // The pair holds the all-server total first and the player's own amount second; entries 3 and 4
  // of the text table are their formats. A missing entry becomes an empty format, so the line goes
  // blank instead of failing.
  const auto [all_server, mine] = Model()->GetOpenSerAllSerMoneyInfo();
  SetText(view_->GetNode("txt_allsrv_consume"),
          FormatText(Language::Get("OpenServiceAcitivity", "AllSrvConsumeTxts", 3).value_or(""), all_server));
  SetText(view_->GetNode("txt_allsrv_my_charge"),
          FormatText(Language::Get("OpenServiceAcitivity", "AllSrvConsumeTxts", 4).value_or(""), mine));
}

void OpenServerAllServerConsume::DeleteMe() {
  events_.Reset();
  list_.reset();
  view_ = nullptr;
}
