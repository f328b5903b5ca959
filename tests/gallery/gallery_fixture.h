#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/foundation_init.h"
#include "foundation/settings_store.h"
#include "gallery/gallery.h"

namespace lumivo::testing {

// Every gallery test runs against a fresh, empty settings file in its own temporary folder.
// Reading the head defaults writes them back to the settings file only where a test says so,
// because each write replaces the whole file.
class GalleryTest : public ::testing::Test {
 protected:
  void SetUp() override { Profile().WriteDefaults = false; }

  TGallery& NewGallery() {
    gallery_ = std::make_unique<TGallery>();
    return *gallery_;
  }
  static TImageNode* Add(TGallery& g, const std::string& file_name) {
    TImageNode* p = g.AddImage();
    p->SetFileName(file_name);
    return p;
  }
  const std::string& Folder() const { return profile_.Folder(); }

  TemporaryProfile profile_;
  std::unique_ptr<TGallery> gallery_;
};

}  // namespace lumivo::testing
