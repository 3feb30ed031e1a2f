/*
 * Picks the window's language and turns Russian source texts into it. A choice from ChooseLanguage
 * goes to a WindowLanguage, whose constructor sets the catalog's language and loads the
 * translators; Install then hands them to the application, and from there Tr finds its texts
 * through Qt. Translate and TranslateIn ask a translator directly, so they work without Install. A
 * text with no translation comes back in Russian.
 */
#include "app/window_language.h"

#include <QCoreApplication>
#include <QTranslator>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "app/desktop_platform.h"
#include "app/toolkit_translation.h"
#include "orvanta/files.h"
#include "orvanta/settings.h"

namespace orvanta::app {

namespace {

QString QtLines(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

// Where the build puts the window's compiled translations among the program's resources.
QString WindowTranslationFile(catalog::Language language) {
    const std::string_view code = catalog::LanguageCode(language);
    return QStringLiteral(":/translations/orvanta_") + QLatin1String(code.data(), static_cast<qsizetype>(code.size())) +
           QStringLiteral(".qm");
}

}  // namespace

QString Tr(std::string_view source) {
    // The copy supplies the terminating zero that translate() needs and a string_view does not
    // promise.
    const std::string text(source);
    return QtLines(QCoreApplication::translate(kTextContext, text.c_str()));
}

QString TrRowLabel(std::string_view label) {
    // Splits at the last space: "Заголовок 12" looks up "Заголовок" and puts " 12" back, so one
    // entry serves every number. With no space, a trailing space or a non-digit in the tail, the
    // whole label is looked up.
    const std::size_t space = label.rfind(' ');
    if (space == std::string_view::npos || space + 1 == label.size()) return Tr(label);
    const std::string_view number = label.substr(space + 1);
    if (!std::all_of(number.begin(), number.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return Tr(label);
    return Tr(label.substr(0, space)) + QLatin1Char(' ') +
           QLatin1String(number.data(), static_cast<qsizetype>(number.size()));
}

QString TranslateIn(catalog::Language language, const char* source) {
    // This translator is local and never installed, so the application's current language stays as
    // it is.
    QTranslator translator;
    QString text;
    if (language != catalog::Language::Russian && translator.load(WindowTranslationFile(language)))
        text = translator.translate(kTextContext, source);
    return QtLines(text.isEmpty() ? QString::fromUtf8(source) : text);
}

std::optional<catalog::Language> ChooseLanguage(const std::optional<QString>& option, const std::string& settingsDir,
                                                QString* mistake) {
    // A given option settles the matter: an unknown value returns empty instead of falling back to
    // the settings file or the system.
    if (option) {
        const std::optional<catalog::Language> language = catalog::ParseLanguage(option->toStdString());
        if (!language && mistake != nullptr) *mistake = QStringLiteral("unknown language '%1'.").arg(*option);
        return language;
    }
    if (const auto chosen = settings::SettingsFile(settings::SettingsFilePath(settingsDir)).Language()) return chosen;
    return catalog::SystemLanguage();
}

std::string StartSettingsDirectory() {
    const std::string currentDir = files::PathToUtf8(std::filesystem::current_path());
    const ConfigurationHome user = UserConfigurationHome();
    const std::string base = settings::SettingsDirectory(currentDir, user.configHome, user.home);
    // An empty base stays empty, since adding "/" would turn it into the root folder.
    return base.empty() || base.back() == '/' || base.back() == '\\' ? base : base + "/";
}

WindowLanguage::WindowLanguage(catalog::Language language, const QString& toolkitDirectory) : language_(language) {
    catalog::SetLanguage(language);
    // Russian is the texts' own language and needs no translation of the window's texts.
    if (language != catalog::Language::Russian) {
        window_ = std::make_unique<QTranslator>();
        // A failed load leaves a null pointer, which Translate and Install take as "use the source
        // text".
        if (!window_->load(WindowTranslationFile(language))) window_.reset();
    }
    toolkit_ = LoadToolkitTranslation(language, toolkitDirectory);
}

// Defined here because unique_ptr needs the complete QTranslator, which the header only
// forward-declares.
WindowLanguage::~WindowLanguage() = default;

QString WindowLanguage::Translate(const char* source) const {
    QString text = window_ ? window_->translate(kTextContext, source) : QString();
    if (text.isEmpty()) text = QString::fromUtf8(source);
    return QtLines(text);
}

void WindowLanguage::Install() {
    // The application does not own the translators, so this object must live as long as their
    // texts are wanted.
    if (window_) QCoreApplication::installTranslator(window_.get());
    if (toolkit_) QCoreApplication::installTranslator(toolkit_.get());
}

bool StoreLanguageChoice(const std::string& settingsDir, catalog::Language language) {
    return settings::SettingsFile(settings::SettingsFilePath(settingsDir)).WriteLanguage(language);
}

}  // namespace orvanta::app
