/*
 * Moves the target file-name conventions between the gallery and the dialog's form. It also checks
 * the eight prefix and postfix edits for unallowed characters in a fixed order, and supplies the
 * dialog's translated texts. ConventionEditText is the single map from an edit to its string.
 * FirstUnallowedEdit takes its own copy of the form, because that map hands out non-const
 * references.
 */
#include "app/name_convention_form.h"

#include <QString>

#include "app/form_text.h"
#include "foundation/translation.h"
#include "gallery/gallery.h"

namespace lumivo {

NameConventionForm NameConventionsToForm(const Gallery& gallery) {
  // The brace order follows NameConventionForm's fields: index pages, thumbnails, images, image
  // pages, then the two switches.
  return {gallery.nc_indexpages, gallery.nc_thumbnails,   gallery.nc_images,
          gallery.nc_imgpages,   gallery.nc_leadingzeros, gallery.nc_alllowercase};
}

void FormToNameConventions(const NameConventionForm& form, Gallery& gallery) {
  // Only the prefix and postfix are trimmed; Middle is copied unchanged, which keeps the index
  // pages' hidden Middle as the gallery had it.
  const auto trimmed = [](const NameConvention& convention) {
    return NameConvention{TrimBlanks(convention.Prefix), convention.Middle,
                          TrimBlanks(convention.Postfix)};
  };
  gallery.nc_indexpages = trimmed(form.index_pages);
  gallery.nc_thumbnails = trimmed(form.thumbnails);
  gallery.nc_images = trimmed(form.images);
  gallery.nc_imgpages = trimmed(form.image_pages);
  gallery.nc_leadingzeros = form.leading_zeros;
  gallery.nc_alllowercase = form.all_lowercase;
}

std::string& ConventionEditText(NameConventionForm& form, ConventionEdit edit) {
  switch (edit) {
    case ConventionEdit::ThumbnailPrefix:
      return form.thumbnails.Prefix;
    case ConventionEdit::ThumbnailPostfix:
      return form.thumbnails.Postfix;
    case ConventionEdit::IndexPrefix:
      return form.index_pages.Prefix;
    case ConventionEdit::IndexPostfix:
      return form.index_pages.Postfix;
    case ConventionEdit::ImagePrefix:
      return form.images.Prefix;
    case ConventionEdit::ImagePostfix:
      return form.images.Postfix;
    case ConventionEdit::PagePrefix:
      return form.image_pages.Prefix;
    case ConventionEdit::PagePostfix:
      // PagePostfix, and any value outside the enum, lands on the image pages' postfix, so every
      // path returns a reference.
      break;
  }
  return form.image_pages.Postfix;
}

std::optional<ConventionEdit> FirstUnallowedEdit(NameConventionForm form,
                                                 std::string_view unallowed) {
  // Characters, not bytes: an unallowed "ä" must not match half of another letter.
  const QString chars =
      QString::fromUtf8(unallowed.data(), static_cast<qsizetype>(unallowed.size()));
  for (ConventionEdit edit : kConventionEditsInCheckOrder) {
    const QString text = QString::fromStdString(ConventionEditText(form, edit));
    // The first edit in check order wins, even when a later edit also holds an unallowed
    // character; an empty list never matches.
    for (QChar c : chars) {
      if (text.contains(c)) return edit;
    }
  }
  return std::nullopt;
}

std::string UnallowedCharsMessage(std::string_view unallowed) {
  // %1 is filled with the unallowed characters themselves, after a blank line.
  return WithArgs(Tr("NameConventions",
                     "Es befinden sich unerlaubte Zeichen im Dateinamen. Bitte korrigieren."
                     "\r\n\r\nUnerlaubte Zeichen sind: %1"),
                  {unallowed});
}

std::string ConventionsChangedText() {
  return Tr("NameConventions",
            "Die Dateinamens-Konventionen haben sich geändert. An welche Dateien sollen nun neue "
            "Dateinamen (gemäß den neuen Konventionen) vergeben werden?");
}

std::string NewDestNamesText() { return Tr("NameConventions", "Neue Ziel-Dateinamen vergeben"); }

std::string ReassignAllWarning() {
  return Tr("NameConventions",
            "Es werden nun für *alle* Bilder neue Ziel-Dateinamen vergeben.\r\n\r\n"
            "Die bisher erzeugten Dateien werden dadurch nicht gelöscht - ggf. muss also das "
            "Zielverzeichnis \"aufgeräumt\" werden.\r\n\r\nFortfahren?");
}

}  // namespace lumivo
