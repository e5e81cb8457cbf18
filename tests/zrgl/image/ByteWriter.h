/*
 * Writers append to one byte vector and return the object, so a header reads as a chain of calls
 * in field order. Integers keep only their low bits.
 */
#pragma once
// Builds little-endian files byte by byte for the reader tests.

#include <cstdint>
#include <initializer_list>
#include <vector>

struct ByteWriter {
  std::vector<std::uint8_t> bytes;

  ByteWriter& u8(std::initializer_list<int> values) {
    for (int v : values) bytes.push_back(static_cast<std::uint8_t>(v));
    return *this;
  }
  ByteWriter& u16(int v) { return u8({v & 0xFF, (v >> 8) & 0xFF}); }
  // The 64-bit parameter takes sizes and negative heights alike: -2 becomes FE FF FF FF.
  ByteWriter& u32(std::int64_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
    return *this;
  }
  ByteWriter& f32(float v) {
    std::uint32_t bits;
    static_assert(sizeof bits == sizeof v);
    __builtin_memcpy(&bits, &v, sizeof v);
    return u32(bits);
  }
  ByteWriter& zeros(std::size_t n) {
    bytes.insert(bytes.end(), n, 0);
    return *this;
  }
  std::size_t size() const { return bytes.size(); }
};
