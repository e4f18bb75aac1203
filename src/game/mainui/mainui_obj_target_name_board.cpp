/*
 * Lists nearby players and the scene's bosses in a panel and selects the target whose row is
 * tapped. Scene, movement, selection and attribute events arm a single delayed check, while the
 * toggle and the two filter boxes run it at once. The check rebuilds obj_list from the scene,
 * hands it to the list view and then marks the row of the current selection. Rows carry an object
 * id or a placeholder, and an id is turned into a name only when the row is drawn.
 */
#include "game/mainui/mainui_obj_target_name_board.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "config/table.h"
#include "engine/game_scene.h"
#include "game/boss/boss_data.h"
#include "game/boss/boss_head_cfg.h"
#include "game/common/attack_mode.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/events/main_ui_event_type.h"
#include "game/events/object_event_type.h"
#include "game/mainui/mainui_view.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "runtime/format_text.h"

namespace {

constexpr double kFontSize = 20;

// Falls back to a width of 1136 when no scene is running. With a border of 0 that would put the
// panel at x = 1136 - 460 = 676.
double ScreenWidth() {
  engine::GameScene* scene = engine::GameScene::Current();
  return (scene ? scene->GetScreenSize().width : 1136) - VIEW_BORDER_RECT.r;
}

// Distance in steps where a diagonal counts as one: offsets of 3 and 5 tiles give 5, not 8.
int Chebyshev(TilePoint a, TilePoint b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

// The search resumes where the text closed up. The part to erase must not be empty, as an empty
// one is found at the same place again and the loop would not end. Whole byte sequences are
// removed, so multi-byte signs such as the stars leave nothing behind.
void EraseAll(std::string& text, std::string_view what) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
}

}  // namespace

// The sealed title for variation bosses, else the tier title of tiers up to 17 and 990 to 999
// without its "BOSS" and stars.
std::string MainuiObjTargetNameBoardItem::BossTitle(const nlohmann::json& record) {
  const std::optional<int> tier = FieldInt<int>(record, "tier");
  if (!tier) return {};
  // A variation boss without a seal name gets no title at all; it does not fall back to the tier
  // title.
  if (BossHeadCfg::RecordFlag(record, "variationBoss")) {
    auto seal = BossHeadCfg::GetSealBossLevelName(*tier);
    return seal ? "[" + *seal + "]" : std::string();
  }
  // The limits are inclusive: 17 and 990 have a title, 18 and 989 have none.
  if (!(*tier <= 17 || (*tier >= 990 && *tier <= 999))) return {};
  std::optional<std::string> title = BossHeadCfg::GetBossLevelName(*tier);
  if (!title) return {};
  std::string text = *title;
  // A title of "BOSS3★" becomes "3★", then "[3★]", and ends as "[3]".
  EraseAll(text, "BOSS");
  text = "[" + text + "]";
  EraseAll(text, "★");
  EraseAll(text, "☆");
  return text;
}

namespace {

engine::Color3B RecordColour(const nlohmann::json& record) {
  const COLOR3B white = COLOR3B::WHITE;
  auto list = record.find("monstercolor");
  // A missing list, or one with fewer than four entries, gives white. Otherwise entry 0 is passed
  // over and entries 1 to 3 are red, green and blue: [9, 10, 20, 30] gives (10, 20, 30). An entry
  // that can't be read as a byte counts as 0.
  if (list == record.end() || !list->is_array() || list->size() < 4) return {white.r, white.g, white.b};
  auto part = [&](std::size_t i) {
    return static_cast<std::uint8_t>(NumberAs<std::uint8_t>((*list)[i], "monstercolor").value_or(0));
  };
  return {part(1), part(2), part(3)};
}

engine::Color3B Engine(const COLOR3B& c) { return {c.r, c.g, c.b}; }

}  // namespace

// ---- MainuiObjTargetNameBoardItem -------------------------------------------------------------

void MainuiObjTargetNameBoardItem::CreateChild() {
  SetContentSize({FIX_WIDTH, kHeight});
  SetAnchorPoint({0, 0});
  auto bg = engine::ImageView::Create(ResPath::GetMainui("target_bg_1"));
  bg->SetScale9Enabled(true);
  bg->SetContentSize({FIX_WIDTH, kHeight});
  bg->SetAnchorPoint({0, 0});
  AddChild(bg, 0);
  text_ = engine::RichText::Create();
  text_->SetName("target_row_text");
  text_->SetContentSize({FIX_WIDTH, 24});
  text_->SetPosition(FIX_WIDTH / 2, kHeight / 2);
  AddChild(text_, 1);
}

std::vector<engine::RichSegment> MainuiObjTargetNameBoardItem::PlaceholderText() {
  return {engine::RichSegment::MakeText(Language::Text("Mainui", "NotAttText"), {0xff, 0xd2, 0x74}, kFontSize)};
}

// Gives no segments when the object has left the scene, a red name for anything that is not a
// boss, and a white name for a boss without a usable config record. Only a boss with a record gets
// title, level and its own colour.
std::vector<engine::RichSegment> MainuiObjTargetNameBoardItem::RowText(std::int64_t obj_id) {
  SceneObj* obj = Scene::Instance ? Scene::Instance->GetObjectByObjId(obj_id) : nullptr;
  if (!obj) return {};
  // Plain segments: names are never read as markup.
  if (!obj->IsBoss()) return {engine::RichSegment::MakeText(obj->GetName(), Engine(COLOR3B::RED), kFontSize)};
  TablePtr record = BossData::GetMosterCfg(obj->GetVo().monster_id);
  if (!record || !record->is_object())
    return {engine::RichSegment::MakeText(obj->GetName(), Engine(COLOR3B::WHITE), kFontSize)};
  // A record without a level is shown with level 0.
  const std::string level = std::to_string(FieldInt<int>(*record, "level").value_or(0));
  const std::string text =
      FormatText("%s(%s%s)", BossTitle(*record) + obj->GetName(), level, Language::Text("Common", "Ji"));
  return {engine::RichSegment::MakeText(text, RecordColour(*record), kFontSize)};
}

// The row's data is an object id or a TargetPlaceholder. The last drawn data is kept in temp_data,
// so a refresh that brings the same target to the same row leaves its text alone; the text is
// built again only when the id or the kind of row changes.
void MainuiObjTargetNameBoardItem::OnFlush() {
  const std::int64_t* id = GetDataAs<std::int64_t>();
  const bool placeholder = GetDataAs<TargetPlaceholder>() != nullptr;
  SetName(id ? "target_row_" + std::to_string(*id) : "target_row_none");
  // The pointer form of any_cast gives null for another type instead of throwing. As has_temp_ is
  // set only for an id or a placeholder, null here together with has_temp_ means the placeholder
  // was drawn last.
  const std::int64_t* shown = has_temp_ ? std::any_cast<std::int64_t>(&temp_data) : nullptr;
  const bool same = has_temp_ && ((id && shown && *shown == *id) || (placeholder && !shown));
  if (same) return;
  // Data of neither kind clears the flag, so the next flush draws again whatever it brings.
  has_temp_ = id || placeholder;
  temp_data = data;
  if (placeholder) {
    text_->SetElements(PlaceholderText());
  } else {
    text_->SetElements(id ? RowText(*id) : std::vector<engine::RichSegment>{});
  }
}

// ---- MainuiObjTargetNameBoard -----------------------------------------------------------------

void MainuiObjTargetNameBoard::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  // Without a root there are no widgets, events or attribute notifications, and mt_layout_root
  // stays null.
  if (!root) return;
  mt_layout_root = MainuiMultiLayout::CreateMultiLayout(ScreenWidth() - 460, 290, {0, 0}, {300, 260}, root, 99999);
  mt_layout_root->SetName("target_name_board");
  engine::Node* tex = mt_layout_root->TextureLayout();
  auto bg = engine::ImageView::Create(ResPath::GetMainui("target_bg_2"));
  bg->SetScale9Enabled(true);
  bg->SetContentSize({300, 260});
  bg->SetAnchorPoint({0, 0});
  tex->AddChild(bg, 0);
  // Builds one filter box with its tick and label. The lambda captures Init's locals by reference,
  // so it must not be kept beyond this call.
  auto make_check = [&](const char* name, const char* label, engine::Color3B colour, double x) {
    auto box = engine::Button::Create(ResPath::GetMainui("check_bg"));
    box->SetName(name);
    box->SetContentSize({36, 36});
    box->SetAnchorPoint({0.5, 0.5});
    box->SetPosition(x, 235);
    auto mark = engine::ImageView::Create(ResPath::GetMainui("check_box"));
    // OnSelectAll and OnSelectCanKill find the tick by this name.
    mark->SetName("check_mark");
    mark->SetPosition(18, 18);
    box->AddChild(mark);
    auto text = engine::Text::Create(Language::Text("Mainui", label), 18);
    text->SetTextColor(colour);
    text->SetAnchorPoint({0, 0.5});
    text->SetPosition(40, 18);
    box->AddChild(text);
    tex->AddChild(box, 2);
    return box;
  };
  check_all_ = make_check("target_check_all", "AllText", {0xd8, 0xb3, 0x65}, 30);
  check_can_kill_ = make_check("target_check_cankill", "CanAttText", {0xe4, 0x00, 0x01}, 150);
  check_all_->AddClickEventListener([this](engine::Node*) { OnSelectAll(); });
  check_can_kill_->AddClickEventListener([this](engine::Node*) { OnSelectCanKill(); });
  check_can_kill_->GetChildByName("check_mark")->SetVisible(false);
  close_btn_ = engine::Button::Create(ResPath::GetMainui("btn_5"));
  close_btn_->SetName("target_board_close");
  close_btn_->SetContentSize({40, 40});
  close_btn_->SetAnchorPoint({0.5, 0.5});
  close_btn_->SetPosition(285, 245);
  close_btn_->AddClickEventListener([this](engine::Node*) { OnClose(); });
  tex->AddChild(close_btn_, 3);
  obj_list_view.Create(tex, 5, 20, 290, 190, MakeRenderFactory<MainuiObjTargetNameBoardItem>());
  obj_list_view.SetItemsInterval(4);
  obj_list_view.SetSelectCallBack([this](BaseRender* cell, int) { OnRowTapped(cell); });
  // Hidden until a check has filled obj_list.
  mt_layout_root->setVisible(false);

  Bind(ObjectEventType::OBJ_CREATE, [this](std::int64_t) { OnMainRolePosChange(); });
  Bind(ObjectEventType::OBJ_DELETE, [this](std::int64_t) { OnMainRolePosChange(); });
  Bind(ObjectEventType::MAIN_ROLE_POS_CHANGE, [this](int, int) { OnMainRolePosChange(); });
  Bind(ObjectEventType::BE_SELECT, [this](std::int64_t) { OnSelectObj(); });
  Bind(MainUIEventType::TARGET_TOGGLE_CHANGE, [this](bool flag) { OnToggle(flag); });
  if (RoleData::Instance) {
    // The token is kept so that DeleteMe can end the notifications, whose callback holds this.
    attr_token_ = RoleData::Instance->NotifyAttrChange(
        [this](int key, std::int64_t, std::int64_t) { RoleDataChangeCallback(key); });
  }
}

void MainuiObjTargetNameBoard::DeleteMe() {
  MainuiPart::DeleteMe();
  attr_token_.Reset();
  delay_check_handler.Cancel();
  if (mt_layout_root) mt_layout_root->removeFromParent();
  mt_layout_root.reset();
}

void MainuiObjTargetNameBoard::OnToggle(bool flag) {
  // The flag is inverted: the NPC name board listens to the same event and shows on true, so this
  // panel shows on false.
  SetVisible(!flag);
  // Events are dropped while the panel is hidden, so the list may be stale when it opens; it is
  // rebuilt at once, without the delay.
  OnDelayCheckPos();
}

void MainuiObjTargetNameBoard::SetVisible(bool flag) {
  is_visible = flag;
  CheckVisible();
}

void MainuiObjTargetNameBoard::CheckVisible() {
  // OnDelayCheckPos puts at least a placeholder into obj_list, so once a check has run only
  // is_visible decides.
  if (mt_layout_root) mt_layout_root->setVisible(is_visible && !obj_list.empty());
}

void MainuiObjTargetNameBoard::OnMainRolePosChange() {
  // Events that arrive while the timer runs are covered by the check already due. The timer is not
  // restarted, so a steady stream of events can't hold the check back.
  if (delay_check_handler.Active() || !is_visible) return;
  delay_check_handler = GlobalTimerQuest::AddDelayTimer([this] { OnDelayCheckPos(); }, kCheckDelay);
}

// The selected row is worked out in the same check that rebuilds the list, so a new selection just
// asks for one.
void MainuiObjTargetNameBoard::OnSelectObj() { OnMainRolePosChange(); }

void MainuiObjTargetNameBoard::RoleDataChangeCallback(int key) {
  // The can-kill filter depends on these attributes: the attack mode, and the team and guild that
  // the mode spares.
  if (key == OBJ_ATTR::ACTOR_PK_MODE || key == OBJ_ATTR::ACTOR_TEAM_ID || key == OBJ_ATTR::ACTOR_GUILD_ID)
    OnMainRolePosChange();
}

void MainuiObjTargetNameBoard::OnDelayCheckPos() {
  // The check is also called directly, so a pending timer is dropped; otherwise the same work
  // would run again shortly after.
  delay_check_handler.Cancel();
  obj_list.clear();
  Scene* scene = Scene::Instance;
  MainRole* me = scene ? scene->GetMainRole() : nullptr;
  if (me) {
    const TilePoint here = me->GetLogicPos();
    const bool soul = me->GetIsSoulState();
    const std::int64_t guild = me->GetGuildId(), team = me->GetTeamId();
    const int camp = me->GetCampId();
    const int mode = static_cast<int>(me->GetAttr(OBJ_ATTR::ACTOR_PK_MODE));
    for (Role* role : scene->GetRoleList()) {
      // The reach is exclusive, and hidden players and those in soul state are left out under both
      // filters.
      if (Chebyshev(role->GetLogicPos(), here) >= kRoleReach || role->GetHideState() || role->GetIsSoulState())
        continue;
      if (seletcType == kSelectCanKill) {
        // Peace mode lists no players. The break leaves only this loop, so bosses are still
        // gathered below.
        if (mode == GameEnum::ATTACK_MODE_PEACE) break;
        bool listed = false;
        // A zero id means the main role has no team, so nobody is spared. With team 7, players of
        // team 7 are skipped and those of team 0 or 8 are listed. Guild and camp work the same
        // way, and a mode not named here lists nobody.
        if (mode == GameEnum::ATTACK_MODE_TEAM) listed = team == 0 || role->GetTeamId() != team;
        if (mode == GameEnum::ATTACK_MODE_GUILD) listed = guild == 0 || role->GetGuildId() != guild;
        if (mode == GameEnum::ATTACK_MODE_CAMP) listed = camp == 0 || role->GetCampId() != camp;
        if (mode == GameEnum::ATTACK_MODE_ALL) listed = true;
        if (!listed) continue;
      }
      obj_list.emplace_back(role->GetObjId());
    }
    struct Boss {
      int d;
      std::int64_t id;
    };
    std::vector<Boss> bosses;
    // Bosses have no reach limit; distance only orders them. Under the can-kill filter a main role
    // in soul state gets none.
    if (seletcType != kSelectCanKill || !soul) {
      const bool by_camp = scene->GetSceneId() == kCampBossScene && camp > 0;
      for (Monster* m : scene->GetMonsterList()) {
        if (!m->IsBoss()) continue;
        // In the camp boss scene the main role's own camp's bosses are left out under both
        // filters; a role without a camp sees them all.
        if (by_camp && m->GetCampId() == camp) continue;
        bosses.push_back({Chebyshev(m->GetLogicPos(), here), m->GetObjId()});
      }
    }
    // Stable, so bosses at equal distance keep the order of the monster list. They follow the
    // players, which are not sorted.
    std::stable_sort(bosses.begin(), bosses.end(), [](const Boss& a, const Boss& b) { return a.d < b.d; });
    for (const Boss& b : bosses) obj_list.emplace_back(b.id);
  }
  // The placeholder gives an empty result a row with a message, and keeps CheckVisible from hiding
  // the panel.
  if (obj_list.empty()) obj_list.emplace_back(TargetPlaceholder{});
  obj_list_view.SetDataList(obj_list);
  // The mark follows the scene's selection, which the list cannot see.
  const std::int64_t selected =
      me && Scene::Instance->GetObjectByObjId(me->CurrentSelectObj) ? me->CurrentSelectObj : 0;
  const std::vector<std::int64_t> ids = ListedIds();
  auto at = selected != 0 ? std::find(ids.begin(), ids.end(), selected) : ids.end();
  if (at != ids.end()) {
    // The list view counts rows from 1, so the second id, at offset 1, is row 2. The placeholder
    // is added only when there are no ids, so positions in ids match the rows.
    obj_list_view.ChangeToIndex(static_cast<int>(at - ids.begin()) + 1);
  } else {
    obj_list_view.CancelSelect();
  }
  CheckVisible();
}

// The pointer form of any_cast skips the placeholder, so a list without targets gives an empty
// result.
std::vector<std::int64_t> MainuiObjTargetNameBoard::ListedIds() const {
  std::vector<std::int64_t> out;
  for (const std::any& row : obj_list)
    if (const auto* id = std::any_cast<std::int64_t>(&row)) out.push_back(*id);
  return out;
}

void MainuiObjTargetNameBoard::OnSelectAll() {
  check_all_->GetChildByName("check_mark")->SetVisible(true);
  check_can_kill_->GetChildByName("check_mark")->SetVisible(false);
  seletcType = kSelectAll;
  // Runs the check directly, so the list changes with the tap and not after the delay.
  OnDelayCheckPos();
}

void MainuiObjTargetNameBoard::OnSelectCanKill() {
  check_all_->GetChildByName("check_mark")->SetVisible(false);
  check_can_kill_->GetChildByName("check_mark")->SetVisible(true);
  seletcType = kSelectCanKill;
  OnDelayCheckPos();
}

// Only announces the wish to close; the panel itself is hidden by OnToggle.
void MainuiObjTargetNameBoard::OnClose() { GlobalEventSystem::Fire(MainUIEventType::TARGET_CloseWin); }

void MainuiObjTargetNameBoard::OnRowTapped(BaseRender* cell) {
  const std::int64_t* id = cell ? cell->GetDataAs<std::int64_t>() : nullptr;
  // Clears the list's own mark for the tapped row. The mark is set again by the next check, from
  // what the scene really has selected, so a tap that selects nothing leaves no false mark.
  obj_list_view.CancelSelect();
  // The placeholder row has no id, so a tap on it ends here.
  if (!id || !Scene::Instance || !Scene::Instance->GetMainRole()) return;
  Scene::Instance->GetMainRole()->DoSelectSceneObj(*id, false);
}
