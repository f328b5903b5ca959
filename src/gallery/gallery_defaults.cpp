/*
 * Fills a GalleryDefaults from one SettingsSnapshot of the store. Each read names a section and a
 * key joined by CR, and most add a third CR-separated part equal to the member's built-in
 * initialiser: "Default Thumb Width\r150" matches thumb_width = 150. The thumbnail cell HTML is
 * read as a list of lines and joined again with CR LF. The four naming conventions are read
 * through ReadConvention. Commit is called once, after every read.
 */
#include "gallery/gallery_defaults.h"

#include "foundation/settings_snapshot.h"
#include "foundation/settings_store.h"

namespace lumivo {

namespace {

NameConvention ReadConvention(SettingsSnapshot& settings, std::string_view kind,
                              const NameConvention& fallback) {
  // For kind "Thumbnail" the prefix key becomes "Naming Convention Defaults\rDefault Thumbnail
  // Prefix\rthumbnail-", with the built-in prefix as its tail. The middle always falls back to
  // "posno", which matches PosNo in every built-in convention.
  const std::string base = std::string("Naming Convention Defaults\rDefault ") + std::string(kind);
  NameConvention convention;
  convention.Prefix = settings.GetText(base + " Prefix\r" + fallback.Prefix);
  convention.Middle = MiddleFromText(settings.GetText(base + " Middle\rposno"));
  // Unlike prefix and middle, the postfix key has no third part.
  convention.Postfix = settings.GetText(base + " Postfix");
  return convention;
}

}  // namespace

std::string GalleryDefaults::DefaultThumbCellHtml() {
  // The link's title names it for screen readers when the picture has neither alt text nor
  // caption, so that no thumbnail is an unnamed link.
  return "<td align=\"left\" valign=\"top\">\r\n"
         "  <a href=\"##IMGURL##\" title=\"Bild ##IMGINDEX##\">\r\n"
         "    <img src=\"##THUMBURL##\" alt=\"##IMGALTTEXT##\" border=\"##THUMBBORDER##\"\r\n"
         "     width=\"##THUMBWIDTH##\" height=\"##THUMBHEIGHT##\"></a>\r\n"
         "</td>\r\n";
}

GalleryDefaults ReadGalleryDefaults(SettingsStore& store) {
  // Holds the member initialisers, unchanged. They serve as fallbacks for the cell HTML list and
  // for the naming conventions.
  const GalleryDefaults builtin;
  GalleryDefaults d;
  SettingsSnapshot settings(store);
  d.thumbs_horz = settings.GetInt("Defaults\rDefault Thumbs Horizontal\r3");
  d.thumb_width = settings.GetInt("Defaults\rDefault Thumb Width\r150");
  d.thumb_height = settings.GetInt("Defaults\rDefault Thumb Height\r150");
  d.thumbs_per_page = settings.GetInt("Defaults\rDefault Thumbs per Page\r0");
  d.keepimagesize = settings.GetBool("Defaults\rDefault Keep Image Size\r0");
  d.img_max_width = settings.GetInt("Defaults\rDefault Image max Width\r700");
  d.img_max_height = settings.GetInt("Defaults\rDefault Image max Height\r550");
  d.jpeg_quality = settings.GetInt("Defaults\rDefault JPEG Quality\r80");
  d.thumbs_jpeg_quality = settings.GetInt("Defaults\rDefault Thumbs JPEG Quality\r-1");
  d.dest_index_filename = settings.GetText("Defaults\rDefault Index Filename\rindex.htm");
  d.xhtml = settings.GetBool("Defaults\rXHTML\r0");
  d.thumbtable_starttag = settings.GetText("Thumbs\rDefault Table Start Tag\r<table>");
  d.thumbtable_endtag = settings.GetText("Thumbs\rDefault Table End Tag\r</table>");
  d.thumbrow_starttag = settings.GetText("Thumbs\rDefault Row Start Tag\r<tr>");
  d.thumbrow_endtag = settings.GetText("Thumbs\rDefault Row End Tag\r</tr>");
  // d starts out holding DefaultThumbCellHtml(), so it is emptied first. Each stored line is then
  // appended with CR LF, which means the last line ends in CR LF as well.
  d.thumb_cell_html.clear();
  for (const std::string& line : settings.GetList("Thumbs", builtin.thumb_cell_html)) {
    d.thumb_cell_html += line + "\r\n";
  }
  d.nc_indexpages = ReadConvention(settings, "Indexpage", builtin.nc_indexpages);
  d.nc_thumbnails = ReadConvention(settings, "Thumbnail", builtin.nc_thumbnails);
  d.nc_imgpages = ReadConvention(settings, "Imagepage", builtin.nc_imgpages);
  d.nc_images = ReadConvention(settings, "Image", builtin.nc_images);
  d.nc_leadingzeros = settings.GetBool("Naming Convention Defaults\rDefault Leading Zeros\r1");
  d.nc_alllowercase = settings.GetBool("Naming Convention Defaults\rDefault All Lowercase\r1");
  // Commit comes only after every Get call, so all defaults found missing are written in a single
  // step.
  settings.Commit();
  return d;
}

}  // namespace lumivo
