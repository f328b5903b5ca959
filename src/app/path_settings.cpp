/*
 * Translates between a gallery's five path fields and the values of the path dialog's controls.
 * GalleryToPathForm picks each radio group from whether its folder field is empty or holds the
 * thumbs marker. PathFormToGallery writes the trimmed values back, turning the chosen place into
 * an empty folder or the marker. ComputePathStates and CheckPathForm read only the form, so they
 * can run on every control change. IsExistingFolder and ChooserStartFolder choose where a folder
 * chooser opens.
 */
#include "app/path_settings.h"

#include <QFileInfo>
#include <QString>

#include "app/form_text.h"
#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "foundation/translation.h"
#include "gallery/gallery.h"

namespace lumivo {

PathForm GalleryToPathForm(const Gallery& gallery) {
  PathForm form;
  form.dest_dir = gallery.dest_dir;
  // Only an empty folder means beside the HTML files; any other stored text, even blanks alone,
  // selects a folder of their own.
  form.thumbs_place = gallery.thumbs_dest_dir.empty() ? ThumbsPlace::LikeHtml : ThumbsPlace::Own;
  form.thumbs_dest_dir = gallery.thumbs_dest_dir;
  form.thumbs_path = gallery.thumbs_url_prefix;
  if (gallery.img_dest_dir.empty()) {
    form.images_place = ImagesPlace::LikeHtml;
  } else if (IsThumbsMarker(gallery.img_dest_dir)) {
    form.images_place = ImagesPlace::LikeThumbs;
  } else {
    form.images_place = ImagesPlace::Own;
  }
  // The marker is never shown as a folder name: with LikeThumbs the field stays empty, and
  // PathFormToGallery writes the marker back in place of whatever the field then holds.
  form.images_dest_dir = form.images_place == ImagesPlace::LikeThumbs ? "" : gallery.img_dest_dir;
  form.images_path = gallery.img_url_prefix;
  return form;
}

void PathFormToGallery(const PathForm& form, Gallery& gallery) {
  gallery.dest_dir = TrimBlanks(form.dest_dir);
  // With the thumbnails beside the HTML files, a typed folder is dropped rather than stored.
  gallery.thumbs_dest_dir =
      form.thumbs_place == ThumbsPlace::LikeHtml ? "" : TrimBlanks(form.thumbs_dest_dir);
  // Trimmed before the slash is appended, so that "thumbs " gives "thumbs/", not "thumbs /".
  gallery.thumbs_url_prefix = WithTrailingSlash(TrimBlanks(form.thumbs_path));
  switch (form.images_place) {
    case ImagesPlace::LikeHtml:
      gallery.img_dest_dir.clear();
      break;
    case ImagesPlace::LikeThumbs:
      gallery.img_dest_dir = kThumbsMarker;
      break;
    case ImagesPlace::Own:
      gallery.img_dest_dir = TrimBlanks(form.images_dest_dir);
      break;
  }
  gallery.img_url_prefix = TrimBlanks(form.images_path);
}

PathControlStates ComputePathStates(const PathForm& form) {
  return {form.thumbs_place == ThumbsPlace::Own, form.images_place == ImagesPlace::Own};
}

// The first failing check is answered, so the dialog can focus that one field. Emptiness is tested
// on the untrimmed text: a field of blanks passes here and PathFormToGallery then stores it empty.
std::optional<PathProblem> CheckPathForm(const PathForm& form) {
  if (form.thumbs_place == ThumbsPlace::Own) {
    if (form.thumbs_dest_dir.empty()) {
      return PathProblem{
          Tr("PathSettings", "Bitte geben Sie das Ziel-Verzeichnis für die Thumbnails an."),
          PathField::ThumbsDestDir};
    }
    if (form.thumbs_path.empty()) {
      return PathProblem{Tr("PathSettings", "Bitte geben Sie den URL-Pfad für die Thumbnails an."),
                         PathField::ThumbsPath};
    }
  }
  if (form.images_place == ImagesPlace::Own) {
    if (form.images_dest_dir.empty()) {
      return PathProblem{
          Tr("PathSettings", "Bitte geben Sie das Ziel-Verzeichnis für die Bilder an."),
          PathField::ImagesDestDir};
    }
    if (form.images_path.empty()) {
      return PathProblem{Tr("PathSettings", "Bitte geben Sie den URL-Pfad für die Bilder an."),
                         PathField::ImagesPath};
    }
  }
  return std::nullopt;
}

bool IsExistingFolder(const std::string& path) {
  // QFileInfo::isDir also answers true for a symbolic link to a folder, so such a link counts as
  // existing.
  return !path.empty() && QFileInfo(QString::fromStdString(path)).isDir();
}

// Example: with text "pics" not existing and fallback an existing folder, the fallback is
// answered; if neither exists, the home folder is.
std::string ChooserStartFolder(const std::string& text, const std::string& fallback) {
  if (IsExistingFolder(text)) return text;
  if (IsExistingFolder(fallback)) return fallback;
  return HomeFolder();
}

}  // namespace lumivo
