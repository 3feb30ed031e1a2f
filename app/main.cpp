// orvanta [--port PATH] [--model NAME|0..4] [--trace FILE]: the window with which a service
// engineer sets up a cash register.
#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>

#include <cstdio>
#include <optional>

#include "app/desktop_platform.h"
#include "app/file_commands.h"
#include "app/look.h"
#include "app/main_window.h"
#include "app/screenshots.h"
#include "app/scripted_interaction.h"
#include "app/toolkit_translation.h"
#include "orvanta/tables.h"

namespace {

// Options that the application object reads for itself (platform plugin, style, X display and
// the like). They are known here only so that they are not taken for mistakes; they stay in argv
// for the application object, which removes them as it starts.
constexpr const char* kToolkitValueOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin",   "qwindowgeometry", "qwindowicon", "qwindowtitle",
    "style",    "stylesheet",         "display",       "geometry", "session",
};
constexpr const char* kToolkitFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

}  // namespace

int main(int argc, char** argv) {
    // The command line is read before the application object exists: creating that object needs
    // a display, and "--help" or a mistyped option must be answered on a machine without one.
    orvanta::app::AttachToStartingConsole();
    const QStringList arguments = orvanta::app::ProgramArguments(argc, argv);

    QCommandLineParser parser;
    // "-platform offscreen" is one option with a value, as the toolkit spells its own options,
    // not seven one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral("Программирование ЭККА"));
    // The parser's own help option would also offer the toolkit's options, which it can list only
    // once the application object exists.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Показать эту справку."));
    parser.addOption(help);
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("Порт, предложенный первым в списке портов (имя или путь)."),
                                  QStringLiteral("PATH"));
    parser.addOption(port);
    const QCommandLineOption model(QStringLiteral("model"),
                                   QStringLiteral("Модель ЭККА, выбранная в списке моделей (имя или номер 0..4)."),
                                   QStringLiteral("MODEL"));
    parser.addOption(model);
    const QCommandLineOption trace(QStringLiteral("trace"),
                                   QStringLiteral("Записывать в файл каждый байт, переданный и принятый."),
                                   QStringLiteral("FILE"));
    parser.addOption(trace);
    // The picture run of scripts/screenshots.sh; not meant for the engineer.
    QCommandLineOption screenshots(QStringLiteral("screenshots"), QString(), QStringLiteral("DIR"));
    QCommandLineOption connect(QStringLiteral("connect"), QString());
    QList<QCommandLineOption> hidden = {screenshots, connect};
    for (const char* name : kToolkitValueOptions) {
        hidden << QCommandLineOption(name, QString(), QStringLiteral("VALUE"));
    }
    for (const char* name : kToolkitFlags) hidden << QCommandLineOption(name, QString());
    for (QCommandLineOption& option : hidden) {
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    QString mistake;
    if (!parser.parse(arguments)) {
        mistake = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        mistake = QStringLiteral("unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
    }
    std::optional<orvanta::tables::DeviceModel> chosenModel;
    if (mistake.isEmpty() && parser.isSet(model)) {
        const QString name = parser.value(model);
        chosenModel = orvanta::tables::ParseModel(name.toStdString());
        if (!chosenModel) mistake = QStringLiteral("unknown model '%1'.").arg(name);
    }
    if (!mistake.isEmpty()) {
        orvanta::app::PrintText(stderr, QStringLiteral("orvanta: %1\nTry 'orvanta --help'.\n").arg(mistake));
        return 1;
    }
    if (parser.isSet(help)) {
        // Without the application object the parser does not know the program's name.
        QString usage = parser.helpText();
        usage.replace(QStringLiteral("<executable_name>"), QStringLiteral("orvanta"));
        orvanta::app::PrintText(stdout, usage);
        return 0;
    }

    QApplication application(argc, argv);
    orvanta::app::ApplyLook(application);
    // The message boxes' buttons and the file dialogs in Russian, when the system has Qt's
    // Russian texts; in English otherwise.
    orvanta::app::InstallToolkitTranslation(application);

    orvanta::app::MainWindowServices services;
    services.offeredPort = parser.value(port).toLocal8Bit().toStdString();
    services.offeredModel = chosenModel;
    if (parser.isSet(trace)) services.traceFile = orvanta::app::CoreFileName(parser.value(trace));
    const bool pictures = parser.isSet(screenshots);
    if (pictures) {
        // Nobody is there to answer a dialog: messages go to the standard error output.
        auto scripted = std::make_unique<orvanta::app::ScriptedInteraction>();
        scripted->onMessage = [](const orvanta::app::MessageRequest& request) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(request.caption), qPrintable(request.text));
        };
        services.interaction = std::move(scripted);
    }

    orvanta::app::MainWindow window(std::move(services));
    if (pictures) {
        orvanta::app::ScreenshotRun run;
        run.directory = parser.value(screenshots);
        run.connect = parser.isSet(connect);
        run.model = chosenModel ? static_cast<int>(*chosenModel) : -1;
        const int written = orvanta::app::TakeScreenshots(window, run);
        std::printf("%d pictures in %s\n", written, qPrintable(run.directory));
        return written > 0 ? 0 : 1;
    }

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window.move(area.center() - window.rect().center());
    }
    window.show();
    return QApplication::exec();
}
