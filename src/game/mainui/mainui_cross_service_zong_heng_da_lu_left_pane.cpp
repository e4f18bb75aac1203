/*
 * Builds three stacked title-and-body blocks and keeps two of their lines current from different
 * sources. An exchange event leads to OnDataChange, which rewrites the second body and starts the
 * one-second timer if it is not yet running. Each tick goes through FlushTimeAt, which asks
 * SiegeTitle for the third title and switches that block's highlight and the siege button with the
 * answer. Text reaches the nodes through SetLine, which keeps the last string beside each node.
 * The methods that touch nodes test root_layout_ first, so they do nothing before Init and after
 * DeleteMe.
 */
#include "game/mainui/mainui_cross_service_zong_heng_da_lu_left_pane.h"

#include "core/stage_consts.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_ctrl.h"
#include "game/cross_service_zonghengdalu/zong_heng_da_lu_cfg.h"
#include "game/events/main_ui_event_type.h"
#include "game/mainui/hud_centred.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_task.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"

namespace {

constexpr COLOR3B kTitleColour{0xda, 0xcd, 0x7e};
constexpr double kTitleH = 36;
constexpr double kBodyH = 44;
constexpr double kBlockH = kTitleH + kBodyH;

// A missing language entry yields the key and number joined, so key TaskTitle with 3 shows as
// "TaskTitle3" instead of leaving the line blank.
std::string Entry(std::string_view key, int n) {
  return Language::Get("ZongHengDalu", key, n).value_or(std::string(key) + std::to_string(n));
}

std::string TwoDigits(std::int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Without a controller the answer is false, so the pane counts as being in normal mode.
bool Simple() { return MainuiCtrl::Instance && MainuiCtrl::Instance->GetSimpleModel(); }

}  // namespace

MainUiCrossServiceZongHengDaLuLeftPane::~MainUiCrossServiceZongHengDaLuLeftPane() = default;

std::string MainUiCrossServiceZongHengDaLuLeftPane::ExchangeProgress(int used, int limit) {
  if (used == limit) return "";
  return "(" + std::to_string(used) + "/" + std::to_string(limit) + ")";
}

MainUiCrossServiceZongHengDaLuLeftPane::SiegeLine MainUiCrossServiceZongHengDaLuLeftPane::SiegeTitle(int h, int m,
                                                                                                     int s) {
  // The order of the tests matters. Without configured hours the plain title is returned, and a
  // running siege is answered before any subtraction, because after the start the difference is no
  // longer positive and would read as ended.
  const std::string title = Entry("TaskTitle", 3);
  const std::optional<std::array<int, 4>> w = zhdl_cfg::SiegeWindow();
  if (!w) return {title, false};
  const auto [h1, m1, h2, m2] = *w;
  if (CrossServiceZongHengDaLuData::InTimeWindow(h1, m1, h2, m2, h, m)) return {title, true};
  // Both times are seconds since midnight. With an opening at 20:00 and a clock of 18:29:30, now
  // is 66570 and left is 72000 - 66570 = 5430. That gives 1 hour and 1830 / 60 = 30 minutes, shown
  // as "01" and "30".
  const std::int64_t now = std::int64_t{h} * 3600 + std::int64_t{m} * 60 + s;
  const std::int64_t left = std::int64_t{h1} * 3600 + std::int64_t{m1} * 60 - now;
  // Reached only outside the window, so a start that is due or past means today's siege is over.
  // The end text stays until the clock wraps at midnight and left turns positive again.
  if (left <= 0) return {title + Language::Text("ZongHengDalu", "GongChenTimeEndText"), false};
  const std::int64_t hours = left / 3600;
  // Seconds are cut off, not rounded, so the last minute before the start shows "00" for both
  // numbers. It also means the text changes once a minute although the timer ticks every second.
  const std::int64_t minutes = left % 3600 / 60;
  return {FormatText(title + Language::Text("ZongHengDalu", "GongChenTimeText"), TwoDigits(hours), TwoDigits(minutes)),
          false};
}

void MainUiCrossServiceZongHengDaLuLeftPane::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  if (!root) return;
  Bind(CrossServiceEvent::CrossServiceCongLinExChangeDataChange, [this] { OnDataChange(); });
  Bind(MainUIEventType::MAINUI_SIMPLE_CHANGE, [this] { OnChangeModel(); });
  const double screen_h = Globals().Slot<GlobalData>().screen_h;
  root_layout_ = MainuiMultiLayout::CreateMultiLayout(0, 0, {0, 0}, MainuiTask::Size, root, 0);
  root_layout_->SetName(kName);
  // The pane's own frame: the layers stand at the HUD's top-left below the head bar.
  const double top = screen_h - 200;
  engine::Layout* tex = root_layout_->TextureLayout();
  engine::Layout* txt = root_layout_->TextLayout();
  engine::Layout* eff = root_layout_->EffectLayout();
  for (int i = 0; i < 3; ++i) {
    // Blocks are 80 high and hang down from top: their upper edges are at top, top - 80 and top -
    // 160. The title takes the first 36 of a block and the body the remaining 44.
    const double y = top - i * kBlockH;
    auto title_bg = engine::ImageView::Create(ResPath::GetMainui("task_btn_bg2"));
    title_bg->SetName("zhdl_title_bg" + std::to_string(i + 1));
    title_bg->SetScale9Enabled(true);
    title_bg->SetContentSize({kColumn, kTitleH});
    title_bg->SetAnchorPoint({0, 1});
    title_bg->SetPosition(0, y);
    tex->AddChild(title_bg, 0);
    auto body_bg = engine::ImageView::Create(ResPath::GetMainui("task_bg"));
    body_bg->SetName("zhdl_body_bg" + std::to_string(i + 1));
    body_bg->SetScale9Enabled(true);
    body_bg->SetContentSize({kColumn, kBodyH});
    body_bg->SetAnchorPoint({0, 1});
    body_bg->SetPosition(0, y - kTitleH);
    tex->AddChild(body_bg, 0);
    titles_[i] = engine::RichText::Create();
    titles_[i]->SetName("zhdl_title" + std::to_string(i + 1));
    titles_[i]->SetAnchorPoint({0.5, 0.5});
    titles_[i]->SetPosition(kColumn / 2, y - kTitleH / 2);
    txt->AddChild(titles_[i], 2);
    bodies_[i] = engine::RichText::Create();
    bodies_[i]->SetName("zhdl_body" + std::to_string(i + 1));
    bodies_[i]->SetWrapWidth(kColumn);
    bodies_[i]->SetAnchorPoint({0.5, 0.5});
    bodies_[i]->SetPosition(kColumn / 2, y - kTitleH - kBodyH / 2);
    txt->AddChild(bodies_[i], 2);
    highlights_[i] = engine::AnimSprite::Create();
    highlights_[i]->SetName("zhdl_highlight" + std::to_string(i + 1));
    highlights_[i]->SetScaleX(1.9);
    highlights_[i]->SetScaleY(0.6);
    highlights_[i]->SetPosition(kColumn / 2, y - kBlockH / 2);
    eff->AddChild(highlights_[i], 3);
    // Starting texts. The second body still holds its unfilled format here, and OnDataChange at
    // the end of Init replaces it with the progress filled in.
    SetLine(titles_[i].get(), title_text_[i], Entry("TaskTitle", i + 1), 24, kTitleColour);
    SetLine(bodies_[i].get(), body_text_[i], Entry("TaskText", i + 1), 20, COLOR3B::WHITE);
  }
  btn_siege_ = Centred<engine::Button>(ResPath::GetMainui("zhdl_gc_pic"));
  btn_siege_->SetName("btn_siege");
  btn_siege_->SetContentSize({70, 70});
  // Level with the middle of the third block, at top - 200, and just right of the column. If the
  // block heights change, this follows.
  btn_siege_->SetPosition(kColumn + 40, top - 2 * kBlockH - kBlockH / 2);
  btn_siege_->AddClickEventListener([this](engine::Node*) { OnShowGongChenPane(); });
  btn_siege_->SetVisible(false);
  tex->AddChild(btn_siege_, 5);
  arrow_ = Centred<engine::Button>(ResPath::GetMainui("task_arrow_left"));
  arrow_->SetName("arrow");
  arrow_->SetContentSize({52, 52});
  // The centre is at x 286. A slide of 260 to the left brings it to 26, half the arrow's width
  // from the layout's left edge, so it can still be tapped to bring the pane back. kSlide and this
  // offset depend on each other.
  arrow_->SetPosition(kColumn + 26, top - 26);
  arrow_->AddClickEventListener([this](engine::Node*) { OnSwitchClick(); });
  tex->AddChild(arrow_, 5);
  team_pane_.Init(root_layout_.get(), kColumn, top - 52 - 93);
  // The pane starts hidden and waits for SetShow. OnDataChange must come last, as it writes to the
  // body nodes and, through the first tick, to the highlight and the siege button.
  root_layout_->setVisible(false);
  OnDataChange();
}

void MainUiCrossServiceZongHengDaLuLeftPane::DeleteMe() {
  // The timer goes first because its callback captures this and works on the nodes released below.
  timer_.Cancel();
  for (auto& h : highlights_)
    if (h) h->Stop();
  team_pane_.DeleteMe();
  if (root_layout_) root_layout_->removeFromParent();
  root_layout_.reset();
  MainuiPart::DeleteMe();
}

void MainUiCrossServiceZongHengDaLuLeftPane::SetLine(engine::RichText* node, std::string& kept, const std::string& text,
                                                     int size, COLOR3B colour) {
  // An unchanged text is not parsed again, which spares a layout on each tick. The comparison
  // covers the text only, so a new size or colour with the same text has no effect. An empty text
  // is passed on each time, since an empty kept string also means that nothing was set yet.
  if (!node || (kept == text && !kept.empty())) return;
  kept = text;
  RichTextUtil::ParseRichText(node, text, size, colour);
}

void MainUiCrossServiceZongHengDaLuLeftPane::SetShow(bool visible) {
  if (!root_layout_) return;
  // Simple mode wins over the request and the request is not remembered. Leaving the mode
  // therefore decides afresh in OnChangeModel.
  root_layout_->setVisible(Simple() ? false : visible);
}

void MainUiCrossServiceZongHengDaLuLeftPane::OnDataChange() {
  if (!root_layout_) return;
  const CrossServiceZongHengDaLuData* data = CrossServiceZongHengDaLuData::Instance;
  const CrossServiceZongHengDaLuData::CongLinNum n =
      data ? data->GetCongLinExchangeNum() : CrossServiceZongHengDaLuData::CongLinNum{};
  const zhdl_cfg::SoulLimits l = zhdl_cfg::CrazySoulLimits();
  // Counts of the server and limits of a table: summed wide so no value wraps.
  const std::int64_t used = std::int64_t{n.single} + n.batch;
  const std::int64_t limit = std::int64_t{l.single} + l.batch;
  // With 3 of 10 single and 2 of 5 batch exchanges the text is "(5/15)". The sums are compared,
  // not the two pairs, and equal sums, including zero against zero, leave it empty.
  const std::string progress = used == limit ? "" : "(" + std::to_string(used) + "/" + std::to_string(limit) + ")";
  SetLine(bodies_[1].get(), body_text_[1], FormatText(Entry("TaskText", 2), progress), 20, COLOR3B::WHITE);
  // Later data changes find the timer active and only rewrite the body. The direct call fills the
  // siege line at once instead of a second later.
  if (!timer_.Active()) {
    timer_ = GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1);
    FlushTime();
  }
}

void MainUiCrossServiceZongHengDaLuLeftPane::FlushTime() { FlushTimeAt(TimeCtrl::ServerNowSeconds()); }

void MainUiCrossServiceZongHengDaLuLeftPane::FlushTimeAt(std::int64_t server_seconds) {
  if (!root_layout_) return;
  const TimeCtrl::ClockTime c = TimeCtrl::ClockOf(server_seconds);
  const SiegeLine line = SiegeTitle(c.hour, c.minute, c.second);
  engine::AnimSprite* hl = highlights_[2].get();
  if (line.running) {
    // Restarted on each tick, so the highlight beats with the countdown's second.
    const AnimPath path = ResPath::GetEffectUiAnimPath(kSiegeEffect);
    // With no path for the effect the animation is left as it was, while the sprite and the button
    // below are still shown.
    if (!path.empty()) hl->SetAnimation(path.path, path.name, engine::kMaxLoops, FrameTime::Effect);
    hl->SetVisible(true);
  } else {
    hl->Stop();
    hl->SetVisible(false);
  }
  btn_siege_->SetVisible(line.running);
  // Compared before SetLine, which overwrites title_text_[2]; after it the two would be equal and
  // the count would never rise.
  if (line.title != title_text_[2]) ++title_renders_;
  SetLine(titles_[2].get(), title_text_[2], line.title, 24, kTitleColour);
}

void MainUiCrossServiceZongHengDaLuLeftPane::OnSwitchClick() {
  if (!root_layout_) return;
  is_toggle_ = !is_toggle_;
  arrow_->LoadTextures(ResPath::GetMainui(is_toggle_ ? "task_arrow_left" : "task_arrow_right"));
  // A tap during a slide drops the old movement. The targets are absolute, 0 or -260, so the pane
  // ends in the right place from wherever it was stopped.
  root_layout_->stopAllActions();
  root_layout_->MoveTo(kSlideSeconds, is_toggle_ ? 0 : -kSlide, 0);
}

void MainUiCrossServiceZongHengDaLuLeftPane::OnShowGongChenPane() {
  if (!ViewManager::Instance) return;
  ViewManager::Instance->Open(ViewName::CrossZongHengDaLuGongChenLeftView);
  // The view is opened first and then handed the current slide state, wrapped in a one-element
  // array.
  ViewManager::Instance->FlushView(ViewName::CrossZongHengDaLuGongChenLeftView, 0, "paneState",
                                   nlohmann::json::array({is_toggle_}));
}

void MainUiCrossServiceZongHengDaLuLeftPane::OnChangeModel() {
  if (Simple()) {
    SetShow(false);
    return;
  }
  // Leaving simple mode shows the pane only on a land-war map that does not hide the left panel.
  // On other scenes the visibility is left alone; a missing scene counts as id 0.
  const int scene = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
  if (CrossServiceZongHengDaLuCtrl::IsZongHengDaLuMap(scene) &&
      !CrossServiceZongHengDaLuCtrl::IsHideLeftPanelScene(scene))
    SetShow(true);
}

std::string MainUiCrossServiceZongHengDaLuLeftPane::GetTitle(int block) const {
  // Blocks are numbered from 1 for callers and stored from 0. A number outside 1 to 3 gives an
  // empty string here and in GetBody, and a null pointer in GetHighlight.
  return block >= 1 && block <= 3 ? title_text_[block - 1] : "";
}
std::string MainUiCrossServiceZongHengDaLuLeftPane::GetBody(int block) const {
  return block >= 1 && block <= 3 ? body_text_[block - 1] : "";
}
engine::AnimSprite* MainUiCrossServiceZongHengDaLuLeftPane::GetHighlight(int block) const {
  return block >= 1 && block <= 3 ? highlights_[block - 1].get() : nullptr;
}
