#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace lumivo {

// What a build is doing or what went wrong. The front ends word these steps; nothing recognises
// a step by a text.
enum class BuildStep : std::uint8_t {
  ReadMetadata,    // the metadata of `picture` is read
  WriteThumbnail,  // the thumbnail `file` of `picture` is about to be written
  WriteImage,      // the gallery picture `file` of `picture` is about to be written
  WritePage,       // the picture page `file` of `picture` is about to be written
  WriteIndexPage,  // index page number `page` is about to be written
  // The source picture `file` of `picture` could not be read (`error` says why): its thumbnail
  // and gallery picture are not written and its records stay as they were.
  ReadError,
  // A thumbnail or gallery picture of `picture` could not be written; `error` says why.
  WriteError,
  // A page (index page `page`, or the page `file` of `picture`) was not written: its template
  // is missing, its text grew beyond the bound, or the file may not be replaced; `error` says
  // why. The old page stays as it was.
  PageError,
  // The colour profile of the source picture `file` of `picture` could not be used; `error`
  // says why. Its copies are made from the pixels as stored: a warning, not an error.
  ColourWarning,
};

struct BuildEvent {
  BuildStep step = BuildStep::ReadMetadata;
  int picture = -1;    // 0-based position in the picture list, -1 for an index page
  int page = 0;        // WriteIndexPage: the page number, from 1
  std::string file{};  // a file name or source path, empty where the step has none
  std::string error{};
  // WriteThumbnail, WriteImage, ReadError, WriteError: reported by the pass that writes the AVIF,
  // WebP and double-size copies, after every JPEG was written.
  bool variant = false;

  bool IsError() const {
    return step == BuildStep::ReadError || step == BuildStep::WriteError ||
           step == BuildStep::PageError;
  }
  // Worth a lasting note, yet the build did what was asked.
  bool IsWarning() const { return step == BuildStep::ColourWarning; }
};

// Receives the events of a build on the thread that runs it, between steps, never while a file
// is open. Setting `cancel` stops the run at this event; it is never set back.
using BuildEventHandler = std::function<void(const BuildEvent& event, bool& cancel)>;

}  // namespace lumivo
