#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace lumivo {

class Gallery;
struct GalleryDefaults;

// Why a gallery file could not be opened; each front end words it.
enum class OpenProblem {
  NotFound,     // there is no file of that name
  SystemError,  // the system refused to read it (no permission, a folder, ...): system_error
  NotAGallery,  // it can be read but is no gallery file (no XML, another root element)
  Damaged,      // the reader stopped inside the file: `reason` holds the reader's own words
};

struct OpenFailure {
  OpenProblem problem = OpenProblem::NotAGallery;
  std::string path;
  int system_error = 0;  // errno, for SystemError
  std::string reason;    // for Damaged
};

// A gallery read from a file, or why it could not be read; exactly one of the two is set.
struct OpenedGallery {
  std::unique_ptr<Gallery> gallery;
  std::optional<OpenFailure> failure;
};

// The question a save asks when the file it would replace is no longer what this program read or
// last wrote there (another window or program saved it in between).
struct SaveConflict {
  std::string path;
};

enum class SaveConflictAnswer {
  Overwrite,           // replace the other program's version
  SaveUnderOtherName,  // keep it and write this gallery elsewhere
  Cancel,              // write nothing
};

// What a file held at one moment: enough to tell later whether someone else changed it.
struct FileState {
  bool exists = false;
  std::int64_t size = 0;
  std::int64_t modified_ns = 0;
  std::uint64_t inode = 0;
  std::optional<std::size_t> hash;  // of the content; empty when the file could not be read

  // Reads the file's state now (its content hashed).
  static FileState Of(const std::string& path);
};

// The one place both front ends load and save gallery files through. It remembers the file a
// gallery came from and what that file held when it was read or last written, so that a save
// never silently replaces another program's version of it.
class GalleryFile {
 public:
  // The path of the file read or saved last; empty for a gallery that has none yet.
  const std::string& Path() const { return path_; }

  // Reads the gallery file at `path` into a new gallery with `defaults`. On success remembers
  // path and state. On failure nothing of the file is kept (never half a gallery), this object
  // is unchanged, and the failure says why; an exception the reader throws becomes Damaged with
  // its message as the reason. Never throws for a file it cannot read.
  OpenedGallery Open(const std::string& path, const GalleryDefaults& defaults);

  // Forgets the file, as for a new gallery.
  void Forget();

  // Asked before writing `path`: a conflict when `path` is the remembered file and that file is
  // gone or holds other bytes than were read or last written. A file merely touched (same
  // bytes) is no conflict. Other paths never conflict (their dialog asked already).
  std::optional<SaveConflict> CheckSave(const std::string& path) const;

  // Writes the gallery file atomically (Gallery::SaveToFile) without asking, then remembers
  // `path` and what it now holds. Throws std::runtime_error with the reason when it cannot be
  // written; the old file and the remembered state then stay as they were.
  void Save(const Gallery& gallery, const std::string& path);

 private:
  std::string path_;
  FileState state_;
};

// A name beside `path` that no file has yet, for keeping a gallery next to a file it may not
// replace: "galerie.gdf" gives "galerie.neu.gdf", then "galerie.neu2.gdf", ...
std::string AsideFileName(const std::string& path);

}  // namespace lumivo
