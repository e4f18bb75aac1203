// The 3v3 arena's mini map: six portraits at most at their tiles' scaled centres, and the four
// towers filled by their HP, a tower left out of a message emptied where it stood.
#include <gtest/gtest.h>

#include <cmath>

#include "core/render_unit.h"
#include "cross_3v3.pb.h"
#include "engine/widgets.h"
#include "game/common/res_path.h"
#include "game/mainui/mainui_cross_service_3v3_map.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "support/in_game_test.h"
#include "support/scoped_named_table.h"

namespace {

// Sends map messages with a chosen number of roles and chosen tower HP, then checks where the
// portraits and towers stand and how they are drawn.
class Cross3v3MapTest : public InGameTest {
 protected:
  MainuiCrossService3v3Map& map() { return *std::get<0>(MainuiCtrl::Instance->GetView()->Get3v3View()); }
  // Portraits are named from role_1 on, while Push() counts tiles from 0: portrait k stands for
  // the role on tile (k - 1, 0). Null when there is no such node.
  engine::Node* Portrait(int k) { return map().GetContainer()->FindDescendantByName("role_" + std::to_string(k)); }
  // Each tower is a pair of monster id and HP. A tower not listed is absent from the message,
  // which is not the same as one listed with 0.
  void Push(int roles, const std::vector<std::pair<int, int>>& towers) {
    SC3v3MapInfo msg;
    for (int i = 0; i < roles; ++i) {
      Cross3v3MapRole* r = msg.add_roledataarr();
      r->set_avatar(1);
      r->set_x(i);
      r->set_y(0);
    }
    for (auto [id, hp] : towers) {
      Cross3v3MapMonster* m = msg.add_monsterdataarr();
      m->set_monsterid(id);
      m->set_hp(hp);
    }
    h.Push(msg);
    h.Step();
  }
};

TEST_F(Cross3v3MapTest, PortraitsStandAtTheirTilesScaledCentreAndASeventhRoleIsNotShown) {
  ASSERT_NE(map().GetContainer(), nullptr);
  Push(7, {});
  const HandleRenderUnit& stage = *HandleRenderUnit::Instance;
  const engine::Vec2 p = Portrait(1)->GetPosition();
  // The centre of tile (0, 0) lies half a tile in, so 0.02 of a tile means a map scale of 0.04.
  // The result is rounded down to a whole pixel.
  EXPECT_EQ(p.x, std::floor(0.02 * stage.GetTileWidth())) << "tile (0, 0)";
  EXPECT_EQ(p.y, std::floor(0.02 * stage.GetTileHeight()));
  EXPECT_TRUE(Portrait(6)->IsVisible());
  EXPECT_EQ(map().GetContainer()->FindDescendantByName("role_7"), nullptr) << "six portraits only";
  // Fewer roles than before: portraits still visible from the larger message must be hidden.
  Push(2, {});
  EXPECT_FALSE(Portrait(3)->IsVisible());

  // The head is the avatar plus the sex.
  SC3v3MapInfo one;
  Cross3v3MapRole* r = one.add_roledataarr();
  // Avatar 3 and sex 1 add up to head 4.
  r->set_avatar(3);
  r->set_sex(1);
  h.Push(one);
  h.Step();
  auto* head = dynamic_cast<engine::ImageView*>(Portrait(1));
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->GetPath(), ResPath::GetRoleHead("big_head_4"));
}

TEST_F(Cross3v3MapTest, TowersFillByHpAndAMissingOneEmptiesWhereItStood) {
  // -1 marks a tower that has had no data yet, as opposed to 0 for an empty one.
  EXPECT_EQ(map().GetTa(1, 1)->GetFill(), -1) << "no fill before the first message";
  EXPECT_EQ(map().GetTa(3, 1), nullptr);
  // The ids map to team and tower: 60101 is (1, 1), 60102 is (1, 2), 60201 is (2, 1) and 60202 is
  // (2, 2). Id 7 matches no tower and must be passed over. HP counts out of 100, so 80 fills 0.8.
  Push(0, {{60101, 80}, {60102, 40}, {60201, 100}, {60202, 20}, {7, 5}});
  EXPECT_DOUBLE_EQ(map().GetTa(1, 1)->GetFill(), 0.8);
  EXPECT_DOUBLE_EQ(map().GetTa(2, 2)->GetFill(), 0.2);
  EXPECT_EQ(map().GetTa(1, 1)->GetView()->GetPosition().x, 264);
  EXPECT_EQ(map().GetTa(2, 1)->GetView()->GetPosition().y, 187);
  EXPECT_NE(map().GetTa(1, 1)->GetView()->FindDescendantByName("fill"), nullptr);
  // Union team 1 keeps the own-team fills even while the player plays in team 2.
  SC3v3LeftPeanInfo side;
  // Tells the client that the player is in team 2 before the towers are sent again, so that fills
  // chosen by the player's side would come out swapped.
  side.set_myteamtype(2);
  h.Push(side);
  h.Step();
  Push(0, {{60101, 80}, {60102, 40}, {60201, 100}, {60202, 20}});
  const auto picture_of = [&](int team, int tower) {
    auto* f = dynamic_cast<engine::ImageView*>(map().GetTa(team, tower)->GetView()->FindDescendantByName("fill"));
    return f ? f->GetPath() : std::string("<none>");
  };
  EXPECT_EQ(picture_of(1, 1), ResPath::GetMainui("cross_activity_3v3_myta_1_1"));
  EXPECT_EQ(picture_of(2, 2), ResPath::GetMainui("cross_activity_3v3_otherTa_2_1"));
  // At 40% the lower 40% of the fill picture is drawn at its own size, standing on the foot.
  auto* fill = dynamic_cast<engine::ImageView*>(map().GetTa(1, 2)->GetView()->FindDescendantByName("fill"));
  ASSERT_NE(fill, nullptr);
  const engine::Size picture = fill->GetImageSize();
  // With a height of 0 the size checks below would compare 0 with 0 and prove nothing.
  ASSERT_GT(picture.height, 0);
  EXPECT_DOUBLE_EQ(fill->GetScaleY(), 1) << "not squashed";
  // The fill is cropped, not scaled: the scale stays 1 and the height shrinks with the HP, so at
  // 40 it is 0.4 of the picture's height at full width.
  EXPECT_DOUBLE_EQ(fill->GetContentSize().height, 0.4 * picture.height);
  EXPECT_DOUBLE_EQ(fill->GetContentSize().width, picture.width);
  ASSERT_NE(fill->GetTextureRect(), nullptr);
  // Texture y grows downwards, so sharing the lower edge with the whole picture means the top was
  // cut away.
  EXPECT_DOUBLE_EQ(fill->GetTextureRect()->MaxY(), fill->GetImage().look.rect.MaxY()) << "the picture's lower part";
  EXPECT_DOUBLE_EQ(fill->GetBoundingBox().MinY(), 0);
  // Leaves out 60102 and 60202. 300 would give a fill of 3, which has to be held at 1.
  Push(0, {{60101, 70}, {60201, 300}});
  EXPECT_DOUBLE_EQ(map().GetTa(1, 2)->GetFill(), 0) << "left out: empty";
  EXPECT_EQ(map().GetTa(1, 2)->GetView()->GetPosition().x, 234) << "and where it stood";
  EXPECT_DOUBLE_EQ(map().GetTa(2, 1)->GetFill(), 1) << "an hp above 100 fills it";
}

TEST_F(Cross3v3MapTest, TowersStandWhereTheTableSaysAndOneWithoutAPlaceStaysPut) {
  ScopedNamedTable table("CrossService3v3MapTaPos");
  // Indexed by team, then by tower, each giving x and y. Team 2 lists a single place, so tower (2,
  // 2) has none. It must be set before the push, since the towers are placed when the message
  // arrives.
  table.Set(std::make_shared<const nlohmann::json>(nlohmann::json::parse("[[[10, 20], [30, 40]], [[50, 60]]]")));
  const engine::Vec2 before = map().GetTa(2, 2)->GetView()->GetPosition();
  Push(0, {{60101, 80}, {60102, 40}, {60201, 100}, {60202, 20}});
  EXPECT_EQ(map().GetTa(1, 1)->GetView()->GetPosition(), (engine::Vec2{10, 20}));
  EXPECT_EQ(map().GetTa(1, 2)->GetView()->GetPosition(), (engine::Vec2{30, 40}));
  EXPECT_EQ(map().GetTa(2, 1)->GetView()->GetPosition(), (engine::Vec2{50, 60}));
  EXPECT_EQ(map().GetTa(2, 2)->GetView()->GetPosition(), before) << "no place in the table";
  EXPECT_DOUBLE_EQ(map().GetTa(2, 2)->GetFill(), 0.2) << "its HP still shows";
}

}  // namespace
