/*
 * CreateChild finds the row's nodes by their layout names, and OnFlush fills them from the
 * RankingRow the cell was given. ValueText and VipMark are static and turn a row's numbers into
 * text and picture names without touching a node. A node the layout lacks stays null and its part
 * of the row is skipped.
 */
#include "game/rankinglist/ranking_render.h"

#include "config/named_tables.h"
#include "config/table.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/rankinglist/ranking_list_data.h"
#include "game/role/role_data.h"

namespace {

// Honour grades from this one up show the top-ten title inside the first ten places.
constexpr int kTopTenGrade = 5;
constexpr int kTopTenPlaces = 10;

engine::Color3B Colour(const COLOR3B& c) { return {c.r, c.g, c.b}; }

// A missing table, key, entry or condition field each ends in an empty string, so the row then
// shows no value rather than a bare number.
std::string MeritCondition(std::int64_t value) {
  TablePtr cfg = NamedTables::Get("MeritoriousCfg");
  if (!cfg || !cfg->is_object()) return {};
  auto it = cfg->find("MeritoriousConsumes");
  if (it == cfg->end()) return {};
  const nlohmann::json* entry = At1(*it, value);
  return entry ? FieldText(*entry, "condition").value_or("") : std::string();
}

}  // namespace

const char* RankPlaceColour(int position) {
  switch (position) {
    case 1:
      return "ffec85";
    case 2:
      return "ff37d2";
    case 3:
      return "52bbff";
    default:
      return "feffe6";
  }
}

// Grades 4 and up give mark 1, 2 and 3 give mark 2, and 1 gives mark 3. For 0 or less the name is
// empty, which OnFlush takes as the sign to hide the picture.
std::string RankingRender::VipMark(int vip) {
  if (vip >= 4) return "ranking_mark_1";
  if (vip >= 2) return "ranking_mark_2";
  if (vip == 1) return "ranking_mark_3";
  return {};
}

std::string RankingRender::ValueText(const RankingRow& row) {
  if (row.no_data) return {};
  switch (row.rankinglist_type) {
    case RANKING_TYPE::RANKING_TYPE_SWING:
      // For this type ranking_value only tells whether there is something to show; the number
      // itself comes from wing_level.
      if (!row.ranking_value) return Language::Text("RankingList", "Wu");
      return std::to_string(row.wing_level) + Language::Text("RankingList", "Suffix");
    case RANKING_TYPE::RANKING_TYPE_HONOR: {
      if (!row.ranking_value) return {};
      const auto rule = RoleData::GetActorGloryRule(*row.ranking_value);
      if (!rule) return {};
      // A rule of grade 5 shows the top-ten title at place 10 and its own name at place 11.
      if (rule->grade >= kTopTenGrade && row.position <= kTopTenPlaces) return Language::Text("Role", "GloryRuleName2");
      return rule->name;
    }
    case RANKING_TYPE::RANKING_TYPE_MERITORIOUS:
      return row.ranking_value ? MeritCondition(*row.ranking_value) : std::string();
    default:
      return row.ranking_value ? std::to_string(*row.ranking_value) : std::string();
  }
}

void RankingRender::CreateChild() {
  BuildFromLayout();
  rank_ = FindNode<engine::Text>("txt_ranking");
  name_ = FindNode<engine::Text>("lbl_rankinglistplayer_name");
  value_ = FindNode<engine::Text>("txt_count");
  vip_ = FindNode<engine::ImageView>("img_vip");
  bg_ = FindNode<engine::ImageView>("img_row_bg");
}

void RankingRender::OnSelectChange(bool selected) {
  if (bg_) bg_->LoadTexture(ResPath::GetRankingList(selected ? "row_bg_select" : "row_bg"));
}

void RankingRender::OnFlush() {
  const auto* row = GetDataAs<RankingRow>();
  if (!row) return;
  const int position = row->position;
  SetName("ranking_row_" + std::to_string(position));
  // A row without a player name gets no medal, even when it is not marked no_data.
  const bool named = !row->no_data && !row->role_name.empty();
  // The medal is made on first need and centred on the place number, whose text is empty for
  // places 1 to 3, so the two never overlap.
  if (position >= 1 && position <= 3 && !medal_) {
    medal_ = engine::ImageView::Create(ResPath::GetRankingList("ranking_" + std::to_string(position)));
    medal_->SetAnchorPoint({0.5, 0.5});
    if (rank_) medal_->SetPosition(rank_->GetPosition().x, rank_->GetPosition().y);
    AddChild(medal_, 5);
  }
  if (medal_) medal_->SetVisible(named && position <= 3);
  const engine::Color3B colour = Colour(Str2C3b(RankPlaceColour(position)));
  if (rank_) {
    rank_->SetVisible(!row->no_data);
    rank_->SetString(position >= 4 ? std::to_string(position) : std::string());
  }
  if (name_) {
    name_->SetTextColor(colour);
    name_->SetString(row->no_data ? std::string() : row->role_name);
  }
  if (vip_) {
    const std::string mark = row->no_data ? std::string() : VipMark(row->role_vip);
    vip_->SetVisible(!mark.empty());
    // Loaded only for a real mark, since an empty name would make a path to no picture.
    if (!mark.empty()) vip_->LoadTexture(ResPath::GetRankingList(mark));
  }
  if (value_) {
    value_->SetTextColor(colour);
    value_->SetString(ValueText(*row));
  }
}
