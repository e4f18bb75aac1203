/*
 * Shows the level red packets as a grid, the claim records as a list, and the role's level and
 * received total as text. The first load builds both lists and binds two events: new packet data
 * refills the lists and total, and a level change rewrites the level text. A click in a cell only
 * sends a claim through the controller; the cell changes when the answer has been stored and the
 * data event fires. Releasing the window undoes both bindings.
 */
#include "game/level_red_bag/level_red_bag_view.h"

#include <numeric>

#include "audio/audio_manager.h"
#include "core/stage_consts.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/object_event_type.h"
#include "game/events/welfare_event_type.h"
#include "game/level_red_bag/level_red_bag_ctrl.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"

namespace {
using node_util::Show;

using node_util::SetText;

// A list's or grid's cell class made from the layout template of a placeholder.
template <class Cell>
RenderFactory CellsOf(const nlohmann::json& layout) {
  // The layout is captured by value, so the factory can go on making cells after the caller's copy
  // is gone.
  return [layout] { return engine::RefPtr<BaseRender>(engine::MakeRef<Cell>(layout)); };
}
}  // namespace

// ---- the packet cell ----

void LevelRedBagCell::CreateChild() {
  // Comes first because the FindNode calls rely on the nodes it builds.
  BuildFromLayout();
  engine::Node* ling = FindNode("img_ling");
  XUI::AddClickEventListener(ling, [this](engine::Node*) { OnClickLing(); });
  effect_ = engine::AnimSprite::Create();
  effect_->SetName("level_red_bag_effect");
  if (ling) effect_->SetPosition(ling->GetPosition());
  const AnimPath path = ResPath::GetEffectUiAnimPath(kEffect);
  effect_->SetAnimation(path.path, path.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
  // Hidden until OnFlush finds the packet claimable.
  effect_->SetVisible(false);
  AddChild(effect_, 100);
}

void LevelRedBagCell::OnFlush() {
  const LevelRedBagCellRow* row = GetDataAs<LevelRedBagCellRow>();
  if (!row) return;
  SetName("level_red_bag_cell_" + std::to_string(GetIndex()));
  SetText(FindNode("level_text"), std::to_string(row->level) + "级");
  SetText(FindNode("money_text"), std::to_string(row->awardMoney) + "元");
  // States 0 and 1 both show img_ling and 2 shows the other node instead; the effect marks state 1
  // alone, which sets a claimable packet apart from one not reached.
  Show(FindNode("img_ling"), row->state != LevelRedBagData::kFetched);
  Show(FindNode("state"), row->state == LevelRedBagData::kFetched);
  effect_->SetVisible(row->state == 1);
}

// The state is not checked here: img_ling is visible in state 0 too, and that click also sends a
// request. The cell's index goes out as the packet number.
void LevelRedBagCell::OnClickLing() {
  if (LevelRedBagCtrl::Instance) LevelRedBagCtrl::Instance->LevelRedBagGetRewardReq(GetIndex());
}

// ---- the record cell ----

void LevelRedBagRecordCell::CreateChild() { BuildFromLayout(); }

std::string LevelRedBagRecordCell::RecordText(const LevelRedBagRecord& r) {
  const ItemConfigPtr item = ItemData::Config(r.award_id);
  // Without the item's row the record names its id.
  const std::string item_name = item ? item->name : std::to_string(r.award_id);
  // Both parts are escaped because the result is parsed as rich text, where markup inside a
  // player's name would otherwise take effect. An item without a row and with id 3001 appears as
  // "3001".
  return FormatText(Language::Get("Welfare", "LevelRedBagRecordText").value_or("%s %s"), RichTextUtil::Escape(r.name),
                    RichTextUtil::Escape(item_name));
}

void LevelRedBagRecordCell::OnFlush() {
  const LevelRedBagRecord* r = GetDataAs<LevelRedBagRecord>();
  if (!r) return;
  if (auto* rich = FindNode<engine::RichText>("record_text")) RichTextUtil::ParseRichText(rich, RecordText(*r));
}

// ---- the window ----

LevelRedBagView::LevelRedBagView() : XuiBaseView(ViewName::LevelRedBagView) {
  is_modal = true;
  SetTitlePath(ResPath::GetLevelRedBagPath("title"));
  texture_path_list = {"res/xui/level_red_bag.png", "res/xui/explore.png"};
  config_tab = {XuiConfigEntry{"common_ui_cfg", 9, {0}}, XuiConfigEntry{"level_red_bag_ui_cfg", 1, {0}},
                XuiConfigEntry{"common_ui_cfg", 10, {0}}};
}

LevelRedBagView::~LevelRedBagView() = default;

void LevelRedBagView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Later loads stop here, which keeps the lists and the two bindings single.
  if (loaded_times > 1) return;
  engine::Node* root = GetNode("layout_level_red_bag");
  if (std::optional<XuiPlaceholder> area = GetPlaceholder("ph_red_bag_list"); root && area) {
    const nlohmann::json cell = GetPlaceholder("red_bag_cell").value_or(XuiPlaceholder{}).template_node;
    // The sizes fall back to 140 by 130 when the template or its field is missing.
    const double cell_w = cell.is_object() ? cell.value("w", 140.0) : 140.0;
    const double cell_h = cell.is_object() ? cell.value("h", 130.0) : 130.0;
    red_bag_list_ = std::make_unique<GridScroll>();
    red_bag_list_->Create(root, area->x, area->y, area->w, area->h, kColumns, cell_w, cell_h,
                          CellsOf<LevelRedBagCell>(cell), 2);
    if (red_bag_list_->GetView()) red_bag_list_->GetView()->SetName("red_bag_list");
    red_bag_list_->JumpToTop();
  }
  if (std::optional<XuiPlaceholder> area = GetPlaceholder("recordPane"); root && area) {
    record_list_ = std::make_unique<ListView>();
    record_list_->Create(
        root, area->x, area->y, area->w, area->h,
        CellsOf<LevelRedBagRecordCell>(GetPlaceholder("recordCell").value_or(XuiPlaceholder{}).template_node),
        ListView::Direction::Vertical, 2);
    if (record_list_->GetView()) record_list_->GetView()->SetName("record_list");
    // Records are appended as they arrive, so the latest are at the bottom end.
    record_list_->SetJumpDirection(ListView::JumpEnd::Bottom);
  }
  // Plain handles, which do not unbind themselves; ReleaseCallBack has to do it because both
  // callbacks capture this.
  data_evt_ = GlobalEventSystem::Bind(WelfareEventType::LEVEL_RED_BAG_DATA_CHANGE, [this] { UpdateRedBagList(); });
  attr_evt_ =
      GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) {
        // The event covers other attributes as well, so the key is checked first.
        if (key == OBJ_ATTR::CREATURE_LEVEL) UpdataLevelText();
      });
  Show(GetNode("frame_window"), false);
}

void LevelRedBagView::ShowIndexCallBack(int tab) { Flush(tab); }

void LevelRedBagView::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) {
  UpdateRedBagList();
  UpdataLevelText();
}

void LevelRedBagView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void LevelRedBagView::UpdataLevelText() {
  if (!IsLoaded()) return;
  // Shows level 0 when there is no role data.
  const std::int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
  SetText(GetNode("level_text"), std::to_string(level) + "级");
}

// Finds the first claimable packet, or failing that the first not reached, counted from 1. States
// {2, 0, 1} give 3, {2, 0, 0} give 2, and {2, 2} give nothing. States beyond the number of packets
// are ignored.
std::optional<int> LevelRedBagView::ScrollTarget(const std::vector<int>& states, std::size_t packets) {
  const std::size_t n = std::min(states.size(), packets);
  for (int wanted : {1, 0})
    for (std::size_t i = 0; i < n; ++i)
      if (states[i] == wanted) return static_cast<int>(i) + 1;
  return std::nullopt;
}

void LevelRedBagView::UpdateRedBagList() {
  if (!IsLoaded() || !LevelRedBagData::Instance) return;
  const LevelRedBagData& d = *LevelRedBagData::Instance;
  const std::vector<LevelRedPackRow>& rows = GetLevelRedPackConfig();
  const std::vector<int>& states = d.GetLevelRedBagData();
  std::vector<LevelRedBagCellRow> cells;
  cells.reserve(rows.size());
  // The table decides how many cells there are: a packet the server sent no state for counts as 0,
  // and surplus states are left out.
  for (std::size_t i = 0; i < rows.size(); ++i)
    cells.push_back({rows[i].level, rows[i].awardMoney, i < states.size() ? states[i] : 0});
  if (red_bag_list_) {
    red_bag_list_->SetDataList(cells);
    scrolled_to_ = ScrollTarget(states, rows.size());
    // With every packet claimed there is no target, and no jump is made.
    if (scrolled_to_) red_bag_list_->JumpToItem(*scrolled_to_);
  }
  if (record_list_) record_list_->SetDataList(d.GetLevelRedRecordData());
  // Summed in 64 bits, since the int amounts could overflow together. Rows of 10, 20 and 30 with
  // 10 received read "10/60元".
  const std::int64_t total =
      std::accumulate(rows.begin(), rows.end(), std::int64_t{0},
                      [](std::int64_t sum, const LevelRedPackRow& r) { return sum + r.awardMoney; });
  SetText(GetNode("get_rmb_text"), std::to_string(d.GetAlreadyGetRmbNum()) + "/" + std::to_string(total) + "元");
}

void LevelRedBagView::ReleaseCallBack() {
  // The exchange zeroes the handle as it unbinds, so a second release skips it. Both events are
  // unbound before the lists they refill are destroyed.
  if (data_evt_) GlobalEventSystem::UnBind(std::exchange(data_evt_, 0));
  if (attr_evt_) GlobalEventSystem::UnBind(std::exchange(attr_evt_, 0));
  red_bag_list_.reset();
  record_list_.reset();
  scrolled_to_.reset();
}
