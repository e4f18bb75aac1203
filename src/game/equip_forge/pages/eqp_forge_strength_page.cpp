/*
 * Runs the strengthening ring: it totals the slots' attributes, prices the next raise and turns
 * the ring so that the slot to be raised stands at the marked place. The raise button only sends a
 * request; the result returns as FORGE_DATA_UPDATE to UpdateAllSlotCellData, which redraws the
 * totals and calls SetEqPos. SetEqPos compares the model's current slot with the marked one, and
 * PlaceCells moves the cells. During a turn PlaceCells, Hop and SetEqPos follow one another
 * through timed actions until moveEqPosNum is used up, so DeleteMe has to stop those actions.
 */
#include "game/equip_forge/pages/eqp_forge_strength_page.h"

#include <string>
#include <utility>

#include "audio/audio_manager.h"
#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "engine/action.h"
#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/common/button_glow.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/equip/equip_data.h"
#include "game/equip_forge/equip_forge_ctrl.h"
#include "game/equip_forge/equip_forge_data.h"
#include "game/equip_forge/equip_forge_event_type.h"
#include "game/equip_forge/forge_attr_item.h"
#include "game/events/welfare_event_type.h"
#include "game/role/role_data.h"
#include "game/super_member/super_member_data.h"
#include "game/unlimit_privcard/unlimit_privcard_data.h"
#include "runtime/format_text.h"

namespace {

using json = nlohmann::json;

// Used for the move and again for the pause after it, so one hop lasts 0.2 seconds and ten hops
// about 2.
constexpr double kHopSeconds = 0.1;
constexpr double kHopEffectSpf = 0.17;
constexpr std::string_view kRowPh = "ph_stre_attr_item";

engine::Color3B Colour(const COLOR3B& c) { return {c.r, c.g, c.b}; }

// Null while there is no forge data, so callers test the result before reading a level.
const EquipForgeEntry* Entry(int pos) {
  return EquipForgeData::Instance ? EquipForgeData::Instance->GetEquipForgeDataByType(pos, EqpForgeStrengthPage::kType)
                                  : nullptr;
}

int Prof() { return RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF)) : 0; }

bool MemberActive() {
  return SuperMemberData::Instance &&
         SuperMemberData::Instance->GetSuperMemberActiveStateByMemberType(EqpForgeStrengthPage::kMemberType);
}

// Stops whatever still runs so that the new animation replaces it. A null sprite, the result of a
// missing pane, is skipped.
void PlayOnce(engine::AnimSprite* sprite, int effect_id, double spf) {
  if (!sprite) return;
  sprite->Stop();
  const HandleRenderUnit::AnimPath path = HandleRenderUnit::EffectUiAnimPath(std::to_string(effect_id));
  sprite->SetAnimation(path.path, path.name, 1, spf);
}

// Centres the sprite in the pane by the size the pane has now. Without the pane the result is
// null, which PlayOnce accepts.
engine::RefPtr<engine::AnimSprite> MakeEffectSprite(XuiBaseView* view, std::string_view pane) {
  engine::Node* parent = view->GetNode(pane);
  if (!parent) return nullptr;
  auto sprite = engine::AnimSprite::Create();
  const engine::Size s = parent->GetContentSize();
  sprite->SetPosition(s.width / 2, s.height / 2);
  parent->AddChild(sprite, 10);
  return sprite;
}

}  // namespace

EqpForgeStrengthPage::~EqpForgeStrengthPage() = default;

// An active membership keeps the whole list; otherwise entries marked add are removed. The present
// totals, the next totals and the power all pass through here, so they agree on what counts.
std::vector<CfgAttr> EqpForgeStrengthPage::MemberFilter(std::vector<CfgAttr> list) {
  if (MemberActive()) return list;
  std::erase_if(list, [](const CfgAttr& a) { return a.add; });
  return list;
}

// The next slot follows the current one and wraps, so 4 gives 5 and the last position gives 0.
// Position 0 is also what the model reports before the first raise; level 0 or no entry there
// means that slot 0 itself is next.
int EqpForgeStrengthPage::NextSlot() {
  const int c = EquipForgeData::Instance ? EquipForgeData::Instance->GetForgeStrengthenCurPos() : 0;
  const EquipForgeEntry* e = Entry(c);
  if (c == 0 && (!e || e->lv == 0)) return 0;
  return (c + 1) % kRingSize;
}

StrengthenSlotCell* EqpForgeStrengthPage::GetSlotCell(int pos) const {
  auto it = slots_t.find(pos);
  return it == slots_t.end() ? nullptr : it->second.get();
}

void EqpForgeStrengthPage::InitPage(XuiBaseView* v) {
  view = v;
  if (!view) return;
  // The cells, lists and bars must exist before InitEvent binds handlers that fill them.
  CreateViewElement();
  InitEvent();
  if (engine::Node* btn = view->GetNode("btn_jump_privcard"); btn && !privcard_btn_eff) {
    privcard_btn_eff = HandleRenderUnit::CreateEffect("37", btn, -100);
  }
}

void EqpForgeStrengthPage::CreateViewElement() {
  // UpdataProps brings back upcontainer_1 when there is a price, eqEffPic shows only during a hop,
  // and stre_maxt_text appears at the top level.
  for (std::string_view hidden : {"upcontainer_1", "eqEffPic", "stre_maxt_text"})
    if (engine::Node* n = view->GetNode(hidden)) n->SetVisible(false);
  if (engine::Node* tao = view->GetNode("layout_strengthenTao")) tao->SetVisible(false);
  engine::Node* pane = view->GetNode("eqPane");
  // eqPos is indexed by place on the ring, not by slot; PlaceCells works out which slot stands
  // where. A missing placeholder leaves its element unchanged.
  for (int i = 0; i < kRingSize; ++i) {
    if (auto ph = view->GetPlaceholder("ph_stren_cell_" + std::to_string(i)))
      eqPos[static_cast<std::size_t>(i)] = {ph->x, ph->y};
  }
  slots_t.clear();
  for (int pos = 0; pos < kRingSize; ++pos) {
    auto cell = engine::MakeRef<StrengthenSlotCell>(pos);
    cell->Build();
    if (pane) pane->AddChild(cell, 5);
    slots_t[pos] = cell;
  }
  cur_equip_attr_list = MakeForgeAttrList(view, "stre_cur_attr_list", "layout_strengthen", kRowPh, false);
  next_equip_attr_list = MakeForgeAttrList(view, "stre_nxt_attr_list", "layout_strengthen", kRowPh, true);
  cur_suit_attr_list = MakeForgeAttrList(view, "nowTaoAttPane", "layout_strengthenTao", kRowPh, false);
  nxt_suit_attr_list = MakeForgeAttrList(view, "nextTaoAttPane", "layout_strengthenTao", kRowPh, true);
  // Gives null when the placeholder or the host layout is missing, so both bars are tested before
  // use.
  auto make_bar = [this](std::string_view ph_name, std::string_view name) -> engine::RefPtr<NumberBar> {
    std::optional<XuiPlaceholder> ph = view->GetPlaceholder(ph_name);
    engine::Node* host = view->GetNode("layout_strengthen");
    if (!ph || !host) return nullptr;
    auto bar = NumberBar::Create();
    bar->SetName(std::string(name));
    bar->SetRootPath(ResPath::GetCommonPath("num_102_"));
    bar->SetGravity(NumberBarGravity::Center);
    bar->SetSpace(-4);
    bar->SetPosition(ph->x, ph->y);
    host->AddChild(bar, 20);
    return bar;
  };
  role_cap = make_bar("ph_stren_power", "stren_power_num");
  strengthLv_num = make_bar("strengthLvNumPane", "stren_suit_num");
  play_eff = MakeEffectSprite(view, "strenEffPane");
  successEff = MakeEffectSprite(view, "successEffPane");
}

void EqpForgeStrengthPage::InitEvent() {
  // Clearing first keeps a repeated InitPage from handling one update twice.
  bindings_.clear();
  bindings_.emplace_back(GlobalEventSystem::Bind(
      EquipForgeEventType::FORGE_DATA_UPDATE, [this](int type, bool answer) { UpdateAllSlotCellData(type, answer); }));
  bindings_.emplace_back(
      GlobalEventSystem::Bind(WelfareEventType::UNLIMIT_PRIVCARD_DATA_CHANGE, [this] { UpdataPrivcardRemind(); }));
  if (ItemData::Instance)
    bag_token_ = ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange& c) {
      // Only the price line depends on the bag, so the ring and the totals are left alone.
      if (c.item_id == kCostItem) UpdataProps();
    });
  XUI::AddClickEventListener(view->GetNode("btn_strengthen"),
                             [](engine::Node*) { EquipForgeCtrl::EqpForgeDataReq(kType, 0); });
  XUI::AddClickEventListener(view->GetNode("taoZhuanBtnPane"), [this](engine::Node*) { OnClickTaoZhuanBtn(); });
  XUI::AddClickEventListener(view->GetNode("btn_jump_privcard"), [this](engine::Node*) { ClickJumpPrivcard(); });
  // The ten basic positions of this ring are the ones element quench works on.
  XUI::AddClickEventListener(view->GetNode("btn_quench_element"), [](engine::Node*) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::QuenchElementView);
  });
}

void EqpForgeStrengthPage::UpdateData(const json&) {
  // With the marked slot forgotten, SetEqPos takes its first branch and the ring is placed at once
  // instead of turning from where it stood.
  nowSelectEqPos.reset();
  moveEqPosNum = 0;
  UpdateAllSlotCellData(kType);
  UpdataPrivcardRemind();
}

void EqpForgeStrengthPage::DeleteMe() {
  // The event and bag callbacks go first, since they write to the widgets released below.
  bindings_.clear();
  bag_token_.Reset();
  // The cells' actions call back into this page, and the pane holds the cells as children too, so
  // clearing slots_t alone would not end a running hop.
  for (auto& [pos, cell] : slots_t)
    if (cell) cell->StopAllActions();
  slots_t.clear();
  cur_equip_attr_list.reset();
  next_equip_attr_list.reset();
  cur_suit_attr_list.reset();
  nxt_suit_attr_list.reset();
  for (auto* sprite : {play_eff.get(), successEff.get()})
    if (sprite) sprite->Stop();
  role_cap = nullptr;
  strengthLv_num = nullptr;
  play_eff = nullptr;
  successEff = nullptr;
  btn_eff = nullptr;
  privcard_btn_eff = nullptr;
  dismiss_layer_ = nullptr;
  // The next InitPage makes new, empty suit lists. A remembered suit level would make the pop-up
  // skip filling them.
  compare_suit_lv.reset();
  nowSelectEqPos.reset();
  moveEqPosNum = 0;
  view = nullptr;
}

void EqpForgeStrengthPage::UpdateAllSlotCellData(int type, bool answer) {
  if (!view) return;
  // Set before the type test, so an update for another forge type still refreshes the membership
  // mark.
  if (engine::Node* mark = view->GetNode("attr_double")) mark->SetVisible(MemberActive());
  if (type != kType) return;
  const int next = NextSlot();
  const EquipForgeEntry* next_entry = Entry(next);
  bool raised = false;
  std::vector<CfgAttr> cur_total, next_total;
  bool at_top = false;
  for (int pos = 0; pos < kRingSize; ++pos) {
    const EquipForgeEntry* e = Entry(pos);
    if (!e) continue;
    // A slot seen for the first time has no old level and does not count as raised. Levels are
    // recorded on plain updates too, so an answer is measured against the last update.
    auto old = old_lv_rec.find(pos);
    if (answer && old != old_lv_rec.end() && old->second != e->lv) raised = true;
    old_lv_rec[pos] = e->lv;
    if (StrengthenSlotCell* cell = GetSlotCell(pos)) cell->SetData(*e);
    const std::vector<CfgAttr> now = MemberFilter(EquipForgeData::GetLvPropertyAttrs(kType, e->idx, e->lv));
    cur_total = CommonDataManager::AddAttr(cur_total, now);
    // next_total is the ring after one more raise: the next slot counts at lv + 1, the others at
    // their present level. With levels 5, 5, 4 and the third slot next, it adds up 5, 5, 5.
    // Without a next entry both totals are equal.
    if (next_entry && e->idx == next_entry->idx) {
      const std::vector<CfgAttr> up = MemberFilter(EquipForgeData::GetLvPropertyAttrs(kType, e->idx, e->lv + 1));
      // Only the slot with idx 1 can set this. An empty list for its next level hides the
      // next-level list below and shows the top-level text.
      if (e->idx == 1 && up.empty()) at_top = true;
      next_total = CommonDataManager::AddAttr(next_total, up);
    } else {
      next_total = CommonDataManager::AddAttr(next_total, now);
    }
  }
  // One effect plays for the whole ring, however many slots changed.
  if (raised && successEff) {
    PlayOnce(successEff.get(), kSuccessEffect, FrameTime::Effect);
    ++success_plays_;
  }
  SetEqPos();
  if (cur_equip_attr_list)
    cur_equip_attr_list->SetDataList(RoleData::FormatRoleAttrStr(CommonDataManager::ToAttrRecords(cur_total)));
  if (next_equip_attr_list) {
    if (engine::Node* v = next_equip_attr_list->GetView()) v->SetVisible(!at_top);
    if (!at_top)
      next_equip_attr_list->SetDataList(RoleData::FormatRoleAttrStr(CommonDataManager::ToAttrRecords(next_total)));
  }
  if (engine::Node* top = view->GetNode("stre_maxt_text")) top->SetVisible(at_top);
  const int suit = EquipForgeData::Instance ? EquipForgeData::Instance->GetStrengthenSuitLv() : 0;
  // The suit's attributes count towards the power but are not part of the two lists above.
  const std::vector<CfgAttr> power_attrs =
      CommonDataManager::AddAttr(cur_total, MemberFilter(EquipForgeData::GetSuitPropertyAttrs(kType, suit)));
  if (role_cap && EquipData::Instance)
    role_cap->SetNumber(static_cast<std::int64_t>(
        EquipData::Instance->GetFightNumByAttrs(Prof(), CommonDataManager::ToAttrRecords(power_attrs))));
  if (strengthLv_num) {
    // Without a suit the bar shows the first goal, kSuitStep, in grey; suit 1 shows the same
    // number in colour and suit 2 twice that. The grey is set after SetNumber because it applies
    // to the digits of the number just set.
    strengthLv_num->SetNumber(suit > 0 ? std::int64_t{suit} * kSuitStep : kSuitStep);
    for (const auto& digit : strengthLv_num->GetDigits()) digit->SetGrey(suit <= 0);
  }
  if (engine::Node* btn = view->GetNode("taoZhuanBtnPane"))
    for (const auto& child : btn->GetChildren())
      if (auto* img = dynamic_cast<engine::ImageView*>(child.get())) img->SetGrey(suit <= 0);
  UpdataProps();
  if (answer && AudioManager::Instance) AudioManager::Instance->PlayEffectById(kRaiseSound);
}

// Redraws the price line, the item picture and the button glow. It runs on bag changes as well as
// after each ring update, so it reads the model afresh and keeps nothing between calls.
void EqpForgeStrengthPage::UpdataProps() {
  if (!view || !EquipForgeData::Instance) return;
  const EquipForgeEntry* cur = Entry(EquipForgeData::Instance->GetForgeStrengthenCurPos());
  // The price follows the current entry's own nxtPos and takes that slot's next level: a successor
  // at level 4 is priced by the row for level 5.
  const EquipForgeEntry* succ = cur && cur->nxtPos ? Entry(*cur->nxtPos) : nullptr;
  std::optional<std::vector<ServerConsume>> cost =
      succ ? EquipForgeData::GetConsumesCfg(kType, succ->idx, succ->lv + 1) : std::nullopt;
  auto* text = view->GetNode<engine::Text>("txt_stre_cost_2");
  engine::Node* group = view->GetNode("upcontainer_1");
  // Only the first item of the price is shown. No successor, no price row and an empty price all
  // lead to the max-level text with the glow off.
  if (cost && !cost->empty()) {
    const ServerConsume& need = cost->front();
    const std::int64_t have = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(need.id) : 0;
    // Having exactly the needed count is enough: 30 of 30 is green, 29 of 30 red.
    const bool enough = have >= need.count;
    if (text) {
      text->SetString(std::to_string(have) + "/" + std::to_string(need.count));
      text->SetTextColor(Colour(enough ? COLOR3B::GREEN : COLOR3B::RED));
    }
    if (auto* pic = view->GetNode<engine::ImageView>("strengItemPic")) {
      // The item's picture in the layout's square, not at its own size over the lines above.
      const engine::Size size = pic->GetContentSize();
      if (ItemConfigPtr cfg = ItemData::Config(need.id)) pic->LoadTexture(ResPath::GetItem(cfg->icon));
      pic->SetContentSize(size);
    }
    SetBtnEffec(enough);
    if (group) group->SetVisible(true);
  } else {
    SetBtnEffec(false);
    if (text) {
      text->SetString(Language::Text("Common", "MaxLevel"));
      text->SetTextColor(Colour(COLOR3B::GREEN));
    }
    if (group) group->SetVisible(false);
  }
}

void EqpForgeStrengthPage::SetBtnEffec(bool on) {
  ShowButtonGlow(view ? view->GetNode("btn_strengthen") : nullptr, btn_eff, on);
}

bool EqpForgeStrengthPage::IsBtnEffectOn() const { return btn_eff && btn_eff->IsVisible(); }

// nowSelectEqPos is the slot at the marked place, one past the model's current slot once slot 0
// has been raised. Each call moves it by at most one, and Hop calls again for the rest. False
// means nothing was placed, which Hop takes as the end of the turn.
bool EqpForgeStrengthPage::SetEqPos() {
  if (!EquipForgeData::Instance) return false;
  const int c = EquipForgeData::Instance->GetForgeStrengthenCurPos();
  const EquipForgeEntry* ce = Entry(c);
  const int c_lv = ce ? ce->lv : 0;
  if (!nowSelectEqPos) {
    // First placement after a reset: the mark starts from the current slot and no hops are due, so
    // the cells jump into place.
    nowSelectEqPos = c;
    nowSelectEqLv = c_lv;
    moveEqPosNum = 0;
  } else {
    // The current slot that the mark stands for. Adding kRingSize - 1 steps back by one without
    // going negative at slot 0.
    const int p = (*nowSelectEqPos + kRingSize - 1) % kRingSize;
    if (c == p) {
      // Mark and model agree. The same level means nothing was raised, and hops still counted mean
      // the running turn has arrived; neither needs a new placement.
      if (c_lv == nowSelectEqLv || moveEqPosNum > 0) return false;
      // Ten raises went by without the current slot moving: a full turn.
      moveEqPosNum = kRingSize;
      nowSelectEqLv = c_lv;
    } else {
      // The distance still to turn, taken around the ring. With ten places and the mark on slot 9,
      // p is 8; a current slot of 1 gives (1 - 8 + 10) % 10 = 3 hops, and the mark ends on slot 2.
      moveEqPosNum = (c - p + kRingSize) % kRingSize;
      nowSelectEqLv = c_lv;
    }
  }
  // While nothing is raised the marked place keeps position 0.
  const EquipForgeEntry* first = Entry(0);
  if (first && first->lv > 0) nowSelectEqPos = (*nowSelectEqPos + 1) % kRingSize;
  PlaceCells(moveEqPosNum > 0);
  return true;
}

// Puts the marked slot at place 0 and the others after it in ring order. With ten places and m =
// 3, slot 3 goes to place 0, slot 5 to place 2 and slot 2 to place 9.
void EqpForgeStrengthPage::PlaceCells(bool animate) {
  if (!view || !nowSelectEqPos) return;
  const int m = *nowSelectEqPos;
  engine::Node* flag = view->GetNode("img_stren_flag");
  engine::Node* flash = view->GetNode("eqEffPic");
  if (!animate) {
    if (flag) flag->SetVisible(true);
    for (auto& [pos, cell] : slots_t) {
      cell->StopAllActions();
      cell->SetPosition(eqPos[static_cast<std::size_t>((pos - m + kRingSize) % kRingSize)]);
    }
    return;
  }
  if (flag) flag->SetVisible(false);
  for (auto& [pos, cell] : slots_t) {
    // Also cancels a Hop still waiting from an earlier placement, so an update in the middle of a
    // turn does not leave two chains counting down.
    cell->StopAllActions();
    const engine::Vec2 target = eqPos[static_cast<std::size_t>((pos - m + kRingSize) % kRingSize)];
    // The other cells get a bare move. If each of them called Hop, a single move would be counted
    // once per cell.
    if (pos != 5) {
      cell->RunAction(engine::MoveTo::Create(kHopSeconds, target));
      continue;
    }
    // The one cell that carries the hop: flash, move, mark, effect, then the next hop.
    if (flash) flash->SetVisible(true);
    cell->RunAction(engine::Sequence::Create(
        {engine::MoveTo::Create(kHopSeconds, target), engine::CallFunc::Create([this] {
           // The action runs later, when the view may already have been dropped.
           if (!view) return;
           if (engine::Node* f = view->GetNode("img_stren_flag")) f->SetVisible(true);
           PlayOnce(play_eff.get(), kHopEffect, kHopEffectSpf);
         }),
         engine::DelayTime::Create(kHopSeconds), engine::CallFunc::Create([this] { Hop(); })}));
  }
}

void EqpForgeStrengthPage::Hop() {
  if (!view) return;
  if (engine::Node* flash = view->GetNode("eqEffPic")) flash->SetVisible(false);
  ++hops_turned_;
  // The count still includes the hop just finished, so 1 means the turn is over. From 3, the first
  // Hop leaves 2 and the second leaves 1, each starting another move, and the third ends here.
  if (moveEqPosNum <= 1) {
    moveEqPosNum = 0;
    return;
  }
  --moveEqPosNum;
  // The count is worked out again each hop, so the turn always ends aligned.
  if (!SetEqPos()) {
    moveEqPosNum = 0;
    // The ring is already aligned, so the cells are set on their places without a further move.
    PlaceCells(false);
  }
}

void EqpForgeStrengthPage::OnClickTaoZhuanBtn() {
  if (!view || !EquipForgeData::Instance) return;
  engine::Node* panel = view->GetNode("layout_strengthenTao");
  if (!panel) return;
  panel->SetVisible(true);
  // The layer is made once per view and sits one step below the panel, so a click beside the panel
  // reaches it and hides the panel.
  if (!dismiss_layer_ && panel->GetParent()) {
    dismiss_layer_ = engine::Layout::Create();
    dismiss_layer_->SetName("stren_tao_dismiss");
    dismiss_layer_->SetTouchEnabled(true);
    panel->GetParent()->AddChild(dismiss_layer_, panel->GetLocalZOrder() - 1);
    XUI::AddClickEventListener(dismiss_layer_.get(), [this](engine::Node*) {
      if (!view) return;
      if (engine::Node* p = view->GetNode("layout_strengthenTao")) p->SetVisible(false);
    });
  }
  if (dismiss_layer_) {
    const engine::Size screen = HandleRenderUnit::Instance ? engine::Size{HandleRenderUnit::Instance->GetWidth(),
                                                                          HandleRenderUnit::Instance->GetHeight()}
                                                           : engine::Size{1280, 720};
    // The size is set again on each opening, and the screen origin is converted to the parent's
    // space so that the layer starts at the corner of the screen wherever the parent stands.
    dismiss_layer_->SetContentSize(screen);
    if (engine::Node* parent = dismiss_layer_->GetParent())
      dismiss_layer_->SetPosition(parent->ConvertToNodeSpace({0, 0}));
  }
  const int s = EquipForgeData::Instance->GetStrengthenSuitLv();
  // Hidden first and shown again only when a next suit level exists.
  if (nxt_suit_attr_list && nxt_suit_attr_list->GetView()) nxt_suit_attr_list->GetView()->SetVisible(false);
  auto* now_text = view->GetNode<engine::RichText>("nowTaoLvText");
  auto* next_text = view->GetNode<engine::RichText>("nextTaoLvText");
  // The lists and the first title depend on the suit level alone, so they are rebuilt only when it
  // differs from the last opening.
  if (!compare_suit_lv || *compare_suit_lv != s) {
    compare_suit_lv = s;
    if (cur_suit_attr_list) cur_suit_attr_list->SetDataList(EquipForgeData::GetSuitPropertyAttrStrList(kType, s));
    if (nxt_suit_attr_list) nxt_suit_attr_list->SetDataList(EquipForgeData::GetSuitPropertyAttrStrList(kType, s + 1));
    const std::string title = s > 0 ? FormatText(Language::Text("EquipForge", "StrengthenSuitTitle"), s * kSuitStep,
                                                 "00ff00", Language::Text("EquipForge", "Actived"))
                                    : Language::Text("Common", "NoActivate");
    if (now_text) RichTextUtil::ParseRichText(now_text, title, 20);
  }
  if (!EquipForgeData::IsSuitLvFull(kType, s + 1)) {
    // The progress count can change while the suit level stays the same, so this text is rebuilt
    // on each click. From suit 0 the goal is 1 * kSuitStep, from suit 2 it is 3 * kSuitStep.
    const int sum = EquipForgeData::Instance->GetStrengthenNxtSuitLvCnt();
    const std::string state = FormatText(Language::Text("EquipForge", "Surfix1"), sum, (s + 1) * kSuitStep);
    if (next_text)
      RichTextUtil::ParseRichText(
          next_text,
          FormatText(Language::Text("EquipForge", "StrengthenSuitTitle"), (s + 1) * kSuitStep, "ff0000", state), 20);
    if (nxt_suit_attr_list && nxt_suit_attr_list->GetView()) nxt_suit_attr_list->GetView()->SetVisible(true);
  } else if (next_text) {
    RichTextUtil::ParseRichText(next_text, Language::Text("Common", "AlreadyTopLv"), 20);
  }
}

void EqpForgeStrengthPage::UpdataPrivcardRemind() {
  if (!view) return;
  std::optional<UnlimitPrivcardData::JumpCard> card = UnlimitPrivcardData::GetJumpCard(kPrivcardJump);
  // The dot needs a jump card, the card data and a remind value above 0; lacking one of them hides
  // it.
  const bool on = card && UnlimitPrivcardData::Instance &&
                  UnlimitPrivcardData::Instance->GetUnlimitPrivcardRemindById(card->card_id) > 0;
  if (engine::Node* dot = view->GetNode("jump_privcard_remind")) dot->SetVisible(on);
}

void EqpForgeStrengthPage::ClickJumpPrivcard() {
  std::optional<UnlimitPrivcardData::JumpCard> card = UnlimitPrivcardData::GetJumpCard(kPrivcardJump);
  if (!card || !ViewManager::Instance) return;
  ViewManager::Instance->Open(ViewName::UnlimitPrivcardView);
  // Sent after Open, so that the view just opened gets the index of this page's card.
  ViewManager::Instance->FlushView(ViewName::UnlimitPrivcardView, 0, "SelectIndex", json{{"index", card->index}});
}
