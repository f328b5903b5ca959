/*
 * Runs a gallery build as fixed passes over one BuildRun: PrepareBuild decides which thumbnails
 * and gallery pictures to make, ReadMetadata reports each picture and drops cached metadata,
 * WritePictures and WriteVariants prepare files on worker threads and commit them in list order,
 * and the index and picture pages are then expanded from their templates. records_ holds one
 * record per list position and is indexed by position in every pass after PrepareBuild. Events go
 * through Report, whose handler may set Cancelled, and the passes check it after reporting.
 * Picture fields are written here only through the Set helpers, which raise Changed.
 */
#include "generator/build_run.h"

#include <QDateTime>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/file_replace.h"
#include "foundation/ordered_work.h"
#include "foundation/translation.h"
#include "gallery/gallery.h"
#include "generator/picture_state.h"
#include "generator/picture_step.h"
#include "generator/picture_variants.h"
#include "generator/picture_writer.h"
#include "generator/settings_digest.h"
#include "generator/source_files.h"
#include "generator/text_files.h"
#include "metadata/image_info.h"

namespace lumivo {

std::string BuildModeCaption(BuildMode mode) {
  switch (mode) {
    case BuildMode::Full:
      return Tr("BuildMode", "Galerie erzeugen");
    case BuildMode::Complete:
      return Tr("BuildMode", "Galerie vervollständigen");
    case BuildMode::HtmlOnly:
      return Tr("BuildMode", "HTML neu erzeugen");
    case BuildMode::Update:
      return Tr("BuildMode", "Galerie aktualisieren");
  }
  // Reached only for a value outside the four enumerators, such as an integer cast to BuildMode;
  // the caption is then empty.
  return {};
}

std::string BuildModeHint(BuildMode mode) {
  switch (mode) {
    case BuildMode::Full:
      return Tr("BuildMode", "Galerie komplett neu aufbauen");
    case BuildMode::Complete:
      return Tr("BuildMode", "Nur die neuen Teile der Galerie erstellen");
    case BuildMode::HtmlOnly:
      return Tr("BuildMode", "Nur die HTML-Seiten der Galerie neu erzeugen");
    case BuildMode::Update:
      return Tr("BuildMode", "Nur die neuen und geänderten Teile der Galerie erstellen");
  }
  return {};
}

namespace {

// A folder of the same name is no picture file: it has to be made again (and fails visibly).
bool IsExistingFile(const std::string& path) {
  std::error_code error;
  // The error_code overload answers false instead of throwing when the path is missing or cannot
  // be examined, so such a template is reported as missing.
  return std::filesystem::is_regular_file(path, error);
}

std::string WithGeneratorComment(std::string text) {
  text += "\r\n";
  text += kGeneratorComment;
  return text;
}

std::string MissingTemplate(const std::string& path) {
  return WithArgs(
      Tr("Build", "Die Vorlage \"%1\" existiert nicht; ihre Seiten werden nicht geschrieben"),
      {path});
}

}  // namespace

bool MakeGallery(Gallery& gallery, BuildMode mode, const BuildOptions& options,
                 const BuildEventHandler& on_event) {
  // Testing empty() first keeps back() off an empty string; an empty dest_dir so becomes "/".
  if (gallery.dest_dir.empty() || gallery.dest_dir.back() != '/') gallery.dest_dir += '/';
  BuildRun run(gallery, mode, options, on_event);
  run.Run();
  return run.Changed;
}

// engine_ is declared last in the class, so every other member is initialised when it receives
// *this; StartTime is fixed here once for the whole run.
BuildRun::BuildRun(Gallery& gallery, BuildMode mode, BuildOptions options,
                   BuildEventHandler on_event)
    : gallery(gallery),
      Mode(mode),
      Options(std::move(options)),
      OnEvent(std::move(on_event)),
      StartTime(ToDateTimeValue(QDateTime::currentDateTime())),
      engine_(*this) {}

BuildRun::~BuildRun() = default;

PictureBuildRecord& BuildRun::Record(const Picture& picture) {
  const int row = gallery.IndexOf(&picture);
  if (row < 0) throw std::logic_error("BuildRun::Record: the picture is not in the gallery");
  const auto index = static_cast<std::size_t>(row);
  // Pictures added since the run began (only ever outside a build) get the names they have now.
  while (records_.size() <= index) {
    // Example: with three records and the picture at row 4, records for rows 3 and 4 are appended,
    // each named from the picture now at that row.
    records_.push_back(NamedRecord(*gallery.ImageAt(static_cast<int>(records_.size()))));
  }
  // The reference stays valid only until records_ grows again, which a later call for a newer
  // picture may cause.
  return records_[index];
}

PictureBuildRecord BuildRun::NamedRecord(const Picture& picture) {
  PictureBuildRecord record;
  record.image_name = picture.dest_img_filename;
  record.thumb_name = picture.dest_thumb_filename;
  record.page_name = picture.dest_page_filename;
  return record;
}

void BuildRun::ExpandTemplate(std::string& text, Picture* picture, int page_no) {
  engine_.Expand(text, picture, page_no);
}

void BuildRun::Run() {
  // PrepareBuild must come first: it rebuilds records_, which every later pass indexes by list
  // position.
  PrepareBuild();
  ReadMetadata();
  if (Cancelled) return;
  WritePictures();
  if (Cancelled) return;
  WriteVariants();
  if (Cancelled) return;
  CountIndexPages();
  // The pages change no build record that the protected files depend on: one look for both.
  const SourceFiles sources(gallery, Options.gallery_file);
  // A missing index template returns without cancelling, so the picture pages are still attempted;
  // only a cancel skips them.
  WriteIndexPages(sources);
  if (!Cancelled) WritePicturePages(sources);
}

void BuildRun::PrepareBuild() {
  // Rebuilt from scratch in list order, so records_[i] belongs to the picture at row i for every
  // later pass.
  records_.clear();
  records_.reserve(static_cast<std::size_t>(gallery.Count()));
  for (Picture* picture : gallery.Images()) {
    PictureBuildRecord& r = records_.emplace_back(NamedRecord(*picture));
    // Only the pictures step asks, and it makes nothing when only the pages are built.
    if (Mode == BuildMode::HtmlOnly) continue;
    if (Mode == BuildMode::Full) {
      r.image_needs_build = r.thumb_needs_build = true;
      continue;
    }
    const PictureState state = CheckPicture(gallery, *picture, Options.imaging, Mode);
    // Any state other than Current marks the file for building; CheckPicture is given the mode, so
    // Complete and Update can judge the same file differently.
    r.thumb_needs_build = state.thumbnail.state != BuildState::Current;
    r.image_needs_build = state.image.state != BuildState::Current;
    // The next look at a touched source then needs no reading of it.
    const auto restamp = [this](FileFingerprint& fingerprint, const OutputState& file) {
      // Only size and time are replaced, the rest of the fingerprint is kept, and SetInt64Field
      // raises Changed only when either value differs.
      if (!file.restamp) return;
      SetInt64Field(fingerprint.source_size, file.restamp->size);
      SetInt64Field(fingerprint.source_time, file.restamp->time);
    };
    restamp(picture->last_thumb_fingerprint, state.thumbnail);
    restamp(picture->last_image_fingerprint, state.image);
  }
}

void BuildRun::ReadMetadata() {
  for (int index = 0; index < gallery.Count(); ++index) {
    Report({.step = BuildStep::ReadMetadata, .picture = index});
    // Cancel is checked right after each event, so the picture whose event cancelled keeps what an
    // earlier run read.
    if (Cancelled) return;
    // Read afresh when a page first asks: templates without metadata names never pay for it.
    records_[static_cast<std::size_t>(index)].metadata.reset();
  }
}

const ImageInfo* BuildRun::Metadata(const Picture& picture) {
  PictureBuildRecord& record = Record(picture);
  // The object is created once per run and kept whatever ReadFromFile finds, so a file without
  // readable metadata is not read again for each placeholder.
  if (!record.metadata) {
    record.metadata = std::make_unique<ImageInfo>();
    record.metadata->ReadFromFile(picture.filename);
  }
  return record.metadata.get();
}

void BuildRun::WritePictures() {
  if (Mode == BuildMode::HtmlOnly) return;
  const SourceFiles sources(gallery, Options.gallery_file);
  struct Work {
    Picture* picture;
    int index;  // in the picture list
    PictureJob job;
  };
  // Only pictures with something to build get an item, so work[i] and picture i can differ;
  // item.index keeps the list position for events and records.
  std::vector<Work> work;
  int index = 0;
  for (Picture* picture : gallery.Images()) {
    const int current = index++;
    const PictureBuildRecord& record = records_[static_cast<std::size_t>(current)];
    if (!record.image_needs_build && !record.thumb_needs_build) continue;
    work.push_back({picture, current, MakePictureJob(gallery, *picture, record, sources)});
    ApplyImagingOptions(work.back().job, Options.imaging);
  }
  // The first callback only prepares files from the source; the second writes them, stores the
  // records and reports, and its false answer ends the step.
  RunPictureStep(
      static_cast<int>(work.size()), Options.picture_workers,
      [&](int i, SourcePicture& source) {
        return PreparePictureFiles(work[static_cast<std::size_t>(i)].job, source);
      },
      [&](int i, const PreparedPicture& prepared) {
        const Work& item = work[static_cast<std::size_t>(i)];
        const PictureResult result =
            CommitPictureFiles(item.job, prepared, [&](BuildStep step, const std::string& file) {
              // Each file is reported before it is written; answering false once cancelled lets
              // CommitPictureFiles stop at that file.
              Report({.step = step, .picture = item.index, .file = file});
              return !Cancelled;
            });
        // Called before the stop answer is looked at, so whatever the result holds is recorded in
        // either case.
        CommitPictureResult(*item.picture, item.index, item.job, result);
        return !result.stopped;
      });
}

void BuildRun::WriteVariants() {
  if (Mode == BuildMode::HtmlOnly) return;
  const std::vector<PictureVariant> wanted = GalleryVariants(gallery);
  if (wanted.empty()) return;
  const SourceFiles sources(gallery, Options.gallery_file);
  std::vector<VariantJob> jobs;
  int index = 0;
  for ([[maybe_unused]] const Picture* picture : gallery.Images()) {
    VariantJob job = MakeVariantJob(gallery, *picture, index++, wanted, Mode == BuildMode::Full);
    // A picture for which MakeVariantJob chose neither a thumbnail nor a picture variant gets no
    // job; job.index keeps its list position.
    if (job.thumbnail.variants.empty() && job.image.variants.empty()) continue;
    job.shrink_on_load = Options.imaging.shrink_on_load;
    job.colour_management = Options.imaging.colour_management;
    job.optimize_jpeg = Options.imaging.optimize_jpeg;
    jobs.push_back(std::move(job));
  }
  RunOrdered<PreparedVariants, SourcePicture>(
      static_cast<int>(jobs.size()), Options.picture_workers,
      [&](int i, SourcePicture& source) {
        return PrepareVariants(jobs[static_cast<std::size_t>(i)], source);
      },
      [&](int i, PreparedVariants&& prepared) {
        const int picture = jobs[static_cast<std::size_t>(i)].index;
        // An unreadable source is reported for this picture only; answering true lets the
        // remaining pictures go on.
        if (prepared.read_failed) {
          Report({.step = BuildStep::ReadError,
                  .picture = picture,
                  .file = jobs[static_cast<std::size_t>(i)].source,
                  .error = prepared.read_error,
                  .variant = true});
          return true;
        }
        for (const EncodedVariant& file : prepared.files) {
          Report({.step = file.thumbnail ? BuildStep::WriteThumbnail : BuildStep::WriteImage,
                  .picture = picture,
                  .file = file.name,
                  .variant = true});
          // Checked after the file's event and before its write, so the file named by the event
          // that cancelled is not written.
          if (Cancelled) return false;
          // An encoding error from preparation wins; only a file that encoded is checked against
          // the protected files, and only one with neither problem is written.
          std::string error = file.error.empty() ? sources.Refusal(file.path) : file.error;
          if (error.empty()) {
            try {
              ReplaceFile(file.bytes, file.path);
            } catch (const std::exception& e) {
              // A failed replacement becomes this file's WriteError, and the loop goes on with the
              // next file instead of ending the run.
              error = e.what();
            }
          }
          if (!error.empty()) {
            Report({.step = BuildStep::WriteError,
                    .picture = picture,
                    .error = error,
                    .variant = true});
          }
        }
        return true;
      });
}

void BuildRun::CommitPictureResult(Picture& picture, int index, const PictureJob& job,
                                   const PictureResult& result) {
  if (result.read_failed) {
    // Nothing of the picture's records is touched after a read failure, not even its original
    // size.
    Report({.step = BuildStep::ReadError,
            .picture = index,
            .file = picture.filename,
            .error = result.read_error});
    return;
  }
  if (!result.colour_problem.empty()) {
    Report({.step = BuildStep::ColourWarning,
            .picture = index,
            .file = picture.filename,
            .error = result.colour_problem});
  }
  // Taken from the source that was read, so stored even when both outputs below fail.
  SetIntField(picture.original_width, result.original_width);
  SetIntField(picture.original_height, result.original_height);
  // A file written without knowing its source (it could not be looked at) has no fingerprint.
  const auto fingerprint = [&](std::string settings) {
    // Example: a result whose source_hash is empty keeps its size and time in the copy, but its
    // settings digest is replaced by an empty text.
    FileFingerprint made = result.source;
    made.settings = made.source_hash.empty() ? std::string() : std::move(settings);
    return made;
  };
  // An absent thumbnail or image result leaves that part's records as they were.
  if (result.thumbnail) {
    const ThumbnailResult& thumb = *result.thumbnail;
    if (thumb.error.empty()) {
      SetTextField(picture.last_thumb_filename,
                   records_[static_cast<std::size_t>(index)].thumb_name);
      SetIntField(picture.last_thumb_width, thumb.width);
      SetIntField(picture.last_thumb_height, thumb.height);
      const Size original{result.original_width, result.original_height};
      SetFingerprint(picture.last_thumb_fingerprint,
                     fingerprint(ThumbnailSettingsDigest(job, gallery, original)));
    } else {
      Report({.step = BuildStep::WriteError, .picture = index, .error = thumb.error});
      // Width, height and fingerprint are cleared while last_thumb_filename keeps its previous
      // value.
      SetIntField(picture.last_thumb_width, 0);
      SetIntField(picture.last_thumb_height, 0);
      SetFingerprint(picture.last_thumb_fingerprint, {});
    }
  }
  if (result.image) {
    const ImageResult& image = *result.image;
    if (image.error.empty()) {
      SetTextField(picture.last_image_filename, image.file_name);
      SetIntField(picture.last_image_width, image.width);
      SetIntField(picture.last_image_height, image.height);
      SetInt64Field(picture.last_image_filesize, image.file_size);
      SetFingerprint(picture.last_image_fingerprint,
                     fingerprint(ImageSettingsDigest(job, gallery)));
    } else {
      Report({.step = BuildStep::WriteError, .picture = index, .error = image.error});
      SetIntField(picture.last_image_width, 0);
      SetIntField(picture.last_image_height, 0);
      SetFingerprint(picture.last_image_fingerprint, {});
    }
  }
}

void BuildRun::CountIndexPages() {
  PageCount = 0;
  if (gallery.dest_index_filename.empty()) return;
  const std::int64_t per_page = gallery.thumbs_per_page;
  // A per-page count below 1 gives exactly one index page, even for an empty gallery.
  if (per_page < 1) {
    PageCount = 1;
    return;
  }
  const std::int64_t count = gallery.Count();
  // Ceiling division: 25 pictures at 10 per page give 2 + 1 = 3 pages, 20 give 2, and an empty
  // gallery gives 0.
  PageCount = static_cast<std::int32_t>(count / per_page + (count % per_page > 0 ? 1 : 0));
}

bool BuildRun::MakePage(const std::string& template_text, Picture* picture, int page_no,
                        const std::string& path, const SourceFiles& sources,
                        const BuildEvent& event) {
  // The PageError copies every field of `event`, so it names the same index page, or picture and
  // file, as the event just reported.
  const auto fail = [&](std::string error) {
    BuildEvent failed = event;
    failed.step = BuildStep::PageError;
    failed.error = std::move(error);
    Report(failed);
    return false;
  };
  if (std::string refusal = sources.Refusal(path); !refusal.empty()) return fail(refusal);
  std::string text = template_text;
  ExpandTemplate(text, picture, page_no);
  if (engine_.BudgetExceeded()) {
    return fail(WithArgs(Tr("Build",
                            "Die Seite \"%1\" wird größer als erlaubt (%2 Bytes "
                            "Ersetzungstext) und wird nicht geschrieben"),
                         {path, std::to_string(MaxReplacementBytes)}));
  }
  // SaveTextFile errors are not caught here; they leave MakePage, and Run, by exception.
  SaveTextFile(WithGeneratorComment(std::move(text)), path);
  return true;
}

void BuildRun::WriteIndexPages(const SourceFiles& sources) {
  const std::string dest_dir = gallery.DestDir();
  if (PageCount > 0 && !IsExistingFile(gallery.html_template_index)) {
    Report({.step = BuildStep::PageError,
            .file = gallery.html_template_index,
            .error = MissingTemplate(gallery.html_template_index)});
    return;
  }
  // Read once for all of its pages.
  const std::string template_text =
      PageCount > 0 ? LoadTextFile(gallery.html_template_index) : std::string();
  for (int page = 1; page <= PageCount; ++page) {
    const BuildEvent event{.step = BuildStep::WriteIndexPage, .page = page};
    Report(event);
    if (Cancelled) return;
    // Its answer is unused: index pages leave no build record, unlike picture pages.
    MakePage(template_text, nullptr, page, dest_dir + gallery.IndexPageName(page), sources, event);
  }
}

void BuildRun::WritePicturePages(const SourceFiles& sources) {
  const std::string dest_dir = gallery.DestDir();
  if (gallery.Count() > 0 && !IsExistingFile(gallery.html_template_page)) {
    Report({.step = BuildStep::PageError,
            .file = gallery.html_template_page,
            .error = MissingTemplate(gallery.html_template_page)});
    return;
  }
  const std::string template_text =
      gallery.Count() > 0 ? LoadTextFile(gallery.html_template_page) : std::string();
  int index = 0;
  for (Picture* picture : gallery.Images()) {
    const std::string& page_name = records_[static_cast<std::size_t>(index)].page_name;
    const BuildEvent event{.step = BuildStep::WritePage, .picture = index++, .file = page_name};
    Report(event);
    if (Cancelled) return;
    // Only a written page is recorded; a refused or oversized page leaves last_page_filename as it
    // was.
    if (MakePage(template_text, picture, 0, dest_dir + page_name, sources, event)) {
      SetTextField(picture->last_page_filename, page_name);
    }
  }
}

void BuildRun::Report(const BuildEvent& event) {
  if (OnEvent) OnEvent(event, Cancelled);
}

void BuildRun::SetTextField(std::string& field, const std::string& value) {
  // Comparing first means a run that stores the same values again leaves Changed false, so the
  // caller need not mark the document modified.
  if (field == value) return;
  field = value;
  Changed = true;
}

void BuildRun::SetIntField(std::int32_t& field, std::int32_t value) {
  if (field == value) return;
  field = value;
  Changed = true;
}

void BuildRun::SetInt64Field(std::int64_t& field, std::int64_t value) {
  if (field == value) return;
  field = value;
  Changed = true;
}

void BuildRun::SetFingerprint(FileFingerprint& field, const FileFingerprint& value) {
  if (field == value) return;
  field = value;
  Changed = true;
}

}  // namespace lumivo
