#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "foundation/foundation_init.h"
#include "foundation/settings_store.h"
#include "gallery/gallery.h"

namespace lumivo::testing {

// Every gallery test runs against a fresh, empty settings file in its own temporary folder.
// Each test starts without a settings file, and reading the head defaults writes them back only
// where a test says so: a gallery then starts on the built-in defaults without touching the disk,
// which keeps the many galleries the tests create cheap.
class GalleryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::remove(profile_.IniPath());
    Profile().WriteDefaults = false;
  }

  Gallery& NewGallery() {
    gallery_ = std::make_unique<Gallery>(ReadGalleryDefaults(Profile()));
    return *gallery_;
  }
  static Picture* Add(Gallery& g, const std::string& file_name) {
    Picture* p = g.AddImage();
    p->SetFileName(file_name);
    return p;
  }
  const std::string& Folder() const { return profile_.Folder(); }

  TemporaryProfile profile_;
  std::unique_ptr<Gallery> gallery_;
};

}  // namespace lumivo::testing
