#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace lumivo {

class Gallery;

// What a build writes. Pages are always rewritten in full.
enum class BuildMode : std::uint8_t {
  Full = 0,      // every thumbnail, every picture, all pages
  Complete = 1,  // thumbnails and pictures that are missing or outdated, all pages
  HtmlOnly = 2,  // all pages only
};

// The command caption and hint of a mode ("Galerie erzeugen", "Galerie komplett neu aufbauen").
std::string_view BuildModeCaption(BuildMode mode);
std::string_view BuildModeHint(BuildMode mode);

// Progress of a build: the action text, the file text (may be empty), the run's cancel flag and
// the 0-based index of the picture concerned, or -1 when the step concerns no single picture.
// The callback sets `cancel` to true to stop the run at this report; it never sets it back.
// It is called on the thread that runs the build, between steps, never while a file is open.
using ProgressEvent = std::function<void(const std::string& action, const std::string& file,
                                         bool& cancel, int index)>;

// The action texts a build reports. "Erzeuge Index-Seite " is followed by the page number.
inline constexpr std::string_view kActionReadMetadata = "Lese Metadaten";
inline constexpr std::string_view kActionCreate = "Erzeuge";
inline constexpr std::string_view kActionCreateIndexPage = "Erzeuge Index-Seite ";
// A source picture could not be read; the file text is its file name. Its thumbnail and picture
// are not written and its records stay as they were.
inline constexpr std::string_view kActionReadError = "Fehler beim Lesen von";
// A thumbnail or picture could not be written; the file text is the error's message.
inline constexpr std::string_view kActionError = "Fehler";

// The generator comment that ends every page, after a CR LF (no line break after it).
inline constexpr std::string_view kGeneratorComment = "<!-- Erstellt mit Lumivo 1.5.1 -->";

// Builds `gallery` into its destination folders (one run of BuildRun). First gives dest_dir a
// trailing "/" and stores that in the document (not reported as a change). `on_progress` may be
// empty. Returns true when a stored field of the document changed (build records, original
// sizes, a GUID), so the caller should mark the document modified; the document is changed in
// memory only, never saved, and no source picture is ever written.
//
// The caller checks the prerequisites first (destination names assigned, templates given,
// dest_dir and dest_index_filename given, thumbs_horz > 0, folders exist, BuildMode::HtmlOnly only
// with HasBuildRecords).
//
// Pictures that cannot be read and thumbnails or pictures that cannot be written are reported
// (kActionReadError, kActionError) and skipped; the run goes on, and its result does not say
// whether that happened: a caller that needs to know watches for these two actions.
// Whether the run was cancelled is known to the caller through the flag its callback set.
//
// No generated file replaces a source picture: such a thumbnail or picture is reported as an
// error and skipped.
//
// Thumbnails and gallery pictures are made by PictureWorkersSetting() threads, with
// ShrinkOnLoadSetting(); files, records and reports come out in list order, the same for any
// number of threads.
//
// Throws TextFileError (text_files.h) when a template cannot be read or a page cannot be
// written completely or would replace a source picture: the run ends there; files written
// until then stay.
bool MakeGallery(Gallery& gallery, BuildMode mode, const ProgressEvent& on_progress);

}  // namespace lumivo
