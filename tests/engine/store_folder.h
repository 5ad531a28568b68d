// A store test's own folder: fresh for each test, removed after it; `path` is the store file.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/engine/core_fixture.h"

namespace coretest {

class StoreFolderTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    dir = std::filesystem::temp_directory_path() /
          ("store-test-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    path = (dir / "store.json").string();
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    CoreTest::TearDown();
  }
  std::filesystem::path dir;
  std::string path;
};

}  // namespace coretest
