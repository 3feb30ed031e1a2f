// The toolkit's standard dialogs as the window shows them: a message box wide enough for its
// caption, and Qt's own texts (the message boxes' buttons, the file dialogs) in Russian.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include "app/qt_interaction.h"
#include "app/toolkit_translation.h"
#include "toolkit_facts.h"
#include "window_harness.h"

namespace orvanta::app::test {
namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The box as the window shows it, on screen, and the width the toolkit alone gives a box of the
// same contents.
struct ShownBox {
    std::unique_ptr<QMessageBox> box;
    int plainWidth = 0;
};

ShownBox Show(const MessageRequest& request) {
    TestApplication();
    ShownBox shown;
    shown.box = MakeMessageBox(request, nullptr);
    shown.box->show();
    QCoreApplication::processEvents();
    QMessageBox plain(QMessageBox::Critical, shown.box->windowTitle(), request.text, QMessageBox::Ok);
    plain.show();
    QCoreApplication::processEvents();
    shown.plainWidth = plain.width();
    return shown;
}

struct BoxCase {
    const char* what;
    const char* caption;  // empty: the program's name
    const char* text;
    MessageButtons buttons;
    bool shortText;  // the toolkit alone would make the box narrower than its caption needs
};

std::ostream& operator<<(std::ostream& out, const BoxCase& c) { return out << c.what; }

class MessageBoxWidth : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxWidth, ShowsTheWholeCaption) {
    const BoxCase& c = GetParam();
    const ShownBox shown = Show({U(c.caption), U(c.text), MessageIcon::Error, c.buttons});
    const QString caption = *c.caption == '\0' ? QStringLiteral("Orvanta") : U(c.caption);
    EXPECT_EQ(shown.box->windowTitle(), caption);
    EXPECT_EQ(shown.box->text(), U(c.text));
    EXPECT_GE(shown.box->width(), CaptionWidth(caption));
    // The box is never narrower than its contents need.
    EXPECT_GE(shown.box->width(), shown.plainWidth);
    // The fixture shows the fault: without the caption's width, the caption would be cut (where the
    // toolkit does not already make room for the caption itself).
    if (c.shortText && !ToolkitFitsMessageBoxesToTheirCaption()) {
        EXPECT_LT(shown.plainWidth, CaptionWidth(caption));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, MessageBoxWidth,
    ::testing::Values(BoxCase{"a run's end", "Orvanta", "Операция прервана", MessageButtons::Ok, true},
                      BoxCase{"the program's name", "", "ЭККА не подключен", MessageButtons::Ok, true},
                      BoxCase{"a warning", "Предупреждение", "Касса не обнаружена", MessageButtons::Ok, true},
                      BoxCase{"a question", "Orvanta", "Перезаписать ?", MessageButtons::YesNo, true},
                      BoxCase{
                          "a long text", "Orvanta",
                          "Не удалось открыть порт /dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0.\n"
                          "Устройство не найдено.",
                          MessageButtons::OkCancel, false}));

// Qt's own texts come from its Russian catalog once it is installed; a folder without the catalog
// installs nothing and is no failure.
TEST(ToolkitTexts, AreRussianFromQtsCatalog) {
    QApplication& application = TestApplication();
    const QTemporaryDir empty;
    EXPECT_EQ(InstallToolkitTranslation(application, empty.path()), nullptr);
    const auto english =
        MakeMessageBox({QString(), U("Перезаписать ?"), MessageIcon::Warning, MessageButtons::YesNo}, nullptr);
    EXPECT_EQ(english->button(QMessageBox::Yes)->text(), QStringLiteral("&Yes"));

    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ru.qm"))) {
        GTEST_SKIP() << "Qt's Russian texts are not installed (qt6-translations-l10n)";
    }
    QTranslator* translator = InstallToolkitTranslation(application);
    ASSERT_NE(translator, nullptr);
    const auto russian =
        MakeMessageBox({QString(), U("Перезаписать ?"), MessageIcon::Warning, MessageButtons::YesNo}, nullptr);
    EXPECT_EQ(russian->button(QMessageBox::Yes)->text(), U("&Да"));
    EXPECT_EQ(russian->button(QMessageBox::No)->text(), U("&Нет"));
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    QStringList captions;
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) captions << button->text();
    EXPECT_TRUE(captions.contains(U("&Открыть"))) << captions.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(captions.contains(U("Отмена"))) << captions.join(QStringLiteral(", ")).toStdString();

    // The other tests of this program see the toolkit's texts as they were.
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

}  // namespace
}  // namespace orvanta::app::test
