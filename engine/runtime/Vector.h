#pragma once
// Plain vectors and rotations of the engine (the two-float vector is Vec2).

namespace engine::runtime {

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;
    friend bool operator==(const Vector3&, const Vector3&) = default;
};

struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;
    friend bool operator==(const Quaternion&, const Quaternion&) = default;
};

}  // namespace engine::runtime
