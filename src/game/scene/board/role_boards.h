#pragma once
// The boards above a figure: its name (VIP, guild and name lines), its HP bar and its head
// title. Each is a node tree the owner places under the figure.
#include <string>

#include "engine/node.h"
#include "engine/ref.h"
#include "engine/text.h"
#include "engine/widgets.h"

struct RoleNameRecord {
  int vip = 0;
  std::string name;
  int name_color = 0xFFFFFF;
  std::string guild_name;
  int merit_level = 0;
  int advert_id = 0;
  int camp = 0;
  int head_title = 0;
};

class RoleNameBoard {
 public:
  RoleNameBoard();
  engine::Node* GetRootNode() const { return root_.get(); }
  void SetNameRecord(const RoleNameRecord& record);
  engine::Text* GetNameText() const { return name_.get(); }
  engine::Text* GetGuildText() const { return guild_.get(); }

 private:
  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Text> name_;
  engine::RefPtr<engine::Text> guild_;
  engine::RefPtr<engine::ImageView> vip_;
};

class HpMpBoard {
 public:
  static constexpr double kWidth = 80;
  HpMpBoard();
  engine::Node* GetRootNode() const { return root_.get(); }
  // The fraction full, clamped to [0, 1] (not-a-number shows empty); the own figure's bar is
  // green, another's red.
  void SetHpPercent(double fraction, bool own);
  double GetHpPercent() const { return percent_; }
  engine::LoadingBar* GetBar() const { return bar_.get(); }

 private:
  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::LoadingBar> bar_;
  double percent_ = 1;
};

class RoleTitleBoard {
 public:
  RoleTitleBoard();
  engine::Node* GetRootNode() const { return root_.get(); }
  // The head title's picture; 0 or less shows none.
  void SetTitle(int title_id);
  void SetTitleListOffsetY(double y);
  engine::ImageView* GetTitleImage() const { return title_.get(); }

 private:
  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::ImageView> title_;
};
