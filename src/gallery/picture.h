#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/geometry.h"
#include "gallery/file_fingerprint.h"
#include "gallery/gallery_types.h"
#include "gallery/sorting.h"
#include "imaging/bitmap.h"
#include "imaging/imaging_options.h"

namespace lumivo {

class Gallery;
class PictureList;
class XmlParser;

// One picture of a gallery: its source file, texts, per-picture overrides, destination names,
// the records of the last build and the mini-thumbnail. Fields named like the elements of the
// gallery file hold what the file stores.
class Picture {
 public:
  // A picture with empty texts, zero numbers, `likeheader` types and no mini-thumbnail; not
  // linked into any list. `gallery` is not owned and must outlive the picture.
  explicit Picture(Gallery* gallery);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  std::string filename;
  Gallery* gallery;
  std::string caption;
  std::string description;
  std::string date;
  std::string image_id;
  std::string technicals;
  std::string alt_text;
  std::string guid;
  std::int32_t rotate = 0;
  ImageSizeType img_size_type = ImageSizeType::LikeHeader;
  std::int32_t img_size_maxwidth = 0;
  std::int32_t img_size_maxheight = 0;
  ImageJpegType img_jpeg_type = ImageJpegType::LikeHeader;
  std::int32_t img_jpeg_quality = 0;
  std::string dest_thumb_filename;
  std::string dest_img_filename;
  std::string dest_page_filename;
  std::unique_ptr<Bitmap> MiniThumbnail;
  std::int32_t original_width = 0;
  std::int32_t original_height = 0;
  std::string last_image_filename;
  std::string last_thumb_filename;
  std::string last_page_filename;
  std::int32_t last_thumb_width = 0;
  std::int32_t last_thumb_height = 0;
  std::int32_t last_image_width = 0;
  std::int32_t last_image_height = 0;
  std::int64_t last_image_filesize = 0;
  // The last-image-source-... and last-image-settings elements, and the same for the thumbnail.
  FileFingerprint last_image_fingerprint;
  FileFingerprint last_thumb_fingerprint;

  // Destination name of one kind (thumbnail, picture, page).
  std::string& DestName(NameKind kind);
  const std::string& DestName(NameKind kind) const;

  // A new source file: unless `name` is `filename` (letter case counts: "x.JPG" and "x.jpg" are
  // two files here), the mini-thumbnail, the original size and the last build's picture and
  // thumbnail records (fingerprints included) go. The page name, the file size record and the
  // destination names stay.
  void SetFileName(const std::string& name);

  // Renders the mini-thumbnail from the source file (from the camera's embedded preview when
  // that shows the whole picture large enough) when there is none yet, the file exists and the
  // gallery handles mini-thumbnails. Every failure leaves the picture without one.
  // Reads the source file: a window calls it off its user-interface thread.
  void MakeMiniThumbnail(const ImagingOptions& options);
  void FreeMiniThumbnail();

  // The picture list's "reload": forgets the mini-thumbnail, the original size and every record
  // of the last build (fingerprints included) and takes the rotation from the EXIF orientation. The
  // mini-thumbnail is remade by whoever shows it next (MakeMiniThumbnail), off a window's
  // user-interface thread.
  void Reload();
  // A rotation chosen by the user, without reading the file: the mini-thumbnail, the original
  // size and the last build's pixel sizes are forgotten (whoever shows the list remakes the
  // mini-thumbnail off the user-interface thread); the last build's file names, file size and
  // fingerprints stay, so that the fingerprints can tell the rotation changed.
  void Turn(int degrees);

  // Sets `rotate` from the source file's EXIF orientation; leaves it alone when there is none
  // or the file cannot be read.
  void ApplyExifOrientation();

  // The source picture turned by `rotate`. Null when the file does not exist or cannot be
  // converted; a read error of an existing file is thrown to the caller.
  std::unique_ptr<Bitmap> LoadPicture() const;

  // Fills `target` with `source` (or, when it is null, the loaded source picture) reduced to
  // fit `box` (a side of 0 or less is no limit), sharpened when `sharpen` is set and the picture
  // was reduced. Records the picture's size in original_width/height. Leaves `target` alone
  // when there is no picture.
  void RenderScaled(const Bitmap* source, Bitmap& target, bool sharpen, Size box);

  // alt_text, or the caption when there is none.
  const std::string& AltTextOrCaption() const;

  // The neighbours in the gallery's list; past the ends they wrap around only when the
  // gallery's afterlast is firstimg.
  Picture* NextImage() const;
  Picture* PrevImage() const;
  // The neighbours in the list the picture is in, without wrapping around; null at the ends and
  // outside a list.
  Picture* NextInList() const;
  Picture* PrevInList() const;

  // The picture's GUID, created in its 38-character braced upper-case form when missing (then
  // `changed` is set; otherwise it is left alone).
  const std::string& GetGuid(bool& changed);

  // Text by which pictures are ordered for a sort mode 0..7; other modes give "".
  std::string SortKey(SortMode mode) const;

  // The picture's lines of the gallery file, each ending in CR LF. `index` is the picture's
  // position in the list. MiniThumbnailXmlText is empty without a mini-thumbnail.
  std::string ImageXmlText(int index) const;
  std::string MiniThumbnailXmlText(int index) const;

  // Read the rest of an `image` element (the scanner stands on its start tag) or of a
  // `mini-thumbnail` element. ReadMiniThumbnailXml throws InvalidPictureError when the content is
  // not a BMP file.
  void ReadXml(XmlParser& parser);
  void ReadMiniThumbnailXml(XmlParser& parser);

 private:
  // Forgets what was known of the source's pixels: the mini-thumbnail, the original size and
  // the pixel sizes of the last build's picture and thumbnail.
  void ForgetPixelRecords();

  friend class PictureList;
  // Kept up to date by the list that holds the picture, so that it can answer IndexOf at once.
  const PictureList* list_ = nullptr;
  int row_ = -1;
};

}  // namespace lumivo
