#include "numerics/ode/vectalg/Matrix.h"

#include <stdexcept>
#include <utility>

namespace ode::vectalg {

Matrix<double, 0, 0>::Matrix(int rows, int cols)
    : data_(nullptr), size_(rows * cols), rows_(rows), cols_(cols) {
  if (size_ > 0)
    data_ = new double[size_]();
  else
    size_ = 0;
}

Matrix<double, 0, 0>::Matrix(const Matrix& other)
    : data_(other.size_ > 0 ? new double[other.size_] : nullptr), size_(other.size_),
      rows_(other.rows_), cols_(other.cols_) {
  std::copy(other.begin(), other.end(), data_);
}

Matrix<double, 0, 0>::Matrix(Matrix&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
      rows_(std::exchange(other.rows_, 0)), cols_(std::exchange(other.cols_, 0)) {}

// The array is kept when the element counts agree, whatever the shapes.
Matrix<double, 0, 0>& Matrix<double, 0, 0>::operator=(const Matrix& other) {
  if (this == &other) return *this;
  if (size_ != other.size_) {
    delete[] data_;
    data_ = nullptr;
    size_ = 0;
    if (other.size_ > 0) data_ = new double[other.size_];
    size_ = other.size_;
  }
  std::copy(other.begin(), other.end(), data_);
  rows_ = other.rows_;
  cols_ = other.cols_;
  return *this;
}

// As the copy, the target keeps its array when the counts agree.
Matrix<double, 0, 0>& Matrix<double, 0, 0>::operator=(Matrix&& other) noexcept {
  if (size_ == other.size_)
    std::copy(other.begin(), other.end(), data_);
  else {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
  }
  std::swap(rows_, other.rows_);
  std::swap(cols_, other.cols_);
  return *this;
}

Matrix<double, 0, 0> Matrix<double, 0, 0>::Identity(int n) {
  Matrix result(n, n);
  for (int i = 1; i <= n; ++i) result(i, i) = 1.0;
  return result;
}

void Matrix<double, 0, 0>::setToIdentity() {
  if (rows_ != cols_) throw std::range_error("Matrix<Scalar,rows,cols>::setToIdentity: rows!=cols");
  clear(*this);
  for (int i = 1; i <= rows_; ++i) (*this)(i, i) = 1.0;
}

// Row by row: row i of A·B is the sum over k of A[i][k]·(row k of B), so the
// inner loop runs over contiguous rows. Every entry still adds its products
// in ascending k, the order of the textbook column-by-column sum.
DMatrix matrixByMatrix(const DMatrix& a, const DMatrix& b) {
  if (a.numberOfColumns() != b.numberOfRows())
    throw std::range_error("operator ode::vectalg::matrixByMatrix: incompatible matrix dimensions");
  const int rows = a.numberOfRows();
  const int inner = a.numberOfColumns();
  const int cols = b.numberOfColumns();
  DMatrix result(rows, cols);
  for (int i = 0; i < rows; ++i) {
    double* out = result.begin() + static_cast<std::ptrdiff_t>(i) * cols;
    const double* aRow = a.begin() + static_cast<std::ptrdiff_t>(i) * inner;
    for (int k = 0; k < inner; ++k) {
      const double factor = aRow[k];
      const double* bRow = b.begin() + static_cast<std::ptrdiff_t>(k) * cols;
      for (int j = 0; j < cols; ++j) out[j] += factor * bRow[j];
    }
  }
  return result;
}

DMatrix negateMatrix(const DMatrix& a) {
  DMatrix result(a.numberOfRows(), a.numberOfColumns());
  std::transform(a.begin(), a.end(), result.begin(), [](double v) { return -v; });
  return result;
}

} // namespace ode::vectalg
