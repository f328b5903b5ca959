/*
 * Adds a checkable language submenu whose entries exclude each other. The entry whose code equals
 * the stored setting starts checked, and the first entry stands for the system's language.
 * Choosing another entry only writes the setting and says that it applies from the next start.
 */
#include "window/language_menu.h"

#include <QActionGroup>
#include <QMenu>

#include "foundation/settings_store.h"
#include "foundation/translation.h"
#include "foundation/ui_language.h"
#include "foundation/ui_services.h"
#include "window/qt_text.h"

namespace lumivo {

void AddLanguageMenu(QMenu& menu) {
  QMenu* languages = menu.addMenu(QStringLiteral("Sprache / Language"));
  auto* group = new QActionGroup(languages);
  const std::string chosen = LanguageSetting(Profile());
  const struct {
    const char* code;
    QString caption;
  } choices[] = {
      {"", ToQString(Tr("LanguageMenu", "Sprache des Systems"))},
      {"de", QStringLiteral("Deutsch")},
      {"en", QStringLiteral("English")},
  };
  for (const auto& choice : choices) {
    QAction* action = languages->addAction(choice.caption);
    action->setCheckable(true);
    action->setChecked(chosen == choice.code);
    group->addAction(action);
    // The code is copied into a std::string that the lambda captures by value.
    const std::string code = choice.code;
    QObject::connect(action, &QAction::triggered, languages, [code] {
      // Choosing the language already stored writes nothing and shows no message.
      if (LanguageSetting(Profile()) == code) return;
      WriteLanguageSetting(Profile(), code);
      InfoBox(Tr("LanguageMenu", "Die gewählte Sprache gilt ab dem nächsten Start von Lumivo."));
    });
  }
}

}  // namespace lumivo
