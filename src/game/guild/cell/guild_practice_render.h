#pragma once
// One practice type of the guild practice page: six slot icons with their levels and open
// conditions, the type's lock, and for the third type the practice book button.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim_sprite.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_render.h"
#include "game/common/common_data_manager.h"
#include "game/common/rich_line_cell.h"
#include "runtime/event_system.h"

namespace GuildEventType {
// A slot icon of a practice row was tapped: (practice type, slot).
inline constexpr EventId<int, int> Guild_PRACTICE_CLICK_CHAGNE{"GuildEventType.Guild_PRACTICE_CLICK_CHAGNE"};
}  // namespace GuildEventType

namespace guild_practice {

inline constexpr int kFirstType = 29;
inline constexpr int kBookType = 31;
inline constexpr int kSlots = 6;
inline constexpr char kGreen[] = "00ff00";
inline constexpr char kRed[] = "ff0000";

// What the role, its guild and the practice data say at one moment.
struct Context {
  int guild_level = 1;
  bool has_book = false;
  std::int64_t contribution = 0;
  bool book_eff = false;
  static Context Now();
};

// {type, slot, level} another slot must reach; nothing when the row names none.
struct SlotNeed {
  int type = 0, idx = 0, level = 0;
};
std::optional<SlotNeed> ReadSlotNeed(const nlohmann::json& row);
std::optional<int> ReadGuildLevel(const nlohmann::json& row);
// consumes[1].count of a level row, 0 when absent.
std::int64_t ReadCost(const nlohmann::json& row);
// The name of a slot's attribute: the first display entry of its level-1 attributes.
std::string SlotAttrName(int type, int idx);

// How one slot icon shows.
struct SlotShow {
  std::string icon;
  bool grey = false;
  std::string attr_name;
  int lv = 0;
  bool open = true;
  bool show_lv = false;
  bool show_cond = false;
  std::string cond_text;
  bool remind = false;
};
SlotShow ShowSlot(int type, int idx, const Context& c);

// How the type's lock shows.
struct LockShow {
  bool show_lock_text = false;
  std::string lock_text;
  bool show_lock_img = false;
  std::string light;  // the guild image of both lights
  bool show_book_btn = false;
  bool show_glow = false;
};
LockShow ShowLock(int type, const Context& c);

}  // namespace guild_practice

struct GuildPracticeRow {
  int type = guild_practice::kFirstType;
  int select_type = guild_practice::kFirstType;
  int select_idx = 1;
};

class GuildPracticeRender : public BaseRender {
 public:
  static constexpr double kW = 560, kH = 140;
  const char* Kind() const override { return "GuildPracticeRender"; }
  // The book button's tap: the glow goes for the rest of the run and the book pane opens.
  void OnClickBook();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  struct Slot {
    engine::RefPtr<engine::ImageView> icon, select, remind;
    engine::RefPtr<engine::Text> name, lv;
    engine::RefPtr<engine::RichText> cond;
  };
  std::array<Slot, guild_practice::kSlots> slots_;
  engine::RefPtr<engine::ImageView> bg_, lock_img_, light_1_, light_2_;
  engine::RefPtr<engine::Text> open_cond_;
  engine::RefPtr<engine::Button> book_btn_;
  engine::RefPtr<engine::AnimSprite> book_glow_;
};

// One attribute line of the practice page: the name, then the value, green when it is what a
// level would add.
using GuildPracticeAttrLine = JobAttrStr;

class GuildPracticeAttrRender : public RichLineCell<GuildPracticeAttrLine> {
 public:
  static constexpr double kW = 200, kH = 26;
  GuildPracticeAttrRender() : RichLineCell({kW, kH}, "txt_practice_attr", 20) {}
  const char* Kind() const override { return "GuildPracticeAttrRender"; }
  static std::string LineText(const GuildPracticeAttrLine& line);

 protected:
  std::string Line(const GuildPracticeAttrLine& line) const override { return LineText(line); }
};
