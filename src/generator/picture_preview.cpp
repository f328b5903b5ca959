/*
 * Makes the preview of a picture's gallery image or thumbnail without writing files.
 * MakePreviewJob turns the picture into a job that asks for both outputs. PreviewImage and
 * PreviewThumbnail each copy the job, keep one output, and run PreparePictureFiles. Encoded
 * results return the JPEG bytes with their decoded pixels. A gallery image that is only copied or
 * kept returns the source's bytes, with pixels from PreviewSource. Every failure is thrown as an
 * ImagingError.
 */
#include "generator/picture_preview.h"

#include <utility>

#include "foundation/translation.h"
#include "gallery/gallery.h"
#include "generator/picture_build_record.h"
#include "imaging/imaging_error.h"
#include "imaging/jpeg_codec.h"
#include "imaging/picture_decoder.h"

namespace lumivo {

PictureJob MakePreviewJob(const Gallery& gallery, const Picture& picture,
                          const ImagingOptions& imaging, int quality, bool sharpen) {
  // The local record marks both files as needing a build, so MakePictureJob prepares the job for
  // both regardless of what was built before.
  PictureBuildRecord record;
  record.image_name = picture.dest_img_filename;
  record.thumb_name = picture.dest_thumb_filename;
  record.image_needs_build = true;
  record.thumb_needs_build = true;
  PictureJob job = MakePictureJob(gallery, picture, record);
  // Without a destination name there is no file the source could already be.
  if (record.image_name.empty()) job.image_path.clear();
  ApplyImagingOptions(job, imaging);
  // An image_quality of -1 left by ApplyImagingOptions stays. Any other value is replaced by the
  // preview's `quality`.
  if (job.image_quality != -1) job.image_quality = quality;
  job.sharpen_image = sharpen;
  return job;
}

namespace {

// The JPEG bytes of a copy that was made; throws its error otherwise.
std::vector<std::uint8_t> TakeJpeg(std::optional<EncodedPicture>& encoded) {
  if (!encoded) throw ImagingError(Tr("Build", "Das Bild wurde nicht erstellt"));
  if (!encoded->error.empty()) throw ImagingError(encoded->error);
  // The bytes are moved out, leaving the caller's EncodedPicture with an emptied vector.
  return std::move(encoded->jpeg);
}

PreparedPicture Prepared(const PictureJob& job, SourcePicture& source) {
  PreparedPicture prepared = PreparePictureFiles(job, source);
  // A read failure is thrown before any output is examined.
  if (prepared.read_failed) throw ImagingError(prepared.read_error);
  return prepared;
}

PreviewFile EncodedFile(std::vector<std::uint8_t> jpeg) {
  PreviewFile file;
  file.bytes = std::move(jpeg);
  // The pixels are decoded from the very bytes returned, so the preview shows the JPEG loss of the
  // chosen quality.
  file.pixels = DecodeJpeg(file.bytes);
  return file;
}

}  // namespace

PreviewFile PreviewImage(const PictureJob& job, SourcePicture& source) {
  // Working on a copy leaves the caller's job flags unchanged for the other preview.
  PictureJob image_job = job;
  image_job.make_image = true;
  image_job.make_thumbnail = false;
  PreparedPicture prepared = Prepared(image_job, source);
  // Only kEncoded produces new JPEG bytes. Every other action means the gallery picture is the
  // source file.
  if (prepared.image_action == ImageAction::kEncoded) {
    return EncodedFile(TakeJpeg(prepared.image));
  }
  // Copied or kept: the gallery picture is the source file itself.
  PreviewFile file;
  file.copies_source = true;
  file.pixels = PreviewSource(job, source);
  ReadPictureBytes(job.source, file.bytes);
  return file;
}

PreviewFile PreviewThumbnail(const PictureJob& job, SourcePicture& source) {
  PictureJob thumb_job = job;
  thumb_job.make_image = false;
  thumb_job.make_thumbnail = true;
  PreparedPicture prepared = Prepared(thumb_job, source);
  // A thumbnail is always encoded. TakeJpeg throws when none was made.
  return EncodedFile(TakeJpeg(prepared.thumbnail));
}

Bitmap PreviewSource(const PictureJob& job, SourcePicture& source) {
  // A source that cannot be opened is reported with its path in the message.
  if (!source.Open(job.source, 0, job.colour_management)) {
    throw ImagingError(WithArgs(Tr("Build", "Bilddatei \"%1\" nicht gefunden"), {job.source}));
  }
  const Size whole = source.original();
  // The source is decoded at its original size (a span of one Size) and then scaled to that same
  // size.
  source.Decode({&whole, 1}, job.shrink_on_load);
  return source.Scaled(whole);
}

}  // namespace lumivo
