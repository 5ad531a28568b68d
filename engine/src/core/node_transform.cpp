// Node placement: position, anchor, scale, clockwise rotation, and the space conversions.
#include <cmath>

#include "engine/node.h"

namespace eng {
namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
}

void Node::setPosition(Vec2 p) {
  position_ = p;
  onTransformChanged();
}

void Node::setAnchorPoint(Vec2 a) {
  anchor_ = a;
  onTransformChanged();
}

void Node::setContentSize(Size s) {
  contentSize_ = s;
  onTransformChanged();
}

void Node::setScale(float sx, float sy) {
  scaleX_ = sx;
  scaleY_ = sy;
  onTransformChanged();
}

void Node::setRotation(float degreesClockwise) {
  rotation_ = degreesClockwise;
  onTransformChanged();
}

// Scale and rotation pivot about the anchor point. A node normally sits with its anchor at
// its position; a node that ignores the anchor for its position (layers, scenes) sits with
// its lower-left corner there and still scales about its anchor (their centre).
AffineTransform Node::getNodeToParentTransform() const {
  const Vec2 pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
  Vec2 placed = position_;
  if (ignoreAnchorForPosition()) placed += pivot;

  float cosR = 1, sinR = 0;
  if (rotation_ != 0) {
    const float rad = rotation_ * kDegToRad;
    cosR = std::cos(rad);
    sinR = std::sin(rad);
  }
  // Clockwise in a y-up space: (1, 0) turns towards (cos, -sin).
  AffineTransform t;
  t.a = cosR * scaleX_;
  t.b = -sinR * scaleX_;
  t.c = sinR * scaleY_;
  t.d = cosR * scaleY_;
  t.tx = placed.x - (t.a * pivot.x + t.c * pivot.y);
  t.ty = placed.y - (t.b * pivot.x + t.d * pivot.y);
  return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
  AffineTransform t = getNodeToParentTransform();
  for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform().concat(t);
  return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
  return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
  return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
  return getNodeToWorldTransform().apply(nodePoint);
}

Rect Node::getBoundingBox() const {
  return getNodeToParentTransform().apply(Rect{0, 0, contentSize_.width, contentSize_.height});
}

}  // namespace eng
