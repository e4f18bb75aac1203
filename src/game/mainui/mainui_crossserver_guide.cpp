/*
 * Keeps a list of activities fresh through a chain of one-shot timers. The arrival of the main
 * role's info starts the chain, and Poll fetches the rows, hands them to ShowRows and arms the
 * next call. The chain ends by itself once the pane is gone or the client is off the cross server,
 * and the next role info starts it again. Two visibilities combine: scene loading switches the
 * whole pane, while polling switches the list and the arrow inside it. A tap on a row runs from
 * the list's callback to OnRowClick, which looks up a teleport and asks the scene for it.
 */
#include "game/mainui/mainui_crossserver_guide.h"

#include <algorithm>

#include "core/login_event_type.h"
#include "core/render_unit.h"
#include "core/scene_event_type.h"
#include "core/stage_consts.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/guide/guide_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/scene.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"

// ---- row ----

std::optional<int> MainuiCrossserverGuideItemReander::TeleportOf(int act_id) {
  // Pairs of activity id and teleport id. Activity 3 gives 221, while an id not in the table, such
  // as 8, gives nothing and its row ignores the tap. A new activity needs its pair here to become
  // tappable.
  static constexpr std::pair<int, int> kTeleports[] = {{1, 220}, {2, 219}, {3, 221}, {4, 232},
                                                       {5, 224}, {6, 249}, {7, 253}};
  for (const auto& [id, tele] : kTeleports)
    if (id == act_id) return tele;
  return std::nullopt;
}

void MainuiCrossserverGuideItemReander::CreateChild() {
  SetContentSize({kWidth, kHeight});
  auto bg = engine::ImageView::Create(ResPath::GetMainui("task_bg"));
  bg->SetScale9Enabled(true);
  bg->SetContentSize({kWidth, kHeight});
  bg->SetAnchorPoint({0, 0});
  AddChild(bg, -1);
  guide_node_ = engine::Layout::Create();
  guide_node_->SetContentSize({52, 52});
  guide_node_->SetAnchorPoint({0.5, 0.5});
  guide_node_->SetPosition(kWidth / 2, kHeight / 2);
  AddChild(guide_node_);
  title_icon_ = engine::ImageView::Create(ResPath::GetMainui("t_title13"));
  title_icon_->SetName("guide_row_icon");
  title_icon_->SetScale(0.8);
  title_icon_->SetPosition(26, 28);
  AddChild(title_icon_, 1);
  desc_ = engine::RichText::Create();
  desc_->SetName("guide_row_desc");
  desc_->SetAnchorPoint({0, 0.5});
  desc_->SetContentSize({214, 20});
  desc_->SetPosition(50, 25);
  desc_->SetVerticalSpace(0);
  AddChild(desc_, 1);
}

void MainuiCrossserverGuideItemReander::OnFlush() {
  const CrossGuideRow* row = GetDataAs<CrossGuideRow>();
  // A row without data or name loses its old text, so nothing from an earlier flush stays visible.
  if (!row || row->act_name.empty()) {
    if (desc_) desc_->ClearElements();
    return;
  }
  // Name and time are escaped because the joined string is parsed as rich text, where markup
  // characters in them would be taken as formatting. The colour is passed as it is.
  const std::string text = RichTextUtil::Escape(row->act_name) +
                           FormatText(Language::Text("Task", "StateFmt"), row->color, RichTextUtil::Escape(row->time));
  RichTextUtil::ParseRichText(desc_.get(), text, 18);
  title_icon_->LoadTexture(ResPath::GetMainui("t_title3"));
}

void MainuiCrossserverGuideItemReander::OnRowClick() {
  const CrossGuideRow* row = GetDataAs<CrossGuideRow>();
  if (!row) return;
  const std::optional<int> tele = TeleportOf(row->act_id);
  if (tele && Scene::Instance) Scene::Instance->CommonSwitchTransmitSceneReq(*tele);
}

// ---- pane ----

MainuiCrossserverGuide::MainuiCrossserverGuide(MainuiView* view) : MainuiPart(view) {
  Bind(SceneEventType::SCENE_LOADING_STATE_ENTER, [this](int scene_id) { OnSceneLoading(scene_id); });
  // The delay of 0 hands the first poll to the timer instead of running it inside the event.
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { SchedulePoll(0); });
}

void MainuiCrossserverGuide::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  const double h = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetHeight() : 0;
  shown_pos_ = {VIEW_BORDER_RECT.l, h - kTop};
  // The hidden place is one row width, 264, left of the shown one. The arrow sits at x 282 in the
  // pane, so after the slide it is still 18 right of the border and can bring the list back.
  hidden_pos_ = {VIEW_BORDER_RECT.l - kSlide, h - kTop};
  pane_ = MainuiMultiLayout::CreateMultiLayout(shown_pos_.x, shown_pos_.y, {0, 1}, kSize, root, 0);
  pane_->SetName("MainuiCrossserverGuide");
  engine::Layout* tex = pane_->TextureLayout();

  list_.Create(tex, 0, 210, kListW, kListH, MakeRenderFactory<MainuiCrossserverGuideItemReander>());
  engine::ListView* v = list_.GetView();
  v->SetName("cross_guide_list");
  v->SetAnchorPoint({0, 1});
  v->SetBackGroundColor({94, 60, 30});
  v->SetBackGroundColorOpacity(100);
  // ListHeight counts the same gap of 4 between rows, so both must change together.
  list_.SetItemsInterval(4);
  list_.SetMinCount(4);
  auto tail = engine::ImageView::Create(ResPath::GetCommon("part_116"));
  tail->SetPosition(132, 2);
  tail->SetVisible(false);
  list_.SetTailMaskImg(tail);
  list_.SetSelectCallBack([](BaseRender* cell, int) {
    // A running tutorial owns the touches.
    if (GuideCtrl::Instance && GuideCtrl::Instance->IsFuncGuideing()) return;
    if (auto* row = dynamic_cast<MainuiCrossserverGuideItemReander*>(cell)) row->OnRowClick();
  });

  arrow_ = engine::Button::Create(ResPath::GetMainui("task_arrow_left"));
  arrow_->SetName("cross_guide_arrow");
  arrow_->SetContentSize({52, 52});
  arrow_->SetPosition(282, 191);
  arrow_->AddClickEventListener([this](engine::Node*) { OnArrowClick(); });
  tex->AddChild(arrow_, 1000);

  // Off the cross server both start hidden, and ShowRows reveals them when a poll brings rows.
  if (!Globals().IS_ON_CROSSSERVER) {
    v->SetVisible(false);
    arrow_->SetVisible(false);
  }
}

void MainuiCrossserverGuide::DeleteMe() {
  // The pending poll is dropped before the pane it would fill. A null pane_ then makes Poll,
  // OnSceneLoading and OnArrowClick return without touching anything.
  poll_.Cancel();
  if (pane_) pane_->removeFromParent();
  pane_.reset();
  arrow_ = nullptr;
  MainuiPart::DeleteMe();
}

void MainuiCrossserverGuide::SchedulePoll(double seconds) {
  poll_ = GlobalTimerQuest::AddDelayTimer([this] { Poll(); }, seconds);
}

void MainuiCrossserverGuide::Poll() {
  // Clears the handle of the timer that has just fired, or of one still waiting when Poll is
  // called directly, so that two chains do not run side by side.
  poll_.Cancel();
  if (!pane_) return;
  // Returning without SchedulePoll is what ends the chain here.
  if (!Globals().IS_ON_CROSSSERVER) {
    list_.GetView()->SetVisible(false);
    arrow_->SetVisible(false);
    return;
  }
  ShowRows(CrossActivityData::Instance ? CrossActivityData::Instance->GetActOpenStateInfo()
                                       : std::vector<CrossGuideRow>{});
  SchedulePoll(1);
}

double MainuiCrossserverGuide::ListHeight(std::size_t rows) {
  // One to three rows get an exact fit: two need 52 * 2 + 4 = 108 and three need 164. Four would
  // need 220, more than the 200 available, so from there the height stays fixed and the list
  // scrolls.
  if (rows == 0 || rows > 3) return kListH;
  const double n = static_cast<double>(rows);
  return MainuiCrossserverGuideItemReander::kHeight * n + 4 * (n - 1);
}

void MainuiCrossserverGuide::ShowRows(std::vector<CrossGuideRow> rows) {
  // Must be taken before the move below, which replaces the old rows and their count.
  const bool recount = rows.size() != rows_.size();
  rows_ = std::move(rows);
  list_.SetDataList(rows_);
  const bool any = !rows_.empty();
  engine::ListView* v = list_.GetView();
  v->SetVisible(any);
  arrow_->SetVisible(any);
  v->SetContentSize({kListW, ListHeight(rows_.size())});
  // Filled from the top; a poll with the same count keeps where the player scrolled.
  if (recount) list_.JumpToTop();
}

void MainuiCrossserverGuide::OnSceneLoading(int scene_id) {
  // Only the pane is switched here; the list inside keeps the visibility the last poll gave it.
  if (pane_) pane_->setVisible(scene_id == kGuideScene);
}

void MainuiCrossserverGuide::OnArrowClick() {
  if (!pane_ || !arrow_) return;
  arrow_pressed_ = !arrow_pressed_;
  arrow_->LoadTextures(ResPath::GetMainui(arrow_pressed_ ? "task_arrow_left" : "task_arrow_right"));
  // Stops a slide still under way so that two movements do not pull at the pane. Both targets are
  // stored positions, so repeated taps cause no drift.
  pane_->stopAllActions();
  const engine::Vec2 to = arrow_pressed_ ? shown_pos_ : hidden_pos_;
  pane_->MoveTo(kSlideSeconds, to.x, to.y);
}
