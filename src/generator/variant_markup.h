#pragma once

#include <string>

namespace lumivo {

class Gallery;

// Markup that offers the variants of one generated JPEG (a thumbnail or a gallery picture) to
// the browser. `folder` is where the JPEG lies (ThumbsDir or ImagesDir), `url_prefix` how the
// pages reach that folder (ThumbsUrl or ImagesUrl), `file_name` the JPEG's name as the last
// build recorded it. Only variants the gallery asks for (web_formats, hidpi) and whose files
// exist are offered; an empty file_name gives an empty text.

// The srcset value of the JPEG: its URL alone, or with its 2x file "url 1x, url@2x 2x".
std::string JpegSrcset(const Gallery& gallery, const std::string& folder,
                       const std::string& url_prefix, const std::string& file_name);

// One <source> element per other format, AVIF before WebP, each with its type and a srcset of
// its 1x and, where it exists, 2x file; empty when there is none. Closed as the gallery's <img>
// elements are (" />" for XHTML).
std::string SourceElements(const Gallery& gallery, const std::string& folder,
                           const std::string& url_prefix, const std::string& file_name);

}  // namespace lumivo
