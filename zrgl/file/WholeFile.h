#pragma once
// Reads a whole file into memory: the one way in which the program takes in
// a file it reads whole (data files, images, models, shader sources). Only a
// regular file is read, so that a folder, a FIFO or a device such as
// /dev/zero fails at once instead of throwing, blocking or filling the
// memory, and only up to a size bound.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Far above any file the program reads: a bitmap of 8192 x 8192 pixels of
// 24 bits holds 192 MiB.
inline constexpr std::size_t kMaxWholeFileBytes = std::size_t{512} << 20;

// The file's bytes, or nothing when it cannot be opened, is not a regular
// file, holds more than maxBytes bytes or cannot be read.
std::optional<std::vector<std::uint8_t>> readWholeFile(const char* fileName,
                                                       std::size_t maxBytes = kMaxWholeFileBytes);
// The same bytes as text.
std::optional<std::string> readWholeText(const char* fileName,
                                         std::size_t maxBytes = kMaxWholeFileBytes);
