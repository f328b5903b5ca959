#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "gallery/gallery.h"
#include "imaging/bitmap.h"
#include "support/sample_gallery.h"

// Gallery files damaged the ways files get damaged (cut off by a crash or a full disk, NUL bytes
// from a failing disk or a sync tool, bytes of something else), beside intact files in the forms
// the reader accepts, for the tests of the reader and of both front ends.
namespace lumivo::test {

enum class ReadOutcome {
  Read,         // the whole gallery
  NotAGallery,  // LoadFromFile answers false
  Damaged,      // LoadFromFile throws DamagedGalleryError and reads nothing
};

struct GalleryFileCase {
  const char* name;
  std::function<std::string(const std::string& intact)> make;
  ReadOutcome outcome;
};

// Gives every picture of the gallery file a mini-thumbnail, so that its <binary> section holds
// Base64 lines.
inline void AddMiniThumbnails(const std::string& gallery_file) {
  Gallery gallery;
  gallery.LoadFromFile(gallery_file);
  int seed = 0;
  for (Picture* picture : gallery.Images()) {
    picture->MiniThumbnail = std::make_unique<Bitmap>(SamplePicture(20, 15, ++seed));
  }
  gallery.SaveToFile(gallery_file);
}

// Each case turns the bytes of an intact gallery file of at least two pictures with
// mini-thumbnails (CR LF lines, as written) into the bytes to read.
inline std::vector<GalleryFileCase> GalleryFileCases() {
  const auto cut_after = [](const char* marker, std::size_t more) {
    return [marker, more](const std::string& intact) {
      return intact.substr(0, intact.find(marker) + more);
    };
  };
  return {
      {"intact", [](const std::string& intact) { return intact; }, ReadOutcome::Read},
      {"NUL bytes inside the second picture's record",
       [](const std::string& intact) {
         std::string bytes = intact;
         const std::size_t caption = bytes.find("<caption>", bytes.find("<image index=\"1\""));
         bytes.replace(caption + 9, 3, std::string(3, '\0'));
         return bytes;
       },
       ReadOutcome::Damaged},
      {"cut inside <head>", cut_after("<thumb-width>", 5), ReadOutcome::Damaged},
      {"cut inside the picture list", cut_after("<image index=\"1\"", 30), ReadOutcome::Damaged},
      {"cut inside <binary>", cut_after("<mini-thumbnail index=\"1\"", 100), ReadOutcome::Damaged},
      {"random bytes",
       [](const std::string&) {
         std::mt19937 random(26);
         std::string bytes(4096, ' ');
         for (char& c : bytes) c = static_cast<char>(random() % 256);
         return bytes;
       },
       ReadOutcome::NotAGallery},
      {"empty file", [](const std::string&) { return std::string(); }, ReadOutcome::Damaged},
      {"trailing white space after the root",
       [](const std::string& intact) { return intact + "\r\n  \t\r\n\r\n"; }, ReadOutcome::Read},
      {"NUL bytes after the root",
       [](const std::string& intact) { return intact + std::string(512, '\0'); },
       ReadOutcome::Read},
      {"LF line ends",
       [](const std::string& intact) {
         std::string bytes;
         for (char c : intact) {
           if (c != '\r') bytes += c;
         }
         return bytes;
       },
       ReadOutcome::Read},
      {"byte-order mark", [](const std::string& intact) { return "\xEF\xBB\xBF" + intact; },
       ReadOutcome::NotAGallery},
  };
}

}  // namespace lumivo::test
