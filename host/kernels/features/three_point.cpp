#include "host/kernels/features/three_point.h"

#include "host/kernels/numeric.h"
#include "kernels/features/pose.h"

namespace orv::geometry {
namespace {

// Of degree four at most, the constant term first.
struct Polynomial {
  std::array<double, 5> terms{};

  double operator()(double x) const {
    return terms[0] + x * (terms[1] + x * (terms[2] + x * (terms[3] + x * terms[4])));
  }
  Polynomial derivative() const { return {{terms[1], 2 * terms[2], 3 * terms[3], 4 * terms[4]}}; }

  Polynomial operator+(Polynomial b) const {
    addScaled(b.terms, 1, terms);
    return b;
  }
  Polynomial operator*(double factor) const { return *this * Polynomial{{factor}}; }
  Polynomial operator-(const Polynomial& b) const { return *this + b * -1; }
  Polynomial operator*(const Polynomial& b) const {
    Polynomial product;
    for (size_t i = 0; i < terms.size(); ++i) addScaled(std::span(product.terms).subspan(i), terms[i], b.terms);
    return product;
  }
};

// Where `p` changes sign between `low` and `high`, in rising order. It does so at most once between turning points.
Vector crossings(const Polynomial& p, int degree, double low, double high) {
  constexpr int kHalvings = 80;
  Vector ends = degree > 1 ? crossings(p.derivative(), degree - 1, low, high) : Vector();
  ends.push_back(high);
  Vector roots;
  for (const double end : ends) {
    double left = std::exchange(low, end), right = end;
    const bool rises = p(left) < 0;
    if (rises == (p(right) < 0)) continue;
    for (int i = 0; i < kHalvings; ++i) {
      const double middle = (left + right) / 2;
      ((p(middle) < 0) == rises ? left : right) = middle;
    }
    roots.push_back(left);
  }
  return roots;
}

struct Triangle {
  Vector3 a, b, c;

  // The lengths of the sides opposite the corners.
  Vector3 sides() const { return {(b - c).length(), (a - c).length(), (a - b).length()}; }
  Vector3 normal() const { return (b - a).cross(c - a); }

  // Orthonormal rows that turn with the triangle.
  Matrix3 axes() const {
    const Vector3 along = (b - a).unit(), up = normal().unit();
    return {along, up.cross(along), up};
  }
};

// Triangles with their corners on three unit rays, among which are all that have the given sides. With the corners at
// distances s, u·s and v·s, the law of cosines gives two quadratics in u, whose resultant is a quartic in v. It is
// written in v - 1, since its roots crowd around 1 when the triangle is far away.
std::vector<Triangle> candidatesOn(const Triangle& rays, Vector3 sides) {
  constexpr double kFarthest = 1e6;
  const double cosAB = rays.a.dot(rays.b), cosAC = rays.a.dot(rays.c), cosBC = rays.b.dot(rays.c);
  const Polynomial one{{1}}, v{{1, 1}};
  const Polynomial inverseS2 = (one + v * v - v * (2 * cosAC)) * (1 / square(sides.y));
  const Polynomial constant = one - inverseS2 * square(sides.z);  // u² - 2·cosAB·u + constant = 0
  const Polynomial numerator = constant - v * v + inverseS2 * square(sides.x);
  const Polynomial denominator = (one * cosAB - v * cosBC) * 2;  // u = numerator / denominator
  const Polynomial quartic =
      numerator * numerator - numerator * denominator * (2 * cosAB) + constant * denominator * denominator;

  // A double root is a turning point. Where it has two values of u the fraction is 0 / 0, so the quadratic gives them.
  Vector roots = crossings(quartic, 4, -1, kFarthest);
  for (const double turn : crossings(quartic.derivative(), 3, -1, kFarthest)) roots.push_back(turn);
  std::vector<Triangle> candidates;
  for (const double root : roots) {
    const double s = 1 / std::sqrt(inverseS2(root));
    const double offset = std::sqrt(std::max(square(cosAB) - constant(root), 0.0));
    for (const double u : {cosAB - offset, cosAB + offset}) {
      if (u > 0) candidates.push_back({rays.a * s, rays.b * (u * s), rays.c * (v(root) * s)});
    }
  }
  return candidates;
}

}  // namespace

std::vector<Pose> posesOfTriangle(std::span<const Pair<Vector3>, 3> corners) {
  const Triangle world = {corners[0].from, corners[1].from, corners[2].from};
  const Triangle rays = {lift(corners[0].to).unit(), lift(corners[1].to).unit(), lift(corners[2].to).unit()};
  const Vector3 sides = world.sides();
  const double tolerance = 1e-6 * sides.length();
  if (!(world.normal().length() > tolerance * sides.length())) return {};

  std::vector<Triangle> found;
  std::vector<Pose> poses;
  for (const Triangle& seen : candidatesOn(rays, sides)) {
    const auto isTheSame = [&](const Triangle& other) {
      return (seen.a - other.a).length() + (seen.b - other.b).length() + (seen.c - other.c).length() < 1000 * tolerance;
    };
    if (!((seen.sides() - sides).length() < tolerance) || std::any_of(found.begin(), found.end(), isTheSame)) continue;
    found.push_back(seen);
    const Matrix3 rotation = seen.axes().transposed() * world.axes();
    poses.push_back({rotation, seen.a - rotation * world.a});
    if (poses.size() == kMaxThreePointPoses) break;
  }
  return poses;
}

}  // namespace orv::geometry
