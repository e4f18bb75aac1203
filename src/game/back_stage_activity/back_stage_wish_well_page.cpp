/*
 * Shows the wish count, the countdown to the next wish and the win records, and sends a wish when
 * the well is clicked. InitPage binds one data event and a one-second timer, and both end in
 * FlushRemainTime. The timer may ask for new data when a wish is due; the reply raises the event,
 * which redraws the label, the count and the rows. DeleteMe undoes all of this and runs before
 * each InitPage and on destruction.
 */
#include "game/back_stage_activity/back_stage_wish_well_page.h"

#include <string>
#include <vector>

#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "engine/text.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/back_stage_sports_pages.h"
#include "game/back_stage_activity/kinds/wish_well_kind.h"
#include "game/common/colours.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/format_text.h"
#include "runtime/status.h"
#include "runtime/time_util.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using namespace bs_row;

std::string Texts(int n) { return LangAt("BackStageActivity", "WishWellTexts", n); }
}  // namespace

BackStageWishWellPage::~BackStageWishWellPage() { DeleteMe(); }

void BackStageWishWellPage::InitPage(XuiBaseView* view) {
  // Drops the nodes, binding and timer of an earlier call, and clears view_, so it must come
  // before the assignment.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  engine::Node* well = view_->GetNode("layout_wish_well_click");
  engine::Node* layout = view_->GetNode("layout_wish_well");
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_wish_record_list"); ph && layout) {
    records_ = std::make_unique<ListView>();
    records_->Create(layout, ph->x, ph->y, ph->w, ph->h, MakeRenderFactory<BackStageRecordRender>(),
                     ListView::Direction::Vertical, 100);
    records_->SetMargin(2);
    if (records_->GetView()) records_->GetView()->SetName("ph_wish_record_list_list");
  }
  for (const char* label : {"rich_wish_cnt", "rich_wish_add_time"})
    if (engine::Node* n = view_->GetNode(label)) n->SetAnchorPoint({0.5, 0.5});
  if (well) {
    well->SetTouchEnabled(true);
    XUI::AddClickEventListener(well, [this](engine::Node*) { OnStartWishClick(); });
  }
  // FlushRemainTime gets false here: asking from inside the data event could make each reply
  // trigger the next request.
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::WISH_WELL_DATA_CHANGE, [this] {
    // The seconds turn with the record's deadline: 5 at once, 4 a second later.
    timer_.Restart(1);
    FlushRemainTime(false);
    FlushInfo();
  }));
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushRemainTime(true); }, 1));
}

void BackStageWishWellPage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  AskData(ID::WISH_WELL);
  const BackStageActivityData* d = Data();
  const BsActCfg* cfg = d ? d->GetActCfgByActID(ID::WISH_WELL) : nullptr;
  if (auto* r = view_->GetNode<engine::RichText>("rich_wish_well_des"))
    RichTextUtil::ParseRichText(r, cfg ? cfg->act_desc : std::string(), 24, COLOR3B::YELLOW);
}

// The binding and the timer go first, so no callback runs on a half-cleared page. Resetting
// last_ask_ lets a page opened again ask on its first due tick, without waiting out the old
// second.
void BackStageWishWellPage::DeleteMe() {
  binding_ = ScopedBinding();
  timer_.Cancel();
  records_.reset();
  if (effect_) {
    effect_->Stop();
    effect_->RemoveFromParent();
  }
  effect_ = nullptr;
  last_ask_.reset();
  view_ = nullptr;
}

// A remaining time of 0 or less counts as due. The 1e-3 of slack is for ticks that come slightly
// early: after a request at 50.0 a tick at 50.9995 may ask again, while one at 50.5 may not.
void BackStageWishWellPage::FlushRemainTime(bool from_tick) {
  if (!view_) return;
  BackStageActivityData* d = Data();
  if (!d) return;
  if (auto* t = view_->GetNode<engine::Text>("text_wish_well_rest_time"))
    t->SetString(d->GetActRemainTimeStrByActId(ID::WISH_WELL).first);
  auto* label = view_->GetNode<engine::RichText>("rich_wish_add_time");
  // With every wish received there is no next one to count down to, so the label is cleared and no
  // request follows.
  if (d->Kind<BsWishWellKind>().IsGetAllWishCnt()) {
    if (label) RichTextUtil::ParseRichText(label, "", 20);
    return;
  }
  const std::optional<int> left = d->Kind<BsWishWellKind>().GetWishWellAddCntRestTime();
  // No known remaining time: the label is left alone and nothing is asked.
  if (!left) return;
  if (*left > 0) {
    if (label) RichTextUtil::ParseRichText(label, FormatText(Texts(1), TimeUtil::FormatSecond2Str(*left, 1)), 20);
    return;
  }
  // Due: the label keeps its last text while the data is asked for.
  if (!from_tick || (last_ask_ && Status::NowTime - *last_ask_ < 1 - 1e-3)) return;
  last_ask_ = Status::NowTime;
  AskData(ID::WISH_WELL);
}

void BackStageWishWellPage::FlushInfo() {
  if (!view_) return;
  const BackStageActivityData* d = Data();
  if (!d) return;
  if (auto* r = view_->GetNode<engine::RichText>("rich_wish_cnt"))
    RichTextUtil::ParseRichText(r,
                                FormatText(Texts(2), d->Kind<BsWishWellKind>().GetWishWellRestWishCnt(),
                                           d->Kind<BsWishWellKind>().GetWishWellAlreadyGetCnt()),
                                20, COLOR3B::BRIGHT_GREEN);
  // Without record data the list keeps the rows it has.
  if (records_ && d->Kind<BsWishWellKind>().GetWishWellRecordData()) {
    std::vector<BsWinRecord> rows;
    for (const BsDrawWinRec& r : *d->Kind<BsWishWellKind>().GetWishWellRecordData())
      rows.push_back({r.player_name, r.item_id, r.num});
    records_->SetDataList(rows);
  }
}

// The wish goes out whatever is held; the splash plays only when a wish was held.
void BackStageWishWellPage::OnStartWishClick() {
  const BackStageActivityData* d = Data();
  if (!d) return;
  // Read before the request goes out, so the splash depends on the count at the moment of the
  // click.
  const int held = d->Kind<BsWishWellKind>().GetWishWellRestWishCnt();
  Operate(ID::WISH_WELL, 1);
  if (held > 0) PlayEffec();
}

void BackStageWishWellPage::PlayEffec() {
  if (!view_) return;
  engine::Node* well = view_->GetNode("layout_wish_well_click");
  // The effect is created on the first play and reused later. If creation fails, effect_ stays
  // null and the next play tries again. Without the placeholder it sits at 0, 0 of the well.
  if (!effect_ && well) {
    const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_wish_well_effec");
    effect_ = HandleRenderUnit::CreateEffect({}, well, kEffectZ, std::nullopt, 1, ph ? ph->x : 0, ph ? ph->y : 0);
    if (effect_) effect_->SetName("wish_well_effect");
  }
  if (!effect_) return;
  // From the first frame on every play.
  effect_->Stop();
  const HandleRenderUnit::AnimPath p = HandleRenderUnit::EffectUiAnimPath(std::to_string(kEffect));
  effect_->SetAnimation(p.path, p.name, 1, FrameTime::Effect);
  // Counts only plays that had an effect to show; DeleteMe does not reset it.
  ++plays_;
}
