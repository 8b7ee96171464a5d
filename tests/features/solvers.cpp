/*
 * Tests the matrix calls on problems built from known answers: a right-hand side is the matrix
 * times a chosen x, and a homography is recovered from points that it mapped itself. The
 * decomposition has no unique factors, so its properties are checked instead. Other tests cover
 * matrices that a method must report as unsolvable, what remains in the buffers afterwards, and
 * sizes whose product exceeds 32 bits. Matrices are stored row by row.
 */
#include "tests/features/geometry.h"

namespace orv::test {
namespace {

const Floats kDefinite = {4, 12, -16, 12, 37, -43, -16, -43, 98};
const Floats kSquare = {0, 0, 4, 0, 4, 4, 0, 4};
// Copies values of the constants above. Objects at namespace scope in one source file are
// initialized in the order of their definitions, so these must stay below what they use and above
// the table.
const Value kMatrix = exact(9).of(kDefinite), kVector = exact(3).of<float>({1, 2, 3});
const Value kOblong = exact(12).of(noise<float>(12));

const CallTable kCalls({
    {"orvSVDf32Z", "*Z", StatusBadArgument, {kOblong, 3, 4, exact(3), exact(9), exact(12), exact(12), exact(12)}},
    {"orvSolveCholeskyf32Z", "*Z", StatusBadArgument, {kMatrix, kVector, exact(3), 3, exact(3)}},
    {"orvSolveLDLf32Z", "*Z", StatusBadArgument, {kMatrix, kVector, exact(3), 3, exact(3)}},
    {"orvSolveLUf32Z", "*C", StatusBadArgument, {kMatrix, kVector, 3, exact(3), exact(3)}},
    {"orvSolvef32Z", "*Z", StatusBadArgument, {kOblong, 4, 3, kVector, exact(4)}},
    {"orvGetPerspectiveTransformf32Z",
     "*Z",
     StatusBadArgument,
     {exact(8).of(kSquare), exact(8).of<float>({1, 0, 5, 1, 4, 3, 0, 6}), exact(9)}},
});

// The result is as wide as the input has rows, so its pixel (x, y) is the input's row x, column y.
Floats transposed(const Floats& matrix, int columns) {
  return imageOf<float>(matrix.size() / columns, columns, [&](int x, int y) { return matrix[x * columns + y]; });
}

Floats diagonalOf(const Floats& values) {
  return imageOf<float>(values.size(), values.size(), [&](int x, int y) { return x == y ? values[x] : 0; });
}

TEST(Svd, FactorsAreOrthonormalAndMultiplyBack) {
  // Tall, wide and square shapes, three of them with a rank below the smaller side. Such a matrix
  // has singular values of zero, whose vectors the product does not determine; they must be
  // orthonormal all the same.
  const int kShapes[][3] = {{9, 4, 4}, {4, 9, 4}, {12, 12, 12}, {7, 5, 2}, {3, 6, 1}, {1, 1, 1}};  // m, n, rank.
  for (const auto& [m, n, rank] : kShapes) {
    SCOPED_TRACE(std::to_string(m) + " by " + std::to_string(n));
    // A product of m×rank and rank×n factors cannot have a higher rank than that.
    const Floats A = product(noise<float>(m * rank, 1, -4, 4), noise<float>(rank * n, 2, -4, 4), rank);
    const int k = std::min(m, n);
    Floats w(k), U(m * k), Vt(k * n), tmpU(m * n), tmpV(m * n);
    ASSERT_TRUE(runs("orvSVDf32Z", A, m, n, w, U, Vt, tmpU, tmpV));
    EXPECT_THAT(product(U, product(diagonalOf(w), Vt, k), k), IsNear(A));
    EXPECT_THAT(product(transposed(U, k), U, m), IsNear(diagonalOf(Floats(k, 1))));
    EXPECT_THAT(product(Vt, transposed(Vt, n), n), IsNear(diagonalOf(Floats(k, 1))));
    // Read backwards the values must not fall, so forwards they run from largest to smallest, with
    // none negative.
    EXPECT_TRUE(std::is_sorted(w.rbegin(), w.rend()) && w.back() >= 0);
  }
}

TEST(Solvers, SymmetricFactorsLeaveTheUpperTriangleForTheNextRun) {
  // Cholesky's factor has the rows (2), (6, 1), (−8, 5, 3). What lies below its diagonal goes into
  // A, and its diagonal goes into `diag`. LDL divides each column by its diagonal, 12/4 = 3 and
  // −16/4 = −4, and is left with 4, 1 and 9.
  const std::tuple<const char*, Floats, Floats> kCases[] = {
      {"orvSolveCholeskyf32Z", {4, 12, -16, 6, 37, -43, -8, 5, 98}, {2, 1, 3}},
      {"orvSolveLDLf32Z", {4, 12, -16, 3, 37, -43, -4, 5, 98}, {4, 1, 9}}};
  // The repetition reads the matrix that the first run has written to. It finds its input only
  // because the diagonal and the upper triangle are still the original ones.
  const Profiling twice(2);
  for (const auto& [method, factored, diagonal] : kCases) {
    Floats A = kDefinite, diag(3), x(3);
    ASSERT_TRUE(runs(method, A, product(kDefinite, {1, -2, 3}, 3), diag, 3, x, nullptr));
    EXPECT_THAT(x, IsNear({1, -2, 3})) << method;
    EXPECT_THAT(A, IsNear(factored)) << method;
    EXPECT_THAT(diag, IsNear(diagonal)) << method;
  }
}

TEST(Solvers, EachKnowsTheMatricesThatItCannotSolve) {
  // The first matrix is indefinite, which only Cholesky minds: 1 − 2² is negative. The second has
  // a zero pivot, which LU avoids by swapping rows. The third is singular, though 7/49 has no
  // exact float to show it by. The last is not a number and has a result of its own.
  const std::pair<Floats, Words> kCases[] = {// The results of Cholesky, LDL and LU.
                                             {{1, 2, 2, 1}, {3, 0, 0}},
                                             {{0, 3, 3, 0}, {3, 3, 0}},
                                             {{49, 7, 7, 1}, {3, 3, 3}},
                                             {{1, NAN, NAN, 1}, {1, 1, 1}}};
  for (const auto& [matrix, expected] : kCases) {
    const Floats b = {3, 3};
    // The symmetric solvers overwrite their matrix, so each gets its own copy, while LU takes the
    // constant one.
    Floats first = matrix, second = matrix, diag(2), x[3] = {{7, 7}, {7, 7}, {7, 7}};
    Bytes pivot(2);
    Words results(3);
    ASSERT_TRUE(runs("orvSolveCholeskyf32Z", first, b, diag, 2, x[0], &results[0]));
    ASSERT_TRUE(runs("orvSolveLDLf32Z", second, b, diag, 2, x[1], &results[1]));
    ASSERT_TRUE(runs("orvSolveLUf32Z", matrix, b, 2, pivot, x[2], &results[2]));
    EXPECT_EQ(results, expected);
    // A solver that fails leaves the 7s in x. The solvable systems both have the answer (1, 1),
    // since their rows sum to 3.
    for (int i = 0; i < 3; ++i) EXPECT_THAT(x[i], IsNear(Floats(2, expected[i] ? 7 : 1)));
  }
}

TEST(Solvers, LuSwapsInTheLargestPivot) {
  const Floats A = {0, 5, 1, 2, 1, 0, 4, 1, 3};
  Floats x(3);
  Bytes pivot(3);
  ASSERT_TRUE(runs("orvSolveLUf32Z", A, product(A, {1, -2, 3}, 3), 3, pivot, x, nullptr));
  EXPECT_THAT(x, IsNear({1, -2, 3}));
  // The first column's largest entry is the 4 in row 2. After that swap row 2 holds the 5, larger
  // than the remaining 0.5 in row 1, and the last row can only name itself.
  EXPECT_THAT(pivot, ElementsAre(2, 2, 2));
}

TEST(Solvers, LeastSquaresGivesTheShortestBestFit) {
  // First a line through (0, 6), (1, 0) and (2, 0), best fitted by 5 − 3t. Then one equation for
  // three unknowns, whose shortest answer is 18/9 times its row. Last a singular system asking for
  // sums of 1 and 3: the best is 2, shared evenly.
  const std::tuple<Floats, Floats, Floats> kCases[] = {
      {{1, 0, 1, 1, 1, 2}, {6, 0, 0}, {5, -3}}, {{1, 2, 2}, {18}, {2, 4, 4}}, {{1, 1, 1, 1}, {1, 3}, {1, 1}}};
  for (const auto& [A, b, expected] : kCases) {
    Floats x(expected.size());
    ASSERT_TRUE(runs("orvSolvef32Z", A, x.size(), b.size(), b, x));
    EXPECT_THAT(x, IsNear(expected));
  }
}

TEST(Solvers, FourPointsGiveTheirHomographyUnlessThreeAreInALine) {
  const Floats planted = {2, 1, 3, -1, 3, 2, 0.25f, 0.125f, 1};
  Floats homography(9);
  ASSERT_TRUE(runs("orvGetPerspectiveTransformf32Z", kSquare, mapped(planted, kSquare), homography));
  // Three target points lie on the line y = x. The call still ends normally but must leave the
  // homography of the previous call in place.
  ASSERT_TRUE(runs("orvGetPerspectiveTransformf32Z", kSquare, Floats{0, 0, 1, 1, 2, 2, 0, 5}, homography));
  EXPECT_THAT(homography, IsNear(planted));
}

TEST(Solvers, SizesDoNotWrap) {
  Floats none, column(65536);
  Bytes pivot(65536);
  // 65536² is 2³², which is 0 in 32 bits, so the empty matrix would then seem large enough.
  EXPECT_TRUE(refuses(StatusBadArgument, "orvSolveLUf32Z", none, column, 65536, pivot, column, nullptr));
  EXPECT_TRUE(refuses(StatusBadArgument, "orvSolvef32Z", none, 65536, 65536, column, column));
  EXPECT_TRUE(refuses(StatusBadArgument, "orvSVDf32Z", none, 65536, 65536, column, none, none, none, none));
  // No rows make an empty matrix whatever the width, and that is allowed.
  EXPECT_TRUE(runs("orvSVDf32Z", none, 0, UINT32_MAX, none, none, none, none, none));
}

}  // namespace
}  // namespace orv::test
