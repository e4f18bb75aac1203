/*
 * Runs the pet page: level, stars, price, attributes, model and the fight button. InitPage builds
 * the widgets and binds the events, and each pet or spirit event leads to GetPetData, which counts
 * the level-up item and redraws from the current pet record. The arrows change cur_idx, the tier
 * on display, without touching the pet's own tier in now_pet_tier. Clicks send requests through
 * PetCtrl, and the page follows when the data events arrive. Most handlers depend on view, which
 * DeleteMe sets to null.
 */
#include "game/pet/page/pet_pet_page.h"

#include <cmath>

#include "audio/audio_manager.h"
#include "config/named_tables.h"
#include "core/game_math.h"
#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "engine/log.h"
#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_data.h"
#include "game/common/button_glow.h"
#include "game/common/colours.h"
#include "game/common/common_data_manager.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/server_numbers.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/common/xui_base_view.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/view_task_guide.h"
#include "game/other/other_data.h"
#include "game/pet/pet_ctrl.h"
#include "game/pet/pet_event_type.h"
#include "game/role/role_data.h"
#include "game/task/task_data.h"

using json = nlohmann::json;

namespace {

engine::Color3B Colour(const COLOR3B& c) { return {c.r, c.g, c.b}; }

// The value counts hundredths of a percent, so 1250 means 12.5 percent; fractions of a hundredth
// are rounded to the nearest.
std::string Percent(double hundredths) {
  return FormatHundredthsPercent(static_cast<std::int64_t>(std::llround(hundredths))) + "%";
}

std::vector<RoleData::AttrStr> DisplayRows(const std::vector<CfgAttr>& list) {
  return RoleData::FormatRoleAttrStr(CommonDataManager::ToAttrRecords(list));
}

int Prof() { return RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF)) : 0; }

}  // namespace

int PetPetPage::PriceTier(const PetRecord& pet) {
  // On a level divisible by 10 the next step leads into the next tier, so its row sets the price:
  // tier 3 at level 30 reads row 4, at level 25 row 3. Tier 10 has no tier above it and keeps its
  // own row.
  return pet.pet_level_id < 10 && pet.pet_level % 10 == 0 ? pet.pet_level_id + 1 : pet.pet_level_id;
}

int PetPetPage::LitStars(int level) {
  // Level 23 lights 3 stars, while level 30 lights all 10 and not none.
  const int n = level % 10;
  return n == 0 ? 10 : n;
}

std::string PetPetPage::ParalysisText(double value, std::optional<double> bonus) {
  // No bonus and a bonus of 0 differ: the first writes a single percentage, the second still
  // writes the plus part.
  if (!bonus) return Percent(value);
  return FormatHundredthsPercent(static_cast<std::int64_t>(std::llround(value))) + "%+" + Percent(*bonus);
}

engine::ImageView* PetPetPage::GetStar(int n) const {
  // Stars count from 1 here and from 0 in the array. A number out of range, or a star not built
  // yet, gives nullptr.
  if (n < 1 || n > kStarCount) return nullptr;
  return stars_[static_cast<std::size_t>(n - 1)].get();
}

void PetPetPage::InitPage(XuiBaseView* v) {
  // Drops the bindings and nodes of an earlier run, so events are not handled twice and stars are
  // not doubled. It also sets view to null, so the new view is stored after it.
  DeleteMe();
  view = v;
  if (!view) return;
  now_pet_tier = 0;
  cur_idx = 1;
  sign = true;
  canUpGrade = false;
  fashion_id = 0;
  has_fashion_id = 0;
  // Turns true on day 8, as day 7 is not above 7; without OtherData it is false.
  eight_day = OtherData::Instance && OtherData::Instance->GetOpenServerDays() > 7;
  // 1. The stars, grey.
  if (engine::Node* row = Find("layout_stars")) {
    for (int i = 0; i < kStarCount; ++i) {
      auto star = engine::ImageView::Create(ResPath::GetCommon("star_6_1"));
      star->SetName("pet_star_" + std::to_string(i + 1));
      star->SetPosition(20 + kStarSpace * i, row->GetContentSize().height / 2);
      star->SetGrey(true);
      row->AddChild(star);
      stars_[static_cast<std::size_t>(i)] = star;
    }
  }
  // 2. The paralysis bar.
  percent_bar_ = MakeDigitsAt(*view, "ph_pet_percent", "layout_pet_attr", ResPath::GetCommonPath("num_102_"),
                              "pet_percent_bar", NumberBarGravity::Left);
  if (percent_bar_) percent_bar_->SetHasPercent(true);
  // 3. The skill tips' fixed texts, the grey icons; the top-level marks are hidden.
  BuildSkillTips();
  Show("layout_pet_manji", false);
  Show("layout_pet_manji_2", false);
  // 4.
  CountItem();
  // 5. The look panel.
  BuildLook(PetData::Instance ? PetData::Instance->GetPetData() : PetRecord{});
  // 6. The rule text.
  if (auto* rich = view->GetNode<engine::RichText>("rich_pet_explain"))
    RichTextUtil::ParseRichText(rich, Language::Text("Pet", "ExplainText"));
  Show("layout_pet_explain", false);
  // 7. The tutorial's target.
  up_btn_token_ = ClientCommonButtonDic::Set(CommonButtonType::ZHANSHEN_UP_BTN, Find("pet_btn_shengji"));
  // 8. The attack switch.
  if (!switch_bar_ && Find("layout_switchBar"))
    switch_bar_ = std::make_unique<SwitchBar>(Find("layout_switchBar"),
                                              [](bool on) { PetCtrl::ChangePetAttackState(2, on ? 0 : 1); });
  // 9. From day 8 the skin display option is gone (BuildLook).

  XUI::AddClickEventListener(Find("pet_btn_shengji"), [this](engine::Node*) { OnClickUpGrade(); });
  XUI::AddClickEventListener(Find("pet_btn_zhaohui"), [this](engine::Node*) { OnClickFight(); });
  XUI::AddClickEventListener(Find("pet_left_jiantou"), [this](engine::Node*) { UpPetModel(); });
  XUI::AddClickEventListener(Find("pet_right_jiantou"), [this](engine::Node*) { DownPetModel(); });
  XUI::AddClickEventListener(Find("pet_btn_explain"), [this](engine::Node*) {
    Show("layout_pet_explain", true);
    HideTips();
  });
  XUI::AddClickEventListener(Find("btn_xtsm"), [this](engine::Node*) { Show("layout_pet_explain", false); });
  XUI::AddClickEventListener(Find("set_pet_look"), [this](engine::Node*) { ShowPetLook(); });
  XUI::AddClickEventListener(Find("btn_close_look"), [this](engine::Node*) {
    if (!sign2) ClosePetLook();
  });
  XUI::AddClickEventListener(Find("pet_img_check1"), [this](engine::Node*) { OpenSkin(); });

  pet_data_binding_ = ScopedBinding(GlobalEventSystem::Bind(PetEventType::PET_DATA_UPDATE, [this] { GetPetData(); }));
  pet_spirit_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(PetEventType::PET_SPIRIT_DATA_UPDATE, [this] { GetPetData(); }));
  spirit_binding_ = ScopedBinding(GlobalEventSystem::Bind(PetEventType::SPIRIT_DATA_UPDATE, [this] { GetPetData(); }));
  bag_binding_ = ScopedBinding(GlobalEventSystem::Bind(BagItemEventType::DATA_CHANGE, [this](const BagItemChange& c) {
    // Changes to other items cannot alter what the player can afford. For this item the count is
    // refreshed first, since RecolourPrice compares the stored count with the price.
    if (c.item_id != PetData::kLevelItem) return;
    CountItem();
    RecolourPrice();
  }));
}

void PetPetPage::UpdateData(const json& param_t) {
  if (!view) return;
  GetPetData();
  Show("layout_pet_explain", false);
  // Tips and the look panel are closed before the parameter is read, so that the tip it asks for
  // opens last and stays visible.
  HideTips();
  ClosePetLook();
  const json* open = param_t.is_object() ? FindMember(param_t, "OpenSkill") : nullptr;
  if (!open) return;
  const json* index = open->is_object() ? FindMember(*open, "index") : nullptr;
  // A missing or non-integer index becomes 0, which matches no branch below and opens no tip.
  // {"OpenSkill": {"index": 2}} reaches ShowTip with 2, provided that kTipCount allows it, while 5
  // and 6 go through OpenTip.
  const int tip = index && index->is_number_integer() ? index->get<int>() : 0;
  if (tip == 5) OpenTip(4);
  else if (tip == 6) OpenTip(6);
  else if (tip >= 1 && tip <= kTipCount) ShowTip(tip, true);
}

void PetPetPage::DeleteMe() {
  // The event bindings go first, so no update can reach the page while its widgets are being
  // released. Calling this twice does no harm: nodes are checked before removal and the rest is
  // just reset.
  pet_data_binding_ = ScopedBinding();
  pet_spirit_binding_ = ScopedBinding();
  spirit_binding_ = ScopedBinding();
  bag_binding_ = ScopedBinding();
  model_.reset();
  if (percent_bar_) percent_bar_->RemoveFromParent();
  percent_bar_ = nullptr;
  switch_bar_.reset();
  look_list_.reset();
  old_tier.reset();
  old_selec.reset();
  has_select = {};
  look_option_y_.clear();
  if (glow_) glow_->RemoveFromParent();
  glow_ = nullptr;
  for (auto& s : stars_) {
    if (s) s->RemoveFromParent();
    s = nullptr;
  }
  effect_ = nullptr;
  up_btn_token_.Reset();
  // Cleared at the end; GetPetData, UpdatePetData, RecolourPrice and CreateDisplay return at once
  // while it is null.
  view = nullptr;
}

void PetPetPage::CountItem() {
  has_consume_count = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(PetData::kLevelItem) : 0;
}

void PetPetPage::GetPetData() {
  if (!view || !PetData::Instance) return;
  // Counted before the redraw, because the price colour and the button glow set there depend on
  // the count.
  CountItem();
  UpdatePetData(PetData::Instance->GetPetData());
  CheckGuideArrow();
}

void PetPetPage::UpdatePetData(const PetRecord& pet) {
  if (!view) return;
  Show("btn_skill7_buy", true);
  // A level below 1 has no attributes or tier to show, so the other widgets keep what they had.
  if (pet.pet_level < 1) return;
  now_pet_tier = pet.pet_level_id;
  UpdateLook(pet);
  // While sign is true the display follows the pet's own tier. When it is false this pass leaves
  // the arrows and cur_idx alone, and it is set back to true below, so the exception lasts for one
  // redraw.
  if (sign) {
    Show("pet_left_jiantou", now_pet_tier != 1);
    Show("pet_right_jiantou", now_pet_tier != 10);
  }
  Show("pet_btn_zhaohui", true);
  petState = pet.pet_state == 1 ? 1 : 0;
  // The picture names what a click will do, so a pet in state 1 gets the rest picture.
  if (auto* btn = view->GetNode<engine::Button>("pet_btn_zhaohui"))
    btn->LoadTextures(ResPath::GetPet(petState == 1 ? "rest" : "fight"));
  UpdateSkills(pet);
  UpdatePrice(pet);
  UpdateAttrs(pet);
  fashion_id = pet.pet_fashion;
  // Bit value 2 in pet_set means switched off, matching the 0 that the switch sends for on. A
  // pet_set of 0 or 1 shows on, 2 or 3 shows off.
  if (switch_bar_) switch_bar_->SetIsOn((pet.pet_set & 2) == 0);
  const std::optional<PetTierCfg> tier = PetData::GetPetCfg(pet.pet_level_id);
  if (!tier) {
    Log("[PetPetPage] no tier row ", pet.pet_level_id);
    return;
  }
  // Names the tier that may wear the skin. With bit value 1 clear it is the pet's own tier; with
  // it set, 0 stands for no tier. CreateDisplay reads this and fashion_id, so both are set before
  // it runs.
  has_fashion_id = (pet.pet_set & 1) == 0 ? tier->id : 0;
  if (sign) cur_idx = tier->id;
  sign = true;
  CreateDisplay(cur_idx);
  UpdateStarList(pet.pet_level);
  WriteSkillLabels(pet);
}

void PetPetPage::UpdatePrice(const PetRecord& pet) {
  const std::optional<PetTierCfg> row = PetData::GetPetCfg(PriceTier(pet));
  if (!row || row->consume.empty()) {
    // No price: nothing to afford, so no glow.
    canUpGrade = false;
    ShowButtonGlow(Find("pet_btn_shengji"), glow_, false);
    return;
  }
  // The page shows and checks the first cost entry of the row.
  const ServerConsume& c = row->consume.front();
  xiaohao = c.count;
  SetText("word_yb_sz", std::to_string(xiaohao));
  if (auto* icon = view->GetNode<engine::ImageView>("consume_icon")) {
    if (ItemConfigPtr cfg = ItemData::Config(c.id)) icon->LoadTexture(ResPath::GetItem(cfg->icon));
  }
  RecolourPrice();
}

void PetPetPage::RecolourPrice() {
  if (!view) return;
  // Owning exactly the price is enough: at a price of 20, 20 items give green and a glow, 19 give
  // red and none. OnClickUpGrade reuses the result to decide on its sound and effect.
  canUpGrade = xiaohao > 0 && has_consume_count >= xiaohao;
  if (auto* t = view->GetNode<engine::Text>("word_yb_sz"))
    t->SetTextColor(Colour(canUpGrade ? COLOR3B::GREEN : COLOR3B::RED));
  ShowButtonGlow(Find("pet_btn_shengji"), glow_, canUpGrade);
}

void PetPetPage::UpdateAttrs(const PetRecord& pet) {
  const int prof = Prof();
  std::vector<CfgAttr> cur = CommonDataManager::DelAttrByProf(PetData::GetPetAttrsCfg(pet.pet_level), prof);
  // In tier 10 the spirit's attributes are added to the pet's, after both lists are filtered by
  // the role's profession.
  if (pet.pet_level_id == 10 && PetData::Instance) {
    const int spirit = PetData::Instance->GetSpiritData().spirit_level;
    cur = CommonDataManager::AddAttr(cur, CommonDataManager::DelAttrByProf(PetData::GetSpiritAttrsCfg(spirit), prof));
  }
  const bool paralysis = PetData::Instance && PetData::Instance->GetPetSkillActiveState(kParalysisBit);
  // Stays empty while the skill is inactive. An active skill with no attribute row counts as 0,
  // which still selects the two-part text.
  std::optional<double> bonus;
  if (paralysis) {
    const std::vector<CfgAttr> skill = PetData::GetPetSkillAttrCfg(kParalysisPropIdx);
    bonus = skill.empty() ? 0.0 : skill.front().value;
  }
  const char* cur_rows[] = {"word_gj_1", "word_fy_1", "word_zssh_1"};
  for (const RoleData::AttrStr& a : DisplayRows(cur)) {
    // The current values are placed by attribute type, so the order of the list does not matter;
    // the fourth type has its own label and bar.
    for (std::size_t i = 0; i < 3; ++i)
      if (a.type == kAttrTypes[i]) {
        if (!a.type_str.empty()) SetText(cur_rows[i], a.type_str + ":");
        SetText(std::string(cur_rows[i]) + "_sz", a.value_str);
      }
    if (a.type == kAttrTypes[3]) {
      if (!a.type_str.empty()) SetText("word_mbgl_1", a.type_str + ":");
      SetText("word_mbgl_1_sz", ParalysisText(a.value, bonus));
      // The text keeps value and bonus apart while the bar shows their sum: 500 and 200 give 700
      // hundredths, which is 7 percent.
      if (percent_bar_)
        percent_bar_->SetHundredths(static_cast<std::int64_t>(std::llround(a.value + bonus.value_or(0))));
    }
  }
  // The top level has no next row to read; the next-level panel is hidden below in that case.
  if (pet.pet_level < PetData::kMaxLevel) {
    const std::vector<CfgAttr> next =
        CommonDataManager::DelAttrByProf(PetData::GetPetAttrsCfg(pet.pet_level + 1), prof);
    const char* next_rows[] = {"word_gj_2", "word_fy_2", "word_zssh_2", "word_mbgl_2"};
    const std::vector<RoleData::AttrStr> rows = DisplayRows(next);
    // These rows are filled by position and not by type, with the fourth written as the paralysis
    // rate. Rows beyond the fourth are ignored.
    for (std::size_t i = 0; i < rows.size() && i < 4; ++i) {
      // A type the attribute table does not name keeps the layout's label.
      if (!rows[i].type_str.empty()) SetText(next_rows[i], rows[i].type_str + ":");
      SetText(std::string(next_rows[i]) + "_sz", i == 3 ? ParalysisText(rows[i].value, bonus) : rows[i].value_str);
    }
  }
  const bool top = pet.pet_level >= PetData::kMaxLevel;
  Show("layout_pet_manji", top);
  Show("layout_pet_manji_2", top);
  Show("layout_up", !top);
  Show("layout_stars", !top);
}

void PetPetPage::UpdateStarList(int level) {
  const int lit = LitStars(level);
  // At level 23 stars 1 to 3 lose their grey and the later ones get it, so a drop from ten lit
  // stars to one is drawn correctly too.
  for (int i = 1; i <= kStarCount; ++i)
    if (engine::ImageView* star = GetStar(i)) star->SetGrey(i > lit);
}

void PetPetPage::CreateDisplay(int tier) {
  if (!view) return;
  engine::Node* parent = Find("layout_pet_model");
  const std::optional<XuiPlaceholder> ph = view->GetPlaceholder("ph_pet_model");
  // Made on the first call that finds both parent and placeholder, then reused; later calls just
  // move it and load another model.
  if (!model_ && parent && ph)
    model_ = std::make_unique<ModelAnimate>(
        parent, engine::Vec2{ph->x, ph->y}, 1.0, GameMath::DirDown, FrameTime::RoleStand,
        [](int model, int dir) { return ResPath::GetMonsterBigAnimPath(model, "stand", dir); });
  const std::optional<PetTierCfg> row = PetData::GetPetCfg(tier);
  // Without a tier row the previous model and pictures stay as they are.
  if (!row) {
    Log("[PetPetPage] no tier row ", tier);
    return;
  }
  if (model_ && ph) {
    // The skin replaces the model on the one tier stored in has_fashion_id, so browsing to another
    // tier shows that tier's own monster. A skin id of 0, or one with no row, falls back to the
    // monster as well.
    std::optional<PetSkinCfg> skin =
        has_fashion_id == tier && fashion_id != 0 ? PetData::GetPetSkinOneCfg(fashion_id) : std::nullopt;
    if (skin) {
      model_->SetPosition({ph->x, ph->y + kSkinHeight});
      model_->Show(skin->modelId);
    } else if (TablePtr monster = BossData::GetMosterCfg(row->heroId)) {
      // Heights are stored per tier from index 0; a tier outside 1 to 10 gets no offset, which
      // also keeps the index in range.
      const int height = tier >= 1 && tier <= 10 ? kModelHeights[static_cast<std::size_t>(tier - 1)] : 0;
      model_->SetPosition({ph->x, ph->y + height});
      model_->Show(FieldInt<int>(*monster, "modelid").value_or(0));
    }
  }
  if (auto* img = view->GetNode<engine::ImageView>("pet_tier_img"))
    img->LoadTexture(ResPath::GetCommon("step2_" + std::to_string(tier)));
  if (auto* img = view->GetNode<engine::ImageView>("pet_name"))
    img->LoadTexture(ResPath::GetPet("pet_name_" + std::to_string(tier)));
}

void PetPetPage::DownPetModel() {
  ++cur_idx;
  // Browsing may go as far as the tier NextLevel gives for the pet's own. The pet has not reached
  // that one, so the fight button is hidden and the right arrow goes away, as it does at tier 10.
  const bool past_tier = NextLevel(now_pet_tier) == cur_idx;
  if (past_tier) Show("pet_btn_zhaohui", false);
  if (cur_idx == 10 || past_tier) {
    Show("pet_right_jiantou", false);
    Show("pet_left_jiantou", true);
  } else {
    Show("pet_right_jiantou", true);
    Show("pet_left_jiantou", true);
    Show("pet_btn_zhaohui", true);
  }
  CreateDisplay(cur_idx);
}

void PetPetPage::UpPetModel() {
  --cur_idx;
  // Hiding the left arrow at tier 1 is what keeps cur_idx from reaching 0; there is no other check
  // here.
  Show("pet_left_jiantou", cur_idx != 1);
  Show("pet_right_jiantou", true);
  // Brings back the button that DownPetModel hid on the tier ahead.
  Show("pet_btn_zhaohui", true);
  CreateDisplay(cur_idx);
}

void PetPetPage::OnClickUpGrade() {
  // Called whether or not the cost is covered; the check below holds back just the sound and the
  // star effect.
  if (PetCtrl::Instance) PetCtrl::Instance->UpGradePetlevel();
  if (!canUpGrade) return;
  if (AudioManager::Instance) AudioManager::Instance->PlayEffectById(kUpSound);
  // The effect plays on the star after the lit ones: level 23 gives 3 and star 4, level 30 gives 0
  // and star 1, the first of the next ten.
  const int m = PetData::Instance ? PetData::Instance->GetPetLv() % 10 : 0;
  std::optional<engine::Vec2> at;
  if (engine::ImageView* star = GetStar(m + 1)) at = star->GetPosition();
  SetEffect(kStarEffect, at);
}

void PetPetPage::SetEffect(int id, std::optional<engine::Vec2> position) {
  // One sprite serves all clicks; it is created on the first use, and without the star pane
  // nothing is played.
  if (!effect_) {
    engine::Node* pane = Find("layout_stars");
    if (!pane) return;
    effect_ = engine::AnimSprite::Create();
    pane->AddChild(effect_, 999);
  }
  // Used when the star asked for was not found.
  effect_->SetPosition(position.value_or(engine::Vec2{300, 150}));
  // Stopped first, so a click during a running effect starts it again from the beginning.
  effect_->Stop();
  const HandleRenderUnit::AnimPath path = HandleRenderUnit::EffectUiAnimPath(std::to_string(id));
  effect_->SetAnimation(path.path, path.name, 1, FrameTime::Effect);
}

// Asks for the opposite of the state last drawn. petState is not changed here but in
// UpdatePetData, from the pet record.
void PetPetPage::OnClickFight() { PetCtrl::ChangePetState(petState == 0 ? 1 : 0); }

void PetPetPage::CheckGuideArrow() { OpenTabTaskGuide(ViewName::Pet, TabIndex::pet_pet, Find("pet_btn_shengji")); }
