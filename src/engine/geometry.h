/*
 * Plain value types with no shared state. Transform composes right to left, so in A * B the point
 * passes through B first, and ApplyRect reduces a transformed rect to its axis-aligned bounds.
 */
#pragma once
// Points, sizes, rects, colours and 2D affine transforms of the scene graph (y grows upwards).
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
  double x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(double x_, double y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(double s) const { return {x * s, y * s}; }
  constexpr bool operator==(const Vec2&) const = default;
  double Length() const { return std::hypot(x, y); }
};

struct Size {
  double width = 0, height = 0;
  constexpr Size() = default;
  constexpr Size(double w, double h) : width(w), height(h) {}
  constexpr bool operator==(const Size&) const = default;
};

struct Rect {
  Vec2 origin;
  Size size;
  constexpr Rect() = default;
  constexpr Rect(double x, double y, double w, double h) : origin(x, y), size(w, h) {}
  double MinX() const { return origin.x; }
  double MinY() const { return origin.y; }
  double MaxX() const { return origin.x + size.width; }
  double MaxY() const { return origin.y + size.height; }
  // All four edges count as inside, so a point on the border shared by two adjacent rects is in
  // both.
  bool Contains(Vec2 p) const { return p.x >= MinX() && p.x <= MaxX() && p.y >= MinY() && p.y <= MaxY(); }
  // Rects that don't overlap give a zero size rather than a negative one: x spans 0..10 and 20..30
  // give x0 = 20, x1 = 10 and width 0. The origin is then the larger minimum, not a shared point.
  Rect Intersect(const Rect& o) const {
    double x0 = std::max(MinX(), o.MinX()), y0 = std::max(MinY(), o.MinY());
    double x1 = std::min(MaxX(), o.MaxX()), y1 = std::min(MaxY(), o.MaxY());
    return Rect(x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0));
  }
  bool operator==(const Rect&) const = default;
};

struct Color3B {
  uint8_t r = 255, g = 255, b = 255;
  bool operator==(const Color3B&) const = default;
};

struct Color4F {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color4F&) const = default;
};

// [a c tx; b d ty]: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Transform Identity() { return {}; }
  static Transform Translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Transform Scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // this ∘ o: apply o first, then this.
  Transform operator*(const Transform& o) const {
    // The translation of o goes through this matrix's linear part before tx and ty are added.
    // Scale(2, 2) * Translate(3, 0) therefore has tx = 6, while the reverse order keeps tx = 3.
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Transform Inverse() const {
    double det = a * d - b * c;
    // A transform that flattens the plane, such as a scale of 0, has no inverse; the all-zero
    // result sends every point to (0, 0) instead of dividing by zero.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // Axis-aligned bounds of a transformed rect.
  Rect ApplyRect(const Rect& r) const {
    // All four corners are needed, since a rotation can make any of them the extreme. A quarter
    // turn (a=0, b=1, c=-1, d=0) takes Rect(0, 0, 4, 2) to Rect(-2, 0, 2, 4).
    Vec2 p[4] = {Apply({r.MinX(), r.MinY()}), Apply({r.MaxX(), r.MinY()}), Apply({r.MinX(), r.MaxY()}),
                 Apply({r.MaxX(), r.MaxY()})};
    double x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
      x0 = std::min(x0, q.x);
      x1 = std::max(x1, q.x);
      y0 = std::min(y0, q.y);
      y1 = std::max(y1, q.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
  }
};

}  // namespace engine
