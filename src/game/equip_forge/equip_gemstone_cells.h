#pragma once
// The cells of the gem page: a body slot with its socket count or lock badge, a socket with
// its gem, a gem row of the bag or of a socket, and a list-type button of the compose pane.
#include <optional>
#include <string>

#include "engine/ref.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/common/common_struct.h"
#include "game/common/equip_tier_bar.h"
#include "game/equip_forge/gemstone_data.h"

// One body slot.
struct GemEqEntry {
  int pos = 0;
  int index = 0;  // place in the slot list, from 1
  std::optional<ItemDataWrapper> eq;
  GemOpenCond openConfig;
  bool isOpen = false;
};

// One socket of the chosen slot.
struct GemSocketEntry {
  SingleEquipDiaMondData gemstoneData;
  int gemstonePos = 0;
  int eqPos = 0;
  std::optional<ItemDataWrapper> eq;
  bool isOpen = false;
};

// A gem row: a bag stack (sockets, compose) or a socketed gem (upgrade).
struct GemRow {
  ItemDataWrapper item;
  bool isBag = true;
  int eqPos = -1;
  int gemstonePos = 0;
  bool needCheck = false;
  std::optional<ItemDataWrapper> eq;
  int sortIndex = 0;
  int index = 0;
};

struct GemBtnEntry {
  std::string name;
  int type = 0;
};

// The gem's attribute lines: names a8a58b, values 00ff00, without wide spaces and colons.
std::string GemAttrText(int gem_id);
// Whether the worn item's tier takes a gem of that id in the socket.
bool GemTierFits(int gem_id, int socket, const std::optional<ItemDataWrapper>& eq);

class EquipGemstoneEqCell : public BaseRender {
 public:
  bool IsRemindShown() const { return remind_ && remind_->IsVisible(); }
  engine::Text* GetCountText() const { return count_.get(); }
  EquipTierBar* GetLockBadge() const { return lock_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<BaseCell> cell_;
  engine::RefPtr<engine::Text> count_;
  engine::RefPtr<EquipTierBar> lock_;
  engine::RefPtr<engine::ImageView> remind_;
};

class EquipGemstoneItemCell : public BaseRender {
 public:
  bool IsRemindShown() const { return remind_ && remind_->IsVisible(); }
  bool IsHighlighted() const { return highlight_ && highlight_->IsVisible(); }
  void SetHighlight(bool on);
  BaseCell* GetItemCell() const { return cell_.get(); }
  engine::RichText* GetAttrText() const { return attr_.get(); }
  engine::ImageView* GetAttrBacking() const { return attr_bg_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::ImageView> bg_, plus_, highlight_, remind_, attr_bg_;
  engine::RefPtr<BaseCell> cell_;
  engine::RefPtr<engine::RichText> attr_;
  engine::RefPtr<engine::Button> take_off_;
};

class EquipGemstoneBagCell : public BaseRender {
 public:
  bool IsRemindShown() const { return remind_ && remind_->IsVisible(); }
  engine::RichText* GetAttrText() const { return attr_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<BaseCell> cell_;
  engine::RefPtr<engine::Text> name_;
  engine::RefPtr<engine::RichText> attr_;
  engine::RefPtr<engine::ImageView> remind_;
};

class EquipGemstoneBtnCell : public BaseRender {
 public:
  bool IsRemindShown() const { return remind_ && remind_->IsVisible(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::ImageView> highlight_, remind_;
  engine::RefPtr<engine::Text> name_;
};
