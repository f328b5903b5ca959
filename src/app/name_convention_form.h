#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gallery/gallery_types.h"

namespace lumivo {

class Gallery;

// The values of the dialog "Konventionen für Ziel-Dateinamen" (untrimmed, as typed). The index
// pages' Middle is not shown and stays as the gallery has it.
struct NameConventionForm {
  NameConvention index_pages;
  NameConvention thumbnails;
  NameConvention images;
  NameConvention image_pages;
  bool leading_zeros = false;
  bool all_lowercase = false;

  friend bool operator==(const NameConventionForm&, const NameConventionForm&) = default;
};

NameConventionForm NameConventionsToForm(const Gallery& gallery);
// Stores the form: every prefix and postfix trimmed of blanks, the Middles and both switches.
void FormToNameConventions(const NameConventionForm& form, Gallery& gallery);

// The eight prefix and postfix edits in the order OK checks them.
enum class ConventionEdit {
  ThumbnailPrefix,
  ThumbnailPostfix,
  IndexPrefix,
  IndexPostfix,
  ImagePrefix,
  ImagePostfix,
  PagePrefix,
  PagePostfix
};
inline constexpr ConventionEdit kConventionEditsInCheckOrder[] = {
    ConventionEdit::ThumbnailPrefix, ConventionEdit::ThumbnailPostfix, ConventionEdit::IndexPrefix,
    ConventionEdit::IndexPostfix,    ConventionEdit::ImagePrefix,      ConventionEdit::ImagePostfix,
    ConventionEdit::PagePrefix,      ConventionEdit::PagePostfix};

// The text of one of the eight edits in the form.
std::string& ConventionEditText(NameConventionForm& form, ConventionEdit edit);

// The first edit, in check order, that holds one of the `unallowed` characters; nullopt when all
// are clean.
std::optional<ConventionEdit> FirstUnallowedEdit(NameConventionForm form,
                                                 std::string_view unallowed);

// The warning for an edit with unallowed characters, listing them.
std::string UnallowedCharsMessage(std::string_view unallowed);

// The question after changed conventions, when pictures already have destination names.
std::string ConventionsChangedText();
// The question of "Ziel-Dateinamen vergeben ...".
std::string NewDestNamesText();
// The warning before every picture gets new destination names.
std::string ReassignAllWarning();

}  // namespace lumivo
