#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "generator/build_run.h"
#include "metadata/datetime_pattern.h"

namespace lumivo {

class Gallery;
class Picture;
struct PictureResult;

// One build run over a gallery. The run only refers to the gallery; it changes picture fields
// (a missing GUID, the build records) and says so through Changed.
class BuildRun {
 public:
  // Nesting of values inside values: a placeholder found in text that came from this many
  // nested replacements is left as written instead of being expanded again. A caption that reads
  // "##CAPTION##" so ends up on the page as typed.
  static constexpr int kMaxValueDepth = 16;
  // Default of MaxReplacementBytes: far beyond any real page (an index page with thousands of
  // thumbnails receives a few megabytes).
  static constexpr std::size_t kMaxReplacementBytes = std::size_t(128) << 20;

  // A run over `gallery`, which is not owned and must outlive the run. Changed is false,
  // StartTime the current local time, PageCount 0.
  explicit BuildRun(Gallery& gallery);
  // A build run in `mode` that reports to `on_progress` (may be empty); Cancelled is false.
  BuildRun(Gallery& gallery, BuildMode mode, ProgressEvent on_progress);
  BuildRun(const BuildRun&) = delete;
  BuildRun& operator=(const BuildRun&) = delete;

  Gallery& gallery;
  BuildMode Mode = BuildMode::HtmlOnly;
  ProgressEvent OnProgress;
  // Set through OnProgress when the user cancels; never cleared.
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
  // Threads making thumbnails and gallery pictures (see RunPictureStep); the output is the same
  // for any number.
  int PictureWorkers = 1;
  // See ShrinkOnLoadSetting.
  bool ShrinkOnLoad = true;

  // Replaces every placeholder of `text` by its value: picture placeholders and metadata names
  // when `picture` is given (it must belong to gallery), gallery and page placeholders always.
  // `page_no` is the index page (1, 2, ...) or 0 on a picture page. Values that hold placeholders
  // are expanded in turn, within the bounds above. THUMBS gives no value inside a thumbnail
  // table: in its start tag, its cells, or text that came out of a table and is scanned again.
  // Never throws for any text.
  void ExpandTemplate(std::string& text, Picture* picture, int page_no);

  // The whole build: PrepareBuild, ReadMetadata, WritePictures, then, unless cancelled, the
  // index pages and the picture pages. Throws TextFileError when a template cannot be read or
  // a page cannot be written.
  void Run();
  // Build names and the decision which thumbnails and pictures must be made.
  void PrepareBuild();
  // Each picture's Metadata read afresh from its source file; ignores Cancelled.
  void ReadMetadata();
  // Thumbnails and pictures that need building (nothing in BuildMode::HtmlOnly); stops on cancel.
  void WritePictures();
  // PageCount from the number of pictures and thumbs_per_page; 0 without an index name.
  void CountIndexPages();
  void WriteIndexPages();
  void WritePicturePages();

  // Calls OnProgress(action, file, Cancelled, index) when it is set.
  void Report(std::string_view action, const std::string& file, int index);
  // Assign `value`; when it differs from the old value, set Changed.
  void SetTextField(std::string& field, const std::string& value);
  void SetIntField(std::int32_t& field, std::int32_t value);
  void SetInt64Field(std::int64_t& field, std::int64_t value);

  // Stores what WritePictureFiles did for `picture` in its records and reports its errors.
  void CommitPictureResult(Picture& picture, int index, const PictureResult& result);

 private:
  friend class TemplateEngine;
  // Working state of the page being expanded, shared by the expansions nested in it.
  int expansion_nesting_ = 0;              // ExpandTemplate calls in progress
  std::size_t replacement_budget_ = 0;     // replacement bytes the page may still receive
  bool building_thumbnail_table_ = false;  // a THUMBS value is being made
};

}  // namespace lumivo
