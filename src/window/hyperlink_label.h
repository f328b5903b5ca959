#pragma once

#include <QLabel>
#include <QString>

namespace lumivo {

// A label that looks like a link (blue, underlined, hand cursor) and carries a web address. It
// opens nothing itself: the owning window handles `clicked`.
class HyperlinkLabel : public QLabel {
  Q_OBJECT

 public:
  explicit HyperlinkLabel(QWidget* parent = nullptr);
  HyperlinkLabel(const QString& text, const QString& url, QWidget* parent = nullptr);

  const QString& Url() const { return url_; }
  // The hint (tool tip) follows the address as long as it was empty or equal to the old
  // address; a hint of its own stays.
  void SetUrl(const QString& url);

 signals:
  void clicked(const QString& url);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString url_;
};

}  // namespace lumivo
