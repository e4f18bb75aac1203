/*
 * Runs a penalty-shoot page in which the server decides the outcome and the client plays it out.
 * Clicks just send requests; a data event redraws the page from the activity record, and a play
 * event starts the ball's flight towards a random target that fits the recorded result. When the
 * flight ends, the ball is put back, the controls return, the page is redrawn and the result panel
 * may open, and a goal is then reported to the server. InitPage has to run first, because it finds
 * the nodes and target points the handlers use, and DeleteMe undoes it.
 */
#include "game/back_stage_activity/back_stage_twelve_yard_page.h"

#include <algorithm>
#include <string>

#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "engine/action.h"
#include "engine/log.h"
#include "engine/platform/random.h"
#include "engine/text.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/twelve_yard_shoot_kind.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/desc_tip.h"
#include "game/common/rich_text_util.h"
#include "game/common/server_numbers.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/status.h"
#include "runtime/time_util.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using namespace bs_row;

std::string Texts(int n) { return LangAt("BackStageActivity", "TwelveYardTexts", n); }

// A null view or a node that isn't found is skipped, so callers needn't check that the layout has
// the line.
void Text(XuiBaseView* view, std::string_view name, const std::string& text) {
  if (auto* t = view ? view->GetNode<engine::Text>(name) : nullptr) t->SetString(text);
}

// The buttons SetControls turns off during a flight. The ball can be clicked too, but it is a
// plain node and is switched separately.
constexpr const char* kButtons[] = {"btn_kickball", "btn_refr_obstacleheight", "btn_12yard_uplv", "btn_12yard_downlv"};

// Operations sent by this page: 1 sets the ball level, with award_index holding the wanted level;
// 2 kicks; 3 follows the flight of a goal; 4 refreshes the obstacle height. The last three pass 1
// as the index.
void Send(int award_index, int oper_type) { Operate(ID::TWELVE_YARD_SHOOT, award_index, oper_type); }

// The level's animation; a level outside the height's ballList plays level 1's.
int ShownLevel(const nlohmann::json* height, int lv) {
  const nlohmann::json* balls = height ? bs_cfg::Field(height, "ballList") : nullptr;
  // A missing height or a ballList that isn't an array counts as 0 levels, so whatever level comes
  // in is then shown as level 1.
  const int n = balls && balls->is_array() ? static_cast<int>(balls->size()) : 0;
  if (lv < 1 || lv > n) {
    // Logged once, since this runs again with each redraw and flight.
    if (engine::logging::FirstTime("TwelveYard.ball_lv"))
      Log("[BackStageTwelveYard] ball level ", lv, " outside ballList");
    return 1;
  }
  return lv;
}

// Loops the animation named by prefix and level, such as "ballRun_" and 3 for "ballRun_3". The
// flip of an earlier flight is cleared here, so a caller that wants the sprite flipped must set it
// after this call.
void PlayBall(engine::AnimSprite* sprite, const std::string& prefix, int lv, double spf) {
  if (!sprite) return;
  sprite->Stop();
  sprite->SetFlippedX(false);
  const HandleRenderUnit::AnimPath p = HandleRenderUnit::EffectUiAnimPath(prefix + std::to_string(lv));
  sprite->SetAnimation(p.path, p.name, engine::kMaxLoops, spf);
}
}  // namespace

// ---- Record row ----

void TwelveYardRecItem::CreateChild() {
  SetContentSize({kW, kH});
  Rich(this, "txt_desc", 4, kH / 2, {0, 0.5});
}

// Builds the row's sentence from the record: a kick with a gain uses text 8, which also takes the
// amount, and a kick without one uses text 7.
void TwelveYardRecItem::OnFlush() {
  const BsTwelveYardRow* r = GetDataAs<BsTwelveYardRow>();
  if (!r) return;
  // Other players' names are escaped before the rich text.
  const std::string name = RichTextUtil::Escape(r->name);
  const std::string text =
      r->get_n > 0 ? FormatText(Texts(8), name, r->obstacle_h, r->get_n) : FormatText(Texts(7), name, r->obstacle_h);
  if (auto* t = Child<engine::RichText>(*this, "txt_desc")) RichTextUtil::ParseRichText(t, text, 18);
}

// ---- Rules ----

int BackStageTwelveYardShootPage::GoalOffset(std::optional<int> pic_num) {
  // Shift of a goal's end point for obstacle pictures 1 to 5: picture 2 gives -50, for example.
  // Picture 5, no picture and numbers out of range give 0.
  static constexpr int kOffsets[] = {-60, -50, -40, -30, 0};
  return pic_num && *pic_num >= 1 && *pic_num <= 5 ? kOffsets[*pic_num - 1] : 0;
}

// Works out the end and the two Bezier control points without touching the page; the caller
// supplies the random numbers. A goal at t = 7 with target (300, 200), dx 40, dy 160 and picture 2
// ends at (300, 150), with c1 at (260, 310) and c2 at (270, 250), flipped.
BackStageTwelveYardShootPage::Flight BackStageTwelveYardShootPage::PlanFlight(bool goal, int t, engine::Vec2 target,
                                                                              int dx, int dy,
                                                                              std::optional<int> pic_num) {
  Flight f;
  // A miss keeps x constant and ends exactly on its target; t, dx and the picture play no part.
  // With target (100, 200) and dy 200, c1 is (100, 400) and c2 is (100, 340).
  if (!goal) {
    f.end = target;
    f.c1 = {f.end.x, f.end.y + dy};
    f.c2 = {f.c1.x, f.c1.y - 60};
    return f;
  }
  engine::Vec2 second{0, -60};
  // Targets 1 to 4 fly without a sideways bend, 5 to 14 bend towards smaller x with the sprite
  // flipped, and the rest bend towards larger x. The second control point comes back 10 towards
  // the target's x.
  if (t < 5) {
    dx = 0;
  } else if (t <= 14) {
    dx = -dx;
    second = {10, -60};
    f.flip = true;
  } else {
    second = {-10, -60};
  }
  f.end = {target.x, target.y + GoalOffset(pic_num)};
  f.c1 = {f.end.x + dx, f.end.y + dy};
  f.c2 = {f.c1.x + second.x, f.c1.y + second.y};
  return f;
}

// Both bounds of an entry are inclusive and the first match wins: with ranges 1 to 3 and 3 to 5,
// level 3 takes the first entry's rate. An entry lacking a bound is passed over, and with no match
// the ball's own rate is used.
std::int64_t BackStageTwelveYardShootPage::GoldRate(const nlohmann::json& height, const nlohmann::json& ball,
                                                    int ball_lv) {
  if (const nlohmann::json* show = bs_cfg::Field(&height, "showRate"); show && show->is_array())
    for (const nlohmann::json& e : *show) {
      const nlohmann::json* range = bs_cfg::Field(&e, "ball");
      const std::optional<std::int64_t> lo = range ? bs_cfg::IntAt(*range, 1) : std::nullopt;
      const std::optional<std::int64_t> hi = range ? bs_cfg::IntAt(*range, 2) : std::nullopt;
      if (lo && hi && *lo <= ball_lv && ball_lv <= *hi) return bs_cfg::Int(&e, "goldRate");
    }
  return bs_cfg::Int(&ball, "goldRate");
}

// Both amounts are converted before they are compared, so the test is made in yuan, not diamonds.
// An empty result means the requirement is met, and the caller writes it to clear the line.
std::string BackStageTwelveYardShootPage::ChargeTip(std::int64_t today_charge, std::int64_t daily_recharge) {
  const std::int64_t have = ItemData::DiamondToRmbYuan(today_charge);
  const std::int64_t need = ItemData::DiamondToRmbYuan(daily_recharge);
  if (have >= need) return {};
  return FormatText("还需充值%s元可参与", std::to_string(Shortfall(need, have)));
}

// ---- Page ----

BackStageTwelveYardShootPage::~BackStageTwelveYardShootPage() { DeleteMe(); }

void BackStageTwelveYardShootPage::InitPage(XuiBaseView* view) {
  // Clears what an earlier call set up, so the page can be initialised again. It also nulls view_,
  // so it has to come before the assignment.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  if (auto* link = view_->GetNode<engine::Text>("txt_12yard_record")) link->SetUnderline(true);
  // Stores the centre of each placeholder, target i at index i - 1. A target without a placeholder
  // stays at (0, 0), as DeleteMe left it.
  for (int i = 1; i <= kTargets; ++i)
    if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_12yard_target" + std::to_string(i)))
      targets_[static_cast<std::size_t>(i - 1)] = {ph->x + ph->w / 2, ph->y + ph->h / 2};
  ball_ = view_->GetNode("img_12yard_ball");
  if (ball_) {
    // The layout's position is remembered because the flight moves the node itself; EndFlight puts
    // it back here.
    ball_start_ = ball_->GetPosition();
    sprite_ = engine::MakeRef<engine::AnimSprite>();
    sprite_->SetName("img_12yard_ball_sprite");
    // Centred inside the ball node, so the sprite follows when the flight moves and scales that
    // node.
    sprite_->SetPosition(ball_->GetContentSize().width / 2, ball_->GetContentSize().height / 2);
    ball_->AddChild(sprite_.get(), 10);
    ball_->SetTouchEnabled(true);
    XUI::AddClickEventListener(ball_, [this](engine::Node*) { OnKickClick(); });
  }
  // Both panels open on demand.
  for (const char* n : {"layout_touch_12yard_shoot1", "layout_touch_12yard_shoot2"})
    if (engine::Node* p = view_->GetNode(n)) p->SetVisible(false);
  engine::Node* panel = view_->GetNode("layout_touch_12yard_shoot1");
  // The list needs both its placeholder and the panel that holds it. Without either, records_
  // stays null and OnDataChange skips it.
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("record_12yardshoot_list"); ph && panel) {
    records_ = std::make_unique<ListView>();
    records_->Create(panel, ph->x, ph->y, ph->w, ph->h, MakeRenderFactory<TwelveYardRecItem>(),
                     ListView::Direction::Vertical, 10);
    records_->SetItemsInterval(2);
    if (records_->GetView()) records_->GetView()->SetName("record_12yardshoot_list_list");
  }
  if (engine::Node* award = view_->GetNode("shoot_award_panel")) {
    // Hidden until OnDataChange finds a ball level above 1.
    award->SetVisible(false);
    if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_shoot_awardnum")) {
      award_num_ = NumberBar::Create();
      award_num_->SetName("shoot_award_num");
      award_num_->SetRootPath(DigitPrefix(ResPath::GetFightResPath("y_")));
      award_num_->SetSpace(-8);
      award_num_->SetNumber(0);
      award_num_->SetPosition(ph->x + ph->w / 2, ph->y + ph->h / 2);
      award->AddChild(award_num_.get(), 10);
    }
  }
  // switch_on_ isn't reset by DeleteMe, so the player's choice is shown again after a new
  // InitPage.
  if (engine::Node* hook = view_->GetNode("img_setting_hook1")) hook->SetVisible(switch_on_);
  XUI::AddClickEventListener(view_->GetNode("btn_kickball"), [this](engine::Node*) { OnKickClick(); });
  XUI::AddClickEventListener(view_->GetNode("btn_12yard_uplv"), [this](engine::Node*) { OnChangeLvClick(1); });
  XUI::AddClickEventListener(view_->GetNode("btn_12yard_downlv"), [this](engine::Node*) { OnChangeLvClick(-1); });
  XUI::AddClickEventListener(view_->GetNode("btn_refr_obstacleheight"), [this](engine::Node*) { OnRefrHeiClick(); });
  XUI::AddClickEventListener(view_->GetNode("btn_12yard_help"), [](engine::Node*) {
    if (DescTip::Instance)
      DescTip::Instance->SetContent(LangAt("BackStageActivity", "TwelveYardContent", 1),
                                    LangAt("BackStageActivity", "Title", 1));
  });
  auto show = [this](const char* name, bool on) {
    if (engine::Node* n = view_->GetNode(name)) n->SetVisible(on);
  };
  XUI::AddClickEventListener(view_->GetNode("txt_12yard_record"),
                             [show](engine::Node*) { show("layout_touch_12yard_shoot1", true); });
  // A touch on the panel itself closes it, as does its close button; the result panel below works
  // the same way.
  for (const char* n : {"layout_touch_12yard_shoot1", "btn_12yardshoot_closereco"})
    XUI::AddClickEventListener(view_->GetNode(n), [show](engine::Node*) { show("layout_touch_12yard_shoot1", false); });
  for (const char* n : {"layout_touch_12yard_shoot2", "btn_12yard_close2"})
    XUI::AddClickEventListener(view_->GetNode(n), [show](engine::Node*) { show("layout_touch_12yard_shoot2", false); });
  XUI::AddClickEventListener(view_->GetNode("img_check1"), [this](engine::Node*) { OnSwitchClick(); });
  // The handlers and the timer capture this, so DeleteMe drops them before the page goes away.
  data_binding_ = ScopedBinding(GlobalEventSystem::Bind(E::TWELVEYARD_SHOOT_DATA, [this] { OnDataChange(); }));
  play_binding_ = ScopedBinding(GlobalEventSystem::Bind(E::TWELVEYARD_SHOOT_PLAY, [this] { OnPlayBallFly(); }));
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1));
  // Both are called once by hand, so the page shows the data already held without waiting for a
  // tick or an event.
  FlushTime();
  OnDataChange();
}

void BackStageTwelveYardShootPage::FlushTime() {
  if (!view_) return;
  const BackStageActivityData* d = Data();
  if (!d) return;
  Text(view_, "txt_12yard_shoot_time", d->GetActRemainTimeStrByActId(ID::TWELVE_YARD_SHOOT).first);
  const std::optional<BsTwelveYardShootRec>& rec = d->Kind<BsTwelveYardShootKind>().GetTwelveYardShootData();
  if (!rec) return;
  if (!rec->rest_at) {
    // No countdown: an empty line, and nothing asked.
    Text(view_, "txt_12yard_shoot_5", "");
    return;
  }
  // rest_at is a point in time on the same clock as NowTime. With rest_at 1000 and now 1003, left
  // is -3: new data is asked for and the line shows 0 rather than a negative time. AskData is
  // called at each tick for as long as left stays negative.
  const double left = *rec->rest_at - Status::NowTime;
  if (left < 0) AskData(ID::TWELVE_YARD_SHOOT);
  Text(view_, "txt_12yard_shoot_5", FormatText(Texts(5), TimeUtil::FormatSecond2Str(std::max(0.0, left), 1)));
}

void BackStageTwelveYardShootPage::OnDataChange() {
  if (!view_) return;
  const BackStageActivityData* d = Data();
  // The two branches differ in type, so the conditional yields a temporary optional whose life the
  // reference extends: rec is a copy of the record here, and in OnPlayBallFly too.
  const std::optional<BsTwelveYardShootRec>& rec =
      d ? d->Kind<BsTwelveYardShootKind>().GetTwelveYardShootData() : std::nullopt;
  if (!rec) return;
  const auto [height, ball] = d->Kind<BsTwelveYardShootKind>().GetTwelYardShootOneCfg();
  // Without both configs nothing is redrawn and the lines keep their former contents.
  if (!height || !ball) return;
  const int lv = rec->ball_lv.value_or(1);
  Text(view_, "txt_12yard_shoot_awardpool", FormatText(Texts(1), rec->awardpool_n));
  // Fractions keep their decimals: a rate of 0.29 reads 29, a gold rate of 150 reads 1.5.
  Text(view_, "txt_12yard_shoot_1", FormatText(Texts(3), PlainNumber(bs_cfg::Num(height, "rate") * 100)));
  Text(view_, "txt_12yard_shoot_2", FormatText(Texts(2), rec->obstacle_h));
  Text(view_, "txt_12yard_shoot_3", std::to_string(bs_cfg::Int(ball, "costNum")));
  Text(view_, "txt_12yard_shoot_4", std::to_string(d->Kind<BsTwelveYardShootKind>().GetTwelveYardShootRefrCost()));
  Text(view_, "txt_12yard_shoot_6",
       FormatText(Texts(4), PlainNumber(static_cast<double>(GoldRate(*height, *ball, lv)) / 100)));
  Text(view_, "txt_12yard_shoot_7", FormatText(Texts(6), lv));
  if (award_num_) award_num_->SetNumber(lv);
  if (engine::Node* panel = view_->GetNode("shoot_award_panel")) panel->SetVisible(lv > 1);
  // Also brings back the resting animation after a flight, when EndFlight calls this method.
  PlayBall(sprite_.get(), "ball_", ShownLevel(height, lv), FrameTime::Effect);
  // The four obstacle images share one picture, and a height without picNum uses picture 1.
  const int pic = static_cast<int>(bs_cfg::OptInt(height, "picNum").value_or(1));
  for (int i = 1; i <= 4; ++i)
    if (auto* img = view_->GetNode<engine::ImageView>("img_obstacle" + std::to_string(i)))
      img->LoadTexture(ResPath::GetTwelveYardRes("zulan" + std::to_string(pic)));
  if (records_) records_->SetDataList(rec->record_list);
  const nlohmann::json* cfg = d->Kind<BsTwelveYardShootKind>().GetTwelveYardShootCfg();
  // Written even when there is no tip, so an old one disappears once the recharge suffices.
  Text(view_, "txt_12yard_shoot_9",
       cfg ? ChargeTip(rec->today_charge, bs_cfg::Int(cfg, "dailyRecharge")) : std::string());
}

// Dereferences view_ unchecked; both callers test it first.
void BackStageTwelveYardShootPage::SetControls(bool on) {
  for (const char* b : kButtons) XUI::SetButtonEnabled(view_->GetNode(b), on);
  if (ball_) ball_->SetTouchEnabled(on);
}

// Plays the kick whose outcome is already in the record. The early returns come before the
// controls are turned off, because EndFlight is what turns them on again.
void BackStageTwelveYardShootPage::OnPlayBallFly() {
  if (!view_ || !ball_) return;
  const BackStageActivityData* d = Data();
  const std::optional<BsTwelveYardShootRec>& rec =
      d ? d->Kind<BsTwelveYardShootKind>().GetTwelveYardShootData() : std::nullopt;
  if (!rec) return;
  SetControls(false);
  flying_ = true;
  ball_->SetOpacity(255);
  // Also drops the pending EndFlight of a flight still running, so just the new flight's callback
  // will fire.
  ball_->StopAllActions();
  const bool goal = rec->get_n > 0;
  const auto [height, ball] = d->Kind<BsTwelveYardShootKind>().GetTwelYardShootOneCfg();
  PlayBall(sprite_.get(), "ballRun_", ShownLevel(height, d->Kind<BsTwelveYardShootKind>().GetTwelveYardShootBallLv()),
           0.05);
  // A missing picNum becomes 0 here, which is outside GoalOffset's range, so the end point isn't
  // shifted.
  const std::optional<int> pic =
      height ? std::optional<int>(static_cast<int>(bs_cfg::OptInt(height, "picNum").value_or(0))) : std::nullopt;
  // Goals draw from targets 1 to 24 and misses from 25 to 32, so the flight agrees with the
  // outcome in the record.
  const int t = goal ? engine::Random::Int(1, kGoalTargets) : engine::Random::Int(kGoalTargets + 1, kTargets);
  const int dx = goal ? engine::Random::Int(30, 70) : 0;
  const int dy = goal ? engine::Random::Int(150, 180) : engine::Random::Int(180, 230);
  const Flight f = PlanFlight(goal, t, targets_[static_cast<std::size_t>(t - 1)], dx, dy, pic);
  last_flight_ = f;
  last_target_ = t;
  // Must follow PlayBall, which resets the flip.
  if (sprite_) sprite_->SetFlippedX(f.flip);
  // The curve, the shrinking to 0.15 and the fade to opacity 100 run together for one second.
  auto fly = engine::Spawn::Create(
      {engine::EaseSineInOut::Create(engine::BezierTo::Create(kFlightSeconds, f.c1, f.c2, f.end)),
       engine::ScaleTo::Create(kFlightSeconds, 0.15), engine::FadeTo::Create(kFlightSeconds, 100)});
  // EndFlight comes 1.2 seconds after the start: 1 of flight and 0.2 of delay. The outcome is
  // captured by value, so a record that changes meanwhile can't turn a goal into a miss.
  ball_->RunAction(engine::Sequence::Create(
      {fly, engine::DelayTime::Create(kResetDelay), engine::CallFunc::Create([this, goal] { EndFlight(goal); })}));
}

void BackStageTwelveYardShootPage::EndFlight(bool goal) {
  flying_ = false;
  if (!view_ || !ball_) return;
  // Position, opacity and scale are the three properties the flight changed; a new one added to
  // the flight needs restoring here as well.
  ball_->SetPosition(ball_start_);
  ball_->SetOpacity(255);
  ball_->SetScale(1);
  SetControls(true);
  OnDataChange();
  // Shown before the ball level is reset and operation 3 is sent, so the panel reads the amount
  // from the record as it stands before either step.
  ShowResult(goal);
  if (!goal) return;
  if (BackStageActivityData* d = Data()) d->Kind<BsTwelveYardShootKind>().ResetTwelveYardShootBallLv();
  Send(1, 3);
}

void BackStageTwelveYardShootPage::ShowResult(bool goal) {
  const BackStageActivityData* d = Data();
  // With the switch on, the panel is skipped, but EndFlight still resets the level and reports the
  // goal.
  if (switch_on_ || !d || !d->Kind<BsTwelveYardShootKind>().GetTwelveYardShootData()) return;
  if (engine::Node* panel = view_->GetNode("layout_touch_12yard_shoot2")) panel->SetVisible(true);
  Text(view_, "txt_12yard_result_tip1", goal ? "球进了！" : "错失！");
  Text(view_, "txt_12yard_result_tip2",
       goal ? FormatText("获得%s钻石！！！",
                         std::to_string(d->Kind<BsTwelveYardShootKind>().GetTwelveYardShootData()->get_n))
            : "就差一点点！！！");
}

// Sends the request and nothing more; the ball doesn't move until the play event arrives.
void BackStageTwelveYardShootPage::OnKickClick() { Send(1, 2); }
void BackStageTwelveYardShootPage::OnRefrHeiClick() { Send(1, 4); }

// Checks the wanted level against the current height's ballList and asks the server for it. The
// shown level stays as it is until new data comes.
void BackStageTwelveYardShootPage::OnChangeLvClick(int step) {
  const BackStageActivityData* d = Data();
  if (!d || !d->GetOneOpenActCmdID(ID::TWELVE_YARD_SHOOT)) return;
  const std::optional<BsTwelveYardShootRec>& rec = d->Kind<BsTwelveYardShootKind>().GetTwelveYardShootData();
  const nlohmann::json* height = d->Kind<BsTwelveYardShootKind>().GetTwelYardShootOneCfg().first;
  if (!rec || !height) return;
  // A record without a level counts as level 1, and the sum is made in 64 bits so that the step
  // can't overflow.
  const std::int64_t next = std::int64_t{rec->ball_lv.value_or(1)} + step;
  const nlohmann::json* balls = bs_cfg::Field(height, "ballList");
  const std::int64_t levels = balls && balls->is_array() ? static_cast<std::int64_t>(balls->size()) : 0;
  if (next < 1) {
    SysMsgCtrl::Float("不能再降等级！");
    return;
  }
  // With 5 levels, going up from 5 gives 6, so the player sees the message and nothing is sent. A
  // missing ballList gives 0 levels, so even level 1 stops here.
  if (next > levels) {
    SysMsgCtrl::Float("已经达到最高等级！");
    return;
  }
  Send(static_cast<int>(next), 1);
}

void BackStageTwelveYardShootPage::OnSwitchClick() {
  engine::Node* hook = view_ ? view_->GetNode("img_setting_hook1") : nullptr;
  // The tick's visibility decides the new state, which keeps flag and picture in step; without the
  // node the flag alone is toggled.
  switch_on_ = hook ? !hook->IsVisible() : !switch_on_;
  if (hook) hook->SetVisible(switch_on_);
}

// Fills in the description, empty if the activity has no config, and requests fresh data; the
// numbers are left to OnDataChange.
void BackStageTwelveYardShootPage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  const BackStageActivityData* d = Data();
  const BsActCfg* cfg = d ? d->GetActCfgByActID(ID::TWELVE_YARD_SHOOT) : nullptr;
  if (auto* r = view_->GetNode<engine::RichText>("rich_12yard_shoot_des"))
    RichTextUtil::ParseRichText(r, cfg ? cfg->act_desc : std::string(), 24, COLOR3B::YELLOW);
  AskData(ID::TWELVE_YARD_SHOOT);
}

// May be called repeatedly: InitPage and the destructor both do so. The view and the ball are raw
// pointers the page doesn't own, and the ball is used here, so call this while the view's nodes
// still exist.
void BackStageTwelveYardShootPage::DeleteMe() {
  timer_.Cancel();
  data_binding_ = ScopedBinding();
  play_binding_ = ScopedBinding();
  // The flight's last step calls back into this page, so it must be stopped before the pointers
  // are cleared.
  if (ball_) ball_->StopAllActions();
  // Taken out of the ball node before the page's own reference is released, or the node would keep
  // the old sprite and a new InitPage would add a second one.
  if (sprite_) sprite_->RemoveFromParent();
  sprite_ = nullptr;
  records_.reset();
  if (award_num_) award_num_->RemoveFromParent();
  award_num_ = nullptr;
  ball_ = nullptr;
  flying_ = false;
  targets_ = {};
  view_ = nullptr;
}
