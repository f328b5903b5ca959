/*
 * Tests the name convention form. FirstUnallowedEdit checks the edits in a fixed order and names
 * the first one holding a forbidden character. UnallowedCharsMessage builds the message that lists
 * the forbidden characters. NameConventionsToForm and FormToNameConventions move the conventions
 * between gallery and form, trimming the prefixes and postfixes on the way back.
 */
#include "app/name_convention_form.h"

#include <gtest/gtest.h>

#include "gallery/gallery.h"

namespace lumivo {
namespace {

// The forbidden set is passed in by the caller, so the tests use their own.
constexpr std::string_view kUnallowed = "\\/:*?\"<>|;";

TEST(NameConventionFormTest, OkChecksTheEditsInItsOrder) {
  const struct {
    ConventionEdit first;
    ConventionEdit second;
    std::optional<ConventionEdit> expected;
  } cases[] = {
      {ConventionEdit::IndexPrefix, ConventionEdit::ThumbnailPostfix,
       ConventionEdit::ThumbnailPostfix},
      {ConventionEdit::PagePostfix, ConventionEdit::IndexPostfix, ConventionEdit::IndexPostfix},
      {ConventionEdit::PagePrefix, ConventionEdit::ImagePostfix, ConventionEdit::ImagePostfix},
      {ConventionEdit::PagePostfix, ConventionEdit::PagePostfix, ConventionEdit::PagePostfix},
  };
  for (const auto& c : cases) {
    NameConventionForm form = NameConventionsToForm(Gallery());
    EXPECT_EQ(FirstUnallowedEdit(form, kUnallowed), std::nullopt);
    ConventionEditText(form, c.first) = "a|b";
    ConventionEditText(form, c.second) = "-a?";
    EXPECT_EQ(FirstUnallowedEdit(form, kUnallowed), c.expected);
  }
  NameConventionForm umlaut = NameConventionsToForm(Gallery());
  ConventionEditText(umlaut, ConventionEdit::ImagePrefix) = "ö";
  // "ö" and "ä" share their first UTF-8 byte, so comparing bytes would find a match where
  // comparing characters does not.
  EXPECT_EQ(FirstUnallowedEdit(umlaut, "ä"), std::nullopt) << "characters, not bytes";
  EXPECT_EQ(FirstUnallowedEdit(umlaut, "ßö"), ConventionEdit::ImagePrefix);

  EXPECT_EQ(UnallowedCharsMessage(kUnallowed),
            "Es befinden sich unerlaubte Zeichen im Dateinamen. Bitte korrigieren.\r\n\r\n"
            "Unerlaubte Zeichen sind: \\/:*?\"<>|;");
}

TEST(NameConventionFormTest, StoringTrimsAndKeepsTheIndexMiddle) {
  Gallery gallery;
  gallery.nc_indexpages.Middle = NameMiddle::Original;
  NameConventionForm form = NameConventionsToForm(gallery);
  // Blanks around the prefixes and postfixes are trimmed on storing.
  form.thumbnails = {"  th-", NameMiddle::Original, " _s "};
  form.index_pages.Prefix = " seite-";
  form.leading_zeros = !gallery.nc_leadingzeros;
  form.all_lowercase = !gallery.nc_alllowercase;
  FormToNameConventions(form, gallery);
  EXPECT_EQ(gallery.nc_thumbnails, (NameConvention{"th-", NameMiddle::Original, "_s"}));
  EXPECT_EQ(gallery.nc_indexpages.Prefix, "seite-");
  // The form does not change the index pages' middle, so the gallery keeps Original.
  EXPECT_EQ(gallery.nc_indexpages.Middle, NameMiddle::Original);
  EXPECT_EQ(gallery.nc_leadingzeros, form.leading_zeros);
  EXPECT_EQ(gallery.nc_alllowercase, form.all_lowercase);
}

}  // namespace
}  // namespace lumivo
