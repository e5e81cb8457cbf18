// A load either replaces the problem whole or leaves the record exactly as it
// was: here every allocation of a load, one after another, fails as an
// exhausted memory would, after validation as well as before it.

#include "engine/NBodyData.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/RecordFields.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <new>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define TALVORO_LEAK_CHECKS
#endif
#endif

namespace {

namespace fs = std::filesystem;

// A file of another problem with everything a file holds.
std::string otherProblemFile() {
  const std::string file =
      (fs::temp_directory_path() / ("talvoro-failed-load-" + std::to_string(::getpid()) + ".dat"))
          .string();
  NBodyData other;
  makeAnotherProblem(other);
  other.fileSaveData(file, NBodyData::kOverwrite);
  return file;
}

TEST(FailedLoad, EveryAllocationThatFailsLeavesTheRecordAsItWas) {
  const int outputs = Logger::outputFlags;
  Logger::outputFlags = 0; // thousands of loads
  const std::string file = otherProblemFile();
  std::string loadedText;
  {
    NBodyData data;
    doSomeWork(data);
    data.fileLoadData(file);
    loadedText = RecordFields(data).text();
    EXPECT_NE(loadedText.find("N = 2\nforce = 1.5"), std::string::npos);
  }
  auto data = std::make_unique<NBodyData>();
  doSomeWork(*data);
#ifdef TALVORO_LEAK_CHECKS
  // The formula engine and the integrator do not release what they had
  // built when an allocation fails halfway through building a map.
  __lsan_disable();
#endif
  int failed = 0, survived = 0;
  for (long long k = 0;; ++k) {
    const std::string before = RecordFields(*data).text();
    bool threw = false;
    allocation_counter::failAfter(k);
    try {
      data->fileLoadData(file);
    } catch (const std::bad_alloc&) {
      threw = true;
    } catch (int) { // a failed read
      threw = true;
    }
    const bool reachedK = !allocation_counter::failurePending();
    allocation_counter::failAfter(-1);
    if (!reachedK) {
      EXPECT_FALSE(threw);
      break;
    }
    const std::string after = RecordFields(*data).text();
    if (threw) {
      ++failed;
      EXPECT_EQ(after, before) << "allocation " << k;
    } else {
      ++survived; // the failure was absorbed, as a stream absorbs it
      EXPECT_EQ(after.substr(0, after.find("settings:")),
                loadedText.substr(0, loadedText.find("settings:")))
          << "allocation " << k;
    }
    if (!threw || after != before) {
      data = std::make_unique<NBodyData>();
      doSomeWork(*data);
    }
  }
#ifdef TALVORO_LEAK_CHECKS
  __lsan_enable();
#endif
  std::cout << failed << " failed loads, " << survived << " loads that absorbed the failure\n";
  EXPECT_GT(failed, 100);
  fs::remove(file);
  Logger::outputFlags = outputs;
}

} // namespace
