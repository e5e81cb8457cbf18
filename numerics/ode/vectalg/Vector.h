#pragma once
// Dense heap vector whose dimension is fixed at run time. The formula engine
// uses it with double (states) and int (multi-indices).

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <stdexcept>

namespace ode::vectalg {

template <typename Scalar> class Vector {
public:
  // Every default-constructed vector takes this dimension; it stays 0.
  static constexpr int defaultDimension = 0;

  Vector() : Vector(defaultDimension) {}
  explicit Vector(int n) : data_(n > 0 ? new Scalar[n]() : nullptr), dimension_(n > 0 ? n : 0) {}
  Vector(int n, const Scalar* values) : Vector(n, true) { std::copy(values, values + n, data_); }
  // Leaves the entries unset, whatever the flag says: for results filled at once.
  Vector(int n, bool /*noFill*/)
      : data_(n > 0 ? new Scalar[n] : nullptr), dimension_(n > 0 ? n : 0) {}
  Vector(const Vector& other) : Vector(other.dimension_, true) {
    std::copy(other.begin(), other.end(), data_);
  }
  Vector(Vector&& other) noexcept : data_(other.data_), dimension_(other.dimension_) {
    other.data_ = nullptr;
    other.dimension_ = 0;
  }
  ~Vector() { delete[] data_; }

  Vector& operator=(const Vector& other) {
    if (this == &other) return *this;
    if (dimension_ != other.dimension_) reallocate(other.dimension_);
    std::copy(other.begin(), other.end(), data_);
    return *this;
  }
  // As the copy, the target keeps its array when the dimensions agree.
  Vector& operator=(Vector&& other) noexcept {
    if (dimension_ == other.dimension_)
      std::copy(other.begin(), other.end(), data_);
    else {
      std::swap(data_, other.data_);
      std::swap(dimension_, other.dimension_);
    }
    return *this;
  }

  // Every entry becomes 0, also when n is the current dimension.
  void resize(int n) {
    if (n != dimension_) reallocate(n);
    std::fill(begin(), end(), Scalar());
  }

  Scalar& operator[](int i) { return data_[i]; }
  const Scalar& operator[](int i) const { return data_[i]; }
  int dimension() const { return dimension_; }
  Scalar* begin() { return data_; }
  Scalar* end() { return data_ + dimension_; }
  const Scalar* begin() const { return data_; }
  const Scalar* end() const { return data_ + dimension_; }

private:
  void reallocate(int n) {
    delete[] data_;
    data_ = nullptr;
    dimension_ = 0;
    if (n > 0) data_ = new Scalar[n];
    dimension_ = n > 0 ? n : 0;
  }

  Scalar* data_;
  int dimension_;
};

template <typename Scalar> void clear(Vector<Scalar>& v) {
  std::fill(v.begin(), v.end(), Scalar());
}

template <typename Scalar>
Vector<Scalar> subtractObjects(const Vector<Scalar>& u, const Vector<Scalar>& v) {
  if (u.dimension() != v.dimension())
    throw std::range_error("ode::vectalg::subtractObjects: Incompatible dimensions");
  Vector<Scalar> result(u.dimension(), true);
  for (int i = 0; i < u.dimension(); ++i) result[i] = u[i] - v[i];
  return result;
}

template <typename Scalar>
Vector<Scalar> operator-(const Vector<Scalar>& u, const Vector<Scalar>& v) {
  return subtractObjects(u, v);
}

// {e0,e1,...} with the stream's own format and precision, no blanks.
inline std::ostream& operator<<(std::ostream& out, const Vector<double>& v) {
  out << '{';
  for (int i = 0; i < v.dimension(); ++i) {
    if (i > 0) out << ',';
    out << v[i];
  }
  return out << '}';
}

} // namespace ode::vectalg
