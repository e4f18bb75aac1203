// The supply-contention score pane of the small parts: the target's head (tap: walk to it), the
// score against the next reward tier with that tier's picture, and the tier's rewards pane.
#include <algorithm>

#include "config/config_manager.h"
#include "config/named_tables.h"
#include "config/server_tables.h"
#include "engine/game_scene.h"
#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/mainui/hud_colour.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/mainui/mainui_small_parts.h"
#include "game/scene/scene.h"

namespace {

// What the pane needs from the SupplyContentionConfig table: the target's monster id, the place to
// walk to and the reward tiers. A number that is absent or unreadable stays 0.
struct SupplyConfig {
  int monsterId = 0;
  int sceneId = 0;
  int pos_x = 0;
  int pos_y = 0;
  std::vector<SupplyContentionTier> Awards;
};

// Parses the table anew at every call, so callers own the result and any pointer into its Awards
// ends with it. Bad parts are skipped one by one: a broken boss entry still leaves the tiers
// usable.
SupplyConfig ReadSupplyConfig() {
  SupplyConfig cfg;
  TablePtr t = NamedTables::Get("SupplyContentionConfig");
  if (!t || !t->is_object()) {
    // Scores and taps call this again and again, so a missing table is logged only the first time.
    if (engine::logging::FirstTime("SupplyContentionConfig")) Log("[MainuiSmallParts] no SupplyContentionConfig");
    return cfg;
  }
  if (auto boss = t->find("boss"); boss != t->end() && boss->is_object()) {
    if (auto it = boss->find("monsterId"); it != boss->end()) cfg.monsterId = ReadInt(*it).value_or(0);
    if (auto it = boss->find("sceneId"); it != boss->end()) cfg.sceneId = ReadInt(*it).value_or(0);
    if (auto it = boss->find("pos"); it != boss->end()) {
      if (auto pos = ReadIntPair(*it)) std::tie(cfg.pos_x, cfg.pos_y) = *pos;
    }
  }
  auto awards = t->find("Awards");
  if (awards == t->end() || !awards->is_array()) return cfg;
  for (const nlohmann::json& row : *awards) {
    if (!row.is_object()) continue;
    SupplyContentionTier tier;
    auto cond = row.find("condition");
    // The tests run from left to right and each one relies on those before it; the last also
    // guarantees that the threshold read below has a value. A row such as {"condition": []} is
    // logged and skipped, and the tiers after it are still read.
    if (cond == row.end() || !cond->is_array() || cond->empty() || !ReadInt((*cond)[0])) {
      Log("[MainuiSmallParts] SupplyContentionConfig tier without a threshold skipped");
      continue;
    }
    tier.threshold = *ReadInt((*cond)[0]);
    // A missing picture id becomes 0, the same id the pane uses when no tier is picked.
    if (auto it = row.find("showicon"); it != row.end()) tier.showicon = ReadInt(*it).value_or(0);
    if (auto it = row.find("award"); it != row.end()) {
      for (const ServerAward& a : ReadRows<ServerAward>(*it, "SupplyContentionConfig.award", ReadAward)) {
        AwardRecord r;
        r.type = a.type;
        r.id = a.id;
        r.count = a.count;
        r.bind = a.bind;
        tier.award.push_back(r);
      }
    }
    // The tiers keep the table's order, on which PickSupplyTier depends.
    cfg.Awards.push_back(std::move(tier));
  }
  return cfg;
}

// Drops the role's current path before the new walk is ordered. Without a scene or a main role the
// request is ignored.
void WalkTo(int scene_id, int x, int y) {
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (!role) return;
  role->ClearPathInfo();
  role->LeaveFor(scene_id, x, y);
}

}  // namespace

void MainuiSmallParts::InItSupplyContention() {
  // CreateSupplyContentionCell reuses cells by index. Cells left from an earlier pane would be
  // filled in place of new ones being added to the new pane, so the list starts empty.
  cells_list.clear();
  Bind(SupplyContentionEventType::SUPPLY_CONTENTION_SCRON_CHANGE,
       [this](const SupplyContentionScore& r) { OnScoreChage(r); });
  Bind(SupplyContentionEventType::SUPPLY_CONTENTION_ROLE_POS_CHANGE,
       [this](const SupplyContentionRolePos& r) { OnSupplyContentionRolePosChange(r); });
}

// Builds the pane once and leaves it hidden with placeholder pictures; OnScoreChage fills it from
// a record and SetShowSupplyContention reveals it. The widgets hang below the texture layout,
// which lets one call hide them together.
void MainuiSmallParts::InitSupplyContentionUi() {
  engine::GameScene* scene = engine::GameScene::Current();
  const engine::Size screen = scene ? scene->GetScreenSize() : engine::Size{1136, 640};
  // On a screen of 1136 by 640 the bottom left corner falls on (786, 409), and the width of 300
  // ends 50 short of the right side.
  mt_layout_top_supplycontention =
      MainuiMultiLayout::CreateMultiLayout(screen.width - 350, screen.height - 81 - 150, {0, 0}, {300, 150}, root_, -1);
  mt_layout_top_supplycontention->SetName("layout_supply_contention");
  engine::Node* tex = mt_layout_top_supplycontention->TextureLayout();

  auto frame = engine::ImageView::Create(ResPath::GetCommon("bg_1"));
  frame->SetName("supply_contention_head_bg");
  frame->SetPosition(50, 100);
  tex->AddChild(frame, 0);
  // Stands in until the first record; it is the picture OnScoreChage falls back to for a monster
  // without an icon.
  supply_contention_monster_head = engine::ImageView::Create(ResPath::GetBossHead("boss_icon_10000"));
  supply_contention_monster_head->SetName("supply_contention_monster_head");
  supply_contention_monster_head->SetScale(0.9);
  supply_contention_monster_head->SetPosition(50, 100);
  // The picture has to be made touchable for its click listener to be reached.
  supply_contention_monster_head->SetTouchEnabled(true);
  supply_contention_monster_head->AddClickEventListener([this](engine::Node*) { OnClickSupplyContentionRoleBtn(); });
  tex->AddChild(supply_contention_monster_head, 1);
  supply_contention_monster_name = engine::Text::Create("", 20);
  supply_contention_monster_name->SetName("supply_contention_monster_name");
  supply_contention_monster_name->SetTextAreaSize({200, 24});
  supply_contention_monster_name->SetTextHorizontalAlignment(engine::Text::HAlign::Center);
  supply_contention_monster_name->SetTextColor(HudColour(COLOR3B::WHITE));
  supply_contention_monster_name->SetPosition(50, 45);
  tex->AddChild(supply_contention_monster_name, 1);

  supply_contention_myinfo_bg = engine::ImageView::Create(ResPath::GetCommon("cell_bg_2"));
  supply_contention_myinfo_bg->SetName("supply_contention_myinfo_bg");
  supply_contention_myinfo_bg->SetScale9Enabled(true);
  supply_contention_myinfo_bg->SetContentSize({230, 100});
  supply_contention_myinfo_bg->SetAnchorPoint({0, 0});
  supply_contention_myinfo_bg->SetPosition(100, 50);
  tex->AddChild(supply_contention_myinfo_bg, 0);
  auto reward_frame = engine::ImageView::Create(ResPath::GetCommon("cell_100"));
  reward_frame->SetName("supply_contention_item_bg");
  reward_frame->SetPosition(150, 100);
  tex->AddChild(reward_frame, 1);
  supply_contention_show_itemPic = engine::ImageView::Create(ItemIconPath(0));
  supply_contention_show_itemPic->SetName("supply_contention_show_itemPic");
  supply_contention_show_itemPic->SetPosition(150, 100);
  supply_contention_show_itemPic->SetTouchEnabled(true);
  supply_contention_show_itemPic->AddClickEventListener([this](engine::Node*) { OnClickSupplyContentionShowProps(); });
  tex->AddChild(supply_contention_show_itemPic, 2);
  message_text = engine::Text::Create(Language::Text("SupplyContentionAward", "Desc_4"), 18);
  message_text->SetName("supply_contention_message");
  message_text->SetTextColor(HudColour(COLOR3B::ORANGE));
  message_text->SetAnchorPoint({0, 0.5});
  message_text->SetPosition(195, 125);
  tex->AddChild(message_text, 1);
  // Background, bar and text share the centre (260, 90); their orders 1, 2 and 3 keep the bar
  // above its background and the score readable on top.
  pro_bar_bg = engine::ImageView::Create(ResPath::GetCommon("prog_2"));
  pro_bar_bg->SetName("supply_contention_bar_bg");
  pro_bar_bg->SetScale9Enabled(true);
  pro_bar_bg->SetContentSize({130, 22});
  pro_bar_bg->SetPosition(260, 90);
  tex->AddChild(pro_bar_bg, 1);
  pro_bar = engine::LoadingBar::Create(ResPath::GetCommon("prog_1_progress"), 0);
  pro_bar->SetName("supply_contention_bar");
  pro_bar->SetContentSize({97, 13});
  pro_bar->SetPosition(260, 90);
  tex->AddChild(pro_bar, 2);
  pro_bar_text = engine::Text::Create("", 18);
  pro_bar_text->SetName("supply_contention_bar_text");
  pro_bar_text->SetTextColor(HudColour(COLOR3B::WHITE));
  pro_bar_text->SetPosition(260, 90);
  tex->AddChild(pro_bar_text, 3);

  supply_contention_show_pane = engine::Layout::Create();
  supply_contention_show_pane->SetName("supply_contention_show_pane");
  supply_contention_show_pane->SetContentSize({600, 100});
  // Anchored by its top left corner at the bottom left corner of the score box, so the rewards
  // open downwards from it.
  supply_contention_show_pane->SetAnchorPoint({0, 1});
  supply_contention_show_pane->SetPosition(100, 50);
  supply_contention_show_pane->SetVisible(false);
  tex->AddChild(supply_contention_show_pane, 10);
  // Any tap while the rewards show closes them.
  auto catcher = engine::Layout::Create();
  catcher->SetName("supply_contention_show_catcher");
  catcher->SetContentSize(screen);
  // The catcher is a child of the pane but has to cover the screen, so it is moved back by the
  // pane's world position: a pane at (886, 359) puts it at (-886, -359). The pane must already
  // hang in the layout at this point, or its world position would not be the final one.
  const engine::Vec2 pane_origin = supply_contention_show_pane->ConvertToWorldSpace({0, 0});
  catcher->SetPosition(-pane_origin.x, -pane_origin.y);
  catcher->SetTouchEnabled(true);
  catcher->AddClickEventListener([this](engine::Node*) { supply_contention_show_pane->SetVisible(false); });
  // The lowest order in the pane; the background at 1 and the reward cells at 100 lie above it.
  supply_contention_show_pane->AddChild(catcher, 0);
  supply_contention_show_bg = engine::ImageView::Create(ResPath::GetCommon("img9_9"));
  supply_contention_show_bg->SetName("supply_contention_show_bg");
  supply_contention_show_bg->SetScale9Enabled(true);
  supply_contention_show_bg->SetAnchorPoint({0, 0});
  // No width until a record says how many rewards there are; OnScoreChage sets it.
  supply_contention_show_bg->SetContentSize({0, 100});
  supply_contention_show_pane->AddChild(supply_contention_show_bg, 1);

  SetShowSupplyContention(false);
}

void MainuiSmallParts::SetShowSupplyContention(bool flag) {
  if (!mt_layout_top_supplycontention || !mt_layout_top_supplycontention->TextureLayout()) return;
  mt_layout_top_supplycontention->TextureLayout()->SetVisible(flag);
}

// Takes over a complete score record: first the target's head and name, then the player's score
// and the tier that follows from it. The head is the first test because a record may come before
// the pane is built.
void MainuiSmallParts::OnScoreChage(const SupplyContentionScore& record) {
  if (!supply_contention_monster_head) return;
  const SupplyConfig cfg = ReadSupplyConfig();
  // Kept for the tap on the head, which walks to a fixed place for type 0 and asks for a role's
  // position otherwise.
  role_type = record.type;
  if (record.type == 0) {
    TablePtr monster = ConfigManager::Instance ? ConfigManager::Instance->GetMonsterConfig(cfg.monsterId) : nullptr;
    if (monster && monster->is_object()) {
      int icon = 0;
      if (auto it = monster->find("icon"); it != monster->end()) icon = ReadInt(*it).value_or(0);
      // An icon of 0, whether written so or absent, selects picture 10000.
      supply_contention_monster_head->LoadTexture(
          ResPath::GetBossHead("boss_icon_" + std::to_string(icon ? icon : 10000)));
      std::string name;
      if (auto it = monster->find("name"); it != monster->end() && it->is_string()) name = it->get<std::string>();
      supply_contention_monster_name->SetString(name);
      // Scale and colour are set again because a record with a role as target changes both.
      supply_contention_monster_head->SetScale(0.9);
      supply_contention_monster_name->SetTextColor(HudColour(COLOR3B::WHITE));
    }
  } else {
    const SupplyContentionRole& role = record.roleData;
    // Role heads come from another picture set and get a smaller scale than the monster's 0.9.
    supply_contention_monster_head->SetScale(0.65);
    supply_contention_monster_head->LoadTexture(
        ResPath::GetRoleHead("big_" + std::to_string(role.job) + "_" + std::to_string(role.sex)));
    supply_contention_monster_name->SetString(role.name);
    // Blue marks a target on the player's own team, red one on another team.
    supply_contention_monster_name->SetTextColor(
        HudColour(role.teamType == record.my_teamType ? COLOR3B::BLUE : COLOR3B::RED));
  }
  my_score = record.my_score;

  const SupplyContentionPick pick = PickSupplyTier(cfg.Awards, my_score);
  // The tier points into cfg, which ends with this call, so the awards are copied for the later
  // tap on the reward picture.
  if (pick.tier) awards_data = pick.tier->award;
  supply_contention_show_itemPic->LoadTexture(ItemIconPath(pick.tier ? pick.tier->showicon : 0));
  pro_bar->SetPercent(pick.percent);
  pro_bar_text->SetString(std::to_string(my_score) + "/" + std::to_string(pick.need));
  const std::size_t n = awards_data ? awards_data->size() : 0;
  // The background widens by one step per award, so three awards need three times kRewardBgStep.
  supply_contention_show_bg->SetContentSize({kRewardBgStep * static_cast<double>(n), 100});
}

// With thresholds 300, 200 and 100, a score of 50 picks 100 at 50 percent, 150 picks 200 at 75
// percent, and 350 picks 300 with the bar held at 100. The result points into tiers, which must
// outlive it. Rows in another order would pick the wrong tier.
SupplyContentionPick MainuiSmallParts::PickSupplyTier(const std::vector<SupplyContentionTier>& tiers,
                                                      std::int64_t score) {
  SupplyContentionPick pick;
  // The rows run from the highest threshold down: the last one still above the score is the
  // next tier, and the first once its threshold is reached.
  for (const SupplyContentionTier& tier : tiers) {
    // Strictly above: a score of exactly 100 has reached that tier and moves on to 200. The loop
    // runs on after a match, since a later row is a nearer goal.
    if (tier.threshold > score) pick.tier = &tier;
  }
  // Once the top threshold is reached no row lies above the score, so the first tier stays
  // selected as the final one.
  if (!tiers.empty() && score >= tiers.front().threshold) pick.tier = &tiers.front();
  if (pick.tier) pick.need = pick.tier->threshold;
  else if (!tiers.empty()) pick.need = tiers.back().threshold;
  // No tiers: nothing to fill. A threshold of 0 or less is reached by any score.
  if (tiers.empty()) pick.percent = 0;
  else if (pick.need <= 0) pick.percent = 100;
  else pick.percent = std::min(100.0, 100.0 * static_cast<double>(score) / static_cast<double>(pick.need));
  return pick;
}

// The configured target stands at a known place, so the walk starts at once. A role moves, so its
// position is requested first and OnSupplyContentionRolePosChange starts the walk when the answer
// comes.
void MainuiSmallParts::OnClickSupplyContentionRoleBtn() {
  if (role_type == 0) {
    const SupplyConfig cfg = ReadSupplyConfig();
    WalkTo(cfg.sceneId, cfg.pos_x, cfg.pos_y);
    return;
  }
  SupplyContentionScoreCtrl::SendGetRolePosReq();
}

void MainuiSmallParts::OnSupplyContentionRolePosChange(const SupplyContentionRolePos& record) {
  // The scene is taken from the table; the record supplies only the coordinates.
  WalkTo(ReadSupplyConfig().sceneId, record.x, record.y);
}

void MainuiSmallParts::OnClickSupplyContentionShowProps() {
  if (!supply_contention_show_pane) return;
  supply_contention_show_pane->SetVisible(true);
  // Filled at each opening, so the cells follow the latest record. Without awards an empty list is
  // passed, which hides the cells of an earlier tier.
  CreateSupplyContentionCell(awards_data.value_or(std::vector<AwardRecord>{}));
}

// Cells are created on demand and then reused: going from three awards to two keeps the third cell
// but hides it, and going back to three fills it again without a new node.
void MainuiSmallParts::CreateSupplyContentionCell(const std::vector<AwardRecord>& awards) {
  for (std::size_t i = 0; i < awards.size(); ++i) {
    if (i >= cells_list.size()) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->SetName("supply_contention_cell_" + std::to_string(i + 1));
      cell->SetAnchorPoint({0, 0});
      // Cell i starts 5 in from the left plus i steps, in line with the background that grows by
      // award count.
      cell->SetPosition(static_cast<double>(i) * kRewardCellStep + 5, 10);
      cell->SetCellBg(ResPath::GetCommon("cell_100"));
      supply_contention_show_pane->AddChild(cell, 100);
      cells_list.push_back(cell);
    }
    const AwardRecord& award = awards[i];
    ItemDataWrapper item;
    // A positive type is a kind of value rather than a bag item, so its display item is looked up
    // by type. Experience gets a computed amount, the other types their plain count; type 0 or
    // below names the item by id.
    if (award.type > 0) {
      item.item_id = ItemData::GetVirtualItemId(award.type).value_or(0);
      item.num = award.type == tagAwardType::qatAddExp
                     ? static_cast<int>(ItemData::CalcuSpecialExpVal(award).value_or(0))
                     : award.count.value_or(0);
    } else {
      item.item_id = award.id.value_or(0);
      item.num = award.count.value_or(0);
    }
    item.is_bind = award.bind.value_or(0);
    // The index exists by now, because the block above appends a cell when the list is too short.
    cells_list[i]->SetData(item);
    cells_list[i]->SetVisible(true);
  }
  // A shorter tier hides the cells it does not fill.
  for (std::size_t i = awards.size(); i < cells_list.size(); ++i) cells_list[i]->SetVisible(false);
}
