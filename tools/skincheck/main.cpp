// kvx_skincheck <style sheet>
// Fails when Qt cannot parse the style sheet: Qt would then ignore the whole
// skin at run time with no more than a warning on the console.

#include <QApplication>
#include <QFile>
#include <QPushButton>

#include <cstdio>

namespace {

bool ParseFailed = false;

void CatchParseWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("parse"), Qt::CaseInsensitive))
        ParseFailed = true;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kvx_skincheck <style sheet>\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray bytes = file.readAll();
    const QString sheet = QString::fromUtf8(bytes);
    if (sheet.trimmed().isEmpty() || sheet.toUtf8() != bytes) {
        std::fprintf(stderr, "%s: empty or not UTF-8\n", argv[1]);
        return 1;
    }
    qInstallMessageHandler(CatchParseWarnings);
    app.setStyleSheet(sheet);
    QPushButton probe; // polishing a widget makes Qt parse the application's sheet
    probe.ensurePolished();
    if (ParseFailed) {
        std::fprintf(stderr, "%s: Qt cannot parse this style sheet\n", argv[1]);
        return 1;
    }
    return 0;
}
