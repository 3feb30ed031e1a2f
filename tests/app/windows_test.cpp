// The windows as built from their descriptions, and the small commands: Stop, Close, About and
// the transfer error prompt.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "orvanta/version.h"

#include "ui/about_window.h"
#include "ui/logo_page.h"
#include "ui/parameter_pages.h"
#include "ui/reports_page.h"
#include "app/desktop_platform.h"
#include "window_harness.h"

namespace orvanta::app::test {
namespace {

// Goes through four control lists and looks up each entry by name in the built window, so a
// control that was dropped or registered under another name fails with its own name in the
// message.
TEST(Windows, EveryDescribedControlIsBuiltUnderItsName) {
    WindowHarness h;
    EXPECT_TRUE(h.window->BuildProblems().isEmpty()) << h.window->BuildProblems().join("\n").toStdString();
    for (const ui::ControlList& list :
         {ui::MainWindowControls(), ui::ParameterPageControls(), ui::LogoPageControls(), ui::ReportsPageControls()}) {
        for (const ui::Control& control : list) {
            QWidget* widget = h.window->Find(control.name);
            // A fatal check, because the lines below dereference the widget.
            ASSERT_NE(widget, nullptr) << control.name;
            EXPECT_EQ(widget->objectName().toStdString(), control.name);
            // A control described without a hint may still carry a tooltip, since a caption too
            // long for its control is shown there. An empty hint is therefore not checked.
            if (!control.hint.empty()) {
                EXPECT_FALSE(widget->toolTip().isEmpty()) << control.name;
            }
            if (!control.buddy.empty()) {
                // The cast gives null for anything but a label, so a buddy described on another
                // kind of control fails here instead of being passed over.
                auto* label = qobject_cast<QLabel*>(widget);
                ASSERT_NE(label, nullptr) << control.name;
                EXPECT_EQ(label->buddy(), h.window->Find(control.buddy)) << control.name;
            }
        }
    }
}

TEST(Windows, OtherWindowsAreCreatedHiddenAfterTheMainWindow) {
    WindowHarness h;
    // The search stops at the window's own children and returns them in child order, so the
    // comparison below checks the order of the dialogs as well as their names.
    const QList<QDialog*> dialogs = h.window->findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly);
    QStringList names;
    for (QDialog* dialog : dialogs) names << dialog->objectName();
    EXPECT_EQ(names, (QStringList{"TForm2", "TForm3", "TForm4"}));
    for (QDialog* dialog : dialogs) EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(h.window->objectName(), QStringLiteral("TForm1"));
}

TEST(Windows, AboutNamesVersionAndReleaseDate) {
    WindowHarness h;
    auto* text = h.window->AboutWindow()->findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(text, nullptr);
    // With version 1.2.3 and date D the expected line is "ПО Orvanta Версия 1.2.3 D". It must
    // equal one whole line of the label, so extra words on that line fail the test.
    const QString versionLine = QStringLiteral("ПО Orvanta Версия %1 %2")
                                    .arg(QString::fromLatin1(ProgramVersion()), QString::fromLatin1(ReleaseDate()));
    EXPECT_TRUE(text->text().split(QLatin1Char('\n')).contains(versionLine)) << text->text().toStdString();
    // The anchors demand exactly three dotted numbers: 1.2.3 passes, 1.2 and 1.2.3b do not.
    EXPECT_TRUE(
        QString::fromLatin1(ProgramVersion()).contains(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"))));
    // Checked apart, because the line comparison could still hold with an empty date if the window
    // reads the same function.
    EXPECT_FALSE(QString::fromLatin1(ReleaseDate()).isEmpty());
    EXPECT_EQ(h.window->AboutWindow()->windowTitle(), QStringLiteral("О программе"));
    // The scripted interaction records the modal window instead of waiting for a user, so the call
    // returns and the record can be read.
    h.window->ShowAbout();
    ASSERT_EQ(h.interaction->asked.size(), 1u);
    EXPECT_EQ(h.interaction->asked.front().kind, ScriptedInteraction::Asked::Kind::Modal);
    EXPECT_EQ(h.interaction->asked.front().window, QStringLiteral("TForm2"));
}

// The About window's second line names the settings file in use: the one the window was given,
// or, started in a folder without one, the file it created in the user's configuration folder.
TEST(Windows, AboutNamesTheSettingsFileInUse) {
    // Gives null when the label is missing, which is why each harness is checked with ASSERT_NE
    // before its texts are compared.
    const auto line = [](const WindowHarness& h) {
        return h.window->AboutWindow()->findChild<QLabel*>(QStringLiteral("Label2"));
    };
    {
        WindowHarness h;
        ASSERT_NE(line(h), nullptr);
        EXPECT_EQ(line(h)->toolTip(), QDir::toNativeSeparators(QString::fromStdString(h.SettingsPath())));
        EXPECT_TRUE(line(h)->text().startsWith(QStringLiteral("Файл настроек:\n"))) << line(h)->text().toStdString();
        EXPECT_TRUE(line(h)->text().endsWith(QStringLiteral("Orvanta.ini"))) << line(h)->text().toStdString();
        // Section 1 is everything after the first line break, that is the path without its
        // heading. It has to fit the label's width in the label's own font.
        EXPECT_LE(line(h)->fontMetrics().horizontalAdvance(line(h)->text().section(QLatin1Char('\n'), 1)),
                  line(h)->width());
    }
    // A configuration folder whose path is longer than the line: its middle goes, the file name stays.
    QTemporaryDir temporary;
    // The test names this folder but does not create it, so finding the file there later also
    // shows that the missing folders were made.
    const QString config =
        temporary.filePath(QStringLiteral("a settings folder whose name is longer than the line of the About window"));
    const char* variable = ConfigurationHomeVariable();
    // An unset variable and an empty one both read as an empty string, so whether it was set is
    // kept separately to restore the right state.
    const bool wasSet = qEnvironmentVariableIsSet(variable);
    const QString previous = qEnvironmentVariable(variable);
    qputenv(variable, config.toUtf8());
    HarnessOptions options;
    // The harness moves into its empty temporary folder and passes no settings folder, which
    // leaves the window to find or create its file by itself.
    options.inWorkingDirectory = true;
    // Start-up is held back so that the label can be narrowed first; it is then run by hand while
    // the variable still points at the test's folder.
    options.activate = false;
    WindowHarness h(options);
    // A line as narrow as a small screen's font leaves it, where even the last folders do not fit.
    line(h)->setFixedWidth(line(h)->fontMetrics().horizontalAdvance(QStringLiteral("C:\\users\\…\\Orvanta.ini")));
    h.window->StartUp();
    // Restored before the checks, since a failed ASSERT leaves the test at once and would
    // otherwise carry the changed variable into later tests.
    if (wasSet) {
        qputenv(variable, previous.toUtf8());
    } else {
        qunsetenv(variable);
    }
    const QString expected = config + QStringLiteral("/orvanta/Orvanta.ini");
    EXPECT_TRUE(QFile::exists(expected));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(h.SettingsPath()))) << "nothing in the current directory";
    ASSERT_NE(line(h), nullptr);
    EXPECT_EQ(line(h)->toolTip(), QDir::toNativeSeparators(expected));
    const QString shown = line(h)->text().section(QLatin1Char('\n'), 1);
    // The separator before the file name shows that the name survived whole and that the ellipsis
    // replaced something earlier in the path.
    EXPECT_TRUE(shown.contains(QChar(0x2026)) && shown.endsWith(QDir::separator() + QStringLiteral("Orvanta.ini")))
        << shown.toStdString();
    EXPECT_LE(line(h)->fontMetrics().horizontalAdvance(shown), line(h)->width());
}

TEST(Windows, StopSetsTheFlagAndStopsTheLink) {
    WindowHarness h;
    h.ConnectAs(0);
    // Counted after connecting, so the growth checked below comes from the stop alone and not from
    // the presence check.
    const std::size_t sentBefore = h.script->sent.size();
    h.window->RequestStop();
    EXPECT_EQ(h.window->state.flags.StopRequested, 1);
    EXPECT_GT(h.script->sent.size(), sentBefore) << "the release sequence goes out";
}

TEST(Windows, CloseEndsTheWindowWithoutReleasingTheLink) {
    WindowHarness h;
    h.ConnectAs(0);
    // Shown first, because a window that was never visible would pass the check after closing
    // without having been closed.
    h.window->show();
    const std::size_t sentBefore = h.script->sent.size();
    h.window->CloseWindow();
    EXPECT_FALSE(h.window->isVisible());
    EXPECT_EQ(h.script->sent.size(), sentBefore);
}

// Each command control of the main window, worked as the user works it, runs its own command and
// runs it once.
TEST(Windows, EachControlRunsItsOwnCommandOnce) {
    // Each row pairs a user action with the trace it must leave. Checks that expect exactly one
    // opened port, question or message also fail if a control runs its command twice.
    const struct {
        const char* control;
        std::function<void(WindowHarness&)> use;
        std::function<void(WindowHarness&)> check;
    } cases[] = {
        {"Button1",
         [](WindowHarness& h) {
             h.window->show();
             h.Button("Button1")->click();
         },
         [](WindowHarness& h) { EXPECT_FALSE(h.window->isVisible()); }},
        {"Button5",
         [](WindowHarness& h) {
             // The answer is queued before the click, because connecting happens within the click
             // and reads it there.
             h.RegisterAnswers();
             h.Button("Button5")->click();
         },
         [](WindowHarness& h) {
             EXPECT_EQ(h.window->state.Connected, 1);
             EXPECT_EQ(h.openedNames.size(), 1u);
         }},
        {"Button6",
         [](WindowHarness& h) {
             // click() does nothing on a disabled button, so the button is enabled by hand,
             // whatever state the window's rules gave it. The table buttons below need the same.
             h.Button("Button6")->setEnabled(true);
             h.Button("Button6")->click();
         },
         [](WindowHarness& h) { EXPECT_EQ(h.window->state.flags.StopRequested, 1); }},
        {"Button10", [](WindowHarness& h) { h.Button("Button10")->click(); },
         [](WindowHarness& h) {
             // Inside a lambda a failed ASSERT leaves just the lambda, so the loop still goes on
             // to the remaining controls.
             ASSERT_EQ(h.interaction->asked.size(), 1u);
             EXPECT_EQ(h.interaction->asked.front().window, QStringLiteral("TForm2"));
         }},
        // Only the user's choice switches the model; the program's own selection does not.
        {"ComboBox4",
         [](WindowHarness& h) {
             h.Box("ComboBox4")->setCurrentIndex(3);
             // setCurrentIndex() does not emit activated, so the title still names the model from
             // the start. Emitting the signal by hand with index 3 stands for the user's choice
             // and changes it.
             EXPECT_EQ(h.window->windowTitle(), QStringLiteral("Программирование Datecs MP-550T"));
             emit h.Box("ComboBox4")->activated(3);
         },
         [](WindowHarness& h) {
             EXPECT_EQ(h.window->windowTitle(), QStringLiteral("Программирование Datecs MP-50.43"));
         }},
        // Without a register each table command says so, once.
        {"Button4",
         [](WindowHarness& h) {
             h.Button("Button4")->setEnabled(true);
             h.Button("Button4")->click();
         },
         [](WindowHarness& h) {
             EXPECT_EQ(h.interaction->MessageTexts(), QStringList{QStringLiteral("ЭККА не подключен")});
         }},
        {"Button9",
         [](WindowHarness& h) {
             h.Button("Button9")->setEnabled(true);
             h.Button("Button9")->click();
         },
         [](WindowHarness& h) {
             EXPECT_EQ(h.interaction->MessageTexts(), QStringList{QStringLiteral("ЭККА не подключен")});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        // A fresh window for each row keeps flags, opened ports and recorded messages of one
        // control out of the next one's counts.
        WindowHarness h;
        c.use(h);
        c.check(h);
    }
}

// Each choice raises its own flag and leaves the other two at 0; closing the prompt without a
// choice raises none.
TEST(Windows, TransferPromptChoicesSetTheirFlags) {
    const struct {
        PromptChoice choice;
        int skip, retry, stop;
    } cases[] = {{PromptChoice::Skip, 1, 0, 0},
                 {PromptChoice::Retry, 0, 1, 0},
                 {PromptChoice::Finish, 0, 0, 1},
                 {PromptChoice::Closed, 0, 0, 0}};
    for (const auto& c : cases) {
        WindowHarness h;
        // The grid starts locked so that unlocking it can be seen: after Finish it is editable,
        // after the other three choices it must still be locked.
        h.View("StringGrid1").SetEditable(false);
        // Queued before the prompt opens, as the scripted interaction takes its answer from this
        // list in place of a user.
        h.interaction->promptAnswers.push_back(c.choice);
        EXPECT_EQ(h.window->ShowTransferPrompt(), c.choice);
        EXPECT_EQ(h.window->state.flags.SkipRequested, c.skip);
        EXPECT_EQ(h.window->state.flags.RetryRequested, c.retry);
        EXPECT_EQ(h.window->state.flags.StopRequested, c.stop);
        EXPECT_EQ(h.Grid("StringGrid1").IsEditable(), c.stop == 1) << "only the finish lets the goods grid take edits";
        EXPECT_EQ(h.interaction->asked.back().window, QStringLiteral("TForm3"));
    }
}

TEST(Windows, CommandsWithoutARegisterSayItAndKeepTheWindow) {
    WindowHarness h;
    h.window->show();
    // The refusal has two parts, the false result for the caller and a single message for the
    // user, and the window must stay open after both.
    EXPECT_FALSE(h.window->RequireConnection());
    EXPECT_EQ(h.interaction->MessageTexts(), QStringList{QStringLiteral("ЭККА не подключен")});
    EXPECT_TRUE(h.window->isVisible());
    h.window->hide();
}

TEST(Windows, GridEditWithoutWin1251ByteIsRefusedWithAMessage) {
    WindowHarness h;
    ByteGridModel& goods = h.Grid("StringGrid1");
    // The Cyrillic letters have bytes in Windows-1251 but the emoji has none, and one such
    // character is enough to refuse the whole edit.
    EXPECT_FALSE(goods.setData(goods.index(0, 1), QStringLiteral("Чай 🍵"), Qt::EditRole));
    // Fatal, since front() below needs a message to exist; the count also rules out a second
    // message for the same edit.
    ASSERT_EQ(h.interaction->MessageTexts().size(), 1);
    EXPECT_TRUE(h.interaction->MessageTexts().front().contains(QStringLiteral("🍵")));
}

}  // namespace
}  // namespace orvanta::app::test
