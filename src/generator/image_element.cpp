/*
 * Builds the <img> strings for a picture page and for neighbour thumbnails. Each attribute is
 * appended as name=value. Text values go through HtmlAttributeValue inside Quoted, numbers through
 * std::to_string, and the closing form follows the gallery's xhtml flag.
 */
#include "generator/image_element.h"

#include <cstdint>
#include <string_view>

#include "gallery/gallery.h"
#include "generator/html_escape.h"

namespace lumivo {
namespace {

void AppendAttribute(std::string& element, std::string_view name, std::string_view quoted) {
  element += ' ';
  element += name;
  element += '=';
  element += quoted;
}

// Escaping the text keeps a double quote in the alt text from ending the attribute early.
std::string Quoted(std::string_view text) { return "\"" + HtmlAttributeValue(text) + "\""; }
std::string Quoted(std::int64_t number) { return "\"" + std::to_string(number) + "\""; }

std::string Closing(const Gallery& gallery) { return gallery.xhtml ? " />" : ">"; }

}  // namespace

std::string ImageElement(const Picture& picture) {
  // picture.gallery is dereferenced without a check, so every picture passed in must belong to a
  // gallery.
  const Gallery& gallery = *picture.gallery;
  std::string element = "<img src=";
  // src is not wrapped by Quoted; the '"' argument given to MakeUrl is what is relied on to
  // enclose the URL.
  element += gallery.MakeUrl(gallery.ImagesUrl(), picture.last_image_filename, '"');
  // The text is escaped once, and the same quoted string serves for both alt and title.
  const std::string alt = Quoted(picture.alt_text);
  AppendAttribute(element, "alt", alt);
  AppendAttribute(element, "title", alt);
  AppendAttribute(element, "width", Quoted(picture.last_image_width));
  AppendAttribute(element, "height", Quoted(picture.last_image_height));
  AppendAttribute(element, "border", Quoted(gallery.img_border));
  return element + Closing(gallery);
}

std::string ThumbnailElement(const Picture& neighbour, const std::string& alt) {
  const Gallery& gallery = *neighbour.gallery;
  std::string element = "<img src=";
  // The neighbour's own gallery supplies the thumbnail URL and border.
  element += gallery.MakeUrl(gallery.ThumbsUrl(), neighbour.last_thumb_filename, '"');
  AppendAttribute(element, "alt", Quoted(alt));
  AppendAttribute(element, "width", Quoted(neighbour.last_thumb_width));
  AppendAttribute(element, "height", Quoted(neighbour.last_thumb_height));
  AppendAttribute(element, "border", Quoted(gallery.thumb_border));
  return element + Closing(gallery);
}

}  // namespace lumivo
