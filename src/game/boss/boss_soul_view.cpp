/*
 * Runs the soul screen: ShouHunScreen puts six slot cells, effect sprites and click handlers on
 * the nodes of a host view, and both the window and the tab page forward their load, flush and
 * release calls to it. Build must come before Flush has cells to fill, and Release lets go of the
 * cells, bindings and timers. Slot data, draw counts and totals are read from BossData::Instance
 * at each refresh. A SHOUHUN_BACK event starts PlayDraw, whose timed steps end by handing the new
 * slot data to the cells. The two tips are separate views that lay out their text from the values
 * last passed to SetData.
 */
#include "game/boss/boss_soul_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/audio_manager.h"
#include "core/stage_consts.h"
#include "engine/action.h"
#include "engine/text.h"
#include "game/boss/boss_ctrl.h"
#include "game/common/colours.h"
#include "game/common/common_data_manager.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/boss_event_type.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"

namespace {
// Indexes into timers_, which has exactly five entries, so a new step also needs a larger array.
// The enumerators follow the order in which the steps fire: 0.1, 1.5, 2, 2.5 and 3 seconds after
// the draw result.
enum Timer { kBackdropOpen, kSwap, kFly, kSettle, kBackdropClose };
// Each half of the backdrop moves this far, one up and one down, so the opening between them grows
// by 140.
constexpr double kBackdropShift = 70;
constexpr double kBackdropDelay = 0.3;
constexpr double kBackdropMove = 0.3;

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

// Gives 0 without a RoleData, which callers can't tell from an attribute whose value is 0.
std::int64_t RoleValue(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

engine::Color3B C3(const COLOR3B& c) { return {c.r, c.g, c.b}; }

// An instance of this template fits the plain function pointer CellFactory, so Build can create
// either cell class while knowing only the base.
template <class R>
engine::RefPtr<BossShouHunViewRender> MakeCell(const nlohmann::json& layout) {
  return engine::MakeRef<R>(layout);
}

// Accepts a null sprite, because the effect sprites exist only if Build found the page node.
void PlayEffect(engine::AnimSprite* sprite, int effect, int loops, double frame) {
  if (!sprite) return;
  const AnimPath path = ResPath::GetEffectUiAnimPath(effect);
  sprite->SetAnimation(path.path, path.name, loops, frame);
}
}  // namespace

// ---- ring ----

ProgressRing::ProgressRing(engine::Node* parent, std::string image, engine::Vec2 pos, int z) {
  timer_ = engine::ProgressTimer::Create(std::move(image));
  timer_->SetType(engine::ProgressTimer::Type::Radial);
  timer_->SetName("shouhun_ring");
  timer_->SetPosition(pos);
  timer_->SetPercent(0);
  if (parent) parent->AddChild(timer_, z);
}

// NaN would pass through std::clamp unchanged, so a non-finite value is turned into 0 first.
// Otherwise -5 gives 0 and 130 gives 100.
void ProgressRing::SetPercent(double p) {
  if (timer_) timer_->SetPercent(std::isfinite(p) ? std::clamp(p, 0.0, 100.0) : 0.0);
}

// Detaches the node before dropping the reference, as the parent would otherwise keep showing it.
// A second call does nothing, and SetPercent and GetPercent still work afterwards because they
// test timer_.
void ProgressRing::Remove() {
  if (timer_) timer_->RemoveFromParent();
  timer_.reset();
}

// ---- slot cell ----

BossShouHunViewRender::~BossShouHunViewRender() {
  // The ring is a child of this cell, so it is detached here, while the base class part of the
  // cell still exists.
  if (ring_) ring_->Remove();
}

void BossShouHunViewRender::CreateChild() {
  // The layout has to be built first, since the lookups below search the nodes it creates. A node
  // that isn't found leaves a null pointer, which is why later uses test it.
  BuildFromLayout();
  layout_bg_ = FindNode("layout_bg");
  img_world_ = FindNode<engine::ImageView>("img_world");
  percentage_ = FindNode<engine::Text>("txt_percentage");
  level_ = NumberBar::Create();
  level_->SetRootPath(ResPath::GetCommonPath("num_100_"));
  level_->SetGravity(NumberBarGravity::Center);
  level_->SetSpace(-4);
  level_->SetName("shouhun_level");
  // Centres the level number on the background. Without a background the bar has no parent and
  // isn't shown, but level_ still holds it, so OnFlush can set its number.
  if (layout_bg_) {
    const engine::Size s = layout_bg_->GetContentSize();
    level_->SetPosition(s.width / 2, s.height / 2);
    layout_bg_->AddChild(level_, 10);
  }
}

std::string BossShouHunViewRender::PercentText() const {
  return percentage_ ? percentage_->GetString() : std::string();
}

// Shows the slot's level and its progress towards the next one. Without slot data it returns early
// and the cell keeps what it showed before.
void BossShouHunViewRender::OnFlush() {
  const BossData::ShouHunSlotData* slot = GetDataAs<BossData::ShouHunSlotData>();
  if (!slot) return;
  const int i = GetIndex();
  // The ring is made on the first flush with data, because its image name comes from the cell's
  // index. Later flushes reuse it, so a changed index would not change the ring's image.
  if (!ring_) {
    const engine::Size s = GetContentSize();
    ring_ = std::make_unique<ProgressRing>(this, ResPath::GetBoss("boss_" + std::to_string(i) + "_1"),
                                           engine::Vec2{s.width / 2, s.height / 2}, 5);
  }
  // Slots 2 and 4 have their background at another place in the cell. The level number moves
  // along, being its child.
  if ((i == 2 || i == 4) && layout_bg_) layout_bg_->SetPosition(95, 180);
  if (level_) level_->SetNumber(slot->shouhun_level);
  if (img_world_) img_world_->LoadTexture(ResPath::GetBoss("world_" + std::to_string(i)));
  // The next level is worked out in 64 bits, since adding 1 to a level of INT32_MAX would overflow
  // an int. That case gets a need of 0, just like a level for which GetUpLvExp returns 0.
  const std::int64_t next = static_cast<std::int64_t>(slot->shouhun_level) + 1;
  const int need = next > INT32_MAX ? 0 : BossData::GetUpLvExp(slot->shouhun_pos, static_cast<int>(next));
  // A need of 0 counts as full, which also avoids dividing by it. Otherwise the percentage is
  // rounded down: 1 of 3 gives 33.
  int p = 100;
  if (need != 0) {
    const double ratio = static_cast<double>(slot->shouhun_exp) / need * 100;
    // The limits keep the value within int range, as converting a larger double is undefined. They
    // don't cap it at 100: 300 of 200 reads "150%", while the ring stops at full.
    p = static_cast<int>(std::clamp(std::floor(ratio), -1e9, 1e9));
  }
  if (percentage_) percentage_->SetString(std::to_string(p) + "%");
  ring_->SetPercent(p);
}

// ---- window ----

ShouHunView::ShouHunView() : XuiBaseView(ViewName::BossShouHunView) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/boss.png"};
  config_tab = {XuiConfigEntry{"common_ui_cfg", 1, {0}}, XuiConfigEntry{"common_ui_cfg", 2, {0}},
                XuiConfigEntry{"boss_ui_cfg", 15, {0}}};
}

ShouHunView::~ShouHunView() = default;

// Slots count from 1, the vector from 0. Before Build and after Release the vector is empty, so
// every slot gives null.
BossShouHunViewRender* ShouHunScreen::GetCell(int slot) const {
  if (slot < 1 || static_cast<std::size_t>(slot) > cells_.size()) return nullptr;
  return cells_[static_cast<std::size_t>(slot - 1)].get();
}

// Counts from 1 to 6 like the slots. The result is also null if the effects were not created.
engine::AnimSprite* ShouHunScreen::GetFlyEffect(int i) const {
  if (i < 1 || i > 6) return nullptr;
  return fly_[static_cast<std::size_t>(i - 1)].get();
}

int ShouHunScreen::PendingTimers() const {
  return static_cast<int>(
      std::count_if(timers_.begin(), timers_.end(), [](const TimerHandle& t) { return t.Active(); }));
}

// Without a host this gives null, so callers handle a released screen in the same way as a node
// the layout lacks.
engine::Node* ShouHunScreen::Node(const std::string& name) const { return host_ ? host_->GetNode(name) : nullptr; }

void ShouHunScreen::Build(XuiBaseView* host, CellFactory make_cell) {
  // Releasing first lets Build run again without doubling the cells or the event binding. A null
  // host then leaves the screen empty.
  Release();
  host_ = host;
  if (!host_) return;
  engine::Node* page = Node("shouhun_page5");
  const nlohmann::json row = host_->GetPlaceholder("ph_list_item").value_or(XuiPlaceholder{}).template_node;
  for (int i = 1; i <= BossData::kShouHunSlots; ++i) {
    engine::RefPtr<BossShouHunViewRender> cell = make_cell(row);
    // The index must be set before data arrives, because the cell's OnFlush picks its images by
    // it.
    cell->SetIndex(i);
    cell->SetName("shouhun_cell_" + std::to_string(i));
    cell->Build();
    // The cell is offset from its placeholder: one at (100, 50) puts the cell at (61, 44). Without
    // a placeholder the cell stays at its default position.
    if (std::optional<XuiPlaceholder> ph = host_->GetPlaceholder("ph_item_" + std::to_string(i)))
      cell->SetPosition(ph->x - 39, ph->y - 6);
    if (page) page->AddChild(cell, 10);
    if (BossData::Instance)
      if (const BossData::ShouHunSlotData* d = BossData::Instance->GetShouHunSlot(i)) cell->SetData(*d);
    cell->SetTouchEnabled(true);
    // Captures the slot number rather than its data, so a click looks up the slot as it is then,
    // after any draws made since Build.
    XUI::AddClickEventListener(cell.get(), [i](engine::Node*) {
      const BossData::ShouHunSlotData* d = BossData::Instance ? BossData::Instance->GetShouHunSlot(i) : nullptr;
      if (d && BossCtrl::Instance) BossCtrl::Instance->OpenTip(i, *d);
    });
    cells_.push_back(cell);
  }
  back_evt_ = ScopedBinding(GlobalEventSystem::Bind(BossShouhunType::SHOUHUN_BACK, [this] { PlayDraw(); }));
  // The z values order the layers on the page: cells at 10, the big effect at 20, the glow at 25
  // and the flying effects at 30, in front of the rest. With no page the sprite pointers stay
  // null.
  if (page) {
    big_effect_ = engine::AnimSprite::Create();
    big_effect_->SetName("shouhun_big_effect");
    page->AddChild(big_effect_, 20);
    for (std::size_t i = 0; i < fly_.size(); ++i) {
      fly_[i] = engine::AnimSprite::Create();
      fly_[i]->SetName("shouhun_fly_" + std::to_string(i + 1));
      fly_[i]->SetVisible(false);
      page->AddChild(fly_[i], 30);
    }
    glow_ = engine::AnimSprite::Create();
    glow_->SetName("shouhun_glow");
    glow_->SetVisible(false);
    page->AddChild(glow_, 25);
  }
  XUI::AddClickEventListener(Node("btn_tips"), [](engine::Node*) {
    if (DescTip::Instance)
      DescTip::Instance->SetContent(Language::Text("Boss", "content"), Language::Text("Boss", "TiTle"));
  });
  XUI::AddClickEventListener(Node("btn_chouqu"), [](engine::Node*) {
    if (BossCtrl::Instance) BossCtrl::Instance->SendReqLightenNextSarah();
  });
  if (engine::Node* icon = Node("img_icon")) {
    icon->SetTouchEnabled(true);
    XUI::AddClickEventListener(icon, [](engine::Node*) {
      // The total level travels in a slot record with just its level set. The bonus row index
      // tells the tip to read it as a total rather than as a slot's level.
      BossData::ShouHunSlotData total;
      total.shouhun_level = BossData::Instance ? BossData::Instance->GetShouHunTotalLevel() : 0;
      if (BossCtrl::Instance) BossCtrl::Instance->OpenTip(BossData::kShouHunBonusRow, total);
    });
  }
  XUI::AddClickEventListener(Node("btn_nohint_checkbox"), [this](engine::Node*) {
    // The visibility of the hook is the checkbox state, so a click flips it and stores the result.
    // A stored 1 makes PlayDraw skip the animation.
    engine::Node* hook = Node("img_hook");
    if (!BossData::Instance || !hook) return;
    const bool on = !hook->IsVisible();
    BossData::Instance->SetKeyCompose(on ? 1 : 0);
    hook->SetVisible(on);
  });
  if (engine::Node* hook = Node("img_hook"))
    hook->SetVisible(BossData::Instance && BossData::Instance->GetKeyData() == 1);
  // Of the role attributes, only a change of ACTOR_BOSS_VALUE refreshes the texts. The callback
  // captures this, so Release resets the token.
  if (RoleData::Instance)
    attr_token_ = RoleData::Instance->NotifyAttrChange([this](int key, std::int64_t, std::int64_t) {
      if (key == OBJ_ATTR::ACTOR_BOSS_VALUE) RefreshTexts();
    });
  if (engine::Node* bg = Node("img_bg")) bg->SetVisible(false);
  // The resting places are recorded once, before any movement. MoveBackdrop counts from them and
  // not from the current position, so repeated or interrupted draws don't make the halves drift.
  if (engine::Node* up = Node("img_bg_up")) bg_up_pos_ = up->GetPosition();
  if (engine::Node* down = Node("img_bg_down")) bg_down_pos_ = down->GetPosition();
}

void ShouHunScreen::Flush(const nlohmann::json& params) {
  // Only the presence of the "all" key counts, not its value. Anything else, including params that
  // aren't an object, refreshes just the texts.
  if (params.is_object() && params.contains("all")) FillCells();
  RefreshTexts();
}

// A slot for which BossData has no record keeps what its cell last showed.
void ShouHunScreen::FillCells() {
  if (!BossData::Instance) return;
  for (int i = 1; i <= static_cast<int>(cells_.size()); ++i)
    if (const BossData::ShouHunSlotData* d = BossData::Instance->GetShouHunSlot(i))
      cells_[static_cast<std::size_t>(i - 1)]->SetData(*d);
}

void ShouHunScreen::RefreshTexts() {
  const BossData* data = BossData::Instance;
  if (!data) return;
  const std::int64_t boss_value = RoleValue(OBJ_ATTR::ACTOR_BOSS_VALUE);
  if (auto* t = HostNode<engine::Text>("txt_jifen")) t->SetString(std::to_string(boss_value));
  // The limit comes as draws left and maximum, while the label shows draws used: 7 left of 10
  // reads "3/10".
  const auto [left, max] = data->GetLimitTime();
  const std::int64_t used = static_cast<std::int64_t>(max) - left;
  if (auto* t = HostNode<engine::Text>("txt_times")) t->SetString(std::to_string(used) + "/" + std::to_string(max));
  // The cost shown is that of the coming draw, so with 3 used it is looked up for draw 4. With all
  // 10 used, n is 11, above the maximum, and the Max_Value text appears instead.
  const std::int64_t n = used + 1;
  if (auto* t = HostNode<engine::Text>("txt_consume_jifen"))
    t->SetString(n > max || n > INT32_MAX ? Language::Text("Boss", "Max_Value")
                                          : std::to_string(BossData::GetConsumeCount(static_cast<int>(n))));
  if (auto* rich = HostNode<engine::RichText>("rich_total_value")) {
    const int prof = static_cast<int>(RoleValue(OBJ_ATTR::ACTOR_PROF));
    const std::vector<CfgAttr> attrs = CommonDataManager::DelAttrByProf(data->GetTotalAttr(), prof);
    const std::string text = RoleData::FormatAttrContent(CommonDataManager::ToAttrRecords(attrs));
    RichTextUtil::ParseRichText(rich, text.empty() ? Language::Text("Boss", "WeiJiHuo") : text, 22, COLOR3B::OLIVE);
    rich->SetVerticalSpace(5);
  }
  RefreshGlow();
  const int total = data->GetShouHunTotalLevel();
  if (auto* t = HostNode<engine::Text>("text_lv_desc"))
    t->SetString(FormatText(Language::Text("Boss", "BossShouHunLevelShow"), total));
  // The requirement is looked up for one level above the total, and the check keeps that sum from
  // overflowing. If no requirement is found, text_tip keeps its earlier text and colour.
  if (total < INT32_MAX)
    if (std::optional<int> need = BossData::GetShowConsumeCfgByLevel(total + 1))
      if (auto* t = HostNode<engine::Text>("text_tip")) {
        // Meeting the requirement exactly is enough: a need of 3 with an ACTOR_CIRCLE of 3 turns
        // the text green, a need of 4 turns it red.
        if (*need <= RoleValue(OBJ_ATTR::ACTOR_CIRCLE)) {
          t->SetString(Language::Text("Boss", "ManZuTianJian"));
          t->SetColor(C3(COLOR3B::GREEN));
        } else {
          t->SetString(FormatText(Language::Text("Boss", "NextShouHunTip"), *need));
          t->SetColor(C3(COLOR3B::RED));
        }
      }
}

// Shows the glow only while CheckShouHunCanAct returns 1. RefreshTexts calls this too, so the glow
// follows each text refresh as well as the end of a draw.
void ShouHunScreen::RefreshGlow() {
  if (!glow_ || !BossData::Instance) return;
  if (BossData::Instance->CheckShouHunCanAct() == 1) {
    glow_->SetPosition(920, 74);
    glow_->SetScale(1);
    PlayEffect(glow_.get(), kGlowEffect, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
    glow_->SetVisible(true);
  } else {
    glow_->SetVisible(false);
  }
}

// The timer callbacks capture this, so they must be cancelled before the screen goes away. The
// destructor does so even if Release was never called.
void ShouHunScreen::CancelTimers() {
  for (TimerHandle& t : timers_) t.Cancel();
}

// Opening moves the halves apart and closing returns them to their recorded places. With the upper
// half at y 400 and the lower at 200, opening targets 470 and 130.
void ShouHunScreen::MoveBackdrop(bool open) {
  const double shift = open ? kBackdropShift : 0;
  auto move = [](engine::Node* n, engine::Vec2 to) {
    // Each move waits 0.3 seconds and then takes 0.3. Opening, started at 0.1, therefore runs from
    // 0.4 to 0.7 seconds into the draw, and closing, started at 3, from 3.3 to 3.6.
    if (n)
      n->RunAction(engine::Sequence::Create(
          {engine::DelayTime::Create(kBackdropDelay), engine::MoveTo::Create(kBackdropMove, to)}));
  };
  move(Node("img_bg_up"), {bg_up_pos_.x, bg_up_pos_.y + shift});
  move(Node("img_bg_down"), {bg_down_pos_.x, bg_down_pos_.y - shift});
}

// Plays the result of a draw. The last entry of the pushed list names the target slot, and an
// empty list gives key 0, which is no slot.
void ShouHunScreen::PlayDraw() {
  const BossData* data = BossData::Instance;
  if (!data) return;
  const auto& pushed = data->GetShouHunBackList();
  const int k = pushed.empty() ? 0 : pushed.back().key;
  // A key without a slot flies nothing; the cells still settle.
  const bool has_target = k >= 1 && k <= BossData::kShouHunSlots;
  last_target_ = has_target ? k : 0;
  // Steps still pending from an earlier draw are dropped before new ones are set, so two draws in
  // quick succession don't mix. The backdrop image is hidden because the dropped steps may have
  // been the ones to hide it.
  CancelTimers();
  if (engine::Node* bg = Node("img_bg")) bg->SetVisible(false);
  // With the animation switched off, the cells are filled at once and no timer is started. An
  // empty list leaves the cells as they are.
  if (data->GetKeyData() == 1) {
    if (!pushed.empty()) FillCells();
    return;
  }
  if (big_effect_) {
    big_effect_->SetPosition(373, 300);
    PlayEffect(big_effect_.get(), kBigEffectOpen, 1, 0.9 * FrameTime::Effect);
  }
  timers_[kBackdropOpen] = GlobalTimerQuest::AddDelayTimer([this] { MoveBackdrop(true); }, 0.1);
  // The second effect reuses the sprite of the first and replaces its animation at 1.5 seconds.
  timers_[kSwap] = GlobalTimerQuest::AddDelayTimer(
      [this] {
        if (!big_effect_) return;
        big_effect_->SetPosition(370, 295);
        PlayEffect(big_effect_.get(), kBigEffectSwap, 1, FrameTime::Effect);
      },
      1.5);
  // The target is captured by value, so the effects fly to the slot of this draw even if the
  // pushed list changes in the meantime.
  timers_[kFly] = GlobalTimerQuest::AddDelayTimer(
      [this, has_target, k] {
        if (!has_target) return;
        if (engine::Node* bg = Node("img_bg")) bg->SetVisible(true);
        const engine::Vec2 to = ShouHun_Pos[static_cast<std::size_t>(k - 1)];
        for (std::size_t i = 0; i < fly_.size(); ++i) {
          engine::AnimSprite* fly = fly_[i].get();
          if (!fly) continue;
          // A flight left over from an earlier draw would end by hiding the sprite in the middle
          // of the new one, so its actions are stopped first.
          fly->StopAllActions();
          fly->SetPosition(Effect_Pos[i]);
          fly->SetScale(1);
          fly->SetVisible(true);
          PlayEffect(fly, kFlyEffect, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
          // The move takes 1 second and the shrinking 2, so the pair lasts 2. After another 0.3
          // the sprite is hidden, about 4.3 seconds into the draw and thus later than the settle
          // step.
          fly->RunAction(engine::Sequence::Create(
              {engine::Spawn::Create({engine::MoveTo::Create(1, to), engine::ScaleTo::Create(2, 0.5)}),
               engine::DelayTime::Create(0.3), engine::CallFunc::Create([fly] { fly->SetVisible(false); })}));
        }
      },
      2);
  // Runs without a target too, so the cells, the draw button and the glow reach their final state
  // after each animated draw that isn't interrupted.
  timers_[kSettle] = GlobalTimerQuest::AddDelayTimer(
      [this] {
        FillCells();
        XUI::SetButtonEnabled(Node("btn_chouqu"), true);
        if (engine::Node* bg = Node("img_bg")) bg->SetVisible(false);
        if (glow_) {
          if (BossData::Instance && BossData::Instance->CheckShouHunCanAct() == 1) {
            RefreshGlow();
          } else {
            glow_->SetVisible(false);
          }
        }
      },
      kSettleSeconds);
  timers_[kBackdropClose] = GlobalTimerQuest::AddDelayTimer([this] { MoveBackdrop(false); }, 3);
}

// May be called repeatedly or before Build, as each step accepts empty members. The cells are
// detached before the vector is cleared, because the page holds them too.
void ShouHunScreen::Release() {
  for (auto& c : cells_)
    if (c) c->RemoveFromParent();
  cells_.clear();
  if (big_effect_) big_effect_->Stop();
  if (glow_) glow_->Stop();
  for (auto& f : fly_)
    if (f) f->Stop();
  big_effect_.reset();
  glow_.reset();
  fly_ = {};
  // Assigning an empty binding drops the draw event, whose callback captures this.
  back_evt_ = ScopedBinding();
  CancelTimers();
  attr_token_.Reset();
  host_ = nullptr;
}

void ShouHunView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Builds on the first load only; building again on a later one would throw the cells away and
  // make new ones.
  if (loaded_times <= 1) screen_.Build(this, MakeCell<BossShouHunViewRender>);
}

// The "all" key makes the screen refill its cells whenever the window is shown, not just its
// texts.
void ShouHunView::ShowIndexCallBack(int tab) { Flush(tab, "all"); }
void ShouHunView::OnFlush(const nlohmann::json& params, int /*tab*/) { screen_.Flush(params); }
void ShouHunView::OpenCallBack() { PlaySound(); }
void ShouHunView::CloseCallBack() { PlaySound(); }
void ShouHunView::ReleaseCallBack() { screen_.Release(); }

// ---- older page form ----

BossShouhunPage::~BossShouhunPage() { DeleteMe(); }

// The cells differ from the window's only in the name that Kind returns.
void BossShouhunPage::InitPage(XuiBaseView* view) { screen_.Build(view, MakeCell<BossShouHunRender>); }
void BossShouhunPage::UpdateData(const nlohmann::json& param_t) { screen_.Flush(param_t); }
// The destructor calls this as well, so Release may run a second time.
void BossShouhunPage::DeleteMe() { screen_.Release(); }

// ---- soul tip ----

BossShouHunTip::BossShouHunTip() : XuiBaseView() {
  is_modal = true;
  is_any_click_close = true;
  can_penetrate = true;
  config_tab = {XuiConfigEntry{"boss_ui_cfg", 16, {0}}};
}

void BossShouHunTip::SetData(int index, const BossData::ShouHunSlotData& data) {
  // The values are stored before Flush, because OnFlush takes no data from its parameters and
  // reads these members.
  index_ = index;
  data_ = data;
  Flush();
}

void BossShouHunTip::OpenCallBack() { PlaySound(); }
void BossShouHunTip::CloseCallBack() { PlaySound(); }

void BossShouHunTip::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) {
  const int level = data_.shouhun_level;
  const bool bonus = index_ == BossData::kShouHunBonusRow;
  // The bonus row is keyed by whole steps of the total level, a slot by the level itself. If the
  // step were 5, a total of 12 would give key 2 and the next bonus would be announced for 15.
  const int key = bonus ? level / BossData::kShouHunBonusStep : level;
  const std::optional<std::vector<CfgAttr>> cur = BossData::GetAttr(index_, key);
  // The check keeps key + 1 from overflowing; at the limit there is simply no next entry.
  const std::optional<std::vector<CfgAttr>> next = key < INT32_MAX ? BossData::GetAttr(index_, key + 1) : std::nullopt;
  // The name is a format string, filled once with the current level and once with the next. A
  // missing one becomes an empty string.
  const std::string name = Language::Get("Boss", "AttributeName", index_).value_or("");
  const std::int64_t next_number =
      bonus ? (static_cast<std::int64_t>(key) + 1) * BossData::kShouHunBonusStep : static_cast<std::int64_t>(level) + 1;
  if (auto* t = GetNode<engine::Text>("txt_namelevel")) t->SetString(FormatText(name, level));
  if (auto* t = GetNode<engine::Text>("txt_next_show")) t->SetString(FormatText(name, next_number));
  // The tip has room for one attribute, so only the first formatted one is used. Missing config,
  // an empty list and an empty formatting result all count as no attribute.
  auto first_line = [](const std::optional<std::vector<CfgAttr>>& list) -> std::optional<RoleData::AttrStr> {
    if (!list || list->empty()) return std::nullopt;
    std::vector<RoleData::AttrStr> strs = RoleData::FormatRoleAttrStr(CommonDataManager::ToAttrRecords(*list));
    if (strs.empty()) return std::nullopt;
    return strs.front();
  };
  // Without a current attribute the label says so and the value is empty. Without a next one both
  // of its labels are cleared, so nothing remains from the slot shown before.
  const std::optional<RoleData::AttrStr> c = first_line(cur);
  if (auto* t = GetNode<engine::Text>("lbl_attr_name")) t->SetString(c ? c->type_str + "：" : std::string("无"));
  if (auto* t = GetNode<engine::Text>("txt_attr")) t->SetString(c ? c->value_str : std::string());
  const std::optional<RoleData::AttrStr> n = first_line(next);
  if (auto* t = GetNode<engine::Text>("lbl_nex_attr_name")) t->SetString(n ? n->type_str + "：" : std::string());
  if (auto* t = GetNode<engine::Text>("txt_nex_attr")) t->SetString(n ? n->value_str : std::string());
}

// ---- grade tip ----

BossSoulTips::BossSoulTips() : XuiBaseView() {
  is_modal = true;
  is_any_click_close = true;
}

void BossSoulTips::SetData(int grade, int level) {
  grade_ = grade;
  level_ = level;
  // Set back so that ContentHeight doesn't report the previous grade's height before the new
  // content is laid out.
  height_ = 0;
  Flush();
}

void BossSoulTips::LoadCallBack(int /*tab*/, int loaded_times) {
  // The background and content nodes are created on the first load and reused by later ones;
  // OnFlush replaces only the children of the content node.
  if (loaded_times > 1) return;
  engine::Node* root = GetRootNode();
  if (!root) return;
  bg_ = engine::ImageView::Create(ResPath::GetCommon("img9_121"));
  bg_->SetScale9Enabled(true);
  bg_->SetAnchorPoint({0.5, 0.5});
  bg_->SetName("soul_tips_bg");
  root->AddChild(bg_, 0);
  content_ = engine::Layout::Create();
  content_->SetName("soul_tips_content");
  content_->SetAnchorPoint({0, 0});
  root->AddChild(content_, 1);
}

void BossSoulTips::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) {
  // The content node is missing until LoadCallBack has run with a root node, and there is nothing
  // to lay out before that.
  if (!content_) return;
  content_->RemoveAllChildren();
  // AddRowText adds to the height, so it has to start from 0 together with the emptied content.
  height_ = 0;
  const std::optional<std::vector<std::vector<CfgAttr>>> grade_attrs = BossData::GetAttrCfg(grade_);
  // Only the first attribute list of the grade is shown. A grade without one leaves the panel
  // empty, with a height of 0.
  if (grade_attrs && !grade_attrs->empty()) BuildContent(grade_attrs->front());
  // The size can be set only now, since the height is known once the rows are built. Root, content
  // and background share it so that the background covers the rows exactly.
  const engine::Size size{kWidth, height_};
  content_->SetContentSize(size);
  if (engine::Node* root = GetRootNode()) root->SetContentSize(size);
  if (bg_) {
    bg_->SetContentSize(size);
    bg_->SetPosition(size.width / 2, size.height / 2);
  }
}

// Rows stack upwards: each text's top-left corner sits at the height after its advance, so the
// first row built is the lowest and an advance of 0 shares the row before.
engine::Text* BossSoulTips::AddRowText(const std::string& text, double x, int size, COLOR3B colour, double advance) {
  height_ += advance;
  auto t = engine::Text::Create(text, size);
  t->SetAnchorPoint({0, 1});
  t->SetTextAreaSize({180, static_cast<double>(size) + 6});
  t->SetTextHorizontalAlignment(engine::Text::HAlign::Left);
  t->SetTextColor(engine::Color3B{colour.r, colour.g, colour.b});
  t->SetPosition(x, height_);
  content_->AddChild(t);
  // The raw pointer stays usable after the local reference ends because content_ holds the text,
  // but only until the next flush removes the children.
  return t.get();
}

// Builds from the bottom up: cost, attributes, dividing line, then name and state. With two
// attributes the height goes 30 for the cost, 90 after the attributes, 100 at the line, 140 at the
// name and 160 with the top margin.
void BossSoulTips::BuildContent(const std::vector<CfgAttr>& attrs) {
  AddRowText(Language::Text("Boss", "Consume_Jifen"), 30, 21, COLOR3B::OLIVE, 30)->SetName("soul_tips_cost_title");
  AddRowText(BossData::GetShouHunConsumeCfg(grade_, level_), 150, 21, COLOR3B::GREEN, 0)->SetName("soul_tips_cost");
  const std::vector<RoleData::AttrStr> lines = RoleData::FormatRoleAttrStr(CommonDataManager::ToAttrRecords(attrs));
  // The first attribute stands highest.
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    engine::Text* type = AddRowText(it->type_str + "：", 18, 21, COLOR3B::OLIVE, 30);
    // The narrower, right-aligned area makes the attribute names end at x 128, just before the
    // values at 150.
    type->SetTextAreaSize({110, 27});
    type->SetTextHorizontalAlignment(engine::Text::HAlign::Right);
    AddRowText(it->value_str, 150, 21, COLOR3B::GREEN, 0);
  }
  height_ += 10;
  auto line = engine::ImageView::Create(ResPath::GetCommon("line_101"));
  line->SetAnchorPoint({0, 0.5});
  line->SetPosition(15, height_);
  content_->AddChild(line);
  height_ += 10;
  AddRowText(BossData::SetShouHunName(grade_, level_), 18, 24, COLOR3B::OLIVE, 30)->SetName("soul_tips_name");
  const BossData* data = BossData::Instance;
  // The current grade counts as at least 1, so grade 1 at level 0 shows as active even without
  // BossData.
  const int current_grade = std::max(1, data ? data->GetShouHunPageData() : 0);
  const int current_level = data ? data->GetShouHunHunZhuData() : 0;
  const bool active = grade_ <= current_grade && level_ <= current_level;
  AddRowText("[" + Language::Text("Role", active ? "HadActive" : "NotActive") + "]", 200, 24,
             active ? COLOR3B::GREEN : COLOR3B::RED, 0)
      ->SetName("soul_tips_state");
  height_ += 20;
}
