#pragma once
// The rows of the draws and of the group orders and purchases: win-record lines, the pray-tree
// pool rows, the current and finished group orders, the invite pop-up's friends, and the items
// and tiers of the group purchases. A row shows its record; what it sends goes to the server and
// the row changes only when the answer comes back.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim_sprite.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_cell.h"
#include "game/common/list_view.h"
#include "game/operate_activity/group_draw_kinds.h"
#include "game/operate_activity/operate_activity_items.h"

// A number as a text shows it: at most 14 significant digits, no trailing zeros (0.05 x 100
// shows "5", 22.5 shows "22.5").
std::string NumText(double v);
// An item config's colour as ColourHexFirstSix writes it; "ffffff" without a config.
std::string ItemColourHex(int item_id);
// "CCCCCC" for the main role's own name, "FFFF00" for anyone else's.
std::string RecordNameColour(std::string_view player_name);

// ---- Draw rows ----

// A win record: who won which item, as one rich-text line.
class RecordRender : public OperateRow {
 public:
  static constexpr double kW = 420;
  static constexpr double kH = 30;
  const char* Kind() const override { return "RecordRender"; }
  bool DrawsFromRowAlone() const override { return true; }
  // The line's markup; nothing when the item has no config.
  static std::optional<std::string> LineText(const WinRecord& r);

 protected:
  void CreateChild() override;
  void OnFlush() override;
};

// A treasure-bowl line: who put in how much and what came back.
class JvBaoRecordRender : public OperateRow {
 public:
  static constexpr double kW = 420;
  static constexpr double kH = 30;
  const char* Kind() const override { return "JvBaoRecordRender"; }
  static std::string LineText(const JvBaoRecordLine& r);

 protected:
  void CreateChild() override;
  void OnFlush() override;
};

// A pool row of the first pray tree: its award, the server-wide prays it needs, its VIP line,
// the fetched stamp and the fetch.
class OperateActPrayYBPoolRender : public OperateRow {
 public:
  static constexpr double kW = 270;
  static constexpr double kH = 100;
  const char* Kind() const override { return "OperateActPrayYBPoolRender"; }
  void OnFetchClicked();
  ~OperateActPrayYBPoolRender() override;

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<BaseCell> cell_;
};

// ---- Group orders ----

// The shared part of the two order rows: award cells, gift name, discount, beginner line and
// three member slots.
class PinDanRowBase : public OperateRow {
 public:
  static constexpr double kW = 620;
  static constexpr double kH = 170;
  static constexpr int kSlots = 3;

 protected:
  void BuildCommon();
  // Fills the common part; the gift record of the order's type, or null (nothing drawn).
  const PinDanGift* DrawCommon(const PinDanOrder& o);
  // The members who joined (not the beginner), in list order.
  static std::vector<const PinDanMember*> Joined(const PinDanOrder& o);
  std::vector<engine::RefPtr<BaseCell>> cells_;
};

// A current order of one gift type: start, join (through the confirm alert) or invite friends.
class OperActPinDanRender : public PinDanRowBase {
 public:
  const char* Kind() const override { return "OperActPinDanRender"; }
  void OnStart();
  void OnJoin();
  void OnInvite();

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::int64_t price_ = 0;
  bool has_price_ = false;
};

// A finished order of the player: the same picture without buttons.
class OperActMyPinDanRender : public PinDanRowBase {
 public:
  const char* Kind() const override { return "OperActMyPinDanRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
};

// A friend of the invite pop-up: joined already, or an invite button.
class FriendPinDanRender : public OperateRow {
 public:
  static constexpr double kW = 440;
  static constexpr double kH = 60;
  const char* Kind() const override { return "FriendPinDanRender"; }
  void OnInvite();

 protected:
  void CreateChild() override;
  void OnFlush() override;
};

// ---- Group and super group purchases ----

// An item on sale of the super group purchase.
class SuperGroupChosenItem : public OperateRow {
 public:
  static constexpr double kW = 300;
  static constexpr double kH = 130;
  const char* Kind() const override { return "SuperGroupChosenItem"; }
  void OnBuy();

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<BaseCell> cell_;
};

// A server-count tier of the super group purchase: a column filling from the bottom.
class SuperGroupPurchaseAwardRender : public OperateRow {
 public:
  static constexpr double kW = 110;
  static constexpr double kH = 220;
  static constexpr int kEffectId = 114;
  const char* Kind() const override { return "SuperGroupPurchaseAwardRender"; }
  // Whole per cent of the tier reached; a tier needing nothing is full.
  static int FillPercent(std::int64_t bought, std::int64_t need);
  void OnColumnClick();
  engine::ProgressTimer* GetBar() const { return bar_.get(); }
  engine::AnimSprite* GetEffect() const { return effect_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<engine::ProgressTimer> bar_;
  engine::RefPtr<engine::AnimSprite> effect_;
};

// A server-count tier of the group purchase: its awards and need, claim or reached stamp.
class GroupPurchaseAwardRender : public OperateRow {
 public:
  static constexpr double kW = 600;
  static constexpr double kH = 110;
  static constexpr int kCells = 5;
  const char* Kind() const override { return "GroupPurchaseAwardRender"; }
  void OnClaim();

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::vector<engine::RefPtr<BaseCell>> cells_;
};
