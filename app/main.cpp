// orvanta [--port PATH] [--model NAME|0..4] [--trace FILE] [--lang ru|uk|en]: the window with which a service
// engineer sets up a cash register.
#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>

#include <cstdio>
#include <functional>
#include <optional>

#include "app/desktop_platform.h"
#include "app/file_commands.h"
#include "app/look.h"
#include "app/main_window.h"
#include "app/screenshots.h"
#include "app/scripted_interaction.h"
#include "app/window_language.h"
#include "ui/controls.h"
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

// The program's options. Their descriptions are window texts: the help is printed in the chosen
// language, which is known only once the command line has been read, so the options are made
// twice, the second time with the descriptions translated.
struct Options {
    QCommandLineOption help;
    QCommandLineOption port;
    QCommandLineOption model;
    QCommandLineOption trace;
    QCommandLineOption lang;
    QCommandLineOption screenshots;
    QCommandLineOption connect;
};

Options AddOptions(QCommandLineParser& parser, const std::function<QString(const char*)>& say) {
    // "-platform offscreen" is one option with a value, as the toolkit spells its own options,
    // not seven one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(say(ORVANTA_TR("Orvanta", "Программирование ЭККА")));
    // The parser's own help option would also offer the toolkit's options, which it can list only
    // once the application object exists.
    Options options{
        QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                           say(ORVANTA_TR("Orvanta", "Показать эту справку."))),
        QCommandLineOption(QStringLiteral("port"),
                           say(ORVANTA_TR("Orvanta", "Порт, предложенный первым в списке портов (имя или путь).")),
                           QStringLiteral("PATH")),
        QCommandLineOption(QStringLiteral("model"),
                           say(ORVANTA_TR("Orvanta", "Модель ЭККА, выбранная в списке моделей (имя или номер 0..4).")),
                           QStringLiteral("MODEL")),
        QCommandLineOption(QStringLiteral("trace"),
                           say(ORVANTA_TR("Orvanta", "Записывать в файл каждый байт, переданный и принятый.")),
                           QStringLiteral("FILE")),
        QCommandLineOption(
            QStringLiteral("lang"),
            say(ORVANTA_TR("Orvanta", "Язык окна: ru, uk или en (иначе язык из файла настроек, иначе язык системы).")),
            QStringLiteral("LANG")),
        // The picture run of scripts/screenshots.sh; not meant for the engineer.
        QCommandLineOption(QStringLiteral("screenshots"), QString(), QStringLiteral("DIR")),
        QCommandLineOption(QStringLiteral("connect"), QString()),
    };
    for (const QCommandLineOption* option :
         {&options.help, &options.port, &options.model, &options.trace, &options.lang})
        parser.addOption(*option);
    QList<QCommandLineOption> hidden = {options.screenshots, options.connect};
    for (const char* name : kToolkitValueOptions) {
        hidden << QCommandLineOption(name, QString(), QStringLiteral("VALUE"));
    }
    for (const char* name : kToolkitFlags) hidden << QCommandLineOption(name, QString());
    for (QCommandLineOption& option : hidden) {
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    // The command line is read before the application object exists: creating that object needs
    // a display, and "--help" or a mistyped option must be answered on a machine without one.
    orvanta::app::AttachToStartingConsole();
    const QStringList arguments = orvanta::app::ProgramArguments(argc, argv);

    QCommandLineParser parser;
    const Options options = AddOptions(parser, [](const char* text) { return QString::fromUtf8(text); });
    const QCommandLineOption& port = options.port;
    const QCommandLineOption& model = options.model;
    const QCommandLineOption& trace = options.trace;
    const QCommandLineOption& screenshots = options.screenshots;
    const QCommandLineOption& connect = options.connect;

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
    // The language before anything is said: --lang, the settings file, the system.
    std::optional<orvanta::catalog::Language> language;
    if (mistake.isEmpty()) {
        const std::optional<QString> asked =
            parser.isSet(options.lang) ? std::optional<QString>(parser.value(options.lang)) : std::nullopt;
        language = orvanta::app::ChooseLanguage(asked, orvanta::app::StartSettingsDirectory(), &mistake);
    }
    if (!mistake.isEmpty()) {
        orvanta::app::PrintText(stderr, QStringLiteral("orvanta: %1\nTry 'orvanta --help'.\n").arg(mistake));
        return 1;
    }
    // The catalog's texts and the window's in that language from here on.
    orvanta::app::WindowLanguage words(*language);
    if (parser.isSet(options.help)) {
        QCommandLineParser translated;
        AddOptions(translated, [&words](const char* text) { return words.Translate(text); });
        // Without the application object the parser does not know the program's name.
        QString usage = translated.helpText();
        usage.replace(QStringLiteral("<executable_name>"), QStringLiteral("orvanta"));
        orvanta::app::PrintText(stdout, usage);
        return 0;
    }

    QApplication application(argc, argv);
    orvanta::app::ApplyLook(application);
    // The window's texts, and the message boxes' buttons and the file dialogs when the system has
    // Qt's texts in that language (in English otherwise).
    words.Install();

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
