#pragma once
// The HUD's node type: four stacked layers (background effect, texture, text, effect) moved,
// faded and shown together. A child's layers sit inside the parent's layers of the same kind,
// so across the whole HUD every picture draws above every background effect and below every
// text, whatever part it belongs to.
#include <any>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/action.h"
#include "engine/node.h"
#include "engine/widgets.h"

class MainuiMultiLayout {
 public:
  enum Layer { kBgEffect = 0, kTexture = 1, kText = 2, kEffect = 3 };
  static constexpr std::array<const char*, 4> kLayerKeys = {"bg_effect_layout", "texture_layout", "text_layout",
                                                            "effect_layout"};
  using ClickCallback = std::function<void(MainuiMultiLayout*)>;

  MainuiMultiLayout() = default;
  MainuiMultiLayout(const MainuiMultiLayout&) = delete;
  MainuiMultiLayout& operator=(const MainuiMultiLayout&) = delete;

  // All four layers under one node at z+1 .. z+4.
  void CreateByParent(engine::Node* parent, int z = 0);
  // Each layer inside the parent's layer of the same kind, all at z.
  void CreateByMultiLayout(MainuiMultiLayout* parent, int z = 0);
  static std::unique_ptr<MainuiMultiLayout> CreateMultiLayout(double x, double y, engine::Vec2 anchor,
                                                              engine::Size size, MainuiMultiLayout* parent, int z = 0);
  // The texture layer always; the others when asked.
  void CreateHalf(MainuiMultiLayout* parent, bool with_text, bool with_effect, bool with_bg_effect);

  engine::Layout* BgEffectLayout() const { return layout_list_[kBgEffect].get(); }
  engine::Layout* TextureLayout() const { return layout_list_[kTexture].get(); }
  engine::Layout* TextLayout() const { return layout_list_[kText].get(); }
  engine::Layout* EffectLayout() const { return layout_list_[kEffect].get(); }
  engine::Layout* GetLayer(Layer l) const { return layout_list_[l].get(); }
  // Names the texture layer; the others take "_bg_effect", "_text" and "_effect".
  void SetName(const std::string& name);

  const std::any& GetData() const { return data_; }
  void SetData(std::any value) { data_ = std::move(value); }

  void setPosition(double x, double y);
  void setPositionX(double x);
  void setPositionY(double y);
  void setAnchorPoint(engine::Vec2 p);
  void setContentSize(engine::Size s);
  void setScale(double s);
  void setScaleX(double s);
  void setScaleY(double s);
  void setVisible(bool flag);
  // Opacity 0 hides a logically visible element's layers (out of touch too); above 0 shows them.
  void setOpacity(int value);
  void MoveTo(double seconds, double x, double y);
  void MoveBy(double seconds, double dx, double dy);
  void FadeIn(double seconds);
  void FadeOut(double seconds);
  void runAction(const engine::RefPtr<engine::Action>& action);
  void stopAllActions();
  void removeFromParent();

  // Answered by the first layer that exists; nothing before any layer exists.
  std::optional<double> getPositionX() const;
  std::optional<double> getPositionY() const;
  std::optional<engine::Vec2> getPosition() const;
  std::optional<engine::Vec2> getAnchorPoint() const;
  std::optional<engine::Size> getContentSize() const;
  bool isVisible() const;
  std::optional<double> getScale() const;
  std::optional<double> getScaleX() const;
  std::optional<double> getScaleY() const;
  std::optional<int> getOpacity() const;
  std::optional<engine::Vec2> convertToWorldSpace(engine::Vec2 p) const;
  engine::Node* getParent() const;
  std::vector<engine::Node*> getChildren() const;
  bool is_visible() const { return is_visible_; }

  // Touch on the texture layer only.
  void SetEnabled(bool flag);
  // Grows by 0.1 while pressed; the callback runs when the touch ends.
  void AddClickEventListener(ClickCallback callback);
  void SetBgColor(engine::Color3B colour = {0, 0, 255});

  void DeleteMe() {}

 private:
  engine::Layout* First() const;
  template <class F>
  void Each(F&& f) const {
    for (const auto& l : layout_list_)
      if (l) f(l.get());
  }
  static engine::RefPtr<engine::Layout> MakeLayer(engine::Node* parent, int z);

  std::array<engine::RefPtr<engine::Layout>, 4> layout_list_;
  std::any data_;
  bool is_visible_ = true;
  double base_scale_ = 1;
  bool touch_inside_ = false;
  int presses_ = 0;
};
