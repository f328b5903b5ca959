/*
 * Checks that reading build options from a new, empty settings file returns the defaults and
 * writes both imaging flags back as "1", and that values later put into the store are what the
 * next read returns.
 */
#include "generator/build_options.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "foundation/settings_store.h"

namespace lumivo {
namespace {

// The front ends read the section "Build" of the settings file once, before a build.
TEST(BuildOptionsTest, ReadsTheBuildSettingsAndWritesMissingDefaults) {
  QTemporaryDir dir;
  SettingsStore store(dir.path().toStdString() + "/lumivo.ini");
  const BuildOptions defaults = ReadBuildOptions(store);
  EXPECT_TRUE(defaults.imaging.shrink_on_load);
  EXPECT_TRUE(defaults.imaging.optimize_jpeg);
  EXPECT_GE(defaults.picture_workers, 1);
  EXPECT_EQ(store.ReadString("Build", "Optimize JPEG", ""), "1");
  EXPECT_EQ(store.ReadString("Build", "Shrink On Load", ""), "1");

  // Each key passed to the Put calls is the section name and the entry name joined by a carriage
  // return.
  store.PutInt("Build\rPicture Workers", 3);
  store.PutBool("Build\rShrink On Load", false);
  store.PutBool("Build\rOptimize JPEG", false);
  const BuildOptions options = ReadBuildOptions(store);
  EXPECT_EQ(options.picture_workers, 3);
  EXPECT_FALSE(options.imaging.shrink_on_load);
  EXPECT_FALSE(options.imaging.optimize_jpeg);
}

}  // namespace
}  // namespace lumivo
