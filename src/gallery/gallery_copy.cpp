/*
 * Builds a detached copy of a gallery. CopyHead assigns the head settings one field at a time.
 * Each picture is then made anew, given the new gallery, filled by CopyPicture and kept in a
 * vector that the copy takes in one InsertAll call. CopyPicture assigns the text, size, JPEG,
 * output-name and last-output fields but not MiniThumbnail, so no copied picture has one. The
 * source gallery is only read, never changed.
 */
#include "gallery/gallery_copy.h"

#include <vector>

#include "gallery/gallery.h"
#include "gallery/picture.h"

namespace lumivo {

namespace {

// The head fields one by one: Gallery is no value type (it owns its list), and a field added to
// it and missed here shows in the copy's gallery file, which the tests compare.
void CopyHead(const Gallery& from, Gallery& to) {
  to.gallery_name = from.gallery_name;
  to.gallery_description = from.gallery_description;
  to.html_template_index = from.html_template_index;
  to.html_template_page = from.html_template_page;
  to.dest_dir = from.dest_dir;
  to.thumbs_dest_dir = from.thumbs_dest_dir;
  to.thumbs_url_prefix = from.thumbs_url_prefix;
  to.img_dest_dir = from.img_dest_dir;
  to.img_url_prefix = from.img_url_prefix;
  to.dest_index_filename = from.dest_index_filename;
  to.calling_page = from.calling_page;
  to.afterlast = from.afterlast;
  to.thumbs_horz = from.thumbs_horz;
  to.thumb_width = from.thumb_width;
  to.thumb_height = from.thumb_height;
  to.thumb_border = from.thumb_border;
  to.thumbs_per_page = from.thumbs_per_page;
  to.keepimagesize = from.keepimagesize;
  to.img_max_width = from.img_max_width;
  to.img_max_height = from.img_max_height;
  to.img_border = from.img_border;
  to.jpeg_quality = from.jpeg_quality;
  to.thumbs_jpeg_quality = from.thumbs_jpeg_quality;
  to.jpeg_onlycopy = from.jpeg_onlycopy;
  to.sharpen_thumbnails = from.sharpen_thumbnails;
  to.sharpen_images = from.sharpen_images;
  to.thumbtable_starttag = from.thumbtable_starttag;
  to.thumbtable_endtag = from.thumbtable_endtag;
  to.thumbrow_starttag = from.thumbrow_starttag;
  to.thumbrow_endtag = from.thumbrow_endtag;
  to.thumb_cell_html = from.thumb_cell_html;
  to.handle_gridthumbs = from.handle_gridthumbs;
  to.nc_indexpages = from.nc_indexpages;
  to.nc_thumbnails = from.nc_thumbnails;
  to.nc_imgpages = from.nc_imgpages;
  to.nc_images = from.nc_images;
  to.nc_leadingzeros = from.nc_leadingzeros;
  to.nc_alllowercase = from.nc_alllowercase;
  to.last_img_dir = from.last_img_dir;
  to.xhtml = from.xhtml;
  to.web_formats = from.web_formats;
  to.hidpi = from.hidpi;
}

// Assigns the picture's own fields one by one. The gallery a picture belongs to is not set here:
// CopyWithoutMiniThumbnails passes the copy to each picture's constructor. MiniThumbnail is left
// out on purpose.
void CopyPicture(const Picture& from, Picture& to) {
  to.filename = from.filename;
  to.caption = from.caption;
  to.description = from.description;
  to.date = from.date;
  to.image_id = from.image_id;
  to.technicals = from.technicals;
  to.alt_text = from.alt_text;
  to.guid = from.guid;
  to.rotate = from.rotate;
  to.img_size_type = from.img_size_type;
  to.img_size_maxwidth = from.img_size_maxwidth;
  to.img_size_maxheight = from.img_size_maxheight;
  to.img_jpeg_type = from.img_jpeg_type;
  to.img_jpeg_quality = from.img_jpeg_quality;
  to.dest_thumb_filename = from.dest_thumb_filename;
  to.dest_img_filename = from.dest_img_filename;
  to.dest_page_filename = from.dest_page_filename;
  to.original_width = from.original_width;
  to.original_height = from.original_height;
  to.last_image_filename = from.last_image_filename;
  to.last_thumb_filename = from.last_thumb_filename;
  to.last_page_filename = from.last_page_filename;
  to.last_thumb_width = from.last_thumb_width;
  to.last_thumb_height = from.last_thumb_height;
  to.last_image_width = from.last_image_width;
  to.last_image_height = from.last_image_height;
  to.last_image_filesize = from.last_image_filesize;
  to.last_image_fingerprint = from.last_image_fingerprint;
  to.last_thumb_fingerprint = from.last_thumb_fingerprint;
}

}  // namespace

std::unique_ptr<Gallery> CopyWithoutMiniThumbnails(const Gallery& gallery) {
  auto copy = std::make_unique<Gallery>();
  CopyHead(gallery, *copy);
  // Pictures are gathered in a vector and added in one call instead of one at a time. Reserving
  // Count() slots up front means the vector never grows while filling.
  std::vector<std::unique_ptr<Picture>> pictures;
  pictures.reserve(static_cast<std::size_t>(gallery.Count()));
  for (const Picture* picture : gallery.Images()) {
    // Made with copy.get(), so the new picture refers to the copy and not to the source gallery. A
    // picture's gallery matters later, for example to ReadMiniThumbnailXml's handle_gridthumbs
    // check.
    auto copied = std::make_unique<Picture>(copy.get());
    CopyPicture(*picture, *copied);
    pictures.push_back(std::move(copied));
  }
  // The copy has no pictures yet, so inserting at 0 keeps the source's list order. The vector is
  // moved in, and the copy's list takes ownership of every picture.
  copy->InsertAll(0, std::move(pictures));
  return copy;
}

}  // namespace lumivo
