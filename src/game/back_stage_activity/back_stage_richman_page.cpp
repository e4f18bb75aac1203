/*
 * Runs a dice board page: it lays item cells, reward chests, a die and a figure over a view's
 * placeholders and walks the figure round the ring after a roll. InitPage builds the nodes and
 * then binds three events; DeleteMe undoes both. A click on a dice button only sends a request,
 * and the dice event starts OnPlayDice, which leads through OnRichmanBeginRun and repeated
 * OnMoveEnd calls to Arrive. figure_index_ remembers where the figure stands, so a walk can be
 * worked out against the newer place in the model's record. UpdateData and the reward event put
 * the figure straight on that record instead.
 */
#include "game/back_stage_activity/back_stage_richman_page.h"

#include <algorithm>
#include <string>

#include "core/action_type.h"
#include "core/game_math.h"
#include "core/render_unit.h"
#include "engine/action.h"
#include "engine/log.h"
#include "engine/platform/random.h"
#include "engine/text.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/rich_man_kind.h"
#include "game/common/colours.h"
#include "game/common/obj_attr.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/format_text.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using namespace bs_row;

// Added to the list's width for the tip's background, so an empty list still leaves a strip 36
// wide.
constexpr int kTipBgExtraW = 36;
constexpr double kTipBgH = 140;
// Measured from the chest button's position to the tip's.
constexpr engine::Vec2 kTipOffset{460, 100};
// Used once upwards and once downwards, so the die ends a roll at the height where it began.
constexpr double kDiceRise = 80;
constexpr double kGotRowH = 92;
constexpr int kGotColumns = 5;

// Null without a data model or before the kind holds a record. The methods here ask again on each
// use and keep no pointer to it, so each must cope with null.
const BsRichManRec* Record() {
  const BackStageActivityData* d = Data();
  return d && d->Kind<BsRichManKind>().GetRichManData() ? &*d->Kind<BsRichManKind>().GetRichManData() : nullptr;
}

// Joins lap and cell into one running number, which makes a move across the lap boundary a plain
// difference. pos counts from 1, so circle 2, pos 3 gives 2 * kCells + 2. The lap is widened to 64
// bits before the product, so a large one cannot overflow int.
std::int64_t LinearIndex(const BsRichManRec& r) {
  return std::int64_t{r.circle} * BackStageRichmanPage::kCells + r.pos - 1;
}

// A missing view or text node is skipped silently.
void SetString(XuiBaseView* view, std::string_view name, const std::string& s) {
  if (auto* t = view ? view->GetNode<engine::Text>(name) : nullptr) t->SetString(s);
}

// Clamped so that an odd number still names one of the six faces: 0 gives sz1 and 9 gives sz6.
std::string FaceRes(int n) { return ResPath::GetRichmanRes("sz" + std::to_string(std::clamp(n, 1, 6))); }

}  // namespace

// ---- Rules ----

int BackStageRichmanPage::DirOfCell(int pos) {
  // One range for each side of the ring. Numbers outside the three tested ranges, even those off
  // the board, fall through to left.
  if (pos >= 1 && pos <= 4) return GameMath::DirUp;
  if (pos >= 5 && pos <= 12) return GameMath::DirRight;
  if (pos >= 13 && pos <= 16) return GameMath::DirDown;
  return GameMath::DirLeft;
}

// The inverse of LinearIndex without the lap. C++ keeps the dividend's sign in %, so kCells is
// added before the second %: index 0 gives cell 1, kCells gives 1 again, and -1 gives kCells
// rather than 0.
int BackStageRichmanPage::CellOfIndex(std::int64_t index) {
  return static_cast<int>(((index % kCells) + kCells) % kCells) + 1;
}

// Lists the cells to step on, without the start and with the end: 5 to 8 visits indices 6, 7 and
// 8, and 8 to 5 visits 7, 6 and 5.
std::vector<int> BackStageRichmanPage::WalkCells(std::int64_t from, std::int64_t to) {
  std::vector<int> out;
  const int step = from < to ? 1 : -1;
  if (from == to) return out;
  // The loop ends on equality, which serves both directions. Equal ends must therefore have
  // returned already, since the first step would move away from the end.
  for (std::int64_t i = from + step;; i += step) {
    out.push_back(CellOfIndex(i));
    if (i == to) break;
  }
  return out;
}

// ---- Page ----

BackStageRichmanPage::~BackStageRichmanPage() { DeleteMe(); }

// May be called again for another view, as the earlier nodes and bindings are dropped first. With
// a null view the page stays empty.
void BackStageRichmanPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  board_ = view_->GetNode("layout_richman_pos");
  CreateBoard();
  CreateChests();
  const BackStageActivityData* d = Data();
  const BsActCfg* cfg = d ? d->GetActCfgByActID(ID::RICH_MAN) : nullptr;
  if (cfg && cfg->config.is_object())
    if (auto* tips = view_->GetNode<engine::RichText>("richman_tips"))
      RichTextUtil::ParseRichText(tips,
                                  FormatText(Lang("RichManTips"), bs_cfg::Int(&cfg->config, "everyRechargeNum"),
                                             bs_cfg::Int(&cfg->config, "buyOneCost")),
                                  22);
  Show(view_, "img_richmaneffect_2", false);
  // The tip and the panel cover the chests' effects.
  for (const char* layer : {"layout_touch_richman", "layout_touch_richman2"})
    if (engine::Node* n = view_->GetNode(layer)) n->SetLocalZOrder(kLayerZ);
  HideTip();
  HideGot();
  // Bound last, so an event handler finds the board, chests and lists already built.
  InitEvents();
}

// Each part depends on its own node or placeholder. Without the board there are no cells, scene or
// figure, but the die, tip list and reward grid are still made.
void BackStageRichmanPage::CreateBoard() {
  if (board_) {
    for (int i = 1; i <= kCells; ++i) {
      const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_richmancell_" + std::to_string(i));
      if (!ph) continue;
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetName("richman_cell_" + std::to_string(i));
      cell->SetAnchorPoint({0.5, 0.5});
      // The ring is tighter than an item cell: the cell shrinks to its placeholder.
      if (ph->w > 0) cell->SetScale(ph->w / BaseCell::kSize);
      // The anchor is the cell's middle, so this is the placeholder's centre: x 100 with width 60
      // gives 130. CellPos returns the same point, which is where the figure stands.
      cell->SetPosition(ph->x + ph->w / 2, ph->y + ph->h / 2);
      board_->AddChild(cell.get(), 10);
      cells_[static_cast<std::size_t>(i - 1)] = cell;
    }
    if (BaseCell* first = cells_[0].get()) {
      // A child of the first cell, so it leaves the screen together with that cell.
      start_effect_ = HandleRenderUnit::CreateEffect(std::to_string(kStartEffect), first, 99999999, std::nullopt,
                                                     engine::kMaxLoops);
      if (start_effect_) start_effect_->SetName("richman_start_effect");
    }
    // The stage as large as the board, the figure on it.
    scene_ = RichManScene::create();
    const engine::Size size = board_->GetContentSize();
    scene_->SetViewRect(0, 0, size.width, size.height);
    // Above the cells, which sit at order 10, so the figure is drawn over them.
    board_->AddChild(scene_.get(), 99);
    RoleVo vo = GameVoManager::CreateVo<RoleVo>();
    vo.SetAttr(OBJ_ATTR::CREATURE_HP, 1);
    vo.SetAttr(OBJ_ATTR::ENTITY_MODEL_ID, kFigureModel);
    vo.SetAttr(OBJ_ATTR::ACTOR_WEAPON_APPEARANCE, 0);
    vo.SetAttr(OBJ_ATTR::ACTOR_WING_APPEARANCE, 0);
    figure_ = RichManFigure::New(vo, scene_.get());
    figure_->Init();
    // This callback drives the walk: each finished move asks OnMoveEnd for the next cell.
    figure_->SetEndMoveCallBack([this] { OnMoveEnd(); });
    const BsRichManRec* r = Record();
    // A starting pose only; PutFigureOnRecord sets the real place once a record is there.
    if (const std::optional<engine::Vec2> p = CellPos(CellOfIndex(figure_index_))) figure_->SetRealPos(p->x, p->y);
    figure_->SetDirNumber(DirOfCell(r ? r->pos : 1));
  }
  if (engine::Node* page = view_->GetNode("layout_richman")) {
    const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_decie_pos");
    dice_home_ = ph ? engine::Vec2{ph->x + ph->w / 2, ph->y + ph->h / 2} : engine::Vec2{};
    dice_ = Image(page, "img_richman_dice", FaceRes(1), dice_home_.x, dice_home_.y, 100);
    dice_->SetVisible(false);
  }
  // The chest tip grows to the right of its anchor.
  if (engine::Node* tips = view_->GetNode("layout_richman_reward_tips")) {
    if (engine::Node* bg = view_->GetNode("reward_richman_bg")) {
      const engine::Size s = bg->GetContentSize();
      bg->SetAnchorPoint({0, 0.5});
      // The anchor moves from the centre to the left edge, so the position goes back by half the
      // width to keep the picture in place: centre 200 and width 120 give 140. Later width changes
      // then extend only to the right.
      bg->SetPosition(bg->GetPosition().x - s.width / 2, bg->GetPosition().y);
    }
    if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("award_richman_list_1")) {
      tip_list_ = std::make_unique<ListView>();
      tip_list_->Create(tips, ph->x, ph->y, ph->w, ph->h, MakeRenderFactory<BaseCell>(),
                        ListView::Direction::Horizontal, 10);
      tip_list_->SetItemsInterval(kTipGap);
      if (tip_list_->GetView()) {
        tip_list_->GetView()->SetName("award_richman_list_1_list");
        tip_list_->GetView()->SetAnchorPoint({0, 0});
        // Sized by the tip's rule, a little narrower than the cells: they may overhang it.
        tip_list_->GetView()->SetClippingEnabled(false);
      }
    }
  }
  if (engine::Node* got = view_->GetNode("layout_touch_richman2"))
    if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("award_richman_list_2")) {
      const std::optional<XuiPlaceholder> cell = view_->GetPlaceholder("ph_richman_awardcell2");
      got_grid_ = std::make_unique<GridScroll>();
      // Without the cell placeholder the grid's width is split evenly over its columns.
      got_grid_->Create(got, ph->x, ph->y, ph->w, ph->h, kGotColumns, cell ? cell->w : ph->w / kGotColumns, kGotRowH,
                        MakeRenderFactory<BaseCell>(), 10);
      if (got_grid_->GetView()) got_grid_->GetView()->SetName("award_richman_list_2_grid");
    }
}

void BackStageRichmanPage::CreateChests() {
  const BackStageActivityData* d = Data();
  const std::optional<nlohmann::json> chests = d ? d->Kind<BsRichManKind>().GetRichmanCircleAwardsCfg() : std::nullopt;
  engine::Node* page = view_->GetNode("layout_richman");
  for (int i = 1; i <= kChests; ++i) {
    const std::string n = std::to_string(i);
    engine::Node* btn = view_->GetNode("btn_lap_chest_" + n);
    // The number is captured by value because the loop variable is gone when the click comes.
    XUI::AddClickEventListener(btn, [this, i](engine::Node*) { GetRewardLapByType(i); });
    if (btn && page) {
      const engine::Vec2 at = btn->GetPosition();
      auto& fx = chest_effects_[static_cast<std::size_t>(i - 1)];
      // Hung on the page at the button's position rather than inside the button. It stays hidden
      // until OnDataChange finds the chest in state 1.
      fx = HandleRenderUnit::CreateEffect(std::to_string(kChestEffect), page, kChestEffectZ, std::nullopt,
                                          engine::kMaxLoops, at.x, at.y);
      if (fx) {
        fx->SetName("richman_chest_effect_" + n);
        fx->SetVisible(false);
      }
    }
    Show(view_, "img_richman_fetch" + n, false);
    // The entry is looked up by the chest's own number, counted from 1, as in GetRewardLapByType.
    const nlohmann::json* entry = chests ? bs_cfg::At(*chests, static_cast<std::size_t>(i)) : nullptr;
    if (entry && bs_cfg::Field(entry, "needCircle"))
      SetString(view_, "txt_richman_finish" + n,
                FormatText("完成%s圈", std::to_string(bs_cfg::Int(entry, "needCircle"))));
  }
}

void BackStageRichmanPage::InitEvents() {
  auto click = [this](const char* name, std::function<void()> fn) {
    XUI::AddClickEventListener(view_->GetNode(name), [fn = std::move(fn)](engine::Node*) { fn(); });
  };
  click("btn_use_dices", [this] { OnDiceClick(); });
  click("btn_use_dices2", [this] { OnDiceClick2(); });
  click("layout_touch_richman", [this] { HideTip(); });
  click("layout_touch_richman2", [this] { HideGot(); });
  click("btn_richman_closeget", [this] { HideGot(); });
  // The handlers capture this, so the bindings must not outlive the page; DeleteMe clears them.
  bindings_.emplace_back(GlobalEventSystem::Bind(E::RICH_MAN_DATA, [this] { OnDataChange(); }));
  bindings_.emplace_back(GlobalEventSystem::Bind(E::RICH_MAN_DICES, [this] { OnPlayDice(); }));
  bindings_.emplace_back(GlobalEventSystem::Bind(
      E::RICH_MAN_DATA2, [this](const std::vector<BsRichManCellRec>& cells) { OnDataChange2(cells); }));
  time_.Start(view_, ID::RICH_MAN, "txt_richman_time", RemainTimeTimer::Mode::WriteEvery);
  // Paired with RemoveRunObj in DeleteMe, because the runner is handed a raw pointer to this page.
  Runner::AddRunObj(this);
}

// Runs from the destructor and at the start of InitPage, so it has to accept a page that was never
// built or is already cleared. The runner, events and timers are cut off first, so they cannot
// call into nodes that are being removed.
void BackStageRichmanPage::DeleteMe() {
  Runner::RemoveRunObj(this);
  bindings_.clear();
  time_.Cancel();
  face_timer_.Cancel();
  for (auto& c : cells_)
    if (c) c->RemoveFromParent(), c = nullptr;
  start_effect_ = nullptr;
  for (auto& fx : chest_effects_)
    if (fx) fx->Stop(), fx->RemoveFromParent(), fx = nullptr;
  // Released before the scene it was created on.
  figure_.reset();
  if (scene_) scene_->RemoveFromParent();
  scene_ = nullptr;
  if (dice_) dice_->StopAllActions(), dice_->RemoveFromParent();
  dice_ = nullptr;
  if (tip_list_ && tip_list_->GetView()) tip_list_->GetView()->RemoveFromParent();
  tip_list_.reset();
  got_grid_.reset();
  walk_.clear();
  rolling_ = false;
  board_ = nullptr;
  view_ = nullptr;
}

void BackStageRichmanPage::Update(double now, double elapsed) {
  if (figure_) figure_->Update(now, elapsed);
}

// The description is written even without a record, and emptied when the config is missing. The
// figure jumps to its recorded cell here without walking.
void BackStageRichmanPage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  const BackStageActivityData* d = Data();
  const BsActCfg* cfg = d ? d->GetActCfgByActID(ID::RICH_MAN) : nullptr;
  if (auto* des = view_->GetNode<engine::RichText>("rich_richman_des"))
    RichTextUtil::ParseRichText(des, cfg ? cfg->act_desc : std::string(), 24, COLOR3B::YELLOW);
  if (!Record()) return;
  PutFigureOnRecord();
  OnDataChange();
}

// Empty for a number off the board and also for a cell whose placeholder was missing, so callers
// need a fallback.
std::optional<engine::Vec2> BackStageRichmanPage::CellPos(int pos) const {
  if (pos < 1 || pos > kCells) return std::nullopt;
  const BaseCell* c = cells_[static_cast<std::size_t>(pos - 1)].get();
  if (!c) return std::nullopt;
  return c->GetPosition();
}

BaseCell* BackStageRichmanPage::CellAt(int i) const {
  return i >= 1 && i <= kCells ? cells_[static_cast<std::size_t>(i - 1)].get() : nullptr;
}

engine::AnimSprite* BackStageRichmanPage::GetChestEffect(int i) const {
  return i >= 1 && i <= kChests ? chest_effects_[static_cast<std::size_t>(i - 1)].get() : nullptr;
}

// Owned plus bought minus used: 3 + 2 - 4 leaves 1. The sum is made in 64 bits and clamped, so
// extreme counts cannot wrap when narrowed to int.
int BackStageRichmanPage::DiceLeft() const {
  const BsRichManRec* r = Record();
  if (!r) return 0;
  const std::int64_t left = std::int64_t{r->own_dice} + r->buy_cnt - r->used_cnt;
  return static_cast<int>(std::clamp<std::int64_t>(left, INT32_MIN, INT32_MAX));
}

void BackStageRichmanPage::PutFigureOnRecord() {
  const BsRichManRec* r = Record();
  if (!r || !figure_) return;
  // Updated together with the position, since the next walk is measured from this index.
  figure_index_ = LinearIndex(*r);
  figure_->SetDirNumber(DirOfCell(r->pos));
  if (const std::optional<engine::Vec2> p = CellPos(r->pos)) figure_->SetRealPos(p->x, p->y);
}

// Repaints the counters, bar, cells and chests but leaves the figure alone, so a data event during
// a roll does not make it jump ahead of its walk.
void BackStageRichmanPage::OnDataChange() {
  const BsRichManRec* r = Record();
  const BackStageActivityData* d = Data();
  if (!view_ || !r || !d) return;
  SetString(view_, "txt_guzi_num", "X" + std::to_string(DiceLeft()));
  SetString(view_, "txt_my_circle", std::to_string(r->circle));
  if (auto* bar = view_->GetNode<engine::LoadingBar>("prog9_richman_reward")) {
    // At least 1, which avoids a division by zero. Being a double it also keeps the fraction: lap
    // 3 of 8 gives 37.5 percent.
    const double max = std::max(d->Kind<BsRichManKind>().GetRichManMaxCircle(), 1);
    bar->SetPercent(std::clamp(r->circle / max * 100.0, 0.0, 100.0));
  }
  const std::vector<std::shared_ptr<const ItemDataWrapper>> awards = d->Kind<BsRichManKind>().GetRichManShowAwards();
  for (int i = 1; i <= kCells; ++i) {
    BaseCell* c = CellAt(i);
    if (!c) continue;
    const std::size_t k = static_cast<std::size_t>(i - 1);
    // A cell without an award is cleared, or it would go on showing its previous item.
    if (k < awards.size() && awards[k]) c->SetData(*awards[k]);
    else c->ClearData();
  }
  for (int i = 1; i <= kChests; ++i) {
    const std::size_t k = static_cast<std::size_t>(i - 1);
    // A chest beyond the end of the list counts as 0 and shows neither mark. State 1 lights the
    // effect and is the one a click can claim; state 2 shows the fetched picture.
    const int state = k < r->circle_awards_state.size() ? r->circle_awards_state[k] : 0;
    if (engine::AnimSprite* fx = GetChestEffect(i)) fx->SetVisible(state == 1);
    Show(view_, "img_richman_fetch" + std::to_string(i), state == 2);
  }
}

void BackStageRichmanPage::SetRollEnabled(bool on) {
  for (const char* name : {"btn_use_dices", "btn_use_dices2"})
    if (auto* b = view_ ? view_->GetNode<engine::Button>(name) : nullptr) b->SetEnabled(on), b->SetBright(on);
}

void BackStageRichmanPage::ShowFace(int n) {
  if (dice_) dice_->LoadTexture(FaceRes(n));
}

// Rolling begins here, on the event, and not at the click, so a request that brings no dice event
// leaves the buttons usable.
void BackStageRichmanPage::OnPlayDice() {
  if (!view_ || !Record()) return;
  SetString(view_, "txt_guzi_num", "X" + std::to_string(DiceLeft()));
  rolling_ = true;
  SetRollEnabled(false);
  face_timer_.Cancel();
  ShowFace(engine::Random::Int(1, 6));
  face_timer_ = TimerHandle(
      GlobalTimerQuest::AddTimesTimer([this] { ShowFace(engine::Random::Int(1, 6)); }, kFaceSeconds, kFaceChanges));
  // Without a die picture there is nothing to wait for, so the walk starts at once; Arrive stops
  // the face timer.
  if (!dice_) {
    OnRichmanBeginRun();
    return;
  }
  dice_->SetVisible(true);
  dice_->StopAllActions();
  // JumpBy moves relative to the current place, so a roll restarted in mid-jump would drift unless
  // the die first went home.
  dice_->SetPosition(dice_home_);
  dice_->SetScale(1);
  using namespace engine;
  // The die rises while growing to double size, falls while shrinking back, shows the rolled
  // number on landing, and after a pause the figure sets off.
  dice_->RunAction(Sequence::Create(
      {Spawn::Create({JumpBy::Create(kJumpSeconds, {0, kDiceRise}, 30, 1), ScaleTo::Create(kJumpSeconds, 2)}),
       Spawn::Create({JumpBy::Create(kJumpSeconds, {0, -kDiceRise}, 0, 1), ScaleTo::Create(kJumpSeconds, 1)}),
       CallFunc::Create([this] {
         // The random faces must stop before the real one is shown, or a later tick would replace
         // it.
         face_timer_.Cancel();
         if (const BackStageActivityData* d = Data(); d && Record()) {
           const int n = d->Kind<BsRichManKind>().GetRichManDiceNum();
           // Logged the first time only; FaceRes clamps the number, so a face is still shown.
           if ((n < 1 || n > 6) && engine::logging::FirstTime("BackStageRichman.dice"))
             Log("[BackStageRichmanPage] rolled number ", n, " outside 1..6");
           ShowFace(n);
         }
       }),
       DelayTime::Create(kWalkDelay), CallFunc::Create([this] { OnRichmanBeginRun(); })}));
}

// Turns the distance between the figure's index and the record's into a queue of cells. Each early
// exit goes through Arrive, because that is what unlocks the buttons.
void BackStageRichmanPage::OnRichmanBeginRun() {
  const BsRichManRec* r = Record();
  if (!r || !figure_) {
    Arrive();
    return;
  }
  const std::int64_t target = LinearIndex(*r);
  // The absolute distance, so it holds for moves back as well. Beyond kMaxWalk the figure is
  // placed directly instead of stepping through a long queue.
  if ((target > figure_index_ ? target - figure_index_ : figure_index_ - target) > kMaxWalk) {
    PutFigureOnRecord();
    Arrive();
    return;
  }
  const std::vector<int> cells = WalkCells(figure_index_, target);
  walk_.assign(cells.begin(), cells.end());
  // Set to the goal before the first step; from here on walk_ alone holds what is left to walk.
  figure_index_ = target;
  // A roll onto the figure's own index walks nothing: it arrives at once.
  if (walk_.empty()) {
    Arrive();
    return;
  }
  // No move has finished yet, so the first step is started by hand.
  OnMoveEnd();
}

// Takes one step per call. With cells 7 and 8 queued, the first call moves to 7, its end calls
// again for 8, and the third call finds the queue empty and arrives.
void BackStageRichmanPage::OnMoveEnd() {
  if (walk_.empty()) {
    Arrive();
    return;
  }
  const int cell = walk_.front();
  walk_.pop_front();
  if (!figure_) return;
  // A cell without a position becomes a move to the figure's own place, so the chain of callbacks
  // is not broken.
  const engine::Vec2 to = CellPos(cell).value_or(figure_->GetPos());
  figure_->AppendConcatAction(ActionType::Move, to, kStepSeconds);
}

// The common end of a roll, with or without steps: it clears the rolling flag, hides the die,
// plays the attack action, frees the buttons and repaints from the record.
void BackStageRichmanPage::Arrive() {
  const BsRichManRec* r = Record();
  const int dir = DirOfCell(r ? r->pos : 1);
  rolling_ = false;
  face_timer_.Cancel();
  if (figure_) figure_->SetDirNumber(r ? dir : GameMath::DirUp);
  if (dice_) dice_->SetVisible(false);
  if (figure_) figure_->DoAction(ActionType::Atk, kStepSeconds, dir);
  SetRollEnabled(true);
  OnDataChange();
  // Sent on each path that ends a roll, even when no cell was walked.
  Operate(ID::RICH_MAN, 0, 2);
}

// Checks the flag as well as relying on the disabled button, so a click during a roll sends
// nothing.
void BackStageRichmanPage::OnDiceClick() {
  if (rolling_) return;
  Operate(ID::RICH_MAN, 1, 1);
}

void BackStageRichmanPage::OnDiceClick2() {
  if (rolling_) return;
  // Differs from the first button's request only in the last argument, 5 instead of 1.
  Operate(ID::RICH_MAN, 1, 5);
}

// A click on a chest either claims it, when its state is 1, or shows its contents in the tip.
// Without the list of states it does neither.
void BackStageRichmanPage::GetRewardLapByType(int i) {
  const BackStageActivityData* d = Data();
  const std::optional<std::vector<int>> states =
      d ? d->Kind<BsRichManKind>().GetRichManCircleAwardState() : std::nullopt;
  if (!view_ || !states || i < 1 || i > kChests) return;
  const std::size_t k = static_cast<std::size_t>(i - 1);
  if (k < states->size() && (*states)[k] == 1) {
    Operate(ID::RICH_MAN, i, 4);
    return;
  }
  const std::optional<nlohmann::json> chests = d->Kind<BsRichManKind>().GetRichmanCircleAwardsCfg();
  if (!chests || !tip_list_) return;
  const nlohmann::json* entry = bs_cfg::At(*chests, k + 1);
  // A chest with no entry of its own shows the first chest's goods.
  if (!entry) entry = bs_cfg::At(*chests, 1);
  if (!entry) return;
  const std::vector<ItemDataWrapper> items = bs_cfg::Items(entry, "awards", "rich man chest");
  tip_list_->SetDataList(items);
  const double n = static_cast<double>(items.size());
  // Gaps lie only between cells, so three items take 3 * kTipCellW + 2 * kTipGap. With no items
  // the sum is minus one gap, which max raises to 0.
  const double w = std::max(kTipCellW * n + kTipGap * (n - 1), 0.0);
  if (engine::Node* list = tip_list_->GetView()) list->SetContentSize({w, kTipCellW});
  if (engine::Node* bg = view_->GetNode("reward_richman_bg")) bg->SetContentSize({w + kTipBgExtraW, kTipBgH});
  if (engine::Node* tips = view_->GetNode("layout_richman_reward_tips"))
    if (engine::Node* btn = view_->GetNode("btn_lap_chest_" + std::to_string(i))) {
      const engine::Vec2 at = btn->GetPosition();
      tips->SetPosition(at.x + kTipOffset.x, at.y + kTipOffset.y);
      tips->SetVisible(true);
    }
  // This layer also takes the click that closes the tip, through HideTip.
  Show(view_, "layout_touch_richman", true);
}

void BackStageRichmanPage::HideTip() { Show(view_, "layout_touch_richman", false); }

void BackStageRichmanPage::HideGot() { Show(view_, "layout_touch_richman2", false); }

// Opens the panel with the awards of the cells it is given, skipping a cell for which the model
// has none. The figure is then set on the record at once, with no die and no walk.
void BackStageRichmanPage::OnDataChange2(const std::vector<BsRichManCellRec>& cells) {
  const BackStageActivityData* d = Data();
  if (!view_ || !d) return;
  Show(view_, "layout_touch_richman2", true);
  std::vector<ItemDataWrapper> got;
  for (const BsRichManCellRec& c : cells)
    if (const std::shared_ptr<const ItemDataWrapper> item =
            d->Kind<BsRichManKind>().GetRichManGotAwardCfg(c.circle, c.pos))
      got.push_back(*item);
  if (got_grid_) got_grid_->SetDataList(got);
  if (!Record()) return;
  PutFigureOnRecord();
  OnDataChange();
}

void BackStageRichmanPage::BuyDiceNum() {
  const BackStageActivityData* d = Data();
  const BsActCfg* cfg = d ? d->GetActCfgByActID(ID::RICH_MAN) : nullptr;
  if (!ViewManager::Instance || !cfg) return;
  // The price is passed on only if the view opened, as an array holding one object, such as
  // [{"cost": 10}] for a buyOneCost of 10.
  if (ViewManager::Instance->Open(ViewName::QuickBuyRichMan))
    ViewManager::Instance->FlushView(ViewName::QuickBuyRichMan, 0, "param",
                                     nlohmann::json::array({{{"cost", bs_cfg::Int(&cfg->config, "buyOneCost")}}}));
}
