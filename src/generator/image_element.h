#pragma once

#include <string>

namespace lumivo {

class Picture;

// The picture's <img> element for its own page: src (its last-image-filename under the gallery's
// ImagesUrl), alt and title (both the escaped alt-text, which may be empty), width, height (its
// last-image size) and border (the gallery's img-border), every value in double quotes; closed
// by " />" when the gallery writes XHTML, else ">".
std::string ImageElement(const Picture& picture);

// The <img> element of a neighbour's thumbnail: src (its last-thumb-filename under ThumbsUrl),
// alt (`alt`, escaped), width, height (its last-thumb size) and border (the gallery's
// thumb-border); no title. Closed as ImageElement.
std::string ThumbnailElement(const Picture& neighbour, const std::string& alt);

}  // namespace lumivo
