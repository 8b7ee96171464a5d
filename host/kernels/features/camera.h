// The way from a camera's frame to its pixels, and back.
#pragma once

#include "host/kernels/features/space.h"
#include "host/kernels/image.h"
#include "kernels/features/camera.h"

namespace orv::geometry {

// Bends a point by the radial terms k1_ and k2_ and the tangential terms p1_ and p2_, then scales
// by focal_ and shifts by centre_; toCamera undoes these in reverse order.
class Camera {
 public:
  Camera(const float* calibration, uint32_t length) {
    Vector c = readFinite(calibration, length);
    // Pads a short calibration with zeros, so terms that were not given do not bend the point.
    c.resize(kFullCalibrationLength);
    // toCamera divides by both.
    require(c[0] != 0 && c[1] != 0);
    focal_ = {c[0], c[1]};
    centre_ = {c[2], c[3]};
    k1_ = c[4], k2_ = c[5], p1_ = c[6], p2_ = c[7];
  }

  Vector2 toDevice(Vector2 xyCamera) const {
    const Vector2 bent = bend(xyCamera);
    return centre_ + Vector2{focal_.x * bent.x, focal_.y * bent.y};
  }

  // Undoes the lens by Newton's method.
  Vector2 toCamera(Vector2 xyDevice) const {
    constexpr int kMaxSteps = 20;
    const Vector2 bent = {(xyDevice.x - centre_.x) / focal_.x, (xyDevice.y - centre_.y) / focal_.y};
    Vector2 p = bent;
    for (int step = 0; step < kMaxSteps; ++step) {
      const Vector2 miss = bent - bend(p);
      // Negated so that NaN ends the loop too. Without distortion bend(p) is p, so no step is
      // taken.
      if (!(miss.squaredLength() > 1e-24)) break;
      // The derivatives of bend at p. Their matrix is symmetric, so one xy fills both off-diagonal
      // places, and the step multiplies miss by its inverse.
      const double r2 = p.squaredLength(), slope = 2 * k1_ + 4 * k2_ * r2;
      const double xx = radial(r2) + slope * p.x * p.x + 2 * p1_ * p.y + 6 * p2_ * p.x;
      const double yy = radial(r2) + slope * p.y * p.y + 2 * p2_ * p.x + 6 * p1_ * p.y;
      const double xy = slope * p.x * p.y + 2 * p1_ * p.x + 2 * p2_ * p.y;
      p = p + Vector2{yy * miss.x - xy * miss.y, xx * miss.y - xy * miss.x} * (1 / (xx * yy - xy * xy));
    }
    return p;
  }

 private:
  double radial(double r2) const { return 1 + (k1_ + k2_ * r2) * r2; }

  Vector2 bend(Vector2 p) const {
    const double r2 = p.squaredLength();
    return p * (radial(r2) + 2 * p1_ * p.y + 2 * p2_ * p.x) + Vector2{p2_, p1_} * r2;
  }

  Vector2 focal_, centre_;
  double k1_, k2_, p1_, p2_;
};

inline bool inFront(Vector3 p) { return p.z > 0; }

// Halves go up on both sides of zero: 2.5 gives 3, and -0.5 gives 0.
inline Vector2 nearestPixel(Vector2 xyDevice) { return {std::floor(xyDevice.x + 0.5), std::floor(xyDevice.y + 0.5)}; }

// The pixel nearest to any device coordinates, or null if that is outside the image.
template <class T>
T* pixelAt(Image<T> image, Vector2 xyDevice) {
  // The bounds are tested on doubles, before the casts, so huge or NaN coordinates give null.
  const auto [x, y] = nearestPixel(xyDevice);
  return x >= 0 && y >= 0 && x < image.width() && y < image.height() ? &image.at(int(x), int(y)) : nullptr;
}

}  // namespace orv::geometry
