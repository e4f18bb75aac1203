#pragma once
// Rotation helpers of the node actions.
namespace engine {

class Node;

// Folds the node's rotation into [0, 360) without a visible change, so that an absolute RotateTo
// started after it turns forward from where the node stands rather than unwinding past turns.
void NormaliseRotation(Node& node);

}  // namespace engine
