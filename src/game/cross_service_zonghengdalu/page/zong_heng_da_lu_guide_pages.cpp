/*
 * Runs two guide pages on one flow: the base lists the schedule rows of its kind, and a choice is
 * recorded, handed to the subclass through OnChosen and shown as rules text. The camp page adds a
 * button whose window depends on the chosen slot and a tip driven by gift data; the personal page
 * adds reward cells and a button that walks the role to the activity. InitPage has to run before
 * UpdateData, which refills the list and selects slot 1. Both buttons act on the choice the base
 * recorded last.
 */
#include "game/cross_service_zonghengdalu/page/zong_heng_da_lu_guide_pages.h"

#include <algorithm>

#include "config/named_tables.h"
#include "config/server_tables.h"
#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/colours.h"
#include "game/common/layout_list.h"
#include "game/common/rich_text_util.h"
#include "game/common/scroll_rule_text.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_activity_view.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_data.h"
#include "game/cross_service_zonghengdalu/zong_heng_da_lu_cfg.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"

namespace {

using nlohmann::json;

constexpr double kTextWidth = 470;
constexpr double kTextFont = 20;

// A non-object, a missing key and an unreadable value all come back as 0, so callers can't tell
// them from a real 0.
int IntOf(const json& o, const char* key) { return o.is_object() && o.contains(key) ? ReadInt(o[key]).value_or(0) : 0; }

MainRole* Role() { return Scene::Instance ? Scene::Instance->GetMainRole() : nullptr; }

// Without a main role nothing happens, and the caller isn't told.
void Walk(int scene, int x, int y, int end_type, std::int64_t target) {
  MainRole* role = Role();
  if (!role) return;
  role->SetIsAutoFight(false);
  role->LeaveFor(scene, x, y, end_type, target);
}

}  // namespace

// ---- both pages ----

std::vector<ZhdlGuideEntry> ZhdlGuidePage::Entries(int kind) {
  std::vector<ZhdlGuideEntry> out;
  TablePtr rows = NamedTables::Get("CrossZongHengDaLuActivityGuideCfg");
  if (rows && rows->is_array()) {
    for (const json& row : *rows) {
      if (!row.is_object() || IntOf(row, "type") != kind) continue;
      ZhdlGuideEntry e;
      e.id = IntOf(row, "id");
      e.type = kind;
      e.picBg = IntOf(row, "picBg");
      // Counts the rows kept so far, not the table position: the second row of this kind gets 2
      // wherever it stands.
      e.index = static_cast<int>(out.size()) + 1;
      if (auto m = row.find("message"); m != row.end() && m->is_string()) e.message = m->get<std::string>();
      if (row.contains("showAwards"))
        e.showAwards = ReadAwardRecords(row["showAwards"], "CrossZongHengDaLuActivityGuideCfg showAwards");
      // The single npc and the npcs list use different field names, but both are stored in the
      // order id, scene, x, y.
      if (auto n = row.find("npc"); n != row.end() && n->is_object())
        e.npc = NpcLocator{IntOf(*n, "id"), IntOf(*n, "scene"), IntOf(*n, "posx"), IntOf(*n, "posy")};
      // Order and count must be kept because OnClickBtn indexes by camp. A malformed element still
      // takes its place as zeros, so the camps after it don't shift.
      if (auto n = row.find("npcs"); n != row.end() && n->is_array())
        for (const json& c : *n)
          e.npcs.push_back({IntOf(c, "npcId"), IntOf(c, "sceneId"), IntOf(c, "x"), IntOf(c, "y")});
      out.push_back(std::move(e));
    }
  }
  // Two matching rows get three fillers, numbered 3 to 5. More than five rows are neither padded
  // nor cut.
  while (out.size() < kSlots) {
    ZhdlGuideEntry filler;
    filler.id = ZhdlGuideEntry::kFiller;
    filler.picBg = ZhdlGuideEntry::kFiller;
    filler.type = kind;
    filler.index = static_cast<int>(out.size()) + 1;
    out.push_back(std::move(filler));
  }
  return out;
}

void ZhdlGuidePage::InitPage(XuiBaseView* view) {
  // The call is virtual, so the subclass's cells or binding from an earlier InitPage go too.
  // InitOwn runs last because it uses view_.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  // The list stands in the guide's layout over its area placeholder (a placeholder is no node).
  list_ = MakeLayoutList<CrossServiceZongHengDaLuActivityCell>(*view_, view_->GetNode(Root()), ListArea(), CellPh(),
                                                               {.z = 10});
  if (list_) list_->SetSelectCallBack([this](BaseRender* cell, int index) { SelectListCallback(cell, index); });
  InitOwn();
}

void ZhdlGuidePage::UpdateData(const nlohmann::json&) {
  FlushPageView();
  // Selecting after the refill means slot 1 is taken from the new entries.
  if (list_) list_->SelectIndex(1);
}

void ZhdlGuidePage::FlushPageView() {
  if (list_) {
    list_->SetDataList(Entries(kind_));
    list_->JumpToTop();
  }
  // Runs even without a list, so the camp page's tip is still brought up to date.
  AfterBuild();
}

void ZhdlGuidePage::SelectListCallback(BaseRender* cell, int index) {
  const ZhdlGuideEntry* e = cell ? cell->GetDataAs<ZhdlGuideEntry>() : nullptr;
  if (!e) return;
  if (e->id == ZhdlGuideEntry::kFiller) {
    // An empty slot never stays chosen; a kind whose first slot is empty shows nothing.
    if (list_ && chosen_ > 0 && chosen_ != index) {
      // With entry 2 chosen, a tap on empty slot 4 goes back to 2. If the chosen slot itself is
      // now empty, going back would land on a filler again, so the selection is cancelled instead.
      list_->ChangeToIndex(chosen_);
    } else if (list_) {
      list_->CancelSelect();
    }
    return;
  }
  chosen_ = e->index;
  // A copy, because the list's own data is replaced on the next flush while the go button may
  // still need the entry.
  chosen_entry_ = *e;
  OnChosen(*e);
  if (view_)
    message_ = engine::RefPtr<engine::RichText>(ScrollRuleText(view_->GetNode<engine::ScrollView>(MessagePane()),
                                                               e->message, kTextWidth, kTextFont, COLOR3B::OLIVE, 0));
}

void ZhdlGuidePage::DeleteMe() {
  list_.reset();
  message_ = nullptr;
  view_ = nullptr;
  chosen_ = 0;
  chosen_entry_.reset();
}

// ---- the camp guide ----

ZhdlAwardTarget CrossServiceZongHengDaLuTeamPage::ShowAwardTarget(int position) {
  const std::string_view rank = ViewName::CrossServiceZongHengDaLuRankView;
  switch (position) {
    case 3:
      return {rank, TabIndex::zonghengdalu_rank_page4};
    case 4:
      return {rank, TabIndex::zonghengdalu_rank_page5};
    case 5:
      return {ViewName::ManyPeoplePkRewardView, std::nullopt};
    case 6:
      return {rank, TabIndex::zonghengdalu_rank_page6};
    // Slots 1 and 2 end here, and so does 0, the value of GetChosen while nothing is chosen.
    default:
      return {rank, TabIndex::zonghengdalu_rank_page3};
  }
}

void CrossServiceZongHengDaLuTeamPage::InitOwn() {
  XUI::AddClickEventListener(view_->GetNode("showAwardsBtn"), [this](engine::Node*) { OnShowAward(); });
  gift_binding_ = ScopedBinding(GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceZongHengDaLuRankGiftDataChange,
                                                        [this] { OnGiftDataChange(); }));
}

void CrossServiceZongHengDaLuTeamPage::OnShowAward() {
  const ZhdlAwardTarget t = ShowAwardTarget(GetChosen());
  if (ViewManager::Instance) ViewManager::Instance->Open(t.view, t.tab);
}

// Reached from the gift event and from AfterBuild, so the tip is also right when the page opens
// without an event.
void CrossServiceZongHengDaLuTeamPage::OnGiftDataChange() {
  engine::Node* tip = view_ ? view_->GetNode("zyBtnTips") : nullptr;
  if (!tip) return;
  const CrossServiceZongHengDaLuData* d = CrossServiceZongHengDaLuData::Instance;
  const ZongHengDaLuRankGift g = d ? d->GetZongHengDaLuRankGiftData() : ZongHengDaLuRankGift{};
  // Personal and team rank are judged apart: each needs a placing above 0 and a state of exactly
  // 1, and either one is enough to show the tip.
  tip->SetVisible((g.myRankNum > 0 && g.myRankGiftState == 1) || (g.myTeamRankNum > 0 && g.myTeamRankState == 1));
}

void CrossServiceZongHengDaLuTeamPage::DeleteMe() {
  // The binding goes first, so no gift event reaches the page once the base has cleared it.
  gift_binding_ = ScopedBinding();
  ZhdlGuidePage::DeleteMe();
}

// ---- the personal guide ----

std::vector<double> CrossServiceZongHengDaLuPersonalPage::RewardXs(std::size_t n) {
  // Only five cells: a longer list shows its first five, centred as five.
  n = std::min<std::size_t>(n, kRewardCells);
  // Two rewards take 170 of the 433 wide strip, so they start at (433 - 170) / 2 = 131.5 and stand
  // at 131.5 and 216.5. Five take 425 and start at 4; none gives an empty result.
  std::vector<double> xs;
  for (std::size_t i = 0; i < n; ++i)
    xs.push_back(kRewardGap * static_cast<double>(i) + (kStripWidth - kRewardGap * static_cast<double>(n)) / 2);
  return xs;
}

BaseCell* CrossServiceZongHengDaLuPersonalPage::GetRewardCell(int n) const {
  // Numbers count from 1. Anything outside 1 to 5 gives null, and so does a cell that InitOwn
  // hasn't built.
  return n >= 1 && n <= kRewardCells ? cells_[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

void CrossServiceZongHengDaLuPersonalPage::InitOwn() {
  // The cells are built once and hidden; OnChosen only fills, moves and shows them. Without the
  // strip they stay null, which OnChosen checks for.
  if (engine::Node* strip = view_->GetNode("grItemPane"))
    for (std::size_t k = 0; k < cells_.size(); ++k) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetName("gr_award_" + std::to_string(k + 1));
      cell->SetAnchorPoint({0, 0});
      cell->SetPosition(kRewardGap * static_cast<double>(k), 0);
      cell->SetVisible(false);
      strip->AddChild(cell, 5);
      cells_[k] = std::move(cell);
    }
  XUI::AddClickEventListener(view_->GetNode("grGoToBtn"), [this](engine::Node*) { OnClickBtn(); });
}

void CrossServiceZongHengDaLuPersonalPage::OnChosen(const ZhdlGuideEntry& e) {
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(e.showAwards);
  const std::vector<double> xs = RewardXs(items.size());
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    BaseCell* c = cells_[k].get();
    if (!c) continue;
    c->SetVisible(k < xs.size());
    // xs holds at most five positions and never more than there are items, so items[k] stays in
    // range; cells beyond it were just hidden.
    if (k >= xs.size()) continue;
    c->SetData(items[k]);
    c->SetPosition(xs[k], 0);
  }
}

void CrossServiceZongHengDaLuPersonalPage::OnClickBtn() {
  if (!chosen_entry_) return;
  const ZhdlGuideEntry& e = *chosen_entry_;
  const CrossServiceZongHengDaLuData* d = CrossServiceZongHengDaLuData::Instance;
  const ZongHengDaLuBaoXiang box = d ? d->GetBaoXiangInfoData() : ZongHengDaLuBaoXiang{};
  // The per-camp list comes first, then the treasure box for entry 4 while both its coordinates
  // are above 0, and the single NPC last. A branch once taken doesn't fall through to the next if
  // it finds no target.
  if (!e.npcs.empty()) {
    const std::size_t camp = static_cast<std::size_t>(zhdl_cfg::PlayerCamp());
    // Camps count from 1, so camp 2 takes npcs[1]. Camp 0 or one beyond the list starts no walk,
    // and a negative one becomes huge as size_t and fails the same test.
    if (camp >= 1 && camp <= e.npcs.size()) {
      const NpcLocator& n = e.npcs[camp - 1];
      Walk(n.sceneId, n.x, n.y, MoveEndType::NpcTask, n.npcId);
    } else {
      Log("CrossServiceZongHengDaLuPersonalPage: entry ", e.id, " has no NPC for camp ", camp);
    }
  } else if (e.id == 4 && box.x > 0 && box.y > 0) {
    const std::optional<zhdl_cfg::Treasure> t = zhdl_cfg::TreasureCfg();
    if (t) Walk(t->sceneId, box.x, box.y, MoveEndType::CollectById, t->monsterId);
  } else if (e.npc) {
    Walk(e.npc->sceneId, e.npc->x, e.npc->y, MoveEndType::NpcTask, e.npc->npcId);
  } else {
    Log("CrossServiceZongHengDaLuPersonalPage: entry ", e.id, " has nowhere to go");
  }
  // Reached by every branch, so the window closes even when no walk began; only a click with
  // nothing chosen leaves it open.
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::CrossServiceZongHengDaLuActivityView);
}

void CrossServiceZongHengDaLuPersonalPage::DeleteMe() {
  for (auto& c : cells_) {
    // The strip holds the cells as children, so dropping the reference alone would leave them on
    // show.
    if (c) c->RemoveFromParent();
    c = nullptr;
  }
  ZhdlGuidePage::DeleteMe();
}
