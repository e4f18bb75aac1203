/*
 * Builds the battle royale skill pane and turns its touches into orders for the main role. Init
 * creates the widgets; InitEvent then binds the bag and cooldown events that refresh them, and
 * RemoveEvent undoes that. Skill presses and common-attack taps end in SetPrepareSkill or
 * DoSelectSceneObj on the role, while vertical swipes go through SelectObj, which feeds filtered
 * scene objects to the selection cycle. The cycle remembers what it picked, so repeated swipes
 * move on to the next target.
 */
#include "game/mainui/mainui_cross_chi_ji_skill_view.h"

#include <algorithm>
#include <utility>

#include "config/named_tables.h"
#include "config/table.h"
#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_event_type.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/events/object_event_type.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/hud_centred.h"
#include "game/mainui/mainui_skill_item.h"
#include "game/mainui/mainui_view.h"
#include "game/role/role_data.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "game/skill/skill_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/script_globals.h"
#include "runtime/status.h"

namespace {

// Half of ChiJiSkillItem::Size, so the layers of a button share its middle; a change of Size needs
// a change here.
constexpr engine::Vec2 kCentre{40, 40};
constexpr double kPressScale = 1.1;

struct Pos {
  double x, y;
};
// Offsets from the pane for buttons 1 to 5, in order. If kMaxSkills grows without new entries, the
// extra places become {0, 0}.
constexpr std::array<Pos, MainuiCrossChiJiSkillView::kMaxSkills> kSkillPos{
    {{-120, -50}, {-120, 50}, {-50, 120}, {50, 120}, {50, 220}}};
constexpr Pos kCommonPos{10, -15};
constexpr std::array<Pos, 2> kPotionPos{{{-29, 220}, {-94, 220}}};
// Up beside skill button 2: lower down it would stand on the chat lines and the pet icon.
constexpr Pos kPickUpPos{-220, 50};

MainRole* GetMainRole() { return Scene::Instance ? Scene::Instance->GetMainRole() : nullptr; }

// Without role data every attribute reads 0, so current and maximum HP compare equal and OnPotion
// takes the role as being at full health.
std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

std::int64_t BagCount(int item_id) { return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0; }

// A text of the server's tips table; the key itself without one.
std::string ServerTip(std::string_view key) {
  TablePtr tips = NamedTables::Get("Lang.ScriptTips");
  if (tips && tips->is_object())
    if (auto text = FieldText(*tips, key)) return *text;
  return std::string(key);
}

bool AimsAtNoTarget(int spell_type) {
  return spell_type == SKILL_SPELL_TYPE::AREA || spell_type == SKILL_SPELL_TYPE::SELF ||
         spell_type == SKILL_SPELL_TYPE::NONE;
}

}  // namespace

// ---- target cycling ----

void ChiJiSelectCycle::Begin(int group) {
  // The group picks one of eight memories by remainder, so groups 1 and 9 share a round. The set
  // is kept between picks; only the two candidates start afresh.
  picked_ = &memory_[static_cast<std::size_t>(group) % memory_.size()];
  nearest_ = {};
  fresh_ = {};
}

std::optional<std::int64_t> ChiJiSelectCycle::Finish() {
  // Taking the pointer out closes the pick: a later Offer is ignored, and a second Finish returns
  // nothing, until Begin is called again.
  IdSet* picked = std::exchange(picked_, nullptr);
  if (!picked || !nearest_.set) return std::nullopt;
  if (!fresh_.set) {
    // Every one was picked this round: start again at the nearest.
    picked->Clear();
    // Say id 7 stands at distance 3 and id 9 at distance 5. The picks go 7, then 9; on the third,
    // both are remembered and fresh_ stays unset, so the memory is cleared and 7 comes up again.
    // After that the new round holds just 7.
    fresh_ = nearest_;
  }
  picked->Insert(fresh_.id);
  return fresh_.id;
}

void ChiJiSelectCycle::IdSet::Insert(std::int64_t id) {
  if (Contains(id)) return;
  // kFree marks an empty slot, so an id of that very value cannot be stored in the table and is
  // kept as a flag instead.
  if (id == kFree) {
    holds_free_ = true;
    ++size_;
    return;
  }
  // At most half full, so a probe meets a free slot soon.
  if ((size_ + 1) * 2 > slots_.size()) {
    std::vector<std::int64_t> old = std::move(slots_);
    // The length starts at 16 and doubles, so it stays a power of two, which the mask needs. The
    // first eight ids fit in 16 slots (8 * 2 = 16); the ninth gives 18 and grows the table to 32.
    slots_.assign(std::max<std::size_t>(16, old.size() * 2), kFree);
    mask_ = slots_.size() - 1;
    for (std::int64_t kept : old) {
      if (kept == kFree) continue;
      // The mask has changed, so the old positions no longer hold and each kept id is placed anew.
      std::size_t i = Slot(kept);
      while (slots_[i] != kFree) i = (i + 1) & mask_;
      slots_[i] = kept;
    }
  }
  // The slot is worked out after any growth, because it depends on the current mask. Contains
  // follows the same probe order and stops at the first free slot, so ids must not be removed
  // singly.
  std::size_t i = Slot(id);
  while (slots_[i] != kFree) i = (i + 1) & mask_;
  slots_[i] = id;
  ++size_;
}

void ChiJiSelectCycle::IdSet::Clear() {
  // The slots are emptied but not released, so the next round reuses their room without
  // allocating.
  std::fill(slots_.begin(), slots_.end(), kFree);
  size_ = 0;
  holds_free_ = false;
}

// ---- skill button ----

ChiJiSkillItem::ChiJiSkillItem(MainuiMultiLayout& parent, int index)
    : index_(index), cd_key_("mainui_chiji_skill_" + std::to_string(index)) {
  mt_view_ = MainuiMultiLayout::CreateMultiLayout(0, 0, {0.5, 0.5}, Size, &parent);
  mt_view_->SetName("skill_" + std::to_string(index));
  light_ = Centred<engine::ImageView>(ResPath::GetSkillIcon("skill_light"));
  light_->SetPosition(kCentre);
  mt_view_->TextureLayout()->AddChild(light_);
  img_ = Centred<engine::ImageView>();
  img_->SetPosition(kCentre);
  mt_view_->TextureLayout()->AddChild(img_);
  cd_bar_ = engine::ProgressTimer::Create(ResPath::GetSkillIcon("skill_mask"));
  cd_bar_->SetType(engine::ProgressTimer::Type::Radial);
  cd_bar_->SetReverseDirection(true);
  cd_bar_->SetPercent(0);
  cd_bar_->SetScale(1.1);
  cd_bar_->SetPosition(kCentre);
  // The bar's visibility doubles as the cooldown state that IsInCD reads, so it has to start
  // hidden.
  cd_bar_->SetVisible(false);
  cd_bar_->SetName("skill_" + std::to_string(index) + "_cd");
  mt_view_->EffectLayout()->AddChild(cd_bar_);
  effect_ = engine::AnimSprite::Create();
  effect_->SetScale(1.3);
  effect_->SetPosition(kCentre);
  mt_view_->EffectLayout()->AddChild(effect_);
  mt_view_->TextureLayout()->SetTouchEnabled(true);
}

ChiJiSkillItem::~ChiJiSkillItem() {
  // The countdown is dropped before the nodes are stopped and detached, since the sweep was
  // started on this button's bar.
  cd_handle_.Reset();
  effect_->Stop();
  mt_view_->removeFromParent();
}

void ChiJiSkillItem::SetData(const ChiJiSkillItemCfg& entry) {
  // Stored before UpdateState, which looks up the bag count through data_.
  data_ = entry;
  img_->LoadTexture(ResPath::GetSkillIcon(entry.skill_id));
  UpdateState();
}

// True implies that data_ is set, which DoSkill relies on when it reads the skill id. With no data
// the result is false and error is left untouched.
bool ChiJiSkillItem::GetCanUse(std::string* error) const {
  if (!data_) return false;
  if (BagCount(data_->id) > 0) return true;
  if (error) {
    const ItemConfigPtr cfg = ItemData::Config(data_->id);
    *error = "背包未拥有：" + (cfg ? cfg->name : std::to_string(data_->id));
  }
  return false;
}

void ChiJiSkillItem::UpdateState() {
  usable_ = GetCanUse();
  SetGrey(!usable_);
}

void ChiJiSkillItem::SetGrey(bool grey) {
  grey_ = grey;
  img_->SetGrey(grey);
}

bool ChiJiSkillItem::IsInCD() const { return cd_bar_->IsVisible(); }

void ChiJiSkillItem::SetCDTime(double end_time) {
  // OnCommonCd passes an end time to each button on every cooldown change; an unchanged one
  // returns here, so a running sweep is not started again.
  if (end_time == cd_end_time_) return;
  cd_end_time_ = end_time;
  RunCdSweep(*cd_bar_, cd_handle_, cd_key_, end_time);
}

void ChiJiSkillItem::SetPosition(double x, double y) { mt_view_->setPosition(x, y); }

void ChiJiSkillItem::InitEvent() {
  if (ItemData::Instance)
    bag_notify_ = ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange& c) {
      // A change that carries no item id, or the id of another item, leaves the button as it is.
      if (data_ && c.item_id && *c.item_id == data_->id) UpdateState();
    });
  // Grey until the bag next reports the item, also when it is already held.
  SetGrey(true);
}

void ChiJiSkillItem::RemoveEvent() {
  // No real end time is expected to be -1, so the call below gets past the equality check and
  // resets the sweep even when the stored time is already 0.
  cd_end_time_ = -1;
  SetCDTime(0);
  bag_notify_.Reset();
}

// ---- the pane ----

MainuiCrossChiJiSkillView::MainuiCrossChiJiSkillView(MainuiView* view) : MainuiPart(view) {}

MainuiCrossChiJiSkillView::~MainuiCrossChiJiSkillView() = default;

void MainuiCrossChiJiSkillView::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  if (!root) return;
  const double screen_w = Globals().Slot<GlobalData>().screen_w;
  // The pane has no size of its own; it is an origin that the button offsets are added to. On a
  // screen 1280 wide with a right border of 0 it stands at x 1184, y 120.
  pane_ =
      MainuiMultiLayout::CreateMultiLayout(screen_w - 10 - 86 - VIEW_BORDER_RECT.r, 30 + 90, {1, 0}, {0, 0}, root, 10);
  pane_->SetName("MainuiCrossChiJiSkillView");
  const ChiJiCfg cfg = ChiJiCfg::Read();
  // Five places: further entries have no button.
  const std::size_t n = std::min<std::size_t>(cfg.skillItems.size(), kMaxSkills);
  for (std::size_t i = 0; i < n; ++i) {
    // Button numbers start at 1 while the loop starts at 0; GetSkill uses the same numbering.
    auto item = std::make_unique<ChiJiSkillItem>(*pane_, static_cast<int>(i + 1));
    item->SetPosition(kSkillPos[i].x, kSkillPos[i].y);
    item->SetData(cfg.skillItems[i]);
    // The listener keeps this raw pointer. Each item is held by its own unique_ptr, so its address
    // stays the same when skills_ grows.
    ChiJiSkillItem* raw = item.get();
    item->GetMtView().TextureLayout()->AddTouchEventListener(
        [this, raw](engine::Node*, engine::TouchPhase phase, const engine::Touch& t) { OnSkillTouch(*raw, phase, t); });
    skills_.push_back(std::move(item));
  }
  common_ = std::make_unique<MainuiSkillCommonItem>(*pane_);
  common_->GetMtView().setPosition(kCommonPos.x, kCommonPos.y);
  common_->GetMtView().SetName("chiji_common");
  if (engine::Node* layer = common_->GetMtView().TextureLayout()) {
    layer->SetTouchEnabled(true);
    layer->AddTouchEventListener(
        [this](engine::Node*, engine::TouchPhase phase, const engine::Touch& t) { OnCommonTouch(phase, t); });
  }
  const int ids[2] = {kPotion1, kPotion2};
  for (int k = 0; k < 2; ++k) {
    potions_[k] = MainUiIcon::CreateMainuiIcon(pane_.get(), std::to_string(ids[k]), nullptr, "icon_bg1");
    potions_[k]->SetName("chiji_potion_" + std::to_string(ids[k]));
    potions_[k]->SetPosition(kPotionPos[static_cast<std::size_t>(k)].x, kPotionPos[static_cast<std::size_t>(k)].y);
    if (engine::ImageView* img = potions_[k]->GetIconImg()) img->SetScale(0.9);
    const int id = ids[k];
    potions_[k]->AddClickEventListener([this, id](MainUiIcon*) { OnPotion(id); });
  }
  pick_up_ = MainUiIcon::CreateMainuiIcon(pane_.get(), "22", nullptr);
  pick_up_->SetName("chiji_pick_up");
  pick_up_->SetPosition(kPickUpPos.x, kPickUpPos.y);
  pick_up_->AddClickEventListener([this](MainUiIcon*) { OnPickUp(); });
}

void MainuiCrossChiJiSkillView::DeleteMe() {
  // Events go first, while the buttons that RemoveEvent walks through still exist. The widgets
  // follow, and the pane they hang on is detached after them.
  RemoveEvent();
  skills_.clear();
  common_.reset();
  for (auto& p : potions_) {
    // An icon gets its own DeleteMe before its owner lets go of it. The null checks also cover a
    // pane whose Init returned early for lack of a root.
    if (p) p->DeleteMe();
    p.reset();
  }
  if (pick_up_) pick_up_->DeleteMe();
  pick_up_.reset();
  if (pane_) pane_->removeFromParent();
  pane_.reset();
  MainuiPart::DeleteMe();
}

void MainuiCrossChiJiSkillView::SetVisible(bool flag) {
  if (pane_) pane_->setVisible(flag);
}

bool MainuiCrossChiJiSkillView::IsVisible() const { return pane_ && pane_->isVisible(); }

// Index runs from 1 to GetSkillCount(); anything outside gives null.
ChiJiSkillItem* MainuiCrossChiJiSkillView::GetSkill(int index) const {
  if (index < 1 || index > static_cast<int>(skills_.size())) return nullptr;
  return skills_[static_cast<std::size_t>(index - 1)].get();
}

MainUiIcon* MainuiCrossChiJiSkillView::GetPotion(int which) const {
  if (which == kPotion1) return potions_[0].get();
  if (which == kPotion2) return potions_[1].get();
  return nullptr;
}

void MainuiCrossChiJiSkillView::InitEvent() {
  // A second call would add another set of bindings to events_, so each event would be handled
  // twice.
  if (event_on_) return;
  event_on_ = true;
  if (ItemData::Instance)
    bag_notify_ = ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange& c) {
      if (c.item_id && (*c.item_id == kPotion1 || *c.item_id == kPotion2)) FlushPotions();
    });
  events_.emplace_back(GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_COMMON_CD_CHANGE, [this] { OnCommonCd(); }));
  events_.emplace_back(
      GlobalEventSystem::Bind(KnapsackEventType::KNAPSACK_ITEM_CD, [this](int item_id) { OnItemCd(item_id); }));
  // Shown counts lie between 0 and 99, so -1 matches none of them and the flush below redraws both
  // icons even if the counts have not changed since last time.
  potion_shown_[0] = potion_shown_[1] = -1;
  FlushPotions();
  for (auto& s : skills_) s->InitEvent();
}

void MainuiCrossChiJiSkillView::RemoveEvent() {
  if (!event_on_) return;
  event_on_ = false;
  events_.clear();
  bag_notify_.Reset();
  // Each button also clears its cooldown here, not just its bag subscription.
  for (auto& s : skills_) s->RemoveEvent();
}

void MainuiCrossChiJiSkillView::FlushPotions() {
  for (int k = 0; k < 2; ++k) {
    MainUiIcon* icon = potions_[k].get();
    if (!icon) continue;
    // The clamp comes before the comparison, so a drop from 150 to 120 stays at 99 and redraws
    // nothing.
    const std::int64_t n = std::clamp<std::int64_t>(BagCount(k == 0 ? kPotion1 : kPotion2), 0, 99);
    // Redrawn only when the shown count changes.
    if (n == potion_shown_[k]) continue;
    potion_shown_[k] = n;
    // The badge shows only above 0 and caps at 99; the icon is in colour while a potion is held.
    icon->SetRemindNumTxt(static_cast<int>(n), 66, 68, 0);
    icon->SetGrey(n > 0);
  }
}

void MainuiCrossChiJiSkillView::OnCommonCd() {
  if (!SkillData::Instance) return;
  // The common attack follows the global cooldown, the item skills each their own by skill id.
  if (common_) common_->SetCDTime(SkillData::Instance->GetGlobalCD());
  for (auto& s : skills_)
    if (s->GetData()) s->SetCDTime(SkillData::Instance->GetSkillCD(s->GetData()->skill_id));
}

void MainuiCrossChiJiSkillView::OnItemCd(int item_id) {
  if (!BagCtrl::Instance) return;
  // The event reports any item; GetPotion returns null for ids other than the two potions, which
  // filters them out.
  if (MainUiIcon* icon = GetPotion(item_id)) icon->SetCDTime(BagCtrl::Instance->GetCdTargetTimeByItemId(item_id));
}

// ---- skill buttons ----

void MainuiCrossChiJiSkillView::OnSkillTouch(ChiJiSkillItem& item, engine::TouchPhase phase,
                                             const engine::Touch& touch) {
  // Take decides whether this touch belongs to the current press, and is told when the scene
  // limits user input.
  if (!skill_press_.Take(phase, touch, Scene::Instance && Scene::Instance->GetIsLimitUserInput())) return;
  if (phase == engine::TouchPhase::Began) {
    skill_touch_item_ = &item;
    // The skill is cast as the finger goes down, not on release. The button swells even if DoSkill
    // turns the cast down.
    DoSkill(item);
    item.GetMtView().setScale(kPressScale);
    return;
  }
  // The button remembered at the start of the press is the one that shrinks back, and the press is
  // then freed for the next touch.
  if (skill_touch_item_) skill_touch_item_->GetMtView().setScale(1);
  skill_press_.Release();
  skill_touch_item_ = nullptr;
}

void MainuiCrossChiJiSkillView::DoSkill(ChiJiSkillItem& item) {
  std::string error;
  if (!item.GetCanUse(&error)) {
    if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->ErrorRemind(error);
    return;
  }
  const int skill_id = item.GetData()->skill_id;
  const auto cfg = SkillData::GetSkillCfg(skill_id);
  MainRole* role = GetMainRole();
  if (!cfg || !role) return;
  // Area, self and untyped skills need no selected target, so they are only prepared. ZS_SKILL_8
  // also stops the role's walk first.
  if (AimsAtNoTarget(cfg->skillSpellType)) {
    if (skill_id == SKILL_ID_DIC::ZS_SKILL_8) role->StopMove();
    role->SetPrepareSkill(skill_id);
    return;
  }
  role->SetPrepareSkill(skill_id);
  // The skill is already prepared when the target is selected. With no attackable target it stays
  // prepared and the selection is left alone.
  if (SceneObj* target = role->GetCanAtkTarget()) role->DoSelectSceneObj(target->GetObjId(), true);
}

// ---- the common attack ----

void MainuiCrossChiJiSkillView::OnCommonTouch(engine::TouchPhase phase, const engine::Touch& touch) {
  if (!common_) return;
  // One finger owns the button from Began to its end; a second finger's Began is ignored and its
  // later phases do not match the stored id.
  const bool follows = common_touch_ && *common_touch_ == touch.id;
  if (phase == engine::TouchPhase::Began) {
    if (common_touch_) return;
    common_touch_ = touch.id;
    common_start_ = touch.location;
    common_moved_ = false;
    common_->PlayInsideEffect();
    return;
  }
  if (!follows) return;
  const double dy = touch.location.y - common_start_.y;
  if (phase == engine::TouchPhase::Moved) {
    // Only vertical travel counts, and the flag stays set even if the finger comes back, so a drag
    // out and back is no tap.
    if (std::abs(dy) >= kMoveThreshold) common_moved_ = true;
    return;
  }
  common_touch_.reset();
  common_->StopInsideEffect();
  if (phase == engine::TouchPhase::Ended && !common_moved_) OnCommonTap();
  common_->GetMtView().setScale(1);
  // From y 100, lifting at 160 gives 60 and swipes up; lifting at 40 gives -60 and swipes down. A
  // drag to 130 is past the tap threshold of 20 but short of 50, so it does neither.
  if (dy >= kSwipeDistance) OnSwipeUp();
  else if (dy <= -kSwipeDistance) OnSwipeDown();
}

void MainuiCrossChiJiSkillView::OnCommonTap() {
  if (!common_ || common_->IsInCD()) return;
  common_->PlayExteriorEffect();
  MainRole* role = GetMainRole();
  if (!role) return;
  if (SceneObj* target = role->GetCanAtkTarget()) {
    // The walk and auto-fight are cancelled before the selection, so that they do not compete with
    // the attack the player asked for.
    role->ClearPathInfo();
    role->SetIsAutoFight(false);
    role->DoSelectSceneObj(target->GetObjId(), true);
    return;
  }
  // Nothing to attack: the role's default skill is prepared without a target.
  role->SetPrepareSkill(role->GetDefaultSkill());
}

void MainuiCrossChiJiSkillView::OnSwipeUp() {
  if (common_) common_->PlayUpEffect();
  // Swiping up cycles through roles that the current mode lets the player select. If none is
  // found, the area effect is played on the role instead.
  if (!SelectObj({SceneObjType::Role}, Filter::ModeSelect))
    if (MainRole* role = GetMainRole()) role->PlaySlectAreaEffect(ResPath::GetBigPainting("select_area_yellow"));
}

void MainuiCrossChiJiSkillView::OnSwipeDown() {
  if (common_) common_->PlayDownEffect();
  // Swiping down cycles through hostile sprite objects and gatherables, with the same fallback in
  // another colour.
  if (!SelectObj({SceneObjType::SpriteObj, SceneObjType::Gather}, Filter::Enemy))
    if (MainRole* role = GetMainRole()) role->PlaySlectAreaEffect(ResPath::GetBigPainting("select_area_red"));
}

SceneObj* MainuiCrossChiJiSkillView::SelectObj(std::initializer_list<int> types, Filter filter) {
  Scene* scene = Scene::Instance;
  MainRole* role = GetMainRole();
  // The empty list is refused here because the first type is read below.
  if (!scene || !role || types.size() == 0) return nullptr;
  // The first type names the memory, so all the types of one call share a single round and are
  // ranked together by distance.
  cycle_.Begin(*types.begin());
  const TilePoint at = role->GetLogicPos();
  for (int type : types) {
    for (SceneObj* obj : scene->GetObjListByType(type)) {
      bool pass = true;
      switch (filter) {
        case Filter::Friend:
          pass = scene->IsFriend(*obj);
          break;
        case Filter::Enemy:
          pass = scene->IsEnemy(*obj);
          break;
        case Filter::ModeSelect:
          pass = scene->IsCanSelecetByMode(*obj);
          break;
        case Filter::Alive:
          pass = !obj->IsDead();
          break;
      }
      // Fully transparent objects are passed over even when the filter accepts them.
      if (!pass || obj->GetObjAlpha() <= 0) continue;
      cycle_.Offer(obj->GetObjId(), TileDistance(obj->GetLogicPos(), at));
    }
  }
  const std::optional<std::int64_t> id = cycle_.Finish();
  if (!id) return nullptr;
  role->DoSelectSceneObj(*id, false);
  // The object is looked up again by id, as the cycle keeps ids and not pointers.
  return scene->GetObjectByObjId(*id);
}

// ---- potions and pick-up ----

void MainuiCrossChiJiSkillView::OnPotion(int item_id) {
  if (!ItemData::Instance) return;
  ItemPtr item = ItemData::Instance->GetOneItem(item_id);
  if (!item) return;
  // At full health the potion is not spent; a tip floats instead.
  if (RoleAttr(OBJ_ATTR::CREATURE_HP) == RoleAttr(OBJ_ATTR::CREATURE_MAX_HP)) {
    if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->FloatingTopRightText(ServerTip("COM0134"));
    return;
  }
  if (BagCtrl::Instance) BagCtrl::Instance->SendUseItemByItem(*item);
}

void MainuiCrossChiJiSkillView::OnPickUp() {
  MainRole* role = GetMainRole();
  if (!role || !Scene::Instance) return;
  // A walk to a drop needs a free bag slot. A full bag, no drop found, or a LeaveFor that returns
  // false all fall through to switching auto-fight on.
  if (ItemData::Instance && ItemData::Instance->GetEmptyNum() > 0) {
    const TilePoint p = role->GetLogicPos();
    if (auto drop = Scene::Instance->SelectMinRemindFallItem(p.x, p.y, p.x, p.y)) {
      if (role->LeaveFor(Scene::Instance->GetSceneId(), drop->logic_pos.x, drop->logic_pos.y,
                         MoveEndType::PickItemAutoFight, drop->obj_id))
        return;
    }
  }
  role->SetIsAutoFight(true);
}
