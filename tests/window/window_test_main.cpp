#include <gtest/gtest.h>

#include <QApplication>

#include "app/translations.h"

namespace {

// The offscreen platform says for every raise and size hint that it has no window manager to
// tell; the tests do not need to hear it.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  qt_message_output(type, context, message);
}

}  // namespace

// One QApplication for all widget tests, on the offscreen platform (also when the test runner
// only lists the tests), with Qt's German texts as the program has them.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietHandler);
  QApplication application(argc, argv);
  lumivo::InstallTranslations(application, lumivo::Language::German);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
