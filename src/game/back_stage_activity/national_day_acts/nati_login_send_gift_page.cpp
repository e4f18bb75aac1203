/*
 * Runs a page where picking a day in a paged grid fills a list with that day's awards. The page
 * keeps the picked day and the current page, while the shared activity data holds the award
 * states. InitPage builds the widgets, then starts the tick and the data event; UpdateData jumps
 * to the current day, whereas a data event keeps the player's own pick. The tick writes fresh
 * remaining times into the shared data and lists the rows again, but only while the current day is
 * the one picked. Each row sends its own claim or purchase.
 */
#include "game/back_stage_activity/national_day_acts/nati_login_send_gift_page.h"

#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/kinds/login_send_gift_kind.h"
#include "game/back_stage_activity/national_day_acts/periphery_events.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/base_cell.h"
#include "game/common/layout_list.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using namespace bs_row;
using Day = BsLoginSendGiftKind::LoginSendDay;
using Award = BsLoginSendGiftKind::LoginSendAward;

constexpr int kPerPage = BsLoginSendGiftKind::LoginSendGiftPerPageCnt;
// The state of a day or an award that has been collected. For an award, 0 means not yet claimable
// and 1 claimable, as the row's button and purchase checks show.
constexpr int kFetched = 2;

// Rounds up to the 1-based page that holds a 1-based day. With five days to a page, day 5 gives 9
// / 5 = 1 and day 6 gives 10 / 5 = 2. A day below 1 counts as day 1, so the result is never page
// 0.
int PageOf(int day) { return (std::max(day, 1) + kPerPage - 1) / kPerPage; }

}  // namespace

// ---- Day cell ----

void BackStageNationDayLoginAwardRender::CreateChild() {
  BuildFromLayout();
  // The parts that depend on the day's state start hidden, so a cell without data shows no mark;
  // OnFlush later turns on the flag and the stamp.
  if (engine::Node* n = FindNode("img_select")) n->SetVisible(false);
  if (engine::Node* n = FindNode("img_reward_name")) {
    n->SetScale(0.7);
    n->SetVisible(false);
  }
  if (engine::Node* n = FindNode("img_stamp")) {
    n->SetVisible(false);
    n->SetLocalZOrder(11);
  }
  if (engine::Node* n = FindNode("img_remind_flag")) n->SetVisible(false);
}

void BackStageNationDayLoginAwardRender::CreateSelectEffect() {
  // The frame is scale-9, so it stretches to the cell's size without distorting its borders. If
  // the image can't be made, the cell simply has no selection frame and select_effect keeps its
  // earlier value.
  auto frame = engine::ImageView::Create(ResPath::GetCommon("cell_select_bg_3"));
  if (!frame) {
    Log("BaseRender:CreateSelectEffect fail");
    return;
  }
  frame->SetScale9Enabled(true);
  frame->SetName("select_effect");
  frame->SetContentSize(GetContentSize());
  frame->SetAnchorPoint({0.5, 0.5});
  frame->SetPosition(GetContentSize().width / 2, GetContentSize().height / 2);
  AddChild(frame, 999);
  select_effect = frame;
}

void BackStageNationDayLoginAwardRender::OnFlush() {
  const auto* day = GetDataAs<Day>();
  const BackStageActivityData* d = Data();
  if (!day || !d) return;
  if (engine::Node* n = FindNode("img_remind_flag"))
    n->SetVisible(d->Kind<BsLoginSendGiftKind>().GetLoginSendGiftOneDayIsRemind(day->day));
  // The icon is made on the first flush rather than in CreateChild, because show_id arrives with
  // the data. An item without a config falls back to icon 0.
  if (!award_icon_) {
    const ItemConfigPtr item = ItemData::Config(day->show_id);
    award_icon_ = engine::ImageView::Create(ResPath::GetItem(item ? item->icon : 0));
    award_icon_->SetName("img_award_icon");
    award_icon_->SetAnchorPoint({0.5, 0.5});
    // The icon goes under the background's own parent, so the background's position can be used
    // unchanged. Without that node the icon is held but not attached to anything.
    if (engine::Node* bg = FindNode("award_bg")) {
      award_icon_->SetPosition(bg->GetPosition());
      if (engine::Node* parent = bg->GetParent()) parent->AddChild(award_icon_.get(), 10);
    }
  }
  if (auto* img = FindNode<engine::ImageView>("img_day"))
    img->LoadTexture(ResPath::GetWelfare("day_" + std::to_string(day->day)));
  if (engine::Node* n = FindNode("img_stamp")) n->SetVisible(day->state == kFetched);
}

// ---- Award row ----

BackStageNatiDayOnlineRender::~BackStageNatiDayOnlineRender() = default;

void BackStageNatiDayOnlineRender::CreateChild() {
  BuildFromLayout();
  // The cell list takes its place and size from the placeholder and shares its parent, so the
  // coordinates match. A layout without the placeholder leaves cells_ null, which OnFlush allows
  // for.
  if (engine::Node* ph = FindNode("ph_cells_list"); ph && ph->GetParent()) {
    cells_ = std::make_unique<ListView>();
    cells_->Create(ph->GetParent(), ph->GetPosition().x, ph->GetPosition().y, ph->GetContentSize().width,
                   ph->GetContentSize().height, MakeRenderFactory<BaseCell>(), ListView::Direction::Horizontal, 100);
    cells_->SetMargin(2);
  }
  bar_.SetView(FindNode<engine::LoadingBar>("prog9_count_down"));
  bar_.SetTotalTime(0);
  // The handler reads the row's data at the time of the click, so it needs no new binding when the
  // row is given another award.
  XUI::AddClickEventListener(FindNode("btn_fetch"), [this](engine::Node*) { OnFetchAward(); });
}

void BackStageNatiDayOnlineRender::OnFlush() {
  const auto* a = GetDataAs<Award>();
  const BackStageActivityData* d = Data();
  if (!a || !d) return;
  auto* btn = FindNode<engine::Button>("btn_fetch");
  if (btn) btn->SetTitleText(LangAt("BackStageActivity", "FetchStateTexts", a->state == kFetched ? 2 : 1));
  if (cells_) cells_->SetDataList(a->awards);
  const int cur_day = d->Kind<BsLoginSendGiftKind>().GetLoginSendGiftCurDay();
  std::string text;
  // The current day is the only one with a live countdown. Its button works in state 1 alone, and
  // the text stays empty when an award is ready but not collected.
  if (a->day == cur_day) {
    if (a->rest_time > 0 && a->state == 0) text = TimeUtil::FormatSecond(static_cast<double>(a->rest_time), 3);
    if (a->state == kFetched) text = LangAt("BackStageActivity", "LoginSendGift", 2);
    // The share of the required online time, capped at 100: 300 out of 1200 gives 25, and 1500 out
    // of 1200 gives 100. The cast keeps the division from truncating, and a requirement of 0
    // counts as full instead of dividing by zero.
    bar_.SetPercent(a->online > 0 ? std::min(100.0, d->Kind<BsLoginSendGiftKind>().GetOnlineTime() /
                                                        static_cast<double>(a->online) * 100)
                                  : 100);
    if (btn) XUI::SetButtonEnabled(btn, a->state == 1);
  } else {
    const Day* day = d->Kind<BsLoginSendGiftKind>().GetLoginSendGiftDataByDay(a->day);
    // On other days the button is off for a collected award or when the day's online_time is -2.
    // An uncollected award of an earlier day can therefore stay clickable, which is how a purchase
    // starts.
    if (btn) XUI::SetButtonEnabled(btn, !(day && day->online_time == -2) && a->state != kFetched);
    // Earlier days show a text only for collected awards, and later days get a text of their own
    // whatever the state.
    if (a->day < cur_day) text = a->state == kFetched ? LangAt("BackStageActivity", "LoginSendGift", 2) : "";
    else text = LangAt("BackStageActivity", "LoginSendGift", 3);
    bar_.SetPercent(100);
  }
  if (auto* t = FindNode<engine::Text>("lbl_get_state")) t->SetString(text);
}

// Sends a claim at once, or asks for confirmation first when the award must be bought. Both ways
// go through the same send closure, so they differ only in the operation type.
void BackStageNatiDayOnlineRender::OnFetchAward() {
  const auto* a = GetDataAs<Award>();
  const BackStageActivityData* d = Data();
  if (!a || !d || !d->GetOneOpenActCmdID(ID::LOGIN_SEND_GIFT)) return;
  const int idx = a->idx;
  const int day = a->day;
  // Only an award of an earlier day still in state 0 is bought. With current day 4, an award of
  // day 3 in state 0 is a purchase, while one in state 1 is a plain claim.
  const bool purchase = a->day < d->Kind<BsLoginSendGiftKind>().GetLoginSendGiftCurDay() && a->state == 0;
  // The values are captured by copy, since the confirmation may come after the row has been given
  // other data. The command id is looked up again when sending, because the activity may have
  // closed while the dialog was open; then nothing goes out.
  auto send = [idx, day, purchase] {
    BackStageActivityData* data = Data();
    const std::optional<int> cmd = data ? data->GetOneOpenActCmdID(ID::LOGIN_SEND_GIFT) : std::nullopt;
    if (cmd) Ctrl()->ReqBackStageActOpr(*cmd, ID::LOGIN_SEND_GIFT, idx, purchase ? 2 : 1, day);
  };
  if (!purchase) {
    send();
    return;
  }
  // The dialog is made on first use and kept for later ones, so its text and OK action must be set
  // again before each opening.
  if (!alert_) alert_ = MakeView<Alert>();
  alert_->SetLableString(FormatText(LangAt("BackStageActivity", "LoginSendGift", 1), a->cost_money));
  alert_->SetOkFunc(send);
  alert_->Open();
}

// ---- Page ----

NatiBackStageLoginSendGiftPage::~NatiBackStageLoginSendGiftPage() { DeleteMe(); }

void NatiBackStageLoginSendGiftPage::InitPage(XuiBaseView* view) {
  // Clearing first lets the page be set up again on another view without leaving old timers,
  // bindings or widgets behind. A null view leaves it cleared.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  CreateEveryDayReward();
  CreateAwarItemList();
  btn_left_move_ = view_->GetNode("btn_left");
  btn_right_move_ = view_->GetNode("btn_right");
  remind_lef_ = view_->GetNode("img_remind_flag_lef");
  remind_rig_ = view_->GetNode("img_remind_flag_rig");
  // The reminder marks stay hidden until FlushBtn knows which pages have something to collect.
  for (engine::Node* n : {remind_lef_, remind_rig_})
    if (n) n->SetVisible(false);
  InitEvent();
}

void NatiBackStageLoginSendGiftPage::CreateEveryDayReward() {
  engine::Node* box = view_->GetNode("layout_nationalday_online");
  const std::optional<XuiPlaceholder> area = view_->GetPlaceholder("ph_day_list");
  const std::optional<XuiPlaceholder> item = view_->GetPlaceholder("ph_day_item_start");
  const BackStageActivityData* d = Data();
  // Without its box or placeholders the grid isn't built, and the methods that use it check for
  // null. An existing grid is kept.
  if (!box || !area || !item || day_reward_list_) return;
  BaseGrid::Config cfg;
  cfg.col = kPerPage;
  cfg.row = 1;
  cfg.w = area->w;
  cfg.h = area->h;
  cfg.direction = BaseGrid::Direction::Horizontal;
  cfg.itemRender = LayoutRowFactory<BackStageNationDayLoginAwardRender>(item->template_node);
  // One cell for each day of the activity, or 10 cells when the activity data isn't there yet.
  cfg.cell_count = d ? d->Kind<BsLoginSendGiftKind>().GetLoginSendGiftTotalDay() : 10;
  day_reward_list_ = std::make_unique<BaseGrid>();
  day_reward_list_->CreateCells(cfg);
  day_reward_list_->SetGridName("login_send_day_grid");
  if (engine::ScrollView* v = day_reward_list_->GetView()) {
    v->SetAnchorPoint({0.5, 0.5});
    // The anchor is the centre, so half the size is added to the placeholder's corner: x 20 with
    // width 500 puts the centre at 270.
    v->SetPosition(area->x + area->w / 2, area->y + area->h / 2);
    box->AddChild(v, 999);
  }
  day_reward_list_->SetSelectCallBack([this](BaseRender* cell) { SelectRewardList(cell); });
  day_reward_list_->SetPageChangeCallBack([this](BaseGrid*, int page) { OnPageChangeCallBack(page); });
  cur_page_idx_ = day_reward_list_->GetCurPageIndex();
  if (d) day_reward_list_->SetDataList(d->Kind<BsLoginSendGiftKind>().GetLoginSendGiftDayListData());
}

void NatiBackStageLoginSendGiftPage::CreateAwarItemList() {
  if (award_list_) return;
  award_list_ = MakeLayoutList<BackStageNatiDayOnlineRender>(
      *view_, view_->GetNode("layout_nationalday_online"), "ph_login_list", "ph_online_item",
      {.name = "login_send_award_list", .interval = 4, .margin = 2, .z = 99});
  if (award_list_) award_list_->SetJumpDirection(ListView::JumpEnd::Top);
}

void NatiBackStageLoginSendGiftPage::InitEvent() {
  XUI::AddClickEventListener(btn_left_move_, [this](engine::Node*) { OnClickMoveLeftHandler(); });
  XUI::AddClickEventListener(btn_right_move_, [this](engine::Node*) { OnClickMoveRightHandler(); });
  StartTimer();
  // Assigning to the scoped binding ties the subscription to the page, so the captured this isn't
  // called after RemoveEvent or destruction.
  seven_event_ = ScopedBinding(GlobalEventSystem::Bind(E::LOGIN_SEND_GIFT_DATA, [this] { OnSevenDaysInfoChange(); }));
}

void NatiBackStageLoginSendGiftPage::StartTimer() {
  daily_online_timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { UpdateOnlineAwarInfo(); }, 1));
}

void NatiBackStageLoginSendGiftPage::RemoveEvent() {
  seven_event_ = ScopedBinding();
  daily_online_timer_.Cancel();
}

void NatiBackStageLoginSendGiftPage::DeleteMe() {
  // Callbacks are cut off before the widgets go, since the tick and the event both use the lists.
  // Repeated calls do no harm: InitPage and the destructor both come through here.
  RemoveEvent();
  day_reward_list_.reset();
  award_list_.reset();
  selec_item_index_ = 1;
  view_ = nullptr;
  btn_left_move_ = btn_right_move_ = remind_lef_ = remind_rig_ = nullptr;
}

void NatiBackStageLoginSendGiftPage::UpdateData(const nlohmann::json& /*param_t*/) {
  const BackStageActivityData* d = Data();
  if (!view_ || !d || !day_reward_list_) return;
  day_reward_list_->SetDataList(d->Kind<BsLoginSendGiftKind>().GetLoginSendGiftDayListData());
  const int cur = d->Kind<BsLoginSendGiftKind>().GetLoginSendGiftCurDay();
  // Days count from 1 and grid cells from 0, hence the minus one. The page is then read back from
  // the grid, so cur_page_idx_ matches what the grid really shows.
  day_reward_list_->SelectCellByIndex(cur - 1);
  day_reward_list_->ChangeToPage(PageOf(cur));
  cur_page_idx_ = day_reward_list_->GetCurPageIndex();
  FlushBtn();
}

void NatiBackStageLoginSendGiftPage::UpdateOnlineAwarInfo() {
  BackStageActivityData* d = Data();
  // While another day is picked the tick does nothing, not even stop itself; picking the current
  // day again calls this method directly.
  if (!view_ || !d || selec_item_index_ != d->Kind<BsLoginSendGiftKind>().GetLoginSendGiftCurDay()) return;
  const Day* today =
      d->Kind<BsLoginSendGiftKind>().GetLoginSendGiftDataByDay(d->Kind<BsLoginSendGiftKind>().GetLoginSendGiftCurDay());
  // Once today is collected or has nothing left to check, the tick ends. The rest still runs, so
  // the rows get one last update.
  if (!today || today->state == kFetched || today->check_num <= 0) daily_online_timer_.Cancel();
  // The remaining times must be written before the rows are listed again, or the countdown would
  // show the values of the previous tick.
  d->Kind<BsLoginSendGiftKind>().ClientSetOnlinAwarRestTime(d->Kind<BsLoginSendGiftKind>().GetOnlineTime());
  SetRewardCellData();
}

void NatiBackStageLoginSendGiftPage::OnPageChangeCallBack(int page) {
  cur_page_idx_ = page;
  FlushBtn();
}

void NatiBackStageLoginSendGiftPage::OnClickMoveLeftHandler() {
  // Pages count from 1, so page 1 is the left end. The arrows aren't updated here; that happens in
  // OnPageChangeCallBack.
  if (!day_reward_list_ || cur_page_idx_ <= 1) return;
  --cur_page_idx_;
  day_reward_list_->ChangeToPage(cur_page_idx_);
}

void NatiBackStageLoginSendGiftPage::OnClickMoveRightHandler() {
  if (!day_reward_list_ || cur_page_idx_ >= day_reward_list_->GetPageCount()) return;
  ++cur_page_idx_;
  day_reward_list_->ChangeToPage(cur_page_idx_);
}

void NatiBackStageLoginSendGiftPage::FlushBtn() {
  const BackStageActivityData* d = Data();
  if (!view_ || !d || !day_reward_list_) return;
  // The first and last pages with a reminder, where 0 means none. With pages 1 and 3, page 2 shows
  // both marks, and page 1 shows only the right one.
  const auto [first, latest] = d->Kind<BsLoginSendGiftKind>().GetLoginSendGiftMinMaxRemindPage();
  if (remind_lef_) remind_lef_->SetVisible(first > 0 && first < cur_page_idx_);
  if (remind_rig_) remind_rig_->SetVisible(latest > 0 && cur_page_idx_ < latest);
  if (btn_left_move_) btn_left_move_->SetVisible(cur_page_idx_ != 1);
  if (btn_right_move_) btn_right_move_->SetVisible(cur_page_idx_ != day_reward_list_->GetPageCount());
}

void NatiBackStageLoginSendGiftPage::SetRewardCellData() {
  const BackStageActivityData* d = Data();
  if (d && award_list_)
    award_list_->SetDataList(d->Kind<BsLoginSendGiftKind>().GetLoginSendGiftAwards(selec_item_index_));
}

void NatiBackStageLoginSendGiftPage::SelectRewardList(BaseRender* cell) {
  // The callback may come with no cell or with a cell that has no data; the earlier pick and its
  // rows then stay.
  const Day* day = cell ? cell->GetDataAs<Day>() : nullptr;
  const BackStageActivityData* d = Data();
  if (!day || !d) return;
  selec_item_index_ = day->day;
  SetRewardCellData();
  // For the current day the rows are filled again with fresh remaining times, instead of waiting
  // for the next tick.
  if (selec_item_index_ == d->Kind<BsLoginSendGiftKind>().GetLoginSendGiftCurDay()) UpdateOnlineAwarInfo();
}

void NatiBackStageLoginSendGiftPage::OnSevenDaysInfoChange() {
  const BackStageActivityData* d = Data();
  if (!view_ || !d || !day_reward_list_) return;
  day_reward_list_->SetDataList(d->Kind<BsLoginSendGiftKind>().GetLoginSendGiftDayListData());
  // Selects the player's own day again after the list is replaced, so a data event doesn't move
  // them to the current day.
  day_reward_list_->SelectCellByIndex(selec_item_index_ - 1);
  const Day* today =
      d->Kind<BsLoginSendGiftKind>().GetLoginSendGiftDataByDay(d->Kind<BsLoginSendGiftKind>().GetLoginSendGiftCurDay());
  // The tick may have ended when today had nothing to check, so new data that brings something to
  // check starts it again. A running one is left alone to avoid restarting its interval.
  if (!daily_online_timer_.Active() && today && today->check_num > 0) StartTimer();
  FlushBtn();
}
