#include "app/build_tally.h"

#include "gallery/gallery.h"

namespace lumivo {

BuildTally::BuildTally(const Gallery& gallery)
    : picture_count_(gallery.Count()),
      index_page_count_(gallery.thumbs_per_page > 0
                            ? (gallery.Count() + gallery.thumbs_per_page - 1) /
                                  gallery.thumbs_per_page
                            : 1),
      index_template_(gallery.html_template_index),
      page_template_(gallery.html_template_page) {
  if (index_page_count_ < 1) index_page_count_ = 1;
}

void BuildTally::Count(const BuildEvent& event) {
  if (!event.IsError()) return;
  failures_.push_back({event.step, event.file, event.error});
  if (event.step != BuildStep::PageError) {
    if (event.picture >= 0) failed_pictures_.insert(event.picture);
    return;
  }
  // A missing template is reported once, with no page of its own: the index template's before
  // the page template's, as the build writes the index pages first.
  const bool whole_kind = event.picture < 0 && event.page == 0;
  if (whole_kind && !index_template_missing_ && event.file == index_template_) {
    index_template_missing_ = true;
    failed_pages_ += index_page_count_;
  } else if (whole_kind && event.file == page_template_) {
    failed_pages_ += picture_count_;
  } else {
    ++failed_pages_;
  }
}

}  // namespace lumivo
