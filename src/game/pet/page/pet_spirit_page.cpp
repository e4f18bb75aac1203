/*
 * Runs a pet window page for the spirit's level, its upgrade cost and its skill. InitPage draws
 * the state before activation and binds events and a timer; later changes arrive through
 * GetSpiritData, which rereads the currency and hands the record to UpdateSpiritData. ShowCost
 * compares the cached bind_gold with the price from CostAt and sets canUpGrade, which drives both
 * the button glow and the upgrade effect. The skill button depends on hasSkill_1, which
 * SetSkillLabel derives from the bag and BuyUseSkill1 uses to choose between using an item and
 * opening the gift view.
 */
#include "game/pet/page/pet_spirit_page.h"

#include <cmath>

#include "audio/audio_manager.h"
#include "config/named_tables.h"
#include "core/game_math.h"
#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "engine/log.h"
#include "engine/text.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_tip_calls.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_data.h"
#include "game/common/button_glow.h"
#include "game/common/colours.h"
#include "game/common/common_data_manager.h"
#include "game/common/language.h"
#include "game/common/number_bar.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/object_event_type.h"
#include "game/pet/pet_ctrl.h"
#include "game/pet/pet_event_type.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

using json = nlohmann::json;

namespace {

engine::Color3B Colour(const COLOR3B& c) { return {c.r, c.g, c.b}; }

int Prof() { return RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF)) : 0; }

std::int64_t ItemCount(int id) { return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(id) : 0; }

// The order must match the attribute lines ShowLines gets, as names and lines are paired by
// position and the fourth is printed as a percentage.
constexpr const char* kRows[] = {"word_gj", "word_fy", "word_zssh", "word_mbgl"};

}  // namespace

// Gives the price of the next upgrade from a level, or nothing when there are no steps or the step
// has no cost entry. Only the step's first cost entry is read.
std::optional<std::int64_t> PetSpiritPage::CostAt(int level) {
  const std::vector<PetSpiritStepCfg> steps = PetData::GetSpiritCfg();
  const int last = static_cast<int>(steps.size());
  if (last == 0) return std::nullopt;
  const int l = std::max(level, 0);
  int t = l / 10 + (l % 10 != 0 ? 1 : 0);  // the step the level is in; 0 before activation
  // At a multiple of ten the step is complete, so the price comes from the next one. Level 15 pays
  // at step 2, level 10 also moves from 1 to 2, and level 0 moves to 1. On the last step t stays
  // where it is.
  if (l % 10 == 0 && t < last) ++t;
  t = std::clamp(t, 1, last);
  const std::vector<ServerConsume>& consume = steps[static_cast<std::size_t>(t - 1)].consume;
  if (consume.empty()) return std::nullopt;
  return consume.front().count;
}

std::string PetSpiritPage::PercentLine(double hundredths) {
  // The clamp comes before rounding because llround has no defined result for values outside the
  // 64-bit range.
  return FormatHundredthsPercent(static_cast<std::int64_t>(std::llround(std::clamp(hundredths, -9e15, 9e15)))) + "%";
}

// Stars are numbered from 1. The result is also null when the stars haven't been built, so callers
// check it.
engine::ImageView* PetSpiritPage::GetStar(int n) const {
  if (n < 1 || n > kStarCount) return nullptr;
  return stars_[static_cast<std::size_t>(n - 1)].get();
}

// Rebuilds the page from scratch; DeleteMe has to come first because it clears view and removes
// the previous stars and glow.
void PetSpiritPage::InitPage(XuiBaseView* v) {
  DeleteMe();
  view = v;
  if (!view) return;
  XUI::AddClickEventListener(Find("spirit_skill_1"), [this](engine::Node*) { Show("layout_spirit_skill1", true); });
  XUI::AddClickEventListener(Find("spirit_btn_skill1_close"),
                             [this](engine::Node*) { Show("layout_spirit_skill1", false); });
  XUI::AddClickEventListener(Find("spirit_btn_jihuo"), [this](engine::Node*) { UpGradeSpiritlevel(); });
  XUI::AddClickEventListener(Find("spirit_btn_skill1_buy"), [this](engine::Node*) { BuyUseSkill1(); });
  pet_spirit_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(PetEventType::PET_SPIRIT_DATA_UPDATE, [this] { GetSpiritData(); }));
  spirit_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(PetEventType::SPIRIT_DATA_UPDATE, [this] { GetSpiritData(); }));
  attr_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) {
        // Other attribute changes don't affect the cost. The level 0 price is shown first because
        // UpdateSpiritData returns early before activation; for an active spirit it then replaces
        // that price with the one for its level.
        if (key != OBJ_ATTR::ACTOR_BIND_GOLD) return;
        ReadBindGold();
        ShowCost(CostAt(0));
        if (PetData::Instance) UpdateSpiritData(PetData::Instance->GetSpiritData());
      }));
  // Either of the two skill items can switch the button between use and buy, so a change to one of
  // them refreshes the label.
  bag_binding_ = ScopedBinding(GlobalEventSystem::Bind(BagItemEventType::DATA_CHANGE, [this](const BagItemChange& c) {
    if (c.item_id == kSkillItem || c.item_id == kSkillItemFirst) SetSkillLabel();
  }));
  time_left_timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushSkillCd(); }, kTimeLeftSeconds));

  // Building.
  ReadBindGold();
  // ShowCost compares against the cached amount, so bind_gold has to be read before this call.
  ShowCost(CostAt(0));
  if (engine::Node* row = Find("layout_spirit_stars")) {
    for (int i = 0; i < kStarCount; ++i) {
      auto star = engine::ImageView::Create(ResPath::GetCommon("star_6_1"));
      star->SetName("spirit_star_" + std::to_string(i + 1));
      star->SetPosition(25 + kStarSpace * i, row->GetContentSize().height / 2);
      // Stars start grey and are lit by UpdateSpiritData. The references in stars_ let GetStar
      // find them and DeleteMe detach them.
      star->SetGrey(true);
      row->AddChild(star);
      stars_[static_cast<std::size_t>(i)] = star;
    }
  }
  // Column 2 holds the next level's attributes, which is level 1 before activation.
  ShowLines(1, 2);
  if (TablePtr cfg = PetData::GetPetSkillCfg()) {
    const json* list = FindMember(*cfg, "SpiritSkillList");
    const json* row = list ? At1(*list, 1) : nullptr;
    if (row && row->is_object()) {
      SetText("spirit_skill_name_1", LooseText(*row, "name"));
      SetText("spirit_skill_xuqiu_1", LooseText(*row, "need"));
      SetText("spirit_skill_time_1", LooseText(*row, "restTime"));
      if (auto* rich = view->GetNode<engine::RichText>("spirit_skill_explain_1"))
        RichTextUtil::ParseRichText(rich, LooseText(*row, "explain"));
    }
  }
  Show("spirit_right_jiantou", false);
  Show("spirit_left_jiantou", false);
  Show("layout_spirit_manji", false);
  if (auto* icon = view->GetNode<engine::ImageView>("spirit_skill_1")) icon->SetGrey(true);
  SetSkillLabel();
  engine::Node* parent = Find("layout_spirit_model");
  const std::optional<XuiPlaceholder> ph = view->GetPlaceholder("ph_spirit_model");
  if (parent && ph) {
    model_ = std::make_unique<ModelAnimate>(
        parent, engine::Vec2{ph->x, ph->y}, 1.0, GameMath::DirDown, FrameTime::RoleStand,
        [](int model, int dir) { return ResPath::GetMonsterBigAnimPath(model, "stand", dir); });
    // The model id comes from a monster record; a record without the field gives 0, and a missing
    // record is only logged.
    if (TablePtr monster = BossData::GetMosterCfg(kModelMonster))
      model_->Show(FieldInt<int>(*monster, "modelid").value_or(0));
    else Log("[PetSpiritPage] no monster record ", kModelMonster);
  }
  // This must follow the config texts above, since it writes the remaining cooldown over the rest
  // time in the same label when a cooldown is known.
  FlushSkillCd();
  canUpGrade = false;
}

void PetSpiritPage::UpdateData(const json& param_t) {
  if (!view) return;
  GetSpiritData();
  // The skill pane is closed on each update unless the caller passes OpenSkill; only the key's
  // presence matters, not its value.
  Show("layout_spirit_skill1", false);
  if (param_t.is_object() && param_t.contains("OpenSkill")) Show("layout_spirit_skill1", true);
}

void PetSpiritPage::DeleteMe() {
  // The timer and bindings go first, because their callbacks capture this and use the members
  // cleared below.
  time_left_timer_ = TimerHandle();
  pet_spirit_binding_ = ScopedBinding();
  spirit_binding_ = ScopedBinding();
  attr_binding_ = ScopedBinding();
  bag_binding_ = ScopedBinding();
  model_.reset();
  if (glow_) glow_->RemoveFromParent();
  glow_ = nullptr;
  for (auto& s : stars_) {
    if (s) s->RemoveFromParent();
    s = nullptr;
  }
  effect_ = nullptr;
  view = nullptr;
}

void PetSpiritPage::ReadBindGold() {
  bind_gold = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_BIND_GOLD) : 0;
}

// Shows the price and decides whether the upgrade can be paid for. Having exactly the price is
// enough, so 500 against a cost of 500 is green. Without a price the upgrade counts as
// unaffordable and the glow is updated to match.
void PetSpiritPage::ShowCost(std::optional<std::int64_t> cost) {
  if (!view) return;
  if (!cost) {
    canUpGrade = false;
    SetBtnEffec();
    return;
  }
  canUpGrade = bind_gold >= *cost;
  if (auto* t = view->GetNode<engine::Text>("spirit_word_yb_sz")) {
    t->SetString(std::to_string(*cost));
    t->SetTextColor(Colour(canUpGrade ? COLOR3B::GREEN : COLOR3B::RED));
  }
  SetBtnEffec();
}

void PetSpiritPage::SetBtnEffec() { ShowButtonGlow(Find("spirit_btn_jihuo"), glow_, canUpGrade); }

// Fills one column with a level's attributes, leaving out those not meant for the role's
// profession. Node names are put together from the row and column: the first row of column 2 uses
// spirit_word_gj_2 for the name and spirit_word_gj_2_sz for the value.
void PetSpiritPage::ShowLines(int level, int column) {
  const std::vector<RoleData::AttrStr> lines = RoleData::FormatRoleAttrStr(
      CommonDataManager::ToAttrRecords(CommonDataManager::DelAttrByProf(PetData::GetSpiritAttrsCfg(level), Prof())));
  const std::string col = std::to_string(column);
  for (std::size_t i = 0; i < lines.size() && i < std::size(kRows); ++i) {
    const std::string base = std::string("spirit_") + kRows[i] + "_" + col;
    if (!lines[i].type_str.empty()) SetText(base, lines[i].type_str + ":");
    SetText(base + "_sz", i == 3 ? PercentLine(lines[i].value) : lines[i].value_str);
  }
}

void PetSpiritPage::GetSpiritData() {
  if (!view || !PetData::Instance) return;
  FlushSkillCd();
  // The amount is refreshed before the update, which passes it on to ShowCost's comparison.
  ReadBindGold();
  UpdateSpiritData(PetData::Instance->GetSpiritData());
}

void PetSpiritPage::UpdateSpiritData(const PetSpiritRecord& spirit) {
  if (!view) return;
  const int level = spirit.spirit_level;
  // Before activation, the look set up by InitPage stays.
  if (level <= 0) return;
  if (auto* btn = view->GetNode<engine::Button>("spirit_btn_jihuo"))
    btn->SetTitleText(Language::Text("Pet", "SpiritActive"));
  Show("layout_spirit_wjh", false);
  // The button is shown by default and hidden again below once spirit_attr is at least 1.
  Show("spirit_btn_skill1_buy", true);
  if (spirit.spirit_attr >= 1) {
    if (auto* icon = view->GetNode<engine::ImageView>("spirit_skill_1")) icon->SetGrey(false);
    if (auto* t = view->GetNode<engine::Text>("spirit_skill_xuqiu_1")) {
      t->SetString(Language::Text("Equipment", "Had_JiHuo"));
      t->SetTextColor(Colour(COLOR3B::GREEN));
    }
    Show("spirit_btn_skill1_buy", false);
  }
  ShowLines(level, 1);
  const int top = PetData::GetSpiritMaxLevel();
  // The top level has no next level to show, so column 2 isn't rewritten and layout_spirit_manji
  // appears instead.
  if (level < top) ShowLines(level + 1, 2);
  Show("layout_spirit_manji", level >= top);
  // Rounds up to the step the level belongs to: 10 gives 1 and 11 gives 2. Unlike CostAt, it
  // doesn't move on at a multiple of ten.
  const int step = level / 10 + (level % 10 != 0 ? 1 : 0);
  if (auto* img = view->GetNode<engine::ImageView>("spirit_tier_img"))
    img->LoadTexture(ResPath::GetCommon("step2_" + std::to_string(step)));
  ShowCost(CostAt(level));
  // A completed step lights all ten stars instead of none: level 20 lights 10, level 23 lights 3.
  const int lit = level % 10 == 0 ? 10 : level % 10;
  for (int i = 1; i <= kStarCount; ++i)
    if (engine::ImageView* star = GetStar(i)) star->SetGrey(i > lit);
}

// The request goes out whatever canUpGrade says; the flag only holds back the sound and the star
// effect.
void PetSpiritPage::UpGradeSpiritlevel() {
  if (PetCtrl::Instance) PetCtrl::Instance->UpGradeSpiritlevel();
  if (!canUpGrade) return;
  if (AudioManager::Instance) AudioManager::Instance->PlayEffectById(kUpSound);
  const int level = PetData::Instance ? PetData::Instance->GetSpiritData().spirit_level : 0;
  std::optional<engine::Vec2> at;
  // Picks the star that the upgrade will light: star 4 at level 13, and star 1 at level 20, where
  // a new step begins.
  if (engine::ImageView* star = GetStar(std::max(level, 0) % 10 + 1)) at = star->GetPosition();
  SetEffect(kStarEffect, at);
}

// Plays an effect over the stars with a single sprite, created on first use and reused after that.
// Without a position, it plays at a fixed spot in the pane.
void PetSpiritPage::SetEffect(int id, std::optional<engine::Vec2> position) {
  if (!effect_) {
    engine::Node* pane = Find("layout_spirit_stars");
    if (!pane) return;
    effect_ = engine::AnimSprite::Create();
    pane->AddChild(effect_, 999);
  }
  effect_->SetPosition(position.value_or(engine::Vec2{300, 150}));
  effect_->Stop();
  const HandleRenderUnit::AnimPath path = HandleRenderUnit::EffectUiAnimPath(std::to_string(id));
  effect_->SetAnimation(path.path, path.name, 1, FrameTime::Effect);
}

void PetSpiritPage::SetSkillLabel() {
  // The flag is set even when there is no view, as BuyUseSkill1 relies on it.
  hasSkill_1 = ItemCount(kSkillItem) > 0 || ItemCount(kSkillItemFirst) > 0;
  // The shared action labels: the use entry while an item is held, the buy entry otherwise.
  constexpr int kBuyLabel = 12;
  if (auto* btn = view ? view->GetNode<engine::Button>("spirit_btn_skill1_buy") : nullptr)
    btn->SetTitleText(Language::Get("Tip", "ButtonLabel", hasSkill_1 ? EquipTip::HANDLE_USE : kBuyLabel).value_or(""));
}

void PetSpiritPage::BuyUseSkill1() {
  if (hasSkill_1) {
    // kSkillItemFirst is used up before kSkillItem when both are held.
    ItemPtr item = ItemData::Instance ? ItemData::Instance->GetOneItem(kSkillItemFirst) : nullptr;
    if (!item && ItemData::Instance) item = ItemData::Instance->GetOneItem(kSkillItem);
    if (item && BagCtrl::Instance) BagCtrl::Instance->SendUseItemByItem(*item);
    GetSpiritData();
    return;
  }
  ViewManager* vm = ViewManager::Instance;
  if (!vm) return;
  if (vm->IsOpen(ViewName::Pet)) vm->Close(ViewName::Pet);
  // The gift view is told which pack to show before it is opened.
  vm->FlushView(ViewName::PetGiftBag, 0, "show_skill_buy", json{{"index", kSkillPack}});
  vm->Open(ViewName::PetGiftBag);
}

// Runs from the timer as well as on data updates. An unknown cooldown leaves the label as it was,
// and one already past counts as 0, so no negative time is shown.
void PetSpiritPage::FlushSkillCd() {
  if (!view || !PetData::Instance) return;
  const std::optional<double> left = PetData::Instance->GetSpiritSkillCd();
  if (!left) return;
  const TimeParts t = TimeUtil::Format2TableDHM(std::max(*left, 0.0));
  SetText("spirit_skill_time_1", FormatText(Language::Text("Consign", "TimeTips"), t.day, t.hour, t.min));
}
