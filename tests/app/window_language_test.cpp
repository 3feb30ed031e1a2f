// The window in each of its languages: the language chosen as main() chooses it (--lang, the
// settings file, the system), its texts in that language once set up as main() sets it up, and
// the About window's choice of the language for the next start.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>

#include <fstream>
#include <optional>
#include <string>

#include "app/form_builder.h"
#include "app/qt_interaction.h"
#include "app/window_language.h"
#include "orvanta/catalog.h"
#include "orvanta/tables.h"
#include "orvanta/transfer.h"
#include "window_harness.h"

namespace orvanta::app::test {
namespace {

using catalog::Language;

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Every test of this program starts in Russian: a test here that changes the language puts it
// back, whatever it found.
class WindowLanguageTest : public ::testing::Test {
protected:
    void TearDown() override { catalog::SetLanguage(Language::Russian); }
};

struct ShownCase {
    Language language;
    const char* connect;  // Button5 at start
    const char* languageLabel;
};

// The window's own texts come from its translations; the page tabs and the transfer error prompt
// are the catalog's and follow its language. All of them are in the chosen language at once,
// before the user does anything.
TEST_F(WindowLanguageTest, TheWindowIsSetUpInTheChosenLanguage) {
    for (const ShownCase& c : {ShownCase{Language::Russian, "Подключить", "Язык интерфейса:"},
                               ShownCase{Language::Ukrainian, "Підключити", "Мова інтерфейсу:"},
                               ShownCase{Language::English, "Connect", "Language:"}}) {
        SCOPED_TRACE(std::string(catalog::LanguageCode(c.language)));
        TestApplication();
        WindowLanguage words(c.language);
        words.Install();
        EXPECT_EQ(catalog::CurrentLanguage(), c.language);
        WindowHarness h;

        EXPECT_EQ(h.Button("Button5")->text(), QString::fromUtf8(c.connect));
        EXPECT_EQ(h.window->Pages()->PageCaption(tables::PageIndex(tables::Page::Goods)),
                  Utf8(tables::ShownCaption(tables::Page::Goods)));

        auto* prompt = h.window->findChild<QDialog*>(QStringLiteral("TForm3"));
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->windowTitle(), Utf8(catalog::Say(catalog::kPromptCaption)));
        const std::pair<const char*, transfer::PromptChoice> buttons[] = {{"Button1", transfer::PromptChoice::Skip},
                                                                          {"Button3", transfer::PromptChoice::Retry},
                                                                          {"Button2", transfer::PromptChoice::Finish}};
        for (const auto& [name, choice] : buttons) {
            auto* button = prompt->findChild<QPushButton*>(QString::fromLatin1(name));
            ASSERT_NE(button, nullptr) << name;
            EXPECT_EQ(button->text(), Utf8(transfer::PromptChoiceCaption(choice))) << name;
        }

        // The About window names the language in use in its box.
        auto* languageBox = h.window->findChild<QComboBox*>(QStringLiteral("LanguageBox"));
        ASSERT_NE(languageBox, nullptr);
        EXPECT_EQ(languageBox->currentIndex(), static_cast<int>(c.language));
        EXPECT_EQ(h.window->findChild<QLabel*>(QStringLiteral("LanguageLabel"))->text(),
                  QString::fromUtf8(c.languageLabel));
    }
}

// The toolkit's own texts (the message boxes' standard buttons) follow the window's language, from
// Qt's Russian and Ukrainian catalogs where the system has them; English is the toolkit's own.
TEST_F(WindowLanguageTest, TheToolkitsButtonsFollowTheLanguage) {
    struct Case {
        Language language;
        const char* catalog;  // Qt's file, "" for none
        const char* no;       // the message box's "No" button
    };
    TestApplication();
    for (const Case& c : {Case{Language::Russian, "qtbase_ru.qm", "&Нет"},
                          Case{Language::Ukrainian, "qtbase_uk.qm", "&Ні"}, Case{Language::English, "", "&No"}}) {
        SCOPED_TRACE(std::string(catalog::LanguageCode(c.language)));
        if (*c.catalog != '\0' && !QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QLatin1Char('/') +
                                                 QString::fromLatin1(c.catalog))) {
            continue;  // Qt's translations are not installed (qt6-translations-l10n)
        }
        WindowLanguage words(c.language);
        words.Install();
        EXPECT_EQ(words.HasToolkitTranslation(), *c.catalog != '\0');
        const auto box =
            MakeMessageBox({QString(), QStringLiteral("?"), MessageIcon::Question, MessageButtons::YesNo}, nullptr);
        EXPECT_EQ(box->button(QMessageBox::No)->text(), QString::fromUtf8(c.no));
    }
}

// A translation that lacks a text leaves the Russian source; the numbers of a row label stay.
TEST_F(WindowLanguageTest, UntranslatedTextsStayRussian) {
    TestApplication();
    WindowLanguage words(Language::English);
    words.Install();
    EXPECT_EQ(Tr("Текст, которого нет в переводе"), QStringLiteral("Текст, которого нет в переводе"));
    EXPECT_EQ(Tr("Строка\r\nвторая"), QStringLiteral("Строка\nвторая"));
    EXPECT_EQ(words.Translate(ORVANTA_TR("Orvanta", "Подключить")), QStringLiteral("Connect"));
    EXPECT_EQ(TrRowLabel("Нет такого 12"), QStringLiteral("Нет такого 12"));
}

// A caption that does not fit its control even in the smallest font, as a long translation may
// not, is cut by the control and shown whole in its hint; a caption that fits, or a control with a
// hint of its own, keeps the hint it had.
TEST(WindowCaptions, TooLongForTheirControlAreShownWholeInTheHint) {
    struct Case {
        ui::ControlKind kind;
        const char* caption;
        int width;
        const char* hint;
        const char* shownHint;
    };
    const char* const tooLong = "Завантажити продажі з SD-картки до таблиці";
    const Case cases[] = {
        {ui::ControlKind::Button, tooLong, 75, "", tooLong},
        {ui::ControlKind::Label, tooLong, 60, "", tooLong},
        {ui::ControlKind::CheckBox, tooLong, 80, "", tooLong},
        {ui::ControlKind::Button, "Стоп", 75, "", ""},
        {ui::ControlKind::Button, tooLong, 75, "Свій підказ", "Свій підказ"},
    };
    TestApplication();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption + std::string(" in ") + std::to_string(c.width));
        QWidget root;
        FormBuilder builder(&root, nullptr);
        ui::Control form = ui::MakeControl(ui::ControlKind::Form, "Form", "", "", 0, 0, 400, 100);
        form.fontHeight = 11;
        ui::Control control = ui::MakeControl(c.kind, "Control", "Form", c.caption, 8, 8, c.width, 25);
        control.hint = c.hint;
        builder.Build({form, control});
        EXPECT_EQ(builder.Find("Control")->toolTip(), QString::fromUtf8(c.shownHint));
    }
}

struct ChoiceCase {
    const char* name;
    std::optional<const char*> option;  // --lang
    const char* settings;               // Orvanta.ini; none when empty
    std::optional<Language> chosen;     // nothing: the system's
    const char* mistake;                // "" when none
};

// --lang beats the settings file, which beats the system; a wrong --lang is refused, while a wrong
// or missing setting only leaves the choice to the system.
TEST(WindowLanguageChoice, FollowsTheCommandLineThenTheSettingsFileThenTheSystem) {
    const ChoiceCase cases[] = {
        {"the settings file", std::nullopt, "[Interface]\r\nLanguage=uk\r\n", Language::Ukrainian, ""},
        {"section and key in any case", std::nullopt, "[interface]\r\nLANGUAGE = en\r\n", Language::English, ""},
        {"--lang over the file", "en", "[Interface]\r\nLanguage=uk\r\n", Language::English, ""},
        {"--lang ru over the file", "ru", "[Interface]\r\nLanguage=en\r\n", Language::Russian, ""},
        {"a wrong --lang", "xx", "[Interface]\r\nLanguage=uk\r\n", std::nullopt, "unknown language 'xx'."},
        {"a wrong setting", std::nullopt, "[Interface]\r\nLanguage=de\r\n", std::nullopt, ""},
        {"a setting in another section", std::nullopt, "[Communication]\r\nLanguage=uk\r\n", std::nullopt, ""},
        {"no settings file", std::nullopt, "", std::nullopt, ""},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir directory;
        if (*c.settings != '\0') {
            std::ofstream(directory.filePath(QStringLiteral("Orvanta.ini")).toStdString(), std::ios::binary)
                << c.settings;
        }
        QString mistake;
        const auto option = c.option ? std::optional<QString>(QString::fromLatin1(*c.option)) : std::nullopt;
        const std::optional<Language> chosen = ChooseLanguage(option, directory.path().toStdString() + "/", &mistake);
        EXPECT_EQ(mistake, QString::fromLatin1(c.mistake));
        if (*c.mistake != '\0') {
            EXPECT_FALSE(chosen.has_value());
        } else {
            EXPECT_EQ(chosen, c.chosen.value_or(catalog::SystemLanguage()));
        }
    }
}

// Choosing a language in the About window stores it for the next start with every other line of
// the file kept, says so in the language chosen, and leaves the running window as it is.
TEST_F(WindowLanguageTest, TheAboutChoiceIsStoredForTheNextStart) {
    const std::string before = "; kept comment\r\n[Communication]\r\nSpeed=9600\r\n[Reports]\r\nArt=Mine.dat\r\n";
    HarnessOptions options;
    options.settings = before;
    WindowHarness h(options);
    auto* box = h.window->findChild<QComboBox*>(QStringLiteral("LanguageBox"));
    ASSERT_NE(box, nullptr);
    const std::string directory = h.directory.path().toStdString() + "/";

    struct Step {
        Language language;
        const char* told;
    };
    for (const Step& step :
         {Step{Language::English, "The language will change the next time the program starts."},
          Step{Language::Ukrainian, "Мову інтерфейсу буде змінено під час наступного запуску програми."},
          Step{Language::Russian, "Язык интерфейса будет изменён при следующем запуске программы."}}) {
        SCOPED_TRACE(std::string(catalog::LanguageCode(step.language)));
        h.interaction->asked.clear();
        box->setCurrentIndex(static_cast<int>(step.language));
        emit box->activated(static_cast<int>(step.language));

        const std::string after = h.SettingsText();
        EXPECT_EQ(after.substr(0, before.size()), before);
        EXPECT_EQ(after.substr(before.size()),
                  "[Interface]\r\nLanguage=" + std::string(catalog::LanguageCode(step.language)) + "\r\n");
        EXPECT_EQ(ChooseLanguage(std::nullopt, directory, nullptr), step.language);
        EXPECT_EQ(h.interaction->MessageTexts(), QStringList{QString::fromUtf8(step.told)});
        EXPECT_EQ(h.Button("Button5")->text(), QStringLiteral("Подключить"));
        EXPECT_EQ(catalog::CurrentLanguage(), Language::Russian);
    }
}

}  // namespace
}  // namespace orvanta::app::test
