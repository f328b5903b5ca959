#include "foundation/translation.h"

#include <gtest/gtest.h>

namespace lumivo {
namespace {

TEST(TranslationTest, ArgumentsAreFilledInOnePass) {
  EXPECT_EQ(WithArgs("Datei \"%1\" kann nicht gelesen werden: %2", {"a%2b.jpg", "leer"}),
            "Datei \"a%2b.jpg\" kann nicht gelesen werden: leer");
  // Translations may reorder the markers.
  EXPECT_EQ(WithArgs("%2 (%1)", {"eins", "zwei"}), "zwei (eins)");
  // A marker without an argument, a percent sign without a digit and %0 stay as they are.
  EXPECT_EQ(WithArgs("%1 %3 100% %0", {"x", "y"}), "x %3 100% %0");
  EXPECT_EQ(WithArgs("Ende %", {}), "Ende %");
}

TEST(TranslationTest, WithoutATranslatorTheGermanSourceComesBackWithItsNumber) {
  EXPECT_EQ(Tr("Test", "Änderungen speichern?"), "Änderungen speichern?");
  EXPECT_EQ(Tr("Test", "mit %n Bildern", nullptr, 3), "mit 3 Bildern");
}

}  // namespace
}  // namespace lumivo
