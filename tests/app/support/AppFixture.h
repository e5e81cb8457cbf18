#pragma once
// A real application object in a real window on the test's display, in a
// working folder of its own, with its log kept in memory. Tests hand it SDL
// events as the main loop would and run frames one at a time.

#include "app/MainOpenGL.h"
#include "engine/NBodyData.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <sstream>

class AppFixture : public testing::Test {
protected:
  explicit AppFixture(int width = 800, int height = 600) : width(width), height(height) {}

  void SetUp() override;
  void TearDown() override;

  void send(SDL_Event event) { app->handleEvent(&event); }
  void key(int sym, int mod = KMOD_NONE);
  void ctrl(int sym) { key(sym, KMOD_LCTRL); }
  void press(int x, int y, Uint8 button = SDL_BUTTON_LEFT);
  void release(int x, int y, Uint8 button = SDL_BUTTON_LEFT);
  void click(int x, int y, Uint8 button = SDL_BUTTON_LEFT);
  void move(int x, int y, Uint8 buttons = 0);
  void type(const std::string& text);
  void frame(); // update, draw and swap, as the main loop does
  std::string logText() const { return log.str(); }

  int width;
  int height;
  std::filesystem::path folder;
  std::ostringstream log;
  std::unique_ptr<NBodyData> data;
  std::unique_ptr<MainOpenGL> app;

private:
  void sendButton(Uint8 type, Uint8 state, int x, int y, Uint8 button);
  std::filesystem::path previousFolder;
  std::ostream* previousLog = nullptr;
};
