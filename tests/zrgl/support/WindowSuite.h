#pragma once
// A test suite whose tests share one real window of Width x Height pixels,
// opened before the first test and closed after the last; each test must
// leave no OpenGL error behind.

#include "tests/zrgl/support/TestWindow.h"

#include <gtest/gtest.h>

#include <memory>

template <int Width, int Height> class WindowSuite : public ::testing::Test {
protected:
  static void SetUpTestSuite() { window = std::make_unique<TestWindow>(Width, Height); }
  static void TearDownTestSuite() { window.reset(); }
  void TearDown() override { EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)); }

  static Pixels read() { return Pixels::read(Width, Height); }

  static inline std::unique_ptr<TestWindow> window;
};
