#pragma once
// The one way the binary readers take bytes out of a file held in memory:
// every read is checked against the end, and a read past it throws.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>

// A file that does not hold what its headers promise. The readers catch it at
// their boundary and report failure; it never leaves them.
class MalformedInput : public std::runtime_error {
public:
  explicit MalformedInput(const std::string& what) : std::runtime_error(what) {}
};

// A reader's boundary: what `read` gives, or `failed` when the input turns
// out malformed.
template <typename Read, typename Failed>
auto failOnMalformed(Read&& read, Failed failed) -> decltype(read()) {
  try {
    return read();
  } catch (const MalformedInput&) {
    return failed;
  }
}

class ByteCursor {
public:
  explicit ByteCursor(std::span<const std::uint8_t> bytes, std::size_t position = 0)
      : bytes_(bytes) {
    seek(position);
  }

  std::uint8_t u8() { return take(1)[0]; }
  std::uint16_t u16() {
    auto b = take(2);
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
  }
  std::uint32_t u32() {
    auto b = take(4);
    return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
           static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
  }
  std::int16_t i16() { return static_cast<std::int16_t>(u16()); }
  std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
  float f32() {
    std::uint32_t bits = u32();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }

  // The next `count` bytes, which the cursor then steps over.
  std::span<const std::uint8_t> take(std::size_t count) {
    if (count > remaining()) throw MalformedInput("input ends early");
    auto part = bytes_.subspan(position_, count);
    position_ += count;
    return part;
  }
  void skip(std::size_t count) { take(count); }
  void seek(std::size_t position) {
    if (position > bytes_.size()) throw MalformedInput("offset beyond the input");
    position_ = position;
  }

  std::size_t position() const { return position_; }
  std::size_t remaining() const { return bytes_.size() - position_; }
  std::size_t size() const { return bytes_.size(); }

private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};
