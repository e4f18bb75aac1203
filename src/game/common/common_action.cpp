/*
 * Each helper gives the node an endlessly repeated sequence that ends where it began, and ignores
 * a null node.
 */
#include "game/common/common_action.h"

#include "engine/action.h"

void CommonAction::ShowScaleAction(engine::Node* node, double scale, double time) {
  if (!node) return;
  // Keeps a second call from stacking pulses, but also ends any other action on the node, so a bob
  // or jump meant to run alongside must be started afterwards.
  node->StopAllActions();
  node->SetScale(1);
  node->RunAction(engine::RepeatForever::Create(
      engine::Sequence::Create({engine::ScaleTo::Create(time, scale), engine::ScaleTo::Create(time, 1)})));
}

void CommonAction::ShowMoveAction(engine::Node* node, double dx, double dy, double time) {
  if (!node) return;
  // The moves are relative and cancel out, so the node does not drift however often they repeat.
  node->RunAction(engine::RepeatForever::Create(engine::Sequence::Create(
      {engine::MoveBy::Create(time, engine::Vec2{dx, dy}), engine::MoveBy::Create(time, engine::Vec2{-dx, -dy})})));
}

void CommonAction::ShowJumpAction(engine::Node* node, double height, double time) {
  if (!node) return;
  node->RunAction(engine::RepeatForever::Create(engine::Sequence::Create(
      {engine::JumpBy::Create(time, engine::Vec2{0, 0}, height, 1), engine::DelayTime::Create(time)})));
}
