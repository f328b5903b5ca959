/*
 * A label drawn as a link, with underlined blue text and a pointing-hand cursor, that emits
 * clicked with its URL when the left button is released inside it.
 */
#include "window/hyperlink_label.h"

#include <QMouseEvent>

namespace lumivo {

HyperlinkLabel::HyperlinkLabel(QWidget* parent) : QLabel(parent) {
  QFont link = font();
  link.setUnderline(true);
  setFont(link);
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, Qt::blue);
  setPalette(colours);
  setCursor(Qt::PointingHandCursor);
}

HyperlinkLabel::HyperlinkLabel(const QString& text, const QString& url, QWidget* parent)
    : HyperlinkLabel(parent) {
  setText(text);
  SetUrl(url);
}

void HyperlinkLabel::SetUrl(const QString& url) {
  if (url == url_) return;
  // The tooltip follows the URL only while it is empty or still shows the old URL, so a tooltip
  // the caller set is kept.
  if (toolTip().isEmpty() || toolTip() == url_) setToolTip(url);
  url_ = url;
}

void HyperlinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // A release outside the label, after pressing inside it, emits nothing.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked(url_);
  }
}

}  // namespace lumivo
