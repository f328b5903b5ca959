#include "app/translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "app/build_event_text.h"
#include "foundation/translation.h"
#include "generator/build_run.h"

namespace lumivo {
namespace {

// The catalogue the build made is found from the build tree, and the core's texts then come out
// in English; German needs no catalogue of the program's own.
TEST(TranslationsTest, EnglishCatalogueTranslatesTheCoreAndGermanKeepsTheSource) {
  int argc = 1;
  char name[] = "lumivo_app_tests";
  char* argv[] = {name, nullptr};
  {
    QCoreApplication application(argc, argv);
    const InstalledTranslations installed = InstallTranslations(application, Language::English);
    EXPECT_TRUE(installed.program);
    EXPECT_EQ(BuildModeCaption(BuildMode::HtmlOnly), "Pages only");
    EXPECT_EQ(BuildEventAction({.step = BuildStep::WriteIndexPage, .page = 2}),
              "Making index page 2");
    EXPECT_EQ(Tr("Cli", "Fertig, mit %n Fehler(n): %1", nullptr, 1), "Done, with 1 error: %1");
    EXPECT_EQ(Tr("Cli", "Fertig, mit %n Fehler(n): %1", nullptr, 3), "Done, with 3 errors: %1");
  }
  {
    QCoreApplication application(argc, argv);
    const InstalledTranslations installed = InstallTranslations(application, Language::German);
    EXPECT_FALSE(installed.program);
    EXPECT_EQ(BuildModeCaption(BuildMode::HtmlOnly), "HTML neu erzeugen");
    EXPECT_EQ(Tr("Cli", "Fertig, mit %n Fehler(n): %1", nullptr, 1), "Fertig, mit 1 Fehler(n): %1");
  }
}

}  // namespace
}  // namespace lumivo
