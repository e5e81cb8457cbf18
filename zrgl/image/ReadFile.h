#pragma once
// Reads a whole file into memory for the binary readers.

#include <cstdint>
#include <optional>
#include <vector>

// The file's bytes, or nothing when it cannot be opened or read.
std::optional<std::vector<std::uint8_t>> readWholeFile(const char* fileName);
