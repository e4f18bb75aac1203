/*
 * Shows the star-sail packs on sale, and two pages whose single button leaves the national window
 * for another target. The pack page fills its list from the activity data in InitPage and again on
 * each update event, and a row's button sends the idx of its pack. NatiGoOnPage does the shared
 * work of the other two pages, whose classes supply the act id, the node names and the GoOn step.
 * Both kinds of page run a timer that rewrites the remaining time and cancels itself once that
 * text is empty.
 */
#include "game/back_stage_activity/national_day_acts/nati_star_sail_pages.h"

#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/activity/activity_ctrl.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/kinds/star_sail_gift_kind.h"
#include "game/common/base_cell.h"
#include "game/common/colours.h"
#include "game/common/layout_list.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using Pack = BsStarSailGiftKind::StarSailPack;

// Empty without activity data as well as when the data gives no time; both FlushTime methods take
// either case as the end.
std::string RemainText(int act_id) {
  const BackStageActivityData* d = bs_row::Data();
  return d ? d->GetActRemainTimeStrByActId(act_id).first : std::string();
}
}  // namespace

// ---- Star-sail packs ----

NatiBackStageStarSailGiftPage::~NatiBackStageStarSailGiftPage() { DeleteMe(); }

void NatiBackStageStarSailGiftPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  list_ = MakeLayoutList<BackStageStarSailGiftRender>(*view_, view_->GetNode("layout_star_sail_gift"),
                                                      "ph_starsailgift_list", "ph_starsailgift_item",
                                                      {.name = "starsailgift_list", .interval = 4, .z = 5});
  data_event_ = ScopedBinding(GlobalEventSystem::Bind(E::STARSAIL_GIFT_UPDATE_ITEM, [this] { FlushList(); }));
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1));
  // The binding covers later updates only, so data already present is shown now.
  FlushList();
}

void NatiBackStageStarSailGiftPage::DeleteMe() {
  data_event_ = ScopedBinding();
  timer_.Cancel();
  list_.reset();
  view_ = nullptr;
}

void NatiBackStageStarSailGiftPage::FlushList() {
  const BackStageActivityData* d = bs_row::Data();
  if (!list_ || !d) return;
  // Absent data becomes an empty list, which clears the rows shown before.
  list_->SetDataList(d->Kind<BsStarSailGiftKind>().GetStarSailGiftData().value_or(std::vector<Pack>{}));
}

void NatiBackStageStarSailGiftPage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  const BackStageActivityData* d = bs_row::Data();
  const BsActCfg* cfg = d ? d->GetActCfgByActID(ID::STAR_SAIL_GIFT) : nullptr;
  if (auto* r = view_->GetNode<engine::RichText>("rich_starsailgift_des"))
    RichTextUtil::ParseRichText(r, cfg ? cfg->act_desc : std::string(), 20, COLOR3B::YELLOW);
  FlushTime();
}

void NatiBackStageStarSailGiftPage::FlushTime() {
  const std::string left = RemainText(ID::STAR_SAIL_GIFT);
  // The last text stays on screen, and the timer starts again only with the next InitPage.
  if (left.empty()) {
    timer_.Cancel();
    return;
  }
  if (auto* t = view_ ? view_->GetNode<engine::Text>("txt_starsailgift_rest_time") : nullptr) t->SetString(left);
}

void BackStageStarSailGiftRender::CreateChild() {
  BuildFromLayout();
  if (engine::Node* ph = FindNode("ph_list")) {
    engine::Node* cell = FindNode("ph_cell");
    const engine::Size s = ph->GetContentSize();
    awards_ = std::make_unique<ListView>();
    awards_->Create(this, ph->GetPosition().x, ph->GetPosition().y, s.width, s.height, MakeRenderFactory<BaseCell>(),
                    ListView::Direction::Horizontal, 5);
    awards_->SetItemsInterval(4);
    if (cell) cell->SetVisible(false);
  }
  // The pack is read at the press and not captured here, so a row that was given new data sends
  // the new pack's idx.
  XUI::AddClickEventListener(FindNode("btn_get_reward"), [this](engine::Node*) {
    if (const Pack* p = GetDataAs<Pack>()) bs_row::Operate(ID::STAR_SAIL_GIFT, p->idx, 1);
  });
}

void BackStageStarSailGiftRender::OnFlush() {
  const Pack* p = GetDataAs<Pack>();
  if (!p) return;
  if (awards_) awards_->SetDataList(p->awards_t);
  if (auto* t = FindNode<engine::Text>("txt_name")) t->SetString(p->name);
  if (auto* t = FindNode<engine::Text>("txt_oldprice")) {
    // The text is set before the line is sized, because the line takes its width from it: a price
    // 40 wide gives a line of 46.
    t->SetString(std::to_string(p->old_price));
    t->SetTextColor({COLOR3B::RED.r, COLOR3B::RED.g, COLOR3B::RED.b});
    // The strike-through line spans the former price.
    if (engine::Node* line = FindNode("img_oldprice_line"))
      line->SetContentSize({t->GetContentSize().width + 6, line->GetContentSize().height});
  }
  if (auto* t = FindNode<engine::Text>("txt_price")) t->SetString(std::to_string(p->now_price));
  if (auto* t = FindNode<engine::Text>("txt_cnt")) t->SetString(std::to_string(p->rest_cnt));
  // A count of -1 keeps the button on just as a positive one does; 0 turns it off.
  XUI::SetButtonEnabled(FindNode("btn_get_reward"), p->rest_cnt == -1 || p->rest_cnt > 0);
}

// ---- Pages that lead on ----

NatiGoOnPage::~NatiGoOnPage() { DeleteMe(); }

void NatiGoOnPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  XUI::AddClickEventListener(view_->GetNode(button_), [this](engine::Node*) { OnClickGo(); });
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1));
  // Runs after timer_ is stored, so an act with no time left cancels the new timer at once.
  FlushTime();
}

void NatiGoOnPage::DeleteMe() {
  timer_.Cancel();
  view_ = nullptr;
}

void NatiGoOnPage::FlushTime() {
  const std::string left = RemainText(act_id_);
  if (left.empty()) {
    timer_.Cancel();
    return;
  }
  if (auto* t = view_ ? view_->GetNode<engine::Text>(time_text_) : nullptr) t->SetString(left);
}

// The window is closed before GoOn runs. Neither override reads the page's fields, so they work
// even if closing has cleared view_; a new override should keep to that.
void NatiGoOnPage::OnClickGo() {
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::NationalDayActs);
  GoOn();
}

NatiBackStageRedEnvelopRainPage::NatiBackStageRedEnvelopRainPage()
    : NatiGoOnPage(ID::NATIONAL_REDENVELOPRAIN, "btn_national_redenvelop1", "txt_moonredenvelop_rest_time") {}

void NatiBackStageRedEnvelopRainPage::GoOn() { ActivityCtrl::DoTelActionByTelId(kTeleport); }

NatiBackStageMultiTimeChargePage::NatiBackStageMultiTimeChargePage()
    : NatiGoOnPage(ID::MULTITIME_CHARGE, "btn_multitime_gocharge", "txt_multicharge_rest_time") {}

void NatiBackStageMultiTimeChargePage::GoOn() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargePlatForm);
}
