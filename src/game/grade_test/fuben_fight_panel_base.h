#pragma once
// The panel over a wave-fight scene, shared by the level trial and the stone-tomb dungeon: two
// helper slots (a count, a name, a buy button with its effect and a picture), the monster
// refresh that takes one press per showing, and an auto-fight toggle. Each dungeon says what its
// slots count, name, cost and send.
#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim_sprite.h"
#include "game/common/number_bar.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class MainRole;

class FubenFightPanelBase : public XuiBaseView {
 public:
  static constexpr int kButtonEffect = 10;
  static constexpr const char* kFlush = "btn_flush_monster";

  ~FubenFightPanelBase() override;
  NumberBar* GetFreeBar(int slot) const;
  // The refresh button this panel shows.
  virtual engine::Widget* GetFlushButton();

 protected:
  explicit FubenFightPanelBase(std::string_view view_name);
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void ReleaseCallBack() override;

  // ---- what each dungeon differs in ----
  virtual double ButtonEffectScale() const = 0;
  virtual std::pair<int, int> SlotCounts() const = 0;
  virtual void OnBuyButton(int slot) = 0;
  virtual void OnPicture(int slot) = 0;
  virtual void OnRefresh() = 0;
  // Built once after the shared parts.
  virtual void LoadExtra() {}
  // The auto-fight toggle's node and how it shows the state.
  virtual engine::Node* AutoFightNode() = 0;
  virtual void ShowAutoFight(bool on) = 0;

  void EnableFlushButtons(bool on);
  void SetSlotTitle(int slot, const std::string& title);
  void SetSlotName(int slot, const std::string& name);
  void OnAutoFightChange();
  static MainRole* MainRoleNow();
  static std::string Slot(const char* prefix, int slot) { return prefix + std::to_string(slot); }
  virtual std::vector<const char*> FlushButtonNames() const { return {kFlush}; }

 private:
  void OnClickFlush();
  void OnClickAutoFight();

  std::array<engine::RefPtr<NumberBar>, 2> free_bars_;
  ScopedBinding guaji_binding_;
};
