// One QApplication on the offscreen platform for the whole test program, made
// before the first test and released after the last one.

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "platform/ui/qt/application.h"

namespace {

class OffscreenQt : public ::testing::Environment {
 public:
  void SetUp() override {
    // A single test run without ./test must not need a display either.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = std::make_unique<QApplication>(argc_, argv_);
    zavro::ui::qt::setupApplication(*app_);
  }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char name_[14] = "qt_smoke_test";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> app_;
};

const ::testing::Environment* const kOffscreenQt = ::testing::AddGlobalTestEnvironment(new OffscreenQt);

}  // namespace
