#pragma once
// Small animations several windows share.
#include "engine/node.h"

struct CommonAction {
  // A pulse: the node scales to `scale` and back to 1 over `time` each way, for as long as it
  // runs; stopping the node's actions ends it.
  static void ShowScaleAction(engine::Node* node, double scale = 1.2, double time = 0.4);
  // A bob: the node moves by (dx, dy) and back over `time` each way, for as long as it runs;
  // stopping the node's actions ends it where it stands.
  static void ShowMoveAction(engine::Node* node, double dx, double dy, double time = 0.5);
  // A jump: the node hops `height` up and lands where it stood, then rests as long, for as long
  // as it runs; stopping the node's actions ends it.
  static void ShowJumpAction(engine::Node* node, double height, double time = 0.6);
};
