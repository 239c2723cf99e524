// Plain value types of the widget layer: points, rectangles and colours.
//
// Coordinates are in canvas pixels with the origin at the top-left corner and y growing
// downwards, the way SDL draws.
#pragma once

#include <cstdint>

namespace ui {

/// A point or a size.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    /// Component-wise product (a size scaled per axis).
    friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

/// An axis-aligned rectangle: top-left corner and size.
struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    Vec2 center() const { return {x + w / 2, y + h / 2}; }
    /// True for a point inside, the left and top edges included, the right and bottom not.
    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    /// The overlap of two rectangles (zero-sized when they do not meet).
    Rect intersect(const Rect& other) const;
    friend bool operator==(const Rect& a, const Rect& b) = default;
};

/// An 8-bit RGBA colour; alpha 255 is opaque.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    friend bool operator==(Color a, Color b) = default;
};

}  // namespace ui
