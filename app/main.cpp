// orvanta [--port PATH]: the window with which a service engineer sets up a cash register.
#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>

#include <cstdio>

#include "app/look.h"
#include "app/main_window.h"
#include "app/screenshots.h"
#include "app/scripted_interaction.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    orvanta::app::ApplyLook(application);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Программирование ЭККА"));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("Порт, предложенный первым в списке портов (имя или путь)."),
                                  QStringLiteral("PATH"));
    parser.addOption(port);
    // The picture run of scripts/screenshots.sh; not meant for the engineer.
    QCommandLineOption screenshots(QStringLiteral("screenshots"), QString(), QStringLiteral("DIR"));
    screenshots.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption connect(QStringLiteral("connect"), QString());
    connect.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption model(QStringLiteral("model"), QString(), QStringLiteral("INDEX"));
    model.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({screenshots, connect, model});
    parser.process(application);

    orvanta::app::MainWindowServices services;
    services.offeredPort = parser.value(port).toLocal8Bit().toStdString();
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
        run.model = parser.isSet(model) ? parser.value(model).toInt() : -1;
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
