/*
 * Drives the worship tree window: hanging awards, two record lists, costs coloured by what the
 * role can pay, and two shows. LoadCallBack builds the nodes once and ReleaseCallBack undoes it;
 * between them OnDataChange redraws from the model whenever a record arrives. A worship plays the
 * card show straight from the click, while a shake waits for the play event with the dropped slot.
 * Both shows disable the buttons and end in EndShow, which enables them and opens the award panel.
 * The panel's awards wait in the model until they are shown or discarded.
 */
#include "game/back_stage_activity/back_stage_worship_tree.h"

#include <algorithm>
#include <string>

#include "audio/audio_manager.h"
#include "engine/action.h"
#include "engine/platform/random.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/worship_tree_kind.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/desc_tip.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/events/object_event_type.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"
#include "runtime/saturating.h"
#include "runtime/status.h"
#include "runtime/time_util.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

// Without role data the gold is 0, so any cost above 0 shows red and starts no card show.
std::int64_t RoleGold() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0; }

void SetColour(engine::Text* t, COLOR3B c) {
  if (t) t->SetTextColor({c.r, c.g, c.b});
}

std::string Lang(std::string_view key) { return Language::Text("BackStageActivity", key); }
std::string TreeText(int n) { return bs_row::LangAt("BackStageActivity", "WorshipTreeTexts", n); }
// 30 degrees and back to -30, three times.
engine::RefPtr<engine::FiniteTimeAction> Swing() {
  // Six turns of 0.1 seconds make 0.6 seconds. The swing ends at -30 degrees, so callers add a
  // turn back to 0.
  return engine::Repeat::Create(
      engine::Sequence::Create({engine::RotateTo::Create(0.1, 30), engine::RotateTo::Create(0.1, -30)}), 3);
}
ItemDataWrapper AwardItem(const BsWorshipRow& a) {
  AwardRecord r;
  r.id = a.item_id;
  r.count = a.num;
  return ItemData::AwardToItem(r);
}
std::string DiamondText(std::int64_t n) { return FormatText(Language::Text("Common", "Diamond"), n); }
}  // namespace

// ---- Record row ----

std::string BackStageWorshipTreeRecord::RowText(const BsWorshipRow& row, const std::string& own_name) {
  // An item without a configuration gives an empty text, since its name and colour are needed for
  // the line.
  const ItemConfigPtr cfg = ItemData::Config(row.item_id);
  if (!cfg) return {};
  const std::string colour = bs_row::Hex6(cfg->color);
  // A row without a player name uses the shorter text, which has no name part.
  if (row.player_name.empty())
    return FormatText(Lang("Txt2"), Lang("Prefix"), colour, cfg->name, row.item_id, colour, row.num);
  // The player's own name is grey and the others are yellow. The name is escaped below so that
  // characters in it are not read as rich text markup.
  const std::string name_colour = row.player_name == own_name ? "CCCCCC" : "FFFF00";
  return FormatText(Lang("Txt"), name_colour, name_colour, RichTextUtil::Escape(row.player_name), name_colour,
                    Lang("Prefix"), colour, cfg->name, row.item_id, colour, row.num);
}

BackStageWorshipTreeRecord::Line BackStageWorshipTreeRecord::RowLine(const std::string& own_name) const {
  const BsWorshipRow* r = GetDataAs<BsWorshipRow>();
  if (!r) return {};
  return {RowText(*r, own_name), r->is_special == 1};
}

// ---- Hanging award and award-panel cell ----

void BackStageWorshipTreeShowAward::CreateChild() {
  SetContentSize({kW, kH});
  cell_ = engine::MakeRef<BaseCell>();
  cell_->Build();
  cell_->SetName("ph_cell");
  cell_->SetAnchorPoint({0.5, 0.5});
  cell_->SetPosition({kW / 2, kH / 2});
  AddChild(cell_.get(), 1);
}

void BackStageWorshipTreeShowAward::OnFlush() {
  // The cell exists only after CreateChild, so a slot is built before it is given data. Empty data
  // clears the cell, which lets a reused slot lose its old item.
  if (const ItemDataWrapper* item = GetDataAs<ItemDataWrapper>()) cell_->SetData(*item);
  else cell_->ClearData();
}

void WorshipTreeGetCell::CreateChild() {
  // The base cell builds its own parts first; the flag then goes above them with z order 10000 and
  // stays hidden until SetSpecial.
  BaseCell::CreateChild();
  flag_ = engine::MakeRef<engine::ImageView>();
  flag_->SetName("img_worshiptree_get_flag");
  flag_->LoadTexture(ResPath::GetExplore("flag1"));
  flag_->SetPosition({48, 60});
  flag_->SetVisible(false);
  AddChild(flag_.get(), 10000);
}

void WorshipTreeGetCell::SetSpecial(bool on) {
  if (flag_) flag_->SetVisible(on);
}

// ---- Window ----

BackStageWorshipTreeView::BackStageWorshipTreeView() : XuiBaseView(ViewName::BackStageWorshipTree) {
  is_modal = true;
  title_path = ResPath::GetWorshipTreeRes("wnd_title1");
  texture_path_list = {"res/xui/limit_activity.png",   "res/xui/boss.png",
                       "res/xui/charge.png",           "res/xui/combineserveractivity.png",
                       "res/xui/operate_activity.png", "res/xui/vip.png",
                       "res/xui/shangcheng.png",       "res/xui/skill.png",
                       "res/xui/welfare.png",          "res/xui/openserviceacitivity.png",
                       "res/xui/national_day.png",     "res/xui/xinqutehui.png",
                       "res/xui/explore.png",          "res/xui/worship_tree.png"};
  config_tab = {XuiConfigEntry{"common_ui_cfg", 1, {0}}, XuiConfigEntry{"backstage_activity_ui_cfg2", kTreeEntry, {0}},
                XuiConfigEntry{"backstage_activity_ui_cfg2", kPanelEntry, {0}, false},
                XuiConfigEntry{"common_ui_cfg", 2, {0}}};
}

BackStageWorshipTreeView::~BackStageWorshipTreeView() = default;

// The operation number is also the position in the consume list, counted from 1: op 2 reads the
// second entry. Only the first record of that entry counts. Anything missing gives 0, which the
// colour checks treat as affordable.
std::int64_t BackStageWorshipTreeView::Cost(const nlohmann::json* cfg, int op) {
  const std::optional<nlohmann::json> consume = bs_cfg::List(cfg, "consume");
  if (!consume) return 0;
  const nlohmann::json* entry = bs_cfg::At(*consume, static_cast<std::size_t>(op));
  if (!entry) return 0;
  const std::vector<AwardRecord> records = ReadAwardRecords(*entry, "worship cost");
  return records.empty() ? 0 : records.front().count.value_or(0);
}

// Returns the distance to the first threshold above mine, in list order, so the list must ascend
// for this to be the nearest one. With 10, 50 and 100 and mine at 50, the first two are passed
// over and the result is 50. A result of 0 means no threshold is left, and the caller then blanks
// its line.
std::int64_t BackStageWorshipTreeView::NextThresholdGap(const nlohmann::json* cfg, std::int64_t mine) {
  const std::optional<nlohmann::json> gold = bs_cfg::List(cfg, "gold");
  if (!gold) return 0;
  for (std::size_t i = 1; i <= gold->size(); ++i)
    if (const std::optional<std::int64_t> g = bs_cfg::IntAt(*gold, i); g && *g > mine) return SaturatingSub(*g, mine);
  return 0;
}

// Both lists use the same row type and line template and differ only in the placeholder that gives
// their place.
std::unique_ptr<ListView> BackStageWorshipTreeView::MakeRecordList(engine::Node* parent, std::string_view ph_name) {
  return MakeRecordLineList(*this, parent, ph_name, "ph_worshiptree_record_content", [] {
    return engine::RefPtr<BackStageRecordLine>(engine::MakeRef<BackStageWorshipTreeRecord>());
  });
}

void BackStageWorshipTreeView::LoadCallBack(int /*tab*/, int loaded_times) {
  // The nodes, bindings and timer are made on the first load only; a second pass would add another
  // set to the same layout.
  if (loaded_times > 1) return;
  engine::Node* layout = GetNode("layout_worshiptree");
  my_list_ = MakeRecordList(layout, "ph_worshiptree_record_list1");
  all_list_ = MakeRecordList(layout, "ph_worshiptree_record_list2");
  for (int i = 1; i <= kSlots; ++i) {
    const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_worshiptree_cell" + std::to_string(i));
    if (!ph || !layout) continue;
    auto slot = engine::MakeRef<BackStageWorshipTreeShowAward>();
    slot->Build();
    slot->SetName("worshiptree_slot_" + std::to_string(i));
    slot->SetAnchorPoint({0.5, 1});
    // The slot is anchored at the middle of its top edge, so it swings from where it hangs. A
    // placeholder at 100, 200 sized 80 by 90 gives 140, 290. The place is kept because a drop
    // moves the slot away and OnDataChange has to put it back.
    slot_places_[i - 1] = {ph->x + ph->w / 2, ph->y + ph->h};
    slot->SetPosition(slot_places_[i - 1]);
    slot->SetVisible(false);
    layout->AddChild(slot.get(), 10);
    slots_[i - 1] = slot;
  }
  engine::Node* panel = GetNode("layout_touch_worshiptree");
  // There is one cell more than there are slots: the first kSlots show several awards, and the
  // last is used when there is exactly one. Its index is what OpenGetAwardsShow passes as kSlots +
  // 1.
  for (int i = 1; i <= kSlots + 1; ++i) {
    const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_worshiptree_rescell" + std::to_string(i));
    if (!ph || !panel) continue;
    auto cell = engine::MakeRef<WorshipTreeGetCell>();
    cell->Build();
    cell->SetName("worshiptree_rescell_" + std::to_string(i));
    cell->SetPosition({ph->x, ph->y});
    cell->SetVisible(false);
    panel->AddChild(cell.get(), 10);
    award_cells_[i - 1] = cell;
  }
  if (layout) {
    card_ = engine::MakeRef<engine::ImageView>();
    card_->SetName("img_worshiptree_card");
    card_->LoadTexture(ResPath::GetWorshipTreeRes("img1"));
    card_start_ = {layout->GetContentSize().width * 0.3, 0};
    card_->SetPosition(card_start_);
    // The card is invisible until PlayCardEffect fades it in from card_start_.
    card_->SetOpacity(0);
    layout->AddChild(card_.get(), 1000);
    card_face_ = engine::MakeRef<engine::ImageView>();
    card_face_->SetName("img_worshiptree_card_face");
    card_face_->LoadTexture(ResPath::GetWorshipTreeRes("word1"));
    const engine::Size s = card_->GetContentSize();
    card_face_->SetPosition({s.width / 2, s.height / 2});
    card_->AddChild(card_face_.get(), 1);
  }
  // The switch is not reset on release, so the tick is drawn from the remembered state when the
  // window is loaded again.
  if (engine::Node* tick = GetNode("img_setting_hook1")) tick->SetVisible(switch_on_);
  data_binding_ = ScopedBinding(GlobalEventSystem::Bind(E::WORSHIP_TREE_DATA, [this] { OnDataChange(); }));
  play_binding_ = ScopedBinding(GlobalEventSystem::Bind(
      E::WORSHIP_TREE_PLAY, [this](int slot, const std::set<int>& previous) { PlayShowAwardsEffect(slot, previous); }));
  attr_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) {
        if (key == OBJ_ATTR::ACTOR_GOLD) FlushMoney();
      }));
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1));
  XUI::AddClickEventListener(GetNode("btn_worshiptree1"), [this](engine::Node*) { OnOperateClick(1); });
  // The button numbers do not follow the operation numbers: button 3 sends operation 2, and button
  // 2 sends operation 3, the shake.
  XUI::AddClickEventListener(GetNode("btn_worshiptree3"), [this](engine::Node*) { OnOperateClick(2); });
  XUI::AddClickEventListener(GetNode("btn_worshiptree2"), [this](engine::Node*) { OnOperateClick(3); });
  for (std::string_view n : {"layout_touch_worshiptree", "btn_worshiptree_close", "btn_worshiptree_resconfirm"})
    XUI::AddClickEventListener(GetNode(n), [this](engine::Node*) { HideAwardPanel(); });
  XUI::AddClickEventListener(GetNode("btn_worship_tree_help"), [](engine::Node*) {
    if (DescTip::Instance)
      DescTip::Instance->SetContent(Lang("WorshipTreeContent"), bs_row::LangAt("BackStageActivity", "Title", 1));
  });
  XUI::AddClickEventListener(GetNode("img_check1"), [this](engine::Node*) { OnSwitchClick(); });
  const BackStageActivityData* d = bs_row::Data();
  // The costs come from the configuration alone, so they can be shown before the first record
  // arrives. The second cost gets its text only here; later calls change just its colour.
  if (const nlohmann::json* cfg = d ? d->Kind<BsWorshipTreeKind>().GetWorshipTreeCfg() : nullptr) {
    if (auto* t = GetNode<engine::Text>("txt_worshiptree_3")) t->SetString(DiamondText(Cost(cfg, 1)));
    if (auto* t = GetNode<engine::Text>("txt_worshiptree_6")) t->SetString(DiamondText(Cost(cfg, 2)));
  }
}

void BackStageWorshipTreeView::OpenCallBack() {
  // The request goes out on opening, while OnFlush draws what the model already holds; the reply
  // redraws the window through the data event.
  bs_row::AskData(ID::WORSHIP_TREE);
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void BackStageWorshipTreeView::ShowIndexCallBack(int tab) { Flush(tab); }

void BackStageWorshipTreeView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  OnDataChange();
  FlushMoney();
}

void BackStageWorshipTreeView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

// Needs both the record and the configuration and changes nothing while either is missing. It
// rebuilds the whole record view, and it also runs at the end of a shake.
void BackStageWorshipTreeView::OnDataChange() {
  const BackStageActivityData* d = bs_row::Data();
  if (!d || !d->Kind<BsWorshipTreeKind>().GetWorshipTreeData()) return;
  const nlohmann::json* cfg = d->Kind<BsWorshipTreeKind>().GetWorshipTreeCfg();
  if (!cfg) return;
  const BsWorshipTreeRec& rec = *d->Kind<BsWorshipTreeKind>().GetWorshipTreeData();
  if (auto* t = GetNode<engine::Text>("txt_worshiptree_2")) t->SetString(std::to_string(rec.my_worship_cnt));
  if (auto* r = GetNode<engine::RichText>("rich_worshiptree_des")) {
    const std::int64_t gap = NextThresholdGap(cfg, rec.my_worship_cnt);
    RichTextUtil::ParseRichText(r, gap > 0 ? FormatText(TreeText(2), gap) : std::string(), 20, COLOR3B::GREEN);
  }
  // A personal record that is not there yet is shown as an empty list, which also clears rows from
  // before.
  if (my_list_)
    my_list_->SetDataList(d->Kind<BsWorshipTreeKind>().GetWorshipTreeMyRecord().value_or(std::vector<BsWorshipRow>{}));
  if (all_list_) all_list_->SetDataList(rec.record_list);
  if (auto* t = GetNode<engine::Text>("txt_worshiptree_3")) {
    const std::int64_t cost = Cost(cfg, 1);
    // A free worship replaces the cost and is green whatever gold the role has.
    if (rec.free_worship_cnt > 0) {
      t->SetString("免费");
      SetColour(t, COLOR3B::GREEN);
    } else {
      t->SetString(DiamondText(cost));
      SetColour(t, RoleGold() >= cost ? COLOR3B::GREEN : COLOR3B::RED);
    }
  }
  if (auto* t = GetNode<engine::Text>("txt_worshiptree_5")) t->SetString(std::to_string(rec.my_shake_cnt));
  const std::optional<nlohmann::json> lists = bs_cfg::List(cfg, "itemList");
  // The hanging awards are the fourth entry of itemList, counted from 1, and slot i shows award i
  // of it. If the entry or the award is missing the slot still appears, but with a cleared cell.
  const nlohmann::json* hanging = lists ? bs_cfg::At(*lists, 4) : nullptr;
  for (int i = 1; i <= kSlots; ++i) {
    BackStageWorshipTreeShowAward* slot = slots_[i - 1].get();
    if (!slot) continue;
    const bool shown = rec.shake_show.count(i) > 0;
    slot->SetVisible(shown);
    if (!shown) continue;
    // A slot hung again after its drop comes back to its place.
    slot->StopAllActions();
    slot->SetPosition(slot_places_[i - 1]);
    slot->SetOpacity(255);
    slot->SetRotation(0);
    const nlohmann::json* award = hanging ? bs_cfg::At(*hanging, static_cast<std::size_t>(i)) : nullptr;
    const std::vector<AwardRecord> one =
        award ? ReadAwardRecords(nlohmann::json::array({*award}), "worship award") : std::vector<AwardRecord>{};
    if (one.empty()) slot->SetData(std::any());
    else slot->SetData(ItemData::AwardToItem(one.front()));
  }
}

// Updates only the gold and the two cost colours, so a change of gold leaves the lists and the
// slots alone. The colours need the configuration and the record; the gold itself is shown without
// them.
void BackStageWorshipTreeView::FlushMoney() {
  const std::int64_t gold = RoleGold();
  if (auto* t = GetNode<engine::Text>("txt_worshiptree_1")) t->SetString(std::to_string(gold));
  const BackStageActivityData* d = bs_row::Data();
  const nlohmann::json* cfg = d ? d->Kind<BsWorshipTreeKind>().GetWorshipTreeCfg() : nullptr;
  if (!cfg || !d->Kind<BsWorshipTreeKind>().GetWorshipTreeData()) return;
  const bool free = d->Kind<BsWorshipTreeKind>().GetWorshipTreeData()->free_worship_cnt > 0;
  SetColour(GetNode<engine::Text>("txt_worshiptree_3"), free || gold >= Cost(cfg, 1) ? COLOR3B::GREEN : COLOR3B::RED);
  SetColour(GetNode<engine::Text>("txt_worshiptree_6"), gold >= Cost(cfg, 2) ? COLOR3B::GREEN : COLOR3B::RED);
}

void BackStageWorshipTreeView::FlushTime() {
  const BackStageActivityData* d = bs_row::Data();
  if (!d) return;
  if (auto* t = GetNode<engine::Text>("txt_worshiptree_time"))
    t->SetString(d->GetActRemainTimeStrByActId(ID::WORSHIP_TREE).first);
  if (!d->Kind<BsWorshipTreeKind>().GetWorshipTreeData()) return;
  auto* t = GetNode<engine::Text>("txt_worshiptree_4");
  const double rest = d->Kind<BsWorshipTreeKind>().GetWorshipTreeData()->rest_time;
  // A rest_time of -1 means no countdown: the label is cleared and no data is asked for.
  if (rest == -1) {
    if (t) t->SetString("");
    return;
  }
  // rest_time is a point in time, not a duration: 500 against a clock of 497.5 leaves 2.5 seconds.
  // Once it has passed the label is held at zero.
  const double left = rest - Status::NowTime;
  // Passed (a stored 0 counts too): ask every second until a later deadline arrives.
  if (left < 0) bs_row::AskData(ID::WORSHIP_TREE);
  if (t) t->SetString(FormatText(TreeText(1), TimeUtil::FormatSecond2Str(std::max(left, 0.0), 1)));
}

void BackStageWorshipTreeView::OnOperateClick(int op) {
  BackStageActivityData* d = bs_row::Data();
  if (!d) return;
  const std::optional<int> cmd = d->GetOneOpenActCmdID(ID::WORSHIP_TREE);
  if (!cmd) return;  // closed: nothing goes out, and no show for a worship never made
  // The request goes out whatever gold the role has; the comparison below only decides whether the
  // card show plays.
  bs_row::Ctrl()->ReqBackStageActOpr(*cmd, ID::WORSHIP_TREE, 1, op);
  if (op == 3) return;  // the shake's show comes with the record that follows
  const nlohmann::json* cfg = d->Kind<BsWorshipTreeKind>().GetWorshipTreeCfg();
  // A free worship does not count here: only the diamonds reaching the cost start the show.
  if (cfg && RoleGold() >= Cost(cfg, op)) PlayCardEffect();
}

// buttons_on_ records the state last set here. Every path that passes false must reach EndShow
// later, or the three buttons stay disabled.
void BackStageWorshipTreeView::SetButtons(bool on) {
  buttons_on_ = on;
  for (std::string_view n : {"btn_worshiptree1", "btn_worshiptree2", "btn_worshiptree3"})
    XUI::SetButtonEnabled(GetNode(n), on);
}

// The common end of both shows. The awards open only now, so the panel does not cover the
// animation.
void BackStageWorshipTreeView::EndShow() {
  SetButtons(true);
  OpenGetAwardsShow();
}

void BackStageWorshipTreeView::PlayShowAwardsEffect(int dropped, const std::set<int>& previous) {
  const BackStageActivityData* d = bs_row::Data();
  if (!d || !d->Kind<BsWorshipTreeKind>().GetWorshipTreeData()) return;
  SetButtons(false);
  shake_running_ = true;
  BackStageWorshipTreeShowAward* drop = nullptr;
  for (int i : previous) {
    BackStageWorshipTreeShowAward* slot = GetSlot(i);
    if (!slot) continue;
    // Ends a swing still running from an earlier show, so that two rotations do not work on the
    // same slot.
    slot->StopAllActions();
    if (i == dropped) {
      drop = slot;
      continue;
    }
    slot->RunAction(engine::Sequence::Create({Swing(), engine::RotateTo::Create(0.01, 0)}));
  }
  // Redraws the tree from the record before the panel opens. A slot that hangs again gets its
  // place, opacity and rotation back there.
  auto finish = [this] {
    shake_running_ = false;
    OnDataChange();
    EndShow();
  };
  if (!drop) {
    // The dropped slot has no place on this window: the show ends at once.
    finish();
    return;
  }
  // The fall keeps the slot's x and changes only its height.
  const engine::Vec2 p = drop->GetPosition();
  drop->RunAction(engine::Sequence::Create({Swing(), engine::RotateTo::Create(0.01, 0),
                                            engine::MoveTo::Create(0.3, {p.x, kDropHeight}),
                                            engine::FadeOut::Create(0.15), engine::CallFunc::Create(finish)}));
}

// Without the card node there is no show, and the buttons are left enabled.
void BackStageWorshipTreeView::PlayCardEffect() {
  if (!card_) return;
  SetButtons(false);
  card_running_ = true;
  card_->StopAllActions();
  card_->SetOpacity(0);
  // The rise below is relative, so each play has to begin at card_start_; otherwise every card
  // would start higher than the last. Stopping the old actions also drops their callback, and the
  // new sequence brings its own EndShow.
  card_->SetPosition(card_start_);
  // Each show picks one of ten faces, word1 to word10.
  if (card_face_)
    card_face_->LoadTexture(ResPath::GetWorshipTreeRes("word" + std::to_string(engine::Random::Int(1, 10))));
  card_->RunAction(engine::Sequence::Create(
      {engine::Spawn::Create({engine::FadeIn::Create(kCardIn), engine::MoveBy::Create(kCardIn, {0, kCardRise})}),
       engine::DelayTime::Create(kCardHold), engine::FadeOut::Create(kCardOut), engine::CallFunc::Create([this] {
         card_running_ = false;
         card_->SetPosition(card_start_);
         EndShow();
       })}));
}

void BackStageWorshipTreeView::OnSwitchClick() {
  engine::Node* tick = GetNode("img_setting_hook1");
  // The visible tick decides the new state, so switch and picture cannot drift apart; without the
  // node the flag is simply flipped.
  switch_on_ = tick ? !tick->IsVisible() : !switch_on_;
  if (tick) tick->SetVisible(switch_on_);
}

// Fills the award panel from the awards waiting in the model. With the switch on they are
// discarded and no panel opens. With none waiting the panel stays closed.
void BackStageWorshipTreeView::OpenGetAwardsShow() {
  BackStageActivityData* d = bs_row::Data();
  if (!d) return;
  if (switch_on_) {
    d->Kind<BsWorshipTreeKind>().EmptyWorshipTreeGetAwards();
    return;
  }
  const std::vector<BsWorshipRow>& awards = d->Kind<BsWorshipTreeKind>().GetWorshipTreeGetAwards();
  if (awards.empty()) return;
  engine::Node* panel = GetNode("layout_touch_worshiptree");
  if (!panel) return;
  panel->SetVisible(true);
  const bool single = awards.size() == 1;
  // With three awards cells 1 to 3 are shown and the rest hidden. With one award this loop hides
  // all of them, and the extra cell below shows it. Cells are hidden explicitly because they keep
  // the state of the previous opening.
  for (int i = 1; i <= kSlots; ++i) {
    WorshipTreeGetCell* c = GetAwardCell(i);
    if (!c) continue;
    const bool has = !single && static_cast<std::size_t>(i) <= awards.size();
    c->SetVisible(has);
    if (!has) continue;
    const BsWorshipRow& a = awards[static_cast<std::size_t>(i - 1)];
    c->SetData(AwardItem(a));
    c->SetSpecial(a.is_special == 1);
  }
  if (WorshipTreeGetCell* one = GetAwardCell(kSlots + 1)) {
    one->SetVisible(single);
    if (single) {
      one->SetData(AwardItem(awards.front()));
      one->SetSpecial(awards.front().is_special == 1);
    }
  }
  // Emptied last, because awards may refer to the model's own list and the cells above are filled
  // from it.
  d->Kind<BsWorshipTreeKind>().EmptyWorshipTreeGetAwards();
}

void BackStageWorshipTreeView::HideAwardPanel() {
  if (engine::Node* panel = GetNode("layout_touch_worshiptree")) panel->SetVisible(false);
}

// Slots count from 1 and the array from 0. A number out of range gives null, as does a slot whose
// placeholder was missing, so callers test the result.
BackStageWorshipTreeShowAward* BackStageWorshipTreeView::GetSlot(int i) const {
  return i >= 1 && i <= kSlots ? slots_[i - 1].get() : nullptr;
}

WorshipTreeGetCell* BackStageWorshipTreeView::GetAwardCell(int i) const {
  return i >= 1 && i <= kSlots + 1 ? award_cells_[i - 1].get() : nullptr;
}

void BackStageWorshipTreeView::ReleaseCallBack() {
  // The timer and the bindings go first, so no tick or event reaches the window while its nodes
  // are being taken away.
  timer_.Cancel();
  data_binding_ = ScopedBinding();
  play_binding_ = ScopedBinding();
  attr_binding_ = ScopedBinding();
  my_list_.reset();
  all_list_.reset();
  // The arrays keep their size, so each entry is set to null and a later load can fill it again.
  for (auto& s : slots_) {
    if (s) s->RemoveFromParent();
    s = nullptr;
  }
  for (auto& c : award_cells_) {
    if (c) c->RemoveFromParent();
    c = nullptr;
  }
  card_ = nullptr;
  card_face_ = nullptr;
  // A show cut short by the release does not reach EndShow, so its flags are set back here.
  // switch_on_ is left as it is and outlives the release.
  card_running_ = shake_running_ = false;
  buttons_on_ = true;
}
