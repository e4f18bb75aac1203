/*
 * Turns a ring of cells through fixed slots, and a draw is the same ring run fast, slowed in
 * stages and stopped on the buff the server chose. nowPage and the cells' slot numbers together
 * decide which buff a cell shows. A timer moves the page one step, SetPage slides the cells, and
 * SetVipItemData then gives them their data again. While a draw runs, can_update_state is false
 * and the cells show remembered marks, so the new buff is not given away before the ring stops.
 */
#include "game/god_gift/god_gift_view.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "audio/audio_manager.h"
#include "config/server_tables.h"
#include "engine/action.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/common_data_manager.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/object_event_type.h"
#include "game/events/other_event_type.h"
#include "game/events/welfare_event_type.h"
#include "game/god_gift/god_gift_ctrl.h"
#include "game/god_gift/god_gift_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"

namespace {
using node_util::Show;

using node_util::SetText;

// The carousel reloads its cells' pictures at every step; one it already shows is kept.
void LoadImage(engine::Node* n, const std::string& path) {
  auto* img = dynamic_cast<engine::ImageView*>(n);
  // A placeholder is loaded again even when the path matches, so the real picture can still
  // replace it.
  if (!img || (img->GetPath() == path && !img->GetImage().IsPlaceholder())) return;
  img->LoadTexture(path);
}

// A cell's two pictures per buff (1 to 9), named once: the carousel asks for them at every step.
struct BuffPictures {
  std::string bg, attr;
};
// The index is not checked here, so buff must be 1 to 9; GodGiftCell::OnFlush tests that before
// calling.
const BuffPictures& BuffImagePaths(int buff) {
  static const std::array<BuffPictures, GodGiftData::kBuffs> paths = [] {
    std::array<BuffPictures, GodGiftData::kBuffs> p;
    for (int b = 1; b <= GodGiftData::kBuffs; ++b)
      p[static_cast<std::size_t>(b - 1)] = {ResPath::GetGodGiftPath("attr_bg_" + std::to_string(b)),
                                            ResPath::GetGodGiftPath("gift_attr_" + std::to_string(b))};
    return p;
  }();
  return paths[static_cast<std::size_t>(buff - 1)];
}

// The formatted first attribute of each buff, kept while the table document, the role's
// profession and the double day stay the same: formatting it is most of a carousel step.
struct GodGiftAttrTexts {
  // Compared as a pointer, not by content, so another document counts as a change.
  TablePtr table;
  int prof = -1;
  bool doubled = false;
  // Unset means not formatted yet; an empty string is a finished result for a buff with nothing to
  // show, and is not formatted again.
  std::array<std::optional<std::string>, GodGiftData::kBuffs> text;
};

std::string GodGiftText(std::string_view key) { return Language::Get("GodGift", key).value_or(std::string()); }

GodGiftData* Data() { return GodGiftData::Instance; }

constexpr double kFastStep = 0.05;
constexpr double kSecondStep = 0.1;
constexpr double kThirdStep = 0.2;
constexpr double kCheckStep = 0.3;
constexpr double kResultDisplay = 2;
}  // namespace

// ---- the carousel cell ----

GodGiftCell::GodGiftCell(nlohmann::json layout) : LayoutCell(std::move(layout), {300, 100}) {
  // Both listeners last as long as the cell. A new day can start or end the double day, which
  // alters the text and img_up; the two attributes alter only the held mark.
  day_evt_ = GlobalEventSystem::Bind(OtherEventType::PASS_DAY, [this] { UpdateData(); });
  attr_evt_ =
      GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) {
        if (key == OBJ_ATTR::ACTOR_RIDE_EXPIRED_TIME || key == OBJ_ATTR::PROP_ACTOR_GIFT_FLAG) UpdateState();
      });
}

GodGiftCell::~GodGiftCell() {
  if (day_evt_) GlobalEventSystem::UnBind(std::exchange(day_evt_, 0));
  if (attr_evt_) GlobalEventSystem::UnBind(std::exchange(attr_evt_, 0));
}

// One store for all cells, indexed by buff and not by cell, because a cell can be handed another
// buff while the carousel turns.
GodGiftCellStates& GodGiftCell::States() { return Globals().Slot<GodGiftCellStates>(); }

void GodGiftCell::CreateChild() { BuildFromLayout(); }

int GodGiftCell::Buff() const {
  const GodGiftCellRow* row = GetDataAs<GodGiftCellRow>();
  // 0 stands for a cell without data, and every update below returns early on it.
  return row ? row->vip_index : 0;
}

bool GodGiftCell::IsDoubleDay() {
  const std::vector<int>& days = GetGodGiftConfig().doubleDay;
  // Compares with the first entry alone, and for equality: a list starting with 3 makes day 3
  // double, but not day 4.
  return !days.empty() && OtherData::Instance && OtherData::Instance->GetOpenServerDays() == days.front();
}

std::string GodGiftCell::AttrText(int buff, bool doubled) {
  // Buffs outside 1 to 9 have no place in the cache and are formatted directly.
  if (buff < 1 || buff > GodGiftData::kBuffs) return FormatAttrText(buff, doubled);
  GodGiftAttrTexts& cache = Globals().Slot<GodGiftAttrTexts>();
  TablePtr table = GetServerRecord(kGiftAttrsTable);
  const int prof = RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF)) : 0;
  // A change in any of the three drops all nine texts, since each was formatted under the old
  // values. They are then rebuilt one by one as they are asked for.
  if (table != cache.table || prof != cache.prof || doubled != cache.doubled) {
    cache = GodGiftAttrTexts{std::move(table), prof, doubled, {}};
  }
  std::optional<std::string>& text = cache.text[static_cast<std::size_t>(buff - 1)];
  if (!text) text = FormatAttrText(buff, doubled);
  return *text;
}

std::string GodGiftCell::FormatAttrText(int buff, bool doubled) {
  std::optional<std::vector<CfgAttr>> row = GetGiftAttrsCfg(buff);
  if (!row || row->empty()) return {};
  // Doubles the row's first entry before the filters below can remove entries, so 150 becomes 300.
  // The row is a copy, so the table keeps its own value.
  if (doubled) row->front().value *= 2;
  std::erase_if(*row, [](const CfgAttr& a) { return a.add; });
  const int prof = RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF)) : 0;
  const std::vector<RoleData::AttrStr> strs =
      RoleData::FormatRoleAttrStr(CommonDataManager::ToAttrRecords(CommonDataManager::DelAttrByProf(*row, prof)));
  if (strs.empty()) return {};
  // Only the first attribute left after both filters is shown; with none left the text is empty.
  return FormatText(Language::Get("GodGift", "AttrText").value_or("%s+%s"), strs.front().type_str,
                    strs.front().value_str);
}

void GodGiftCell::OnFlush() {
  const int buff = Buff();
  if (buff < 1 || buff > GodGiftData::kBuffs) return;
  const BuffPictures& pictures = BuffImagePaths(buff);
  LoadImage(FindNode("bg"), pictures.bg);
  LoadImage(FindNode("gift_attr"), pictures.attr);
  UpdateData();
  UpdateState();
}

void GodGiftCell::UpdateData() {
  const int buff = Buff();
  if (buff <= 0) return;
  const bool doubled = IsDoubleDay();
  engine::Node* up = FindNode("img_up");
  static const std::string kUpPath = ResPath::GetGodGiftPath("img_1");
  LoadImage(up, kUpPath);
  if (auto* text = FindNode<engine::Text>("attr_text")) {
    text->SetString(AttrText(buff, doubled));
    text->EnableOutline(engine::Color3B{0, 0, 0}, 1);
  }
  Show(up, doubled);
}

void GodGiftCell::UpdateState() {
  const int buff = Buff();
  if (buff < 1 || buff > GodGiftData::kBuffs) return;
  engine::Node* mark = FindNode("state");
  if (!mark) return;
  // A reference into the shared store, so setting it below is remembered for whichever cell shows
  // this buff next.
  int& seen = States().stateList[static_cast<std::size_t>(buff - 1)];
  // While updates are allowed, the mark follows the role's flag and a held buff is remembered.
  // During a draw the flag may already contain the new buff: if buff 4 is drawn, its bit 3 can be
  // set while the ring still spins, but the mark stays hidden because seen was never set to 1.
  if (Data() && Data()->can_update_state) {
    const bool held = Data()->GetIsHaveGodGiftBuffState(buff - 1);
    if (held) seen = 1;
    mark->SetVisible(held);
  } else {
    mark->SetVisible(seen == 1);
  }
}

// ---- the window ----

GodGiftView::GodGiftView() : XuiBaseView(ViewName::GodGiftView) {
  is_modal = true;
  SetTitlePath(ResPath::GetGodGiftPath("title"));
  texture_path_list = {"res/xui/god_gift.png", "res/xui/common.png", "res/xui/explore.png"};
  config_tab = {XuiConfigEntry{"common_ui_cfg", 9, {0}}, XuiConfigEntry{"god_gift_ui_cfg", 1, {0}},
                XuiConfigEntry{"common_ui_cfg", 10, {0}}};
}

GodGiftView::~GodGiftView() = default;

// Slot 3 always shows buff nowPage. On page 1, slot 3 gives (1 + 3 - 4) % 9 + 1 = 1 and slot 4
// gives 2. Slot 1 gives -2, which C++ leaves negative under %, so adding 9 and reducing again
// makes it 7, and the buff is 8.
int GodGiftView::BuffAtSlot(int now_page, int slot) { return (((now_page + slot - 4) % 9) + 9) % 9 + 1; }

GodGiftCell* GodGiftView::GetCellAtSlot(int slot) const {
  for (const auto& c : show_cell)
    if (c->GetIndex() == slot) return c.get();
  return nullptr;
}

void GodGiftView::OpenCallBack() {
  // Closing during a draw cancels the timers that lead to EndResultDisplay, which would have set
  // this back, so each opening does it.
  if (Data()) Data()->can_update_state = true;
}

void GodGiftView::LoadCallBack(int /*tab*/, int loaded_times) {
  // The handles, cells and click listeners are set up on the first load only; a second pass would
  // lose the handles of the first.
  if (loaded_times > 1) return;
  data_evt_ = GlobalEventSystem::Bind(WelfareEventType::GOD_GIFT_DATA_CHANGE, [this] { UpdataGodGiftData(); });
  attr_evt_ =
      GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) {
        // These two attributes feed the amount in text2, so only the texts are refreshed and the
        // carousel keeps its pace.
        if (key == OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT || key == OBJ_ATTR::ACTOR_CARD_DRAW_GOLD_COUNT) UpdataGodGiftData();
      });
  InitPage();
  XUI::AddClickEventListener(GetNode("btn_luck_draw"), [this](engine::Node*) { ClickLuckDraw(); });
  XUI::AddClickEventListener(GetNode("btn_go_charge"), [](engine::Node*) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargePlatForm);
  });
  XUI::AddClickEventListener(GetNode("btn_show_gift"), [](engine::Node*) {
    MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
    // Without a scene or main role the browse window gets null and shows no buff as held.
    if (GodGiftCtrl::Instance) GodGiftCtrl::Instance->OpenGodGiftBrowseView(role ? role->GetVo() : nullptr);
  });
  XUI::SetButtonEnabled(GetNode("btn_luck_draw"), true);
  Show(GetNode("img_get"), false);
  Show(GetNode("frame_window"), false);
}

void GodGiftView::InitPage() {
  engine::Node* pane = GetNode("vipItemPane");
  const nlohmann::json cell = GetPlaceholder("vipLvCell").value_or(XuiPlaceholder{}).template_node;
  show_cell.clear();
  for (int i = 1; i <= kSlots; ++i) {
    auto c = engine::MakeRef<GodGiftCell>(cell);
    c->Build();
    c->SetIndex(i);
    c->SetName("god_gift_cell_" + std::to_string(i));
    c->SetPosition(kSlotTable[static_cast<std::size_t>(i - 1)].pos);
    // The pane and show_cell both hold the cell, so ReleaseCallBack has to take it out of both.
    if (pane) pane->AddChild(c, 1);
    show_cell.push_back(std::move(c));
  }
  maxPage = 9;
  nowPage = 1;
  SetText(GetNode("text1"),
          FormatText(GodGiftText("ChargeText"), ItemData::DiamondToRmbYuan(GetGodGiftConfig().goldNum)));
}

void GodGiftView::ShowIndexCallBack(int tab) { Flush(tab); }

void GodGiftView::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) {
  flush_timer_quest.Cancel();
  animation_time = 0.3;
  StartStepping(kIdleStep);
  // Undoes the grey left by a draw that was cut short by closing the window.
  XUI::SetLayoutImgsGrey(GetNode("btn_luck_draw"), false, true);
  SetVipItemData();
  UpdataGodGiftData();
}

void GodGiftView::StartStepping(double interval) {
  // Every caller cancels the running quest first, so that only one timer steps the ring.
  flush_timer_quest = GlobalTimerQuest::AddRunQuest([this] { OnClickLeftBtn(); }, interval);
}

void GodGiftView::UpdataGodGiftData() {
  if (!IsLoaded()) return;
  const std::int64_t drawn = RoleData::Instance ? RoleData::Instance->GetRoleDrawGoldCount() : 0;
  SetText(GetNode("text2"), FormatText(GodGiftText("MoneyText"), ItemData::DiamondToRmbYuan(drawn)));
  SetText(GetNode("text3"), FormatText(GodGiftText("CountText"), Data() ? Data()->GetGodGiftRestTime() : 0));
}

void GodGiftView::SetVipItemData() {
  // Sets data, scale, opacity and depth but not position, which is left to InitPage and the moves
  // in SetPage.
  for (const auto& c : show_cell) {
    const int slot = c->GetIndex();
    if (slot < 1 || slot > kSlots) continue;
    const Slot& s = kSlotTable[static_cast<std::size_t>(slot - 1)];
    c->SetData(GodGiftCellRow{BuffAtSlot(nowPage, slot)});
    c->SetScale(s.scale);
    c->SetOpacity(s.opacity);
    c->SetLocalZOrder(s.z);
  }
}

void GodGiftView::OnClickLeftBtn() {
  // The page goes up while SetPage takes each slot number down, so a moving cell keeps its buff:
  // slot 4 on page 1 and slot 3 on page 2 both give buff 2. Page 9 wraps to 1.
  nowPage = nowPage >= maxPage ? 1 : nowPage + 1;
  turnLeft = true;
  SetPage();
}

void GodGiftView::OnClickRightBtn() {
  nowPage = nowPage <= 1 ? maxPage : nowPage - 1;
  turnLeft = false;
  SetPage();
}

void GodGiftView::SetPage() {
  for (const auto& c : show_cell) {
    const int s = c->GetIndex();
    // The cell leaving one end re-enters at the other, so slot numbers stay unique and within 1 to
    // kSlots, as the table lookup below requires.
    c->SetIndex(turnLeft ? (s <= 1 ? kSlots : s - 1) : (s >= kSlots ? 1 : s + 1));
  }
  std::sort(show_cell.begin(), show_cell.end(),
            [](const auto& a, const auto& b) { return a->GetIndex() < b->GetIndex(); });
  for (const auto& c : show_cell) {
    const int slot = c->GetIndex();
    const Slot& s = kSlotTable[static_cast<std::size_t>(slot - 1)];
    // Depth and opacity jump at once; only position and scale glide over animation_time.
    c->SetLocalZOrder(s.z);
    c->SetOpacity(s.opacity);
    engine::RefPtr<engine::FiniteTimeAction> move = engine::Spawn::Create(
        {engine::MoveTo::Create(animation_time, s.pos), engine::ScaleTo::Create(animation_time, s.scale)});
    // One cell carries the callback, so the data is set once per step, after the move, and not
    // once per cell.
    if (slot == 1)
      c->RunAction(engine::Sequence::Create({move, engine::CallFunc::Create([this] { SetVipItemData(); })}));
    else c->RunAction(move);
  }
}

void GodGiftView::ClickLuckDraw() {
  // Cleared before the request goes out, so that no reply can reach the marks while updates are
  // still allowed.
  if (Data()) Data()->can_update_state = false;
  if (GodGiftCtrl::Instance) GodGiftCtrl::Instance->GodGiftOpReq(1);
  // The request has been sent by now even with no draws left; only the spin is skipped.
  if (!Data() || Data()->GetGodGiftRestTime() <= 0) return;
  XUI::SetLayoutImgsGrey(GetNode("btn_luck_draw"), true, true);
  flush_timer_quest.Cancel();
  animation_time = kFastStep;
  StartStepping(kFastStep);
  // All three delays count from the click. The ring steps every 0.05 up to 2 (about 40 steps),
  // every 0.1 up to 3 (about 10) and every 0.2 up to 4 (about 5), and after that CheckShowItem
  // decides each step.
  delay_timer = GlobalTimerQuest::AddDelayTimer(
      [this] {
        flush_timer_quest.Cancel();
        animation_time = kSecondStep;
        StartStepping(kSecondStep);
      },
      2);
  delay_timer1 = GlobalTimerQuest::AddDelayTimer(
      [this] {
        flush_timer_quest.Cancel();
        animation_time = kThirdStep;
        StartStepping(kThirdStep);
      },
      3);
  delay_timer2 = GlobalTimerQuest::AddDelayTimer(
      [this] {
        flush_timer_quest.Cancel();
        animation_time = kCheckStep;
        flush_timer_quest = GlobalTimerQuest::AddRunQuest([this] { CheckShowItem(); }, kCheckStep);
      },
      4);
}

void GodGiftView::CheckShowItem() {
  // Stops once slot 3 shows the drawn buff: with result 5 and page 2, three ticks step to page 5
  // and the fourth stops, giving the last move a full interval to finish. With no result yet the
  // value is 0, which no page equals, so the ring goes on turning until one arrives.
  if (!Data() || Data()->GetGodGiftResult() != nowPage) {
    OnClickLeftBtn();
    return;
  }
  flush_timer_quest.Cancel();
  delay_timer3.Cancel();
  Show(GetNode("img_get"), true);
  delay_timer3 = GlobalTimerQuest::AddDelayTimer([this] { EndResultDisplay(); }, kResultDisplay);
}

void GodGiftView::EndResultDisplay() {
  Show(GetNode("img_get"), false);
  XUI::SetLayoutImgsGrey(GetNode("btn_luck_draw"), false, true);
  // Must come before UpdateState, or the cells would show their remembered marks again instead of
  // the new buff.
  if (Data()) Data()->can_update_state = true;
  for (const auto& c : show_cell) c->UpdateState();
  animation_time = 0.3;
  flush_timer_quest.Cancel();
  StartStepping(kIdleStep);
}

void GodGiftView::StopTimers() {
  // Each of these callbacks uses the window through this, so none may stay pending once it is
  // closed or released.
  flush_timer_quest.Cancel();
  delay_timer.Cancel();
  delay_timer1.Cancel();
  delay_timer2.Cancel();
  delay_timer3.Cancel();
}

void GodGiftView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  StopTimers();
}

void GodGiftView::ReleaseCallBack() {
  if (data_evt_) GlobalEventSystem::UnBind(std::exchange(data_evt_, 0));
  if (attr_evt_) GlobalEventSystem::UnBind(std::exchange(attr_evt_, 0));
  StopTimers();
  for (const auto& c : show_cell) {
    // The cell in slot 1 may still be running a sequence that calls SetVipItemData on this window,
    // so actions end before the cells are dropped.
    c->StopAllActions();
    c->RemoveFromParent();
  }
  show_cell.clear();
  nowPage = 1;
}
