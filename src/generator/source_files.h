#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace lumivo {

class Gallery;

// The files a build must not replace, by identity (device and inode), so that no generated file
// lands on one of them however its path is spelled: the gallery's source pictures, the gallery
// file and the two templates. In a folder that holds source pictures (compared by identity, so
// symbolic links are resolved), only the gallery's recorded outputs (last-image-filename,
// last-thumb-filename, last-page-filename in their folders) and pages this program made (ending
// with its generator comment) may be replaced; any other existing file there is the user's.
class SourceFiles {
 public:
  // `gallery_file` is the file the gallery was read from; empty when there is none.
  explicit SourceFiles(const Gallery& gallery, const std::string& gallery_file = {});
  // Whether `path` exists and is one of the source pictures.
  bool Contains(const std::string& path) const;
  // Why a generated file may not be written to `path`; empty when it may.
  std::string Refusal(const std::string& path) const;

 private:
  using FileId = std::pair<std::uint64_t, std::uint64_t>;
  // The identity of the folder `path` lies in; the destination folders' are known already.
  std::optional<FileId> FolderIdOf(const std::string& path) const;

  std::set<FileId> sources_;
  std::set<FileId> read_files_;                              // the gallery file and the templates
  std::set<FileId> source_folders_;                          // folders that hold a source picture
  std::set<std::pair<FileId, std::string>> recorded_;        // (folder, name) of recorded outputs
  std::map<std::string, FileId, std::less<>> dest_folders_;  // as spelled, with trailing "/"
};

}  // namespace lumivo
