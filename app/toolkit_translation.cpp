/*
 * Loads Qt's own catalog for a language and can install the Russian one in the application, giving
 * null whenever there is nothing to use.
 */
#include "app/toolkit_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace orvanta::app {

std::unique_ptr<QTranslator> LoadToolkitTranslation(catalog::Language language, const QString& directory) {
    if (language == catalog::Language::English) return nullptr;
    const QString folder = directory.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : directory;
    const std::string_view code = catalog::LanguageCode(language);
    // The name has no ".qm" ending because QTranslator tries that suffix itself.
    const QString name = QStringLiteral("qtbase_") + QLatin1String(code.data(), static_cast<qsizetype>(code.size()));
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder)) return nullptr;
    return translator;
}

QTranslator* InstallToolkitTranslation(QCoreApplication& application, const QString& directory) {
    std::unique_ptr<QTranslator> translator = LoadToolkitTranslation(catalog::Language::Russian, directory);
    if (!translator || !QCoreApplication::installTranslator(translator.get())) return nullptr;
    // Installing does not transfer ownership. The parent is set before release, so the translator
    // always has an owner, and a failed install above simply destroys it.
    translator->setParent(&application);
    return translator.release();
}

}  // namespace orvanta::app
