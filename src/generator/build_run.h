#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/version.h"
#include "generator/build_event.h"
#include "generator/build_options.h"
#include "generator/picture_build_record.h"
#include "generator/template_engine.h"
#include "metadata/datetime_pattern.h"

namespace lumivo {

class Gallery;
class ImageInfo;
class Picture;
class SourceFiles;
struct FileFingerprint;
struct PictureJob;
struct PictureResult;

// What a build writes. Pages are always rewritten in full.
enum class BuildMode : std::uint8_t {
  Full = 0,      // every thumbnail, every picture, all pages
  Complete = 1,  // thumbnails and pictures that are missing or outdated, all pages
  HtmlOnly = 2,  // all pages only
  // What Complete writes, and also thumbnails and pictures whose source file or settings
  // changed since they were written (their fingerprints, CheckPicture); all pages.
  Update = 3,
};

// The command caption and hint of a mode in the user's language ("Galerie erzeugen", "Galerie
// komplett neu aufbauen").
std::string BuildModeCaption(BuildMode mode);
std::string BuildModeHint(BuildMode mode);

// The generator comment that ends every page, after a CR LF (no line break after it).
inline constexpr std::string_view kGeneratorComment =
    "<!-- Erstellt mit Lumivo " LUMIVO_VERSION " -->";

// One build run over a gallery. The run only refers to the gallery; it changes picture fields
// (a missing GUID, the build records the gallery file stores) and says so through Changed. It
// reads no settings: everything it needs comes with the gallery and the options, so a run may
// go on any thread while nothing else touches the gallery.
class BuildRun {
 public:
  // Nesting of values inside values: a placeholder found in text that came from this many
  // nested replacements is left as written instead of being expanded again. A caption that reads
  // "##CAPTION##" so ends up on the page as typed.
  static constexpr int kMaxValueDepth = 16;
  // Default of MaxReplacementBytes: far beyond any real page (an index page with thousands of
  // thumbnails receives a few megabytes).
  static constexpr std::size_t kMaxReplacementBytes = std::size_t(128) << 20;

  // A run over `gallery`, which is not owned and must outlive the run. Changed and Cancelled are
  // false, StartTime the current local time, PageCount 0. `on_event` may be empty.
  explicit BuildRun(Gallery& gallery, BuildMode mode = BuildMode::HtmlOnly,
                    BuildOptions options = {}, BuildEventHandler on_event = {});
  BuildRun(const BuildRun&) = delete;
  BuildRun& operator=(const BuildRun&) = delete;
  ~BuildRun();

  Gallery& gallery;
  BuildMode Mode;
  BuildOptions Options;
  BuildEventHandler OnEvent;
  // Set through OnEvent when the user cancels; never cleared.
  bool Cancelled = false;
  // Some stored picture field was changed by the run (IMGGUID gave a picture its GUID).
  bool Changed = false;
  // The moment the run was created; the value of CREATIONDATE.
  DateTime StartTime;
  // Number of index pages of this run; 0 until they are counted.
  std::int32_t PageCount = 0;
  // Replacement text one page may receive in all (nested expansions of thumbnail cells
  // included). Once a value would exceed it, the placeholder and the rest of the text stay as
  // written, like an unclosed "##".
  std::size_t MaxReplacementBytes = kMaxReplacementBytes;

  // The run's record of `picture`, which must belong to the gallery. Before PrepareBuild it holds
  // the picture's destination names.
  PictureBuildRecord& Record(const Picture& picture);
  // The metadata of `picture` (which must belong to the gallery) from its record, read from the
  // source file the first time a page asks for it in this run. Never null.
  const ImageInfo* Metadata(const Picture& picture);

  // Replaces every placeholder of `text` by its value (see TemplateEngine::Expand).
  void ExpandTemplate(std::string& text, Picture* picture, int page_no);

  // The whole build: PrepareBuild, ReadMetadata, WritePictures, then, unless cancelled, the
  // index pages and the picture pages. Throws TextFileError when an existing template cannot be
  // read or a page cannot be written.
  void Run();
  // Build names and the decision which thumbnails and pictures must be made (none in HtmlOnly,
  // which makes none). In Update, a current file whose source was only touched gets the new
  // size and time in its fingerprint.
  void PrepareBuild();
  // Reports each picture's metadata step and forgets what an earlier run read, so that Metadata
  // reads it afresh from the source file; stops on cancel (checked after each picture's event).
  void ReadMetadata();
  // Thumbnails and pictures that need building (nothing in HtmlOnly); stops on cancel.
  void WritePictures();
  // The AVIF, WebP and 2x files the gallery asks for beside each JPEG that exists: all of them
  // in Full, those missing or older than their JPEG in Complete, none in HtmlOnly. Stops on
  // cancel.
  void WriteVariants();
  // PageCount from the number of pictures and thumbs_per_page; 0 without an index name.
  void CountIndexPages();
  // The pages from their templates. A missing template is reported once (BuildStep::PageError)
  // and none of its pages is written; a page whose text would exceed MaxReplacementBytes or
  // whose file may not be replaced (`sources`) is reported and not written. Stops on cancel.
  void WriteIndexPages(const SourceFiles& sources);
  void WritePicturePages(const SourceFiles& sources);

  // Hands `event` to OnEvent when it is set.
  void Report(const BuildEvent& event);
  // Assign `value`; when it differs from the old value, set Changed.
  void SetTextField(std::string& field, const std::string& value);
  void SetIntField(std::int32_t& field, std::int32_t value);
  void SetInt64Field(std::int64_t& field, std::int64_t value);
  void SetFingerprint(FileFingerprint& field, const FileFingerprint& value);

  // Stores what WritePictureFiles did for `picture` with `job` in its records (fingerprints
  // included) and reports its errors.
  void CommitPictureResult(Picture& picture, int index, const PictureJob& job,
                           const PictureResult& result);

 private:
  static PictureBuildRecord NamedRecord(const Picture& picture);
  // Expands the template's text into the page `path`; reports a PageError (with the fields of
  // `event`) and answers false when the page is not written.
  bool MakePage(const std::string& template_text, Picture* picture, int page_no,
                const std::string& path, const SourceFiles& sources, const BuildEvent& event);

  std::vector<PictureBuildRecord> records_;
  TemplateEngine engine_;
};

// Builds `gallery` into its destination folders (one BuildRun). First gives dest_dir a trailing
// "/" and stores that in the document (not reported as a change). `on_event` may be empty.
// Returns true when a stored field of the document changed (build records, original sizes, a
// GUID), so the caller should mark the document modified; the document is changed in memory
// only, never saved, and no source picture is ever written.
//
// The caller checks the prerequisites first (destination names assigned, templates given,
// dest_dir and dest_index_filename given, thumbs_horz > 0, folders exist, HtmlOnly only with
// HasBuildRecords).
//
// Pictures that cannot be read and thumbnails or pictures that cannot be written are reported
// (BuildStep::ReadError, BuildStep::WriteError) and skipped; the run goes on, and its result
// does not say whether that happened: a caller that needs to know counts these events.
// Whether the run was cancelled is known to the caller through the flag its handler set.
//
// No generated file replaces a file that SourceFiles protects (a source picture, the gallery file
// options.gallery_file, a template, a file of the user's in a folder of source pictures): such a
// file is reported as an error and skipped. Every file is written through a temporary file
// renamed over the old one, so a failed write leaves the old file as it was.
//
// Thumbnails and gallery pictures are made by options.picture_workers threads; files, records
// and events come out in list order, the same for any number of threads.
//
// Throws TextFileError (text_files.h) when a template cannot be read or a page cannot be
// written: the run ends there; files written until then stay.
bool MakeGallery(Gallery& gallery, BuildMode mode, const BuildOptions& options,
                 const BuildEventHandler& on_event);

}  // namespace lumivo
