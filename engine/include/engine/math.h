// Geometry and colour: design units, y up, origin at the lower left.
#pragma once
#include <cmath>
#include <cstdint>

namespace eng {

// Small value types for the engine's geometry and colour, with most of the arithmetic inline. Rect
// builds on Vec2 and Size, and AffineTransform maps points and rectangles between coordinate
// spaces. Operators return new values; only += and -= change the object they are called on.
// Equality is exact per component, so floats reached by different sums may compare unequal.
struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x, float y) : x(x), y(y) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
  float distance(Vec2 o) const { return (*this - o).length(); }
  // The zero vector comes back as zero instead of being divided by its length; (3, 4) has length 5
  // and gives (0.6, 0.8).
  Vec2 normalized() const {
    float l = length();
    return l > 0 ? *this / l : Vec2{};
  }
};

struct Size {
  float width = 0, height = 0;
  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  constexpr bool operator==(const Size&) const = default;
  constexpr Size operator*(float s) const { return {width * s, height * s}; }
};

// Sizes are not normalised: with a negative width getMaxX() lies below getMinX(), and
// containsPoint() is then false for every point.
struct Rect {
  Vec2 origin;
  Size size;
  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
  constexpr float getMinX() const { return origin.x; }
  constexpr float getMaxX() const { return origin.x + size.width; }
  constexpr float getMidX() const { return origin.x + size.width * 0.5f; }
  constexpr float getMinY() const { return origin.y; }
  constexpr float getMaxY() const { return origin.y + size.height; }
  constexpr float getMidY() const { return origin.y + size.height * 0.5f; }
  // Edges are inside, as a touch exactly on a button's border should hit it.
  constexpr bool containsPoint(Vec2 p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
  }
  constexpr bool intersectsRect(const Rect& r) const {
    // Strict comparisons make touching edges intersect: x ranges 0..10 and 10..20 overlap, since
    // 10 < 10 is false.
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
             r.getMaxY() < getMinY());
  }
  // The smallest rectangle holding both; a rectangle of no area counts as nothing.
  constexpr Rect unionWithRect(const Rect& r) const {
    // When both are empty this returns `r`, which is still empty.
    if (size.width <= 0 || size.height <= 0) return r;
    if (r.size.width <= 0 || r.size.height <= 0) return *this;
    const float x0 = getMinX() < r.getMinX() ? getMinX() : r.getMinX();
    const float y0 = getMinY() < r.getMinY() ? getMinY() : r.getMinY();
    const float x1 = getMaxX() > r.getMaxX() ? getMaxX() : r.getMaxX();
    const float y1 = getMaxY() > r.getMaxY() ? getMaxY() : r.getMaxY();
    // (0,0,2,2) with (3,1,1,4) has corners (0,0) and (4,5), so the result is (0,0,4,5).
    return {x0, y0, x1 - x0, y1 - y0};
  }
  constexpr bool operator==(const Rect&) const = default;
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
  // These defaults are the identity, which identity() relies on when it returns {}.
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  static constexpr AffineTransform identity() { return {}; }
  // The translation is included, so this suits positions; a direction would be shifted by (tx,
  // ty).
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // (this * o): apply o first, then this.
  AffineTransform concat(const AffineTransform& o) const;
  AffineTransform inverse() const;
  Rect apply(const Rect& r) const;  // axis-aligned bounds of the transformed rectangle
};

struct Color3B {
  uint8_t r = 255, g = 255, b = 255;
  constexpr bool operator==(const Color3B&) const = default;
  static const Color3B kWhite, kBlack;
};
struct Color4B {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(const Color4B&) const = default;
};
struct Color4F {
  float r = 1, g = 1, b = 1, a = 1;
};

// Defined after the struct because Color3B is incomplete inside its own body; inline lets every
// includer share one definition.
inline constexpr Color3B Color3B::kWhite{255, 255, 255};
inline constexpr Color3B Color3B::kBlack{0, 0, 0};

}  // namespace eng
