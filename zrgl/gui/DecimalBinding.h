#pragma once
// Ties an int or double program variable to a decimal widget (a number
// field or a slider) and keeps the two in step once per frame.

#include "zrgl/gui/DecimalInterface.h"

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

namespace zrGUI {

// Each update decides which side changed since the last one:
//  - the program, when the variable differs from the value both sides had
//    last (`last`): the widget is made to show it, even while the user types;
//  - the user, when the widget's value differs from what it showed right
//    after the binding last wrote it, or when the user typed into it and
//    ended the edit (Enter, or a press that ends it): the value is bounded
//    and stored in the variable, and the widget shows it. A typed number
//    that reads as the one shown is still the user's.
// When neither changed, the variable is written only if a bound applies to
// it. A number field shows six significant digits, so reading the field back
// when the user has not typed into it would cut the variable to those
// digits. While the widget is being edited the user's typing is left alone.
template <typename T> class DecimalBinding {
  static_assert(std::is_same_v<T, int> || std::is_same_v<T, double>);

public:
  // The variable wins: the widget is made to show it.
  void bind(T* variable, DecimalInterface* target) {
    var = variable;
    widget = target;
    if (var != nullptr && widget != nullptr) show(*var);
  }
  void setMin(T v) { min = v; }
  void setMax(T v) { max = v; }

  void update(bool force = false) {
    if (var == nullptr || widget == nullptr) return;
    if (force || differs(*var, last)) {
      show(*var);
      return;
    }
    if (widget->isEditing()) return;
    const double fromWidget = widget->getValue();
    const bool userChanged = widget->typedSinceSet() || differs(fromWidget, shown);
    const T v = bounded(userChanged ? toT(fromWidget) : *var);
    if (!userChanged && !differs(v, *var)) return;
    show(v);
    *var = v;
  }

private:
  // The int form truncates toward zero and saturates at the ends of the int
  // range; a NaN reads as 0.
  static T toT(double v) {
    if constexpr (std::is_same_v<T, double>) {
      return v;
    } else {
      constexpr double aboveMax = static_cast<double>(std::numeric_limits<int>::max()) + 1.0;
      constexpr double belowMin = static_cast<double>(std::numeric_limits<int>::min()) - 1.0;
      if (std::isnan(v)) return 0;
      if (v >= aboveMax) return std::numeric_limits<int>::max();
      if (v <= belowMin) return std::numeric_limits<int>::min();
      return static_cast<int>(v);
    }
  }

  // Exact comparison; a NaN on either side is a difference.
  template <typename U> static bool differs(U a, U b) { return !(a == b); }

  // The minimum first, then the maximum.
  T bounded(T v) const {
    if (min && v < *min) v = *min;
    if (max && v > *max) v = *max;
    return v;
  }

  void show(T v) {
    last = v;
    widget->setValue(static_cast<double>(v));
    shown = widget->getValue();
  }

  T last{};
  // The widget's value right after the binding last wrote it, before any
  // truncation, so that a typed 5.7 in an int field counts as a change.
  double shown = 0.0;
  T* var = nullptr;
  DecimalInterface* widget = nullptr;
  std::optional<T> min;
  std::optional<T> max;
};

} // namespace zrGUI
