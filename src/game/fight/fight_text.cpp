/*
 * Builds and recycles the floating texts shown at a hit. A request takes a text from the free list
 * or makes one, puts its ownership into the running map, and has SetInfo store the values and
 * queue a step. When the step pool runs that step, StepInfo picks images, digits and motion from
 * the hit type and the sign of the value and starts the action sequence. The sequence ends in
 * OnFinish, which hands a pooled text back through AddFightText or deletes one made under a
 * parent. Free list, running map and unused offsets share the State() slot.
 */
#include "game/fight/fight_text.h"

#include <array>
#include <limits>
#include <unordered_map>
#include <utility>

#include "core/render_group.h"
#include "core/render_unit.h"
#include "engine/action.h"
#include "engine/game_scene.h"
#include "engine/node_cleaner.h"
#include "engine/platform/random.h"
#include "game/common/res_path.h"
#include "game/fight/atk_type.h"
#include "runtime/script_globals.h"

namespace {

// Offsets from the hit point, used as the target of a text's first motion. The order counts only
// for kCommonPos, which is dealt from its last entry to its first.
constexpr std::array<engine::Vec2, 7> kCommonPos{
    {{46, 52}, {66, 96}, {122, 67}, {-11, 82}, {72, 143}, {134, 110}, {0, 126}}};
constexpr std::array<engine::Vec2, 2> kBaojiPos{{{-115, 46}, {-144, 62}}};
constexpr std::array<engine::Vec2, 4> kZhanshaPos{{{-186, 122}, {-163, 87}, {-40, 117}, {-25, 86}}};

constexpr double kNumberY = -15;
constexpr double kNumberUnderImageY = -35;
constexpr double kDigitSpace = -5;
constexpr double kJumpHeight = 30;

// The run's pool and offset lists: a restarted game layer starts them afresh.
struct FightTextState {
  std::vector<std::unique_ptr<FightText>> fight_text_list;
  // Keyed by the text's own address, so that a finishing text can find the pointer that owns it.
  std::unordered_map<const FightText*, std::unique_ptr<FightText>> running;
  std::vector<int> common_pos_index, baoji_pos_index, zhansha_pos_index;
};

FightTextState& State() { return Globals().Slot<FightTextState>(); }

void Refill(std::vector<int>& index, std::size_t n) {
  index.clear();
  for (std::size_t i = 0; i < n; ++i) index.push_back(static_cast<int>(i));
}

// Draws an offset without putting it back, so a list is used up before any entry repeats. With the
// two entries of kBaojiPos, the first two texts get different offsets; the third refills the list
// and may match the second.
template <std::size_t N>
engine::Vec2 TakeRandom(std::vector<int>& index, const std::array<engine::Vec2, N>& list) {
  if (index.empty()) Refill(index, N);
  const int at = engine::Random::Int(0, static_cast<int>(index.size()) - 1);
  const int taken = index[at];
  index.erase(index.begin() + at);
  return list[taken];
}

bool IsKillLook(int t) {
  return t == ATK_TYPE::BOSS_BAOJI || t == ATK_TYPE::QIEGE || t == ATK_TYPE::YAZHI || t == ATK_TYPE::DuShe;
}

bool IsRiseLook(int t) {
  switch (t) {
    case ATK_TYPE::DIZZY:
    case ATK_TYPE::ChaoFeng:
    case ATK_TYPE::FROZEN:
    case ATK_TYPE::MianYi:
    case ATK_TYPE::ZhisiMy:
    case ATK_TYPE::HpZhiXiShou:
    case ATK_TYPE::JinJiFanTan:
    case ATK_TYPE::ExtendSKILL:
    case ATK_TYPE::DISARM:
      return true;
    default:
      return false;
  }
}

using engine::FiniteTimeAction;
using engine::RefPtr;

// Changes nothing but the pointer's type: it turns a concrete action into the base pointer that
// the caller assigns.
RefPtr<FiniteTimeAction> Then(RefPtr<FiniteTimeAction> a) { return a; }

}  // namespace

// ---- FightText ----

std::unique_ptr<FightText> FightText::New(engine::Node* parent) {
  std::unique_ptr<FightText> t(new FightText());
  t->root_ = engine::Node::Create();
  t->root_->SetName(kRootName);
  t->root_->SetVisible(false);
  t->text_root_ = engine::Layout::Create();
  t->text_root_->SetContentSize({0, 0});
  t->text_root_->SetAnchorPoint({0.5, 0.5});
  t->root_->AddChild(t->text_root_);
  t->pet_img_ = engine::ImageView::Create();
  t->pet_img_->SetVisible(false);
  t->text_root_->AddChild(t->pet_img_);
  t->type_img_ = engine::ImageView::Create();
  t->type_img_->SetVisible(false);
  t->text_root_->AddChild(t->type_img_);
  t->number_bar_ = NumberBar::Create();
  t->number_bar_->SetGravity(NumberBarGravity::Left);
  t->number_bar_->SetSpace(kDigitSpace);
  t->number_bar_->SetHasPlus(true);
  t->number_bar_->SetHasMinus(true);
  t->number_bar_->SetPosition(0, kNumberY);
  t->number_bar_->SetVisible(false);
  t->text_root_->AddChild(t->number_bar_);
  if (parent) {
    // A text under a parent is marked here, and OnFinish then deletes it instead of pooling it. A
    // pooled text joins the scene only once, in the branch below; reuse just moves and shows the
    // same root.
    t->can_recovery_ = false;
    parent->AddChild(t->root_);
  } else if (auto* stage = HandleRenderUnit::Instance) {
    if (engine::GameScene* scene = stage->GetCoreScene()) scene->GetGroup(GRQ_SCENE_OBJ + 3)->AddChild(t->root_);
  }
  return t;
}

FightText::~FightText() {
  // The queued step and the closing callback both hold a bare this, so both are dropped before the
  // object goes. A handle of 0 means that no step is waiting.
  if (step_ && StepPool::Current()) StepPool::Current()->RemoveStep(step_);
  if (text_root_) text_root_->StopAllActions();
  root_ = nullptr;
}

void FightText::SetInfo(double x, double y, std::int64_t value, int atk_type, bool hit_me) {
  x_ = x;
  y_ = y;
  chg_value_ = value;
  atk_type_ = atk_type;
  hit_me_ = hit_me;
  running_ = true;
  StepPool* pool = StepPool::Current();
  if (!pool) return;
  // A second request before the first was built replaces the waiting step, so the text is built
  // once, with the latest values.
  if (step_) pool->RemoveStep(step_);
  step_ = pool->AddStep([this] {
    // Cleared before the build because this step is no longer waiting; otherwise a later SetInfo
    // or the destructor would try to remove a step that has already run.
    step_ = 0;
    return Step();
  });
}

bool FightText::Step() {
  if (root_) StepInfo();
  return true;
}

std::string FightText::TypeImageName(int t, std::int64_t value) {
  switch (t) {
    case ATK_TYPE::SHANBI:
      return "b_shanbi";
    case ATK_TYPE::BAOJI:
      return "r_baoji";
    case ATK_TYPE::BOSS_BAOJI:
      return "r_bossbaoji";
    case ATK_TYPE::Lianji:
      return "role_kill_2";
    case ATK_TYPE::ThreeAtk:
      return "role_kill_3";
    case ATK_TYPE::DIZZY:
      return "b_mabi";
    case ATK_TYPE::FROZEN:
      return "b_bingdong";
    case ATK_TYPE::QIEGE:
      return "role_kill";
    case ATK_TYPE::VIR_QIEGE:
      return "b_qiege";
    case ATK_TYPE::YAZHI:
      return "role_yazhi";
    case ATK_TYPE::ChaoFeng:
      return "b_qunchao";
    case ATK_TYPE::MianYi:
      return "b_mianyi";
    case ATK_TYPE::DuShe:
      return "b_dushe";
    case ATK_TYPE::ZhisiMy:
      return "b_zhisimianyi";
    case ATK_TYPE::ExtendSKILL:
      return "es_" + std::to_string(value);
    case ATK_TYPE::HpZhiXiShou:
      return "b_hpzhixishou";
    case ATK_TYPE::JinJiFanTan:
      return "b_jinjifantan";
    case ATK_TYPE::DISARM:
      return "b_disarm";
    default:
      return {};
  }
}

// The order of the tests decides the colour set. A critical hit gets "y_" whatever its sign, while
// PET, DuShe and ThreeAtk come after the sign test: PET with 20 gives "g_", with -20 it gives
// "p_".
std::string FightText::DigitPrefix(int t, std::int64_t value) {
  if (t == ATK_TYPE::BAOJI || t == ATK_TYPE::BOSS_BAOJI) return "y_";
  if (t == ATK_TYPE::QIEGE) return "o_";
  if (t == ATK_TYPE::Lianji) return "h_";
  if (t == ATK_TYPE::YAZHI) return "y_";
  if (t == ATK_TYPE::VIR_QIEGE) return "a_";
  if (value > 0) return "g_";
  if (t == ATK_TYPE::DuShe) return "d_";
  if (t == ATK_TYPE::ThreeAtk) return "h_";
  if (t == ATK_TYPE::PET) return "p_";
  return "r_";
}

void FightText::StepInfo() {
  const int t = atk_type_;
  double offset = 0;
  double number_y = kNumberY;

  const bool pet = t == ATK_TYPE::PET;
  pet_img_->SetVisible(pet);
  if (pet) {
    pet_img_->LoadTexture(ResPath::GetFightResPath("pet_ident"));
    pet_img_->SetPosition(0, 0);
    offset += pet_img_->GetContentSize().width / 2;
  }
  const std::string type_name = pet ? std::string() : TypeImageName(t, chg_value_);
  type_img_->SetVisible(!type_name.empty());
  if (!type_name.empty()) {
    type_img_->LoadTexture(ResPath::GetFightResPath(type_name));
    type_img_->SetPosition(offset, 0);
    const double w = type_img_->GetContentSize().width;
    // These three types carry the number under their image, the others beside it. For an image 100
    // wide, the number goes to x -20, y -35 here and to x 50, y -15 in the other branch.
    if (t == ATK_TYPE::QIEGE || t == ATK_TYPE::Lianji || t == ATK_TYPE::ThreeAtk) {
      offset -= 0.2 * w;
      number_y = kNumberUnderImageY;
    } else {
      offset += 0.5 * w;
    }
  }
  number_bar_->SetPosition(offset, number_y);
  number_bar_->SetRootPathEx(ResPath::GetFightRoot(DigitPrefix(t, chg_value_)));
  // For ExtendSKILL the value selects the picture (7 loads "es_7") and is no amount, so it is not
  // printed. A value of 0 leaves the image alone.
  const bool show_number = chg_value_ != 0 && t != ATK_TYPE::ExtendSKILL;
  number_bar_->SetVisible(show_number);
  if (show_number) number_bar_->SetNumber(chg_value_);

  root_->SetPosition(x_, y_);
  root_->SetVisible(true);
  // A reused text still has the shifted position and zero opacity its last motion left, so both
  // are reset before it runs again. The motion acts on text_root_ while root_ stays at the hit
  // point, which makes the targets relative to that point.
  text_root_->StopAllActions();
  text_root_->SetPosition(0, 0);
  text_root_->SetOpacity(255);

  using engine::DelayTime;
  using engine::FadeOut;
  using engine::JumpBy;
  using engine::MoveBy;
  using engine::Sequence;
  using engine::Spawn;
  RefPtr<FiniteTimeAction> first, last;
  // The type is tested before the sign, so a critical hit jumps even with a positive value. Lianji
  // and ThreeAtk match neither look and go by sign: above 0 they slide 100 to the right, otherwise
  // they jump to a common offset.
  if (t == ATK_TYPE::BAOJI || IsKillLook(t)) {
    // target_ covers the first leg only. The fade drifts a little further: a jump to (-115, 46)
    // ends at (-120, 41).
    target_ = t == ATK_TYPE::BAOJI ? FightTextMgr::TakeBaojiPos() : FightTextMgr::TakeZhanshaPos();
    first = JumpBy::Create(kJumpSeconds, target_, kJumpHeight, 1);
    last = Spawn::Create({MoveBy::Create(kFadeSeconds, {-5, -5}), FadeOut::Create(kFadeSeconds)});
  } else if (t == ATK_TYPE::SHANBI || IsRiseLook(t)) {
    target_ = t == ATK_TYPE::SHANBI ? engine::Vec2{0, 100} : engine::Vec2{0, 50};
    first = MoveBy::Create(kJumpSeconds, target_);
    last = Spawn::Create({MoveBy::Create(kFadeSeconds, {0, 5}), FadeOut::Create(kFadeSeconds)});
  } else if (chg_value_ > 0) {
    target_ = {100, 0};
    first = MoveBy::Create(kJumpSeconds, target_);
    last = Then(FadeOut::Create(kFadeSeconds));
  } else {
    target_ = FightTextMgr::TakeCommonPos();
    first = JumpBy::Create(kJumpSeconds, target_, kJumpHeight, 1);
    last = Spawn::Create({MoveBy::Create(kFadeSeconds, {5, -5}), FadeOut::Create(kFadeSeconds)});
  }
  text_root_->RunAction(Sequence::Create(
      {first, DelayTime::Create(kHoldSeconds), last, engine::CallFunc::Create([this] { OnFinish(); })}));
}

void FightText::OnFinish() {
  running_ = false;
  if (root_) root_->SetVisible(false);
  if (text_root_) text_root_->StopAllActions();
  // Either way this object may be gone afterwards, since AddFightText destroys the text when the
  // free list is full. Touch no member after the call or the erase.
  if (can_recovery_) {
    FightTextMgr::AddFightText(this);
    return;
  }
  FightTextState& s = State();
  auto it = s.running.find(this);
  if (it == s.running.end()) return;
  if (auto* cleaner = engine::NodeCleaner::Current(); cleaner && root_) cleaner->Add(root_);
  s.running.erase(it);  // deletes this text; its root lives on in the cleaner until the frame's end
}

// ---- FightTextMgr ----

void FightTextMgr::OnChangeHp(double x, double y, std::int64_t value, int atk_type, bool hit_me) {
  GetFightText()->SetInfo(x, y, value, atk_type, hit_me);
}

FightText* FightTextMgr::OnChangeHpUnder(engine::Node* parent, double x, double y, std::int64_t value, int atk_type,
                                         bool hit_me) {
  std::unique_ptr<FightText> t = FightText::New(parent);
  FightText* raw = t.get();
  State().running.emplace(raw, std::move(t));
  // The map owns the text, so the returned pointer is good only until OnFinish erases the entry at
  // the end of the motion.
  raw->SetInfo(x, y, value, atk_type, hit_me);
  return raw;
}

FightText* FightTextMgr::GetFightText() {
  FightTextState& s = State();
  std::unique_ptr<FightText> t;
  if (!s.fight_text_list.empty()) {
    t = std::move(s.fight_text_list.back());
    s.fight_text_list.pop_back();
  } else {
    t = FightText::New();
  }
  // Read before the move below, which leaves t empty.
  FightText* raw = t.get();
  s.running.emplace(raw, std::move(t));
  return raw;
}

void FightTextMgr::AddFightText(FightText* text) {
  if (!text) return;
  FightTextState& s = State();
  auto it = s.running.find(text);
  // A text that is not running is ignored, so handing one back twice cannot put it into the free
  // list twice.
  if (it == s.running.end()) return;
  std::unique_ptr<FightText> owned = std::move(it->second);
  s.running.erase(it);
  if (s.fight_text_list.size() < kMaxFree) {
    s.fight_text_list.push_back(std::move(owned));
    return;
  }
  // With kMaxFree texts already free, this one is destroyed on return; its root goes to the
  // cleaner first, because the text itself only lets go of its reference.
  if (auto* cleaner = engine::NodeCleaner::Current(); cleaner && owned->GetView()) cleaner->Add(owned->GetView());
}

engine::Vec2 FightTextMgr::TakeCommonPos() {
  std::vector<int>& index = State().common_pos_index;
  if (index.empty()) Refill(index, kCommonPos.size());
  // Taken from the back, so a fresh list deals (0, 126) first and (46, 52) seventh, and the eighth
  // text starts over.
  const int taken = index.back();
  index.pop_back();
  return kCommonPos[taken];
}

engine::Vec2 FightTextMgr::TakeBaojiPos() { return TakeRandom(State().baoji_pos_index, kBaojiPos); }
engine::Vec2 FightTextMgr::TakeZhanshaPos() { return TakeRandom(State().zhansha_pos_index, kZhanshaPos); }

std::size_t FightTextMgr::FreeCount() { return State().fight_text_list.size(); }
std::size_t FightTextMgr::RunningCount() { return State().running.size(); }

std::vector<FightText*> FightTextMgr::Running() {
  std::vector<FightText*> out;
  for (auto& [key, t] : State().running) out.push_back(t.get());
  return out;
}
