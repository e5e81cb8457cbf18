#pragma once
// Dense row-major matrix of doubles whose shape is set at run time; the zeros
// of Matrix<double,0,0> say that both dimensions are dynamic. Entries are
// reached 1-based as M(i, j) and 0-based as M[i][j].

#include "numerics/ode/vectalg/Vector.h"

#include <algorithm>
#include <cstddef>

namespace ode::vectalg {

template <typename Scalar, int Rows, int Cols> class Matrix;

// One row of a matrix, borrowed: pointer and length.
class RowView {
public:
  RowView(double* row, int length) : row_(row), length_(length) {}
  double& operator[](int j) const { return row_[j]; }
  int dimension() const { return length_; }
  double* begin() const { return row_; }
  double* end() const { return row_ + length_; }

private:
  double* row_;
  int length_;
};

class ConstRowView {
public:
  ConstRowView(const double* row, int length) : row_(row), length_(length) {}
  const double& operator[](int j) const { return row_[j]; }
  int dimension() const { return length_; }
  const double* begin() const { return row_; }
  const double* end() const { return row_ + length_; }

private:
  const double* row_;
  int length_;
};

template <> class Matrix<double, 0, 0> {
public:
  Matrix(int rows, int cols);
  Matrix(const Matrix& other);
  Matrix(Matrix&& other) noexcept;
  ~Matrix() { delete[] data_; }
  Matrix& operator=(const Matrix& other);
  Matrix& operator=(Matrix&& other) noexcept;

  static Matrix Identity(int n);
  // Throws std::range_error unless the matrix is square.
  void setToIdentity();

  double& operator()(int i, int j) { return data_[(i - 1) * cols_ + j - 1]; }
  const double& operator()(int i, int j) const { return data_[(i - 1) * cols_ + j - 1]; }
  RowView operator[](int i) { return {data_ + static_cast<std::ptrdiff_t>(i) * cols_, cols_}; }
  ConstRowView operator[](int i) const {
    return {data_ + static_cast<std::ptrdiff_t>(i) * cols_, cols_};
  }

  int numberOfRows() const { return rows_; }
  int numberOfColumns() const { return cols_; }
  int dimension() const { return size_; }
  double* begin() { return data_; }
  double* end() { return data_ + size_; }
  const double* begin() const { return data_; }
  const double* end() const { return data_ + size_; }

private:
  double* data_;
  int size_;
  int rows_;
  int cols_;
};

using DMatrix = Matrix<double, 0, 0>;
using DVector = Vector<double>;

inline void clear(DMatrix& m) { std::fill(m.begin(), m.end(), 0.0); }

// A·B; std::range_error when the inner dimensions differ.
DMatrix matrixByMatrix(const DMatrix& a, const DMatrix& b);
inline DMatrix operator*(const DMatrix& a, const DMatrix& b) { return matrixByMatrix(a, b); }
DMatrix negateMatrix(const DMatrix& a);
inline DMatrix operator-(const DMatrix& a) { return negateMatrix(a); }

} // namespace ode::vectalg
