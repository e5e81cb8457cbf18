// Writing the data file. A save writes a new file beside the target and
// renames it over the target only once it is complete, so that a failed save
// (a full disk too) leaves the old file whole.
#include "engine/NBodyData.h"

#include "numerics/Algorithms.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kVectorPrecision = 18;
// Seven significant digits where they read back exactly, else seventeen.
constexpr int kShortForceDigits = 6;
constexpr int kExactDigits = 16;
// The links that opening a path follows before the system calls it a loop.
constexpr int kMaxLinkDepth = 40;

bool readsBackExactly(double value, int precision) {
  std::ostringstream out;
  out << std::scientific;
  out.precision(precision);
  out << value;
  std::istringstream in(out.str());
  double back = 0.0;
  in >> back;
  return back == value;
}

// The file a symbolic link finally names, the path itself otherwise; nothing
// for a chain longer than the system follows, which no open could pass.
std::optional<fs::path> followLinks(fs::path path) {
  std::error_code ec;
  for (int depth = 0; fs::is_symlink(path, ec); ++depth) {
    if (depth == kMaxLinkDepth) return std::nullopt;
    const fs::path target = fs::read_symlink(path, ec);
    if (ec) break;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return path;
}

bool writeAll(int fd, const std::string& text) {
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

// The longest name the folder takes; NAME_MAX where it sets no limit or
// cannot tell.
std::size_t nameLimit(const fs::path& folder) {
  const long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  return limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
}

// The mkstemp pattern of the temporary file: "." + the target's name +
// ".XXXXXX" in the target's folder, the name cut short where the whole would
// pass the folder's name limit.
std::string temporaryPattern(const fs::path& target) {
  constexpr std::string_view hidden = ".", unique = ".XXXXXX";
  const fs::path folder = target.parent_path();
  const std::size_t limit = nameLimit(folder), added = hidden.size() + unique.size();
  std::string leaf(hidden);
  leaf += target.filename().string().substr(0, limit > added ? limit - added : 0);
  leaf += unique;
  return (folder / leaf).string();
}

// Whether this process may write into the existing file itself. The rename
// below needs only the folder's permission, so without this check a save
// would replace a read-only file, or another user's, that an open for
// writing refuses. The file is opened without truncation and closed again.
bool mayWrite(const fs::path& target) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

// Writes text to a new file in the target's folder, with the target's
// permissions (or the usual ones for a new file), and renames it over the
// target. Returns false, leaving the target as it was, on any failure.
bool replaceFile(const fs::path& target, const std::string& text, bool exists) {
  if (exists && !mayWrite(target)) return false;
  std::string temp = temporaryPattern(target);
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  mode_t mode = 0;
  struct stat info {};
  if (exists && ::stat(target.c_str(), &info) == 0) {
    mode = info.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, text) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && std::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

} // namespace

void NBodyData::saveData(std::ostream& out) {
  out << "% data for talvoro program - finding choreographies\n"
      << "% initial conditions for periodic solutions of n-body problem\n";
  out.setf(std::ios::scientific, std::ios::floatfield);
  out << "N = " << N << "\n";
  const double shownForce = force == 0 ? 0.0 : force; // a negative zero is the force 0
  out.precision(readsBackExactly(shownForce, kShortForceDigits) ? kShortForceDigits : kExactDigits);
  out << "force = " << shownForce << "\n";
  out.precision(kExactDigits);
  out << "period = " << period << "\n";
  if (curveReady && curve_x.size() >= 3) {
    num::Algorithms::printVector("curve_x", curve_x, out, kVectorPrecision);
    num::Algorithms::printVector("curve_y", curve_y, out, kVectorPrecision);
  }
  if (!fourier_approx_x.empty()) out << "minFourierDegree = " << minFourierDegree << "\n";
  if (!minimize_fourier_x.empty()) {
    num::Algorithms::printVector("minimize_fourier_x", minimize_fourier_x, out, kVectorPrecision);
    num::Algorithms::printVector("minimize_fourier_y", minimize_fourier_y, out, kVectorPrecision);
    out << "maxFourierDegree = " << maxFourierDegree << "\n";
    out << "deltaActionFourierIncrease = " << deltaActionFourierIncrease << "\n";
  }
  if (!conditions.empty()) {
    out << "% x1, y1, vx1, vy1, x2, y2 ... - (x1,y1)=position of body 1 "
           "(vx1,vy1)=velocity of body 1\n";
    num::Algorithms::printVector("conditions", conditions, out, kVectorPrecision);
    out << "forceStep = " << forceStep << "\n";
    out << "errNormForceDecrease = " << errNormForceDecrease << "\n";
  }
}

void NBodyData::refuseUnsavable() const {
  auto finite = [](const std::vector<double>& v) {
    return std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); });
  };
  const bool ok = std::isfinite(force) && std::isfinite(period) && finite(curve_x) &&
                  finite(curve_y) && finite(minimize_fourier_x) && finite(minimize_fourier_y) &&
                  std::isfinite(deltaActionFourierIncrease) && finite(conditions) &&
                  std::isfinite(forceStep) && std::isfinite(errNormForceDecrease);
  if (!ok) {
    log.error("fileSaveData", "Can't save values that are not finite numbers");
    throw kFileUnusable;
  }
}

void NBodyData::fileSaveData(const std::string& fileName, int flags) {
  refuseUnsavable();
  const std::optional<fs::path> followed = followLinks(fileName);
  const fs::path target = followed.value_or(fileName);
  std::error_code ec;
  const fs::file_status status = fs::status(target, ec);
  const bool exists = fs::exists(status);
  // A status that cannot be read (a loop of links, a folder that may not be
  // searched) does not say the target is absent: it is no regular file. Nor
  // is the end of a chain of links too long to open.
  const bool unreadable = !followed || (ec && status.type() != fs::file_type::not_found);
  if (exists && (flags & kOverwrite) == 0) {
    log.error("fileSaveData", "Can't save to file: \"" + fileName + "\" - already exists");
    throw kFileUnusable;
  }
  std::ostringstream text;
  saveData(text);
  if (unreadable || (exists && !fs::is_regular_file(status)) ||
      !replaceFile(target, text.str(), exists)) {
    log.error("fileSaveData", "Can't save to file: \"" + fileName + "\"");
    throw kFileUnusable;
  }
  log.info("fileSaveData", "Data saved to file: \"" + fileName + "\"");
}
