/*
 * Draws the arena's small map with role portraits and two towers per team. The work happens in
 * OnRefreshData, run by the map data event: it places the portraits by scaling world positions,
 * then matches monster records to towers by the monster ids in the config. Matched towers get
 * their HP and table position, and the rest are emptied. A tower icon shows HP by cutting its fill
 * picture to a share of the height. Init builds all nodes under one hidden container, and the
 * other methods do nothing useful without it.
 */
#include "game/mainui/mainui_cross_service_3v3_map.h"

#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "config/named_tables.h"
#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "engine/log.h"
#include "game/common/res_path.h"
#include "game/cross_activity_3v3/cross_service_3v3_data.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/mainui/mainui_small_parts.h"
#include "game/mainui/mainui_view.h"
#include "runtime/script_globals.h"

namespace {

constexpr engine::Size kTaSize{60, 105};
constexpr double kPortraitScale = 0.3;
// The minimap block and the icon rows' fold arrow left of it.
constexpr double kRightBlockW = MainuiSmallParts::kTopRightW + 59;

// Where a tower stands on the map (CrossService3v3MapTaPos [team][tower], the tower being
// `statusMonster` then `enterMonster`); nothing when the table lacks the pair (logged once).
std::optional<engine::Vec2> TaPos(std::size_t team, std::size_t tower) {
  // The local pointer keeps the table alive while at points into it.
  TablePtr cfg = NamedTables::Get("CrossService3v3MapTaPos");
  // Each step either goes one level deeper or leaves at null, so a missing table, team or tower
  // all end in the same log line and empty result.
  const nlohmann::json* at = cfg && cfg->is_array() && team < cfg->size() ? &(*cfg)[team] : nullptr;
  at = at && at->is_array() && tower < at->size() ? &(*at)[tower] : nullptr;
  // A position has to be exactly two numbers; a longer list or a text value counts as missing.
  if (at && at->is_array() && at->size() == 2 && (*at)[0].is_number() && (*at)[1].is_number())
    return engine::Vec2{(*at)[0].get<double>(), (*at)[1].get<double>()};
  if (engine::logging::FirstTime("[MainuiCrossService3v3Map] TaPos"))
    Log("[MainuiCrossService3v3Map] CrossService3v3MapTaPos has no position for team ", team + 1, " tower ", tower + 1);
  return std::nullopt;
}

// The tower monster ids of the table: [team][tower], 0 when the table lacks one.
std::array<std::array<int, 2>, 2> TowerIds() {
  // The braces set all four ids to 0, the value that OnRefreshData skips, so an early return or a
  // broken row simply leaves towers unmatched.
  std::array<std::array<int, 2>, 2> ids{};
  TablePtr cfg = NamedTables::Get("CrossMutilArenaCfg");
  if (!cfg || !cfg->is_object() || !cfg->contains("unionTeams") || !(*cfg)["unionTeams"].is_array()) return ids;
  const nlohmann::json& teams = (*cfg)["unionTeams"];
  for (std::size_t t = 0; t < 2 && t < teams.size(); ++t) {
    const char* fields[] = {"statusMonster", "enterMonster"};
    for (std::size_t k = 0; k < 2; ++k) {
      const nlohmann::json& row = teams[t];
      // The order matters: value() throws on anything that is not an object, so the row and the
      // field are tested first. Its null default fails the integer test, which covers an absent
      // monsterId.
      if (row.is_object() && row.contains(fields[k]) && row[fields[k]].is_object() &&
          row[fields[k]].value("monsterId", nlohmann::json()).is_number_integer())
        ids[t][k] = row[fields[k]]["monsterId"].get<int>();
    }
  }
  return ids;
}

}  // namespace

// ---- tower icon ----

MainUiCrossService3v3TaIcon::MainUiCrossService3v3TaIcon(engine::Node* parent, int type, int size,
                                                         const std::string& name)
    : type_(type), size_(size) {
  container_ = engine::Layout::Create();
  container_->SetName(name);
  container_->SetContentSize(kTaSize);
  auto empty = engine::ImageView::Create(ResPath::GetMainui("cross_activity_3v3_myta_" + std::to_string(size) + "_2"));
  // Anchoring at the bottom middle puts the foot of the tower at the container's lower edge. The
  // fill uses the same anchor, so the two pictures line up.
  empty->SetAnchorPoint({0.5, 0});
  empty->SetPosition(kTaSize.width / 2, 0);
  container_->AddChild(empty, 1);
  if (parent) parent->AddChild(container_, 2);
}

void MainUiCrossService3v3TaIcon::UpdataTaHp(int percent) {
  if (!container_) return;
  // The fill is created with the first HP value. Until then left_ is null, which GetFill reports
  // as -1, distinct from a tower at 0.
  if (!left_) {
    const std::string base = type_ == 1 ? "cross_activity_3v3_myta_" : "cross_activity_3v3_otherTa_";
    left_ = engine::ImageView::Create(ResPath::GetMainui(base + std::to_string(size_) + "_1"));
    left_->SetName("fill");
    left_->SetAnchorPoint({0.5, 0});
    left_->SetPosition(kTaSize.width / 2, 0);
    container_->AddChild(left_, 2);
  }
  left_->SetVisible(true);
  const int p = percent < 0 ? 0 : percent > 100 ? 100 : percent;
  // A bar filling upwards: the lower part of the fill picture at its own size, standing on the
  // foot of the empty tower.
  const engine::Rect whole = left_->GetImage().look.rect;
  // For a picture 80 high at 25 percent, shown is 20 and the top of the cut moves down by 60,
  // leaving the lowest 20 rows.
  const double shown = whole.size.height * p / 100.0;
  left_->SetTextureRect({whole.origin.x, whole.origin.y + whole.size.height - shown, whole.size.width, shown});
}

// Gives the visible share of the fill from 0 to 1, or -1 when no HP has been set. The full height
// is tested before dividing, so an empty picture yields 0.
double MainUiCrossService3v3TaIcon::GetFill() const {
  if (!left_) return -1;
  const double full = left_->GetImage().look.rect.size.height;
  const engine::Rect* shown = left_->GetTextureRect();
  return shown && full > 0 ? shown->size.height / full : 0;
}

void MainUiCrossService3v3TaIcon::SetVisible(bool show) {
  if (container_) container_->SetVisible(show);
}

// ---- the map ----

MainuiCrossService3v3Map::MainuiCrossService3v3Map(MainuiView* view) : MainuiPart(view) {}

MainuiCrossService3v3Map::~MainuiCrossService3v3Map() = default;

void MainuiCrossService3v3Map::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  if (!root || !root->TextLayout()) return;
  Bind(CrossServiceEvent::CrossService3v3MapDataChange, [this] { OnRefreshData(); });
  const GlobalData& g = Globals().Slot<GlobalData>();
  container_ = engine::Layout::Create();
  container_->SetName("MainuiCrossService3v3Map");
  container_->SetAnchorPoint({0, 0});
  container_->SetContentSize({mapW, mapH});
  // The top-right corner holds the minimap block and the icon rows' fold arrow: the map stands
  // left of them, at the screen's top.
  container_->SetPosition(g.screen_w - mapW - VIEW_BORDER_RECT.r - kRightBlockW, g.screen_h - mapH);
  container_->SetVisible(false);
  root->TextLayout()->AddChild(container_, 999);
  auto picture = engine::ImageView::Create(ResPath::GetBigPainting("cross_activity_3v3_map"));
  picture->SetAnchorPoint({0, 0});
  picture->SetContentSize({mapW, mapH});
  container_->AddChild(picture, 0);
  // Portraits have depth 3, above the towers at 2 and the map picture at 0, so a role standing at
  // a tower stays visible.
  for (std::size_t k = 0; k < roleArr.size(); ++k) {
    auto head = engine::ImageView::Create(ResPath::GetRoleHead("big_head_0"));
    head->SetName("role_" + std::to_string(k + 1));
    head->SetScale(kPortraitScale);
    container_->AddChild(head, 3);
    roleArr[k] = std::move(head);
  }
  // The number k + 1 serves both as the tower's place in its team and as the size that selects its
  // picture.
  for (int k = 0; k < 2; ++k) {
    myTaArr[static_cast<std::size_t>(k)] =
        std::make_unique<MainUiCrossService3v3TaIcon>(container_.get(), 1, k + 1, "myTa_" + std::to_string(k + 1));
    otherTaArr[static_cast<std::size_t>(k)] =
        std::make_unique<MainUiCrossService3v3TaIcon>(container_.get(), 2, k + 1, "otherTa_" + std::to_string(k + 1));
  }
}

void MainuiCrossService3v3Map::DeleteMe() {
  // The icons and portraits are released before their container leaves the tree, and the null
  // container_ then makes later refreshes return early.
  for (auto& t : myTaArr) t.reset();
  for (auto& t : otherTaArr) t.reset();
  for (auto& r : roleArr) r = nullptr;
  if (container_) container_->RemoveFromParent();
  container_ = nullptr;
  MainuiPart::DeleteMe();
}

void MainuiCrossService3v3Map::SetShow(bool show) {
  if (container_) container_->SetVisible(show);
}

// Team and tower count from 1, while the arrays count from 0. Numbers outside 1 and 2 give null,
// and so does a valid pair before Init has built the icons.
MainUiCrossService3v3TaIcon* MainuiCrossService3v3Map::GetTa(int team, int tower) const {
  if ((team != 1 && team != 2) || tower < 1 || tower > 2) return nullptr;
  return (team == 1 ? myTaArr : otherTaArr)[static_cast<std::size_t>(tower - 1)].get();
}

void MainuiCrossService3v3Map::OnRefreshData() {
  const CrossService3v3Data* d = CrossService3v3Data::Instance;
  if (!d || !container_) return;
  const auto& [roles, monsters] = d->GetMapData();
  const HandleRenderUnit* stage = HandleRenderUnit::Instance;
  for (std::size_t k = 0; k < roleArr.size(); ++k) {
    engine::ImageView* head = roleArr[k].get();
    if (!head) continue;
    // Portraits without a record are hidden and skipped, and records beyond the number of
    // portraits are not shown.
    head->SetVisible(k < roles.size());
    if (k >= roles.size()) continue;
    const Cross3v3MapRoleRecord& r = roles[k];
    head->LoadTexture(ResPath::GetRoleHead("big_head_" + std::to_string(static_cast<std::int64_t>(r.avatar) + r.sex)));
    // Without the render unit tiles cannot be converted, so the portrait gets its new picture but
    // keeps its old place.
    if (!stage) continue;
    const engine::Vec2 world = stage->LogicToWorldXY(r.x, r.y);
    // The scaled position is rounded down to whole units, so 41.8 becomes 41.
    head->SetPosition(std::floor(world.x * kMapScale), std::floor(world.y * kMapScale));
  }
  const std::array<std::array<int, 2>, 2> ids = TowerIds();
  // Starts with all four team and tower pairs; those found in the message are taken out, and what
  // is left is emptied at the end.
  std::set<std::pair<int, int>> unreported = {{1, 1}, {1, 2}, {2, 1}, {2, 2}};
  for (const Cross3v3MapMonsterRecord& m : monsters) {
    for (int t = 0; t < 2; ++t)
      for (int k = 0; k < 2; ++k) {
        // Id 0 means the table has no such tower. Without this test a record with monsterId 0
        // would match it.
        if (ids[static_cast<std::size_t>(t)][static_cast<std::size_t>(k)] == 0 ||
            ids[static_cast<std::size_t>(t)][static_cast<std::size_t>(k)] != m.monsterId)
          continue;
        unreported.erase({t + 1, k + 1});
        if (MainUiCrossService3v3TaIcon* ta = GetTa(t + 1, k + 1)) {
          ta->UpdataTaHp(m.hp);
          const std::optional<engine::Vec2> pos = TaPos(static_cast<std::size_t>(t), static_cast<std::size_t>(k));
          // A tower without a table position still gets its HP and stays where it was.
          if (ta->GetView() && pos) ta->GetView()->SetPosition(*pos);
        }
      }
  }
  // A tower the message left out is empty where it stood.
  for (const auto& [t, k] : unreported)
    if (MainUiCrossService3v3TaIcon* ta = GetTa(t, k)) ta->UpdataTaHp(0);
}
